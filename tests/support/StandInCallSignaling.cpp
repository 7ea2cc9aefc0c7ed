/*
 * Turns the engine's calls into JSON messages and emits them through send(), without any transport
 * of its own. The call-related operations supply a subject and their own fields, and
 * sendCallMessage() adds the common envelope around them. Two switches spoil the output on
 * request: one changes the addressee, the other damages later SDP answers. Both are read when a
 * message is built, so messages already emitted are unaffected.
 */
#include "StandInCallSignaling.h"

#include "ProtocolKeywords.h"

namespace CastwellTest {

namespace keywords = xmpp::iq::keywords;

const QString StandInCallSignaling::OtherUid = QStringLiteral("{00000000-0000-0000-0000-00000000beef}");

StandInCallSignaling::StandInCallSignaling(const QString &clientUid, QObject *parent)
    : cwrtc::SignalingInterface(parent)
    , m_clientUid(clientUid)
{
}

void StandInCallSignaling::setMisaddressed(bool misaddressed)
{
    m_misaddressed = misaddressed;
}

void StandInCallSignaling::setRefuseRenegotiation(bool refuse)
{
    m_refuseRenegotiation = refuse;
}

namespace {

// The description without its last media section: its bundle group then
// names a section it lacks, and its sections no longer match the offer's.
QString withoutLastMediaSection(const QString &sdp)
{
    // Cuts between the line break and the "m=" that follows it. If the match is at index 100,
    // left(102) keeps the \r\n, so the remaining text still ends with a complete line. A
    // description without such a match is returned unchanged.
    const int last = sdp.lastIndexOf(QLatin1String("\r\nm="));
    return last < 0 ? sdp : sdp.left(last + 2);
}

} // namespace

// The media id travels under the envelope's id key and the line index under label. The candidate
// keyword serves twice: as the key of the candidate text and as the value of type.
void StandInCallSignaling::sendIce(const QUuid &callId, const int &sdpMLineIndex, const QString &sdpMid,
                                   const QString &candidate)
{
    sendCallMessage(keywords::subject::negotiating, callId,
                    {{keywords::envelope::id, sdpMid},
                     {keywords::negotiation::label, sdpMLineIndex},
                     {keywords::subject::candidate, candidate},
                     {keywords::negotiation::type, keywords::subject::candidate}});
}

void StandInCallSignaling::sendSdp(const QUuid &callId, const QString &type, const QString &sdp)
{
    QString sent = sdp;
    // The counter stands before the refusal flag so that every answer is counted, even while
    // refusing is off. The first answer compares 0 > 0 and passes intact; the second compares 1 >
    // 0 and is cut if the flag is set. Offers are neither counted nor changed.
    if (type == QLatin1String("answer") && m_answersSent++ > 0 && m_refuseRenegotiation)
        sent = withoutLastMediaSection(sdp);
    sendCallMessage(keywords::subject::negotiating, callId,
                    {{keywords::negotiation::sdp, sent}, {keywords::negotiation::type, type}});
}

// Call-up, hang-up and accept have no fields of their own: the default empty object leaves just
// the envelope.
void StandInCallSignaling::sendCallUp(const QUuid &callId)
{
    sendCallMessage(keywords::subject::callUp, callId);
}

void StandInCallSignaling::sendHangUp(const QUuid &callId)
{
    sendCallMessage(keywords::subject::hangUp, callId);
}

void StandInCallSignaling::sendAcceptCall(const QUuid &callId)
{
    sendCallMessage(keywords::subject::acceptCall, callId);
}

void StandInCallSignaling::sendTrackUuid(const QUuid &callId, const QString &trackId, const QString &uuid,
                                         const QString &mediaStreamId)
{
    sendCallMessage(keywords::subject::trackUuid, callId,
                    {{keywords::envelope::trackId, trackId},
                     {keywords::envelope::uuid, uuid},
                     {keywords::envelope::mediaStreamId, mediaStreamId}});
}

// The file operations differ in subject only. The id is written without braces, in the same form
// as the call id in the envelope.
void StandInCallSignaling::sendSendFile(const QUuid &callId, const QUuid &fileId)
{
    sendCallMessage(keywords::subject::sendFile, callId,
                    {{keywords::fileTransfer::fileId, fileId.toString(QUuid::WithoutBraces)}});
}

void StandInCallSignaling::sendAcceptFile(const QUuid &callId, const QUuid &fileId)
{
    sendCallMessage(keywords::subject::acceptFile, callId,
                    {{keywords::fileTransfer::fileId, fileId.toString(QUuid::WithoutBraces)}});
}

void StandInCallSignaling::sendRejectFile(const QUuid &callId, const QUuid &fileId)
{
    sendCallMessage(keywords::subject::rejectFile, callId,
                    {{keywords::fileTransfer::fileId, fileId.toString(QUuid::WithoutBraces)}});
}

void StandInCallSignaling::sendCancelSendFile(const QUuid &callId, const QUuid &fileId)
{
    sendCallMessage(keywords::subject::cancelSendFile, callId,
                    {{keywords::fileTransfer::fileId, fileId.toString(QUuid::WithoutBraces)}});
}

void StandInCallSignaling::sendCancelReceiveFile(const QUuid &callId, const QUuid &fileId)
{
    sendCallMessage(keywords::subject::cancelReceiveFile, callId,
                    {{keywords::fileTransfer::fileId, fileId.toString(QUuid::WithoutBraces)}});
}

// The message goes out as given: no envelope is added, and setMisaddressed() has no influence on
// it.
void StandInCallSignaling::sendMessage(const QJsonObject &message)
{
    Q_EMIT send(message);
}

// The envelope is inserted last, so it overwrites any field of the same name. The addressee is
// written under both dest and to, and the sender under both source and from; each pair must stay
// equal, and misaddressing changes only the addressee.
void StandInCallSignaling::sendCallMessage(const QString &subject, const QUuid &callId, QJsonObject fields)
{
    const QString dest = m_misaddressed ? OtherUid : m_clientUid;
    fields.insert(keywords::envelope::subject, subject);
    fields.insert(keywords::envelope::callId, callId.toString(QUuid::WithoutBraces));
    fields.insert(keywords::envelope::source, keywords::envelope::adminReceiver);
    fields.insert(keywords::envelope::from, keywords::envelope::adminReceiver);
    fields.insert(keywords::envelope::dest, dest);
    fields.insert(keywords::envelope::to, dest);
    Q_EMIT send(fields);
}

} // namespace CastwellTest
