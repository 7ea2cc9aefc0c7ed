/*
 * Carries call messages between the messenger and the engine in both directions. An incoming
 * message goes from the messenger to the inherited dispatcher, then by subject to a handler, which
 * checks the addresses with isForMe() and re-emits the content as a signal of the
 * CWRTCSignalingImp, or of this object for a stream label. An outgoing one starts as the
 * CWRTCSignalingImp's send signal and leaves through onSendMessage(), which writes the addresses,
 * and send(). Both directions read the same pair of uids, so a setter takes effect from the next
 * message.
 */
#include "WebRTCSignaling.h"

#include "CWRTCSignalingImp.h"

#include "ClientMessenger.h"
#include "LogMasker.h"
#include "RefusalLog.h"
#include "ProtocolKeywords.h"

#include <QJsonDocument>
#include <QtDebug>

namespace orvel {

namespace keywords = xmpp::iq::keywords;

WebRTCSignaling::WebRTCSignaling(const QString &localUid, const QString &remoteUid, QObject *parent)
    : WebRTCSignaling(localUid, remoteUid, ClientMessenger::instance(), parent)
{
}

WebRTCSignaling::WebRTCSignaling(const QString &localUid, const QString &remoteUid, ClientMessenger *messenger,
                                 QObject *parent)
    : SignalingInterface(parent)
    , m_localUid(localUid)
    , m_remoteUid(remoteUid)
    , m_messenger(messenger)
{
    if (m_messenger)
        connect(m_messenger, &ClientMessenger::received, this, &WebRTCSignaling::onMessageReceived);
    m_signalingImp = new CWRTCSignalingImp(this);
    connect(m_signalingImp, &CWRTCSignalingImp::send, this, &WebRTCSignaling::onSendMessage);
    // A virtual call from a constructor runs this class's own version, so a class derived from
    // this one can't fill the table by overriding registerHandlers().
    registerHandlers();
}

WebRTCSignaling::~WebRTCSignaling()
{
    // Both links are cut before the engine side is deleted, so no message can be handed to it, or
    // sent by it, while it goes. The messenger is checked first, as it may have been destroyed
    // earlier.
    if (m_messenger)
        disconnect(m_messenger, nullptr, this, nullptr);
    disconnect(m_signalingImp, &CWRTCSignalingImp::send, this, &WebRTCSignaling::onSendMessage);
    delete m_signalingImp;
}

void WebRTCSignaling::setLocalUid(const QString &localUid)
{
    m_localUid = localUid;
}

void WebRTCSignaling::setRemoteUid(const QString &remoteUid)
{
    m_remoteUid = remoteUid;
}

CWRTCSignalingImp *WebRTCSignaling::signalingImp() const
{
    return m_signalingImp;
}

void WebRTCSignaling::registerHandlers()
{
    registerHandler(keywords::subject::negotiating, &WebRTCSignaling::onNegotiating);
    registerHandler(keywords::subject::mediaStreamLabel, &WebRTCSignaling::onMediaStreamLabel);
    registerHandler(keywords::subject::callUp, &WebRTCSignaling::onCallUp);
    registerHandler(keywords::subject::hangUp, &WebRTCSignaling::onHangUp);
    registerHandler(keywords::subject::acceptCall, &WebRTCSignaling::onAcceptCall);
    registerHandler(keywords::subject::trackUuid, &WebRTCSignaling::onTrackUuid);
    // The file subjects differ just in the engine signal they end in, so one factory makes their
    // handlers: the signal is captured by value, and onFileMessage() does the checks and the
    // parsing.
    const auto fileHandler = [this](FileSignal signal) {
        return [this, signal](const QJsonObject &message) { onFileMessage(message, signal); };
    };
    registerHandler(keywords::subject::sendFile, fileHandler(&cwrtc::SignalingInterface::sendFileReceived));
    registerHandler(keywords::subject::acceptFile, fileHandler(&cwrtc::SignalingInterface::acceptFileReceived));
    registerHandler(keywords::subject::cancelSendFile,
                    fileHandler(&cwrtc::SignalingInterface::cancelSendFileReceived));
    registerHandler(keywords::subject::cancelReceiveFile,
                    fileHandler(&cwrtc::SignalingInterface::cancelReceiveFileReceived));
    // The engine sends "reject-file" and listens for it: a refused offer
    // ends the sending instead of leaving it waiting.
    registerHandler(keywords::subject::rejectFile, fileHandler(&cwrtc::SignalingInterface::rejectFileReceived));
}

bool WebRTCSignaling::send(const QJsonObject &message)
{
    if (!m_messenger)
        return false;
    return m_messenger->send(QJsonValue(message));
}

void WebRTCSignaling::onSendMessage(const QJsonObject &message)
{
    // insert() replaces a value that may already be under the same key, so the addresses that go
    // out are this object's. With localUid "a" and remoteUid "b" the message leaves with source
    // "a" and dest "b"; an object at the far end with localUid "b" and remoteUid "a" accepts it in
    // isForMe().
    QJsonObject addressed = message;
    addressed.insert(keywords::envelope::source, m_localUid);
    addressed.insert(keywords::envelope::dest, m_remoteUid);
    addressed.insert(keywords::envelope::from, m_localUid);
    addressed.insert(keywords::envelope::to, m_remoteUid);
    send(addressed);
}

bool WebRTCSignaling::isForMe(const QJsonObject &message, const char *handler) const
{
    const QString source = message.value(keywords::envelope::source).toString();
    // Messages that arrived over XMPP without "dest" name their addressee
    // in "to" (the stanza's family attribute).
    const QJsonValue destValue = message.value(keywords::envelope::dest);
    // The fallback is for an absent "dest" alone. One that is there but isn't a string, such as
    // null, reads as empty and the message is refused, even if "to" names this client.
    const QString dest = destValue.isUndefined() ? message.value(keywords::envelope::to).toString()
                                                 : destValue.toString();
    // An address that is not set matches nothing, so a message without
    // addressing never passes for one that has none either.
    if (!source.isEmpty() && !dest.isEmpty() && source == m_remoteUid && dest == m_localUid)
        return true;
    // A refusal is routine here, because messages for other sessions pass through as well. The
    // handler's name is part of the kind, so one handler's entry doesn't silence another's.
    if (RefusalLog::firstOfKind(QLatin1String(handler) + QStringLiteral(" not for me")))
        qWarning() << handler << "The message is not for me";
    return false;
}

bool WebRTCSignaling::hasImplementation(const char *handler) const
{
    if (m_signalingImp)
        return true;
    qWarning() << handler << "CwrtcSignaling is null";
    return false;
}

void WebRTCSignaling::onNegotiating(const QJsonObject &message)
{
    if (!hasImplementation(Q_FUNC_INFO) || !isForMe(message, Q_FUNC_INFO))
        return;
    const QString type = message.value(keywords::negotiation::type).toString();
    // Text that is not a valid UUID gives a null QUuid and is passed on as such.
    const QUuid callId(message.value(keywords::envelope::callId).toString());
    if (type == keywords::subject::candidate) {
        // "candidate" is both a value of the type and the key of the candidate's text. A missing
        // label counts as 0, a missing id as an empty string.
        emit m_signalingImp->iceReceived(callId, message.value(keywords::negotiation::label).toInt(0),
                                         message.value(keywords::envelope::id).toString(),
                                         message.value(keywords::subject::candidate).toString());
    } else if (type == keywords::subject::offer || type == keywords::subject::answer) {
        emit m_signalingImp->sdpReceived(callId, type, message.value(keywords::negotiation::sdp).toString());
    } else if (RefusalLog::firstOfKind(QStringLiteral("unknown negotiation ") + type)) {
        // The description may carry ICE credentials.
        qWarning().noquote() << Q_FUNC_INFO << "Negotiation not implemented:"
                             << LogMasker::mask(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
    }
}

void WebRTCSignaling::onMediaStreamLabel(const QJsonObject &message)
{
    // No check for the engine side: the label goes out as this object's own signal, with the whole
    // message, for the session to read.
    if (!isForMe(message, Q_FUNC_INFO))
        return;
    emit mediaStreamLabel(message);
}

void WebRTCSignaling::onCallUp(const QJsonObject &message)
{
    if (!hasImplementation(Q_FUNC_INFO) || !isForMe(message, Q_FUNC_INFO))
        return;
    emit m_signalingImp->callUpReceived(QUuid(message.value(keywords::envelope::callId).toString()));
}

void WebRTCSignaling::onHangUp(const QJsonObject &message)
{
    if (!hasImplementation(Q_FUNC_INFO) || !isForMe(message, Q_FUNC_INFO))
        return;
    emit m_signalingImp->hangUpReceived(QUuid(message.value(keywords::envelope::callId).toString()));
}

void WebRTCSignaling::onAcceptCall(const QJsonObject &message)
{
    if (!hasImplementation(Q_FUNC_INFO) || !isForMe(message, Q_FUNC_INFO))
        return;
    emit m_signalingImp->acceptCallReceived(QUuid(message.value(keywords::envelope::callId).toString()));
}

void WebRTCSignaling::onTrackUuid(const QJsonObject &message)
{
    if (!hasImplementation(Q_FUNC_INFO) || !isForMe(message, Q_FUNC_INFO))
        return;
    emit m_signalingImp->trackUuidReceived(QUuid(message.value(keywords::envelope::callId).toString()),
                                           message.value(keywords::envelope::trackId).toString(),
                                           message.value(keywords::envelope::uuid).toString(),
                                           message.value(keywords::envelope::mediaStreamId).toString());
}

void WebRTCSignaling::onFileMessage(const QJsonObject &message, FileSignal signal)
{
    if (!hasImplementation(Q_FUNC_INFO) || !isForMe(message, Q_FUNC_INFO))
        return;
    const QUuid callId(message.value(keywords::envelope::callId).toString());
    const QUuid fileId(message.value(keywords::fileTransfer::fileId).toString());
    emit(m_signalingImp->*signal)(callId, fileId);
}

} // namespace orvel
