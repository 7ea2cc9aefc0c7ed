/*
 * Turns the call engine's signalling requests into JSON messages and hands each one out through
 * the send signal. Most requests start from a common envelope holding the subject and the call id,
 * add their own fields and emit; a ready-made message skips that step. No state is kept between
 * calls, so the order of messages is simply the order in which the methods are called.
 */
#include "CWRTCSignalingImp.h"

#include "ProtocolKeywords.h"

namespace orvel {

namespace keywords = xmpp::iq::keywords;

namespace {

// QUuid's default text has braces; without them it is 36 characters instead of 38. Call and file
// ids both use this form, so they are written alike in every message built here.
QString idText(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces);
}

// Later insert() calls replace a key that already exists, so added fields must not reuse the
// subject or call id keys.
QJsonObject callMessage(const QString &subject, const QUuid &callId)
{
    return QJsonObject{{keywords::envelope::subject, subject}, {keywords::envelope::callId, idText(callId)}};
}

} // namespace

CWRTCSignalingImp::CWRTCSignalingImp(QObject *parent)
    : cwrtc::SignalingInterface(parent)
{
}

CWRTCSignalingImp::~CWRTCSignalingImp() = default;

// Shares its subject with sendSdp(), so the type field is what tells the two apart.
void CWRTCSignalingImp::sendIce(const QUuid &callId, const int &sdpMLineIndex, const QString &sdpMid,
                                const QString &candidate)
{
    QJsonObject message = callMessage(keywords::subject::negotiating, callId);
    message.insert(keywords::envelope::id, sdpMid);
    message.insert(keywords::negotiation::label, sdpMLineIndex);
    message.insert(keywords::subject::candidate, candidate);
    // The same keyword serves twice: above as the key of the candidate text, here as the value of
    // the type.
    message.insert(keywords::negotiation::type, keywords::subject::candidate);
    emit send(message);
}

// The type goes out exactly as the caller gives it, for example "offer" or "answer".
void CWRTCSignalingImp::sendSdp(const QUuid &callId, const QString &type, const QString &sdp)
{
    QJsonObject message = callMessage(keywords::subject::negotiating, callId);
    message.insert(keywords::negotiation::sdp, sdp);
    message.insert(keywords::negotiation::type, type);
    emit send(message);
}

void CWRTCSignalingImp::sendCallUp(const QUuid &callId)
{
    emit send(callMessage(keywords::subject::callUp, callId));
}

void CWRTCSignalingImp::sendHangUp(const QUuid &callId)
{
    emit send(callMessage(keywords::subject::hangUp, callId));
}

void CWRTCSignalingImp::sendAcceptCall(const QUuid &callId)
{
    emit send(callMessage(keywords::subject::acceptCall, callId));
}

// These ids are already strings and are sent unchanged; only the call id goes through idText().
void CWRTCSignalingImp::sendTrackUuid(const QUuid &callId, const QString &trackId, const QString &uuid,
                                      const QString &mediaStreamId)
{
    QJsonObject message = callMessage(keywords::subject::trackUuid, callId);
    message.insert(keywords::envelope::trackId, trackId);
    message.insert(keywords::envelope::uuid, uuid);
    message.insert(keywords::envelope::mediaStreamId, mediaStreamId);
    emit send(message);
}

// The five file methods differ only in their subject; sendFileMessage() builds the rest.
void CWRTCSignalingImp::sendSendFile(const QUuid &callId, const QUuid &fileId)
{
    sendFileMessage(keywords::subject::sendFile, callId, fileId);
}

void CWRTCSignalingImp::sendAcceptFile(const QUuid &callId, const QUuid &fileId)
{
    sendFileMessage(keywords::subject::acceptFile, callId, fileId);
}

void CWRTCSignalingImp::sendRejectFile(const QUuid &callId, const QUuid &fileId)
{
    sendFileMessage(keywords::subject::rejectFile, callId, fileId);
}

void CWRTCSignalingImp::sendCancelSendFile(const QUuid &callId, const QUuid &fileId)
{
    sendFileMessage(keywords::subject::cancelSendFile, callId, fileId);
}

void CWRTCSignalingImp::sendCancelReceiveFile(const QUuid &callId, const QUuid &fileId)
{
    sendFileMessage(keywords::subject::cancelReceiveFile, callId, fileId);
}

// Nothing is added or checked, so the caller must supply the subject and any call id itself.
void CWRTCSignalingImp::sendMessage(const QJsonObject &message)
{
    emit send(message);
}

void CWRTCSignalingImp::sendFileMessage(const QString &subject, const QUuid &callId, const QUuid &fileId)
{
    QJsonObject message = callMessage(subject, callId);
    message.insert(keywords::fileTransfer::fileId, idText(fileId));
    emit send(message);
}

} // namespace orvel
