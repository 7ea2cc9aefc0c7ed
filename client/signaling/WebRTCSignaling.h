#pragma once

#include "SignalingInterface.h"

#include <QPointer>
#include <QUuid>

namespace cwrtc {
class SignalingInterface;
}

namespace orvel {

class ClientMessenger;
class CWRTCSignalingImp;

// The call signalling of one session: addresses the engine's outgoing call
// messages (from localUid to remoteUid) and passes on to the engine only the
// incoming call and file messages that come from remoteUid and are meant for
// localUid. Every session's object hears every call message of the meeting;
// the addressing check keeps each with the session it belongs to.
// Qt main thread only.
class WebRTCSignaling : public SignalingInterface
{
    Q_OBJECT

public:
    // Over the process-wide messenger.
    WebRTCSignaling(const QString &localUid, const QString &remoteUid, QObject *parent = nullptr);
    // Over the given messenger (not owned); null makes every send fail.
    WebRTCSignaling(const QString &localUid, const QString &remoteUid, ClientMessenger *messenger,
                    QObject *parent = nullptr);
    ~WebRTCSignaling() override;

    QString localUid() const { return m_localUid; }
    QString remoteUid() const { return m_remoteUid; }
    void setLocalUid(const QString &localUid);
    void setRemoteUid(const QString &remoteUid);

    // The engine-facing side, for the session to bind to its call.
    CWRTCSignalingImp *signalingImp() const;

    void registerHandlers() override;

public Q_SLOTS:
    // Hands the message to the messenger as it is.
    bool send(const QJsonObject &message) override;

Q_SIGNALS:
    void mediaStreamLabel(QJsonObject mediaStreamLabelMessage);

private Q_SLOTS:
    // Addresses one of the engine's messages and sends it.
    void onSendMessage(const QJsonObject &message);

private:
    using FileSignal = void (cwrtc::SignalingInterface::*)(QUuid callId, QUuid fileId);

    // Whether the message comes from remoteUid and is meant for localUid;
    // logs the refusal under the handler's name.
    bool isForMe(const QJsonObject &message, const char *handler) const;
    bool hasImplementation(const char *handler) const;

    void onNegotiating(const QJsonObject &message);
    void onMediaStreamLabel(const QJsonObject &message);
    void onCallUp(const QJsonObject &message);
    void onHangUp(const QJsonObject &message);
    void onAcceptCall(const QJsonObject &message);
    void onTrackUuid(const QJsonObject &message);
    void onFileMessage(const QJsonObject &message, FileSignal signal);

    QString m_localUid;
    QString m_remoteUid;
    CWRTCSignalingImp *m_signalingImp = nullptr;
    QPointer<ClientMessenger> m_messenger;
};

} // namespace orvel
