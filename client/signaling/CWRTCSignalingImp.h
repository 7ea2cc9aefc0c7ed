#pragma once

// The media engine's signalling interface; its headers are still included
// from the engine's source folder here (the bare name is taken by this
// folder's own SignalingInterface.h).
#include <cwrtc/SignalingInterface.h>

#include <QJsonObject>
#include <QJsonValue>

namespace orvel {

// The media engine's view of a session's call signalling: each send
// operation becomes one call message (subject, "callId" and its data at the
// top level), emitted as send() for the owning WebRTCSignaling to address
// and hand to the messenger. The received signals are emitted by that owner.
// Qt main thread only; emits synchronously.
class CWRTCSignalingImp : public cwrtc::SignalingInterface
{
    Q_OBJECT

public:
    explicit CWRTCSignalingImp(QObject *parent = nullptr);
    ~CWRTCSignalingImp() override;

    void sendIce(const QUuid &callId, const int &sdpMLineIndex, const QString &sdpMid,
                 const QString &candidate) override;
    void sendSdp(const QUuid &callId, const QString &type, const QString &sdp) override;
    void sendCallUp(const QUuid &callId) override;
    void sendHangUp(const QUuid &callId) override;
    void sendAcceptCall(const QUuid &callId) override;
    void sendTrackUuid(const QUuid &callId, const QString &trackId, const QString &uuid,
                       const QString &mediaStreamId) override;
    void sendSendFile(const QUuid &callId, const QUuid &fileId) override;
    void sendAcceptFile(const QUuid &callId, const QUuid &fileId) override;
    void sendRejectFile(const QUuid &callId, const QUuid &fileId) override;
    void sendCancelSendFile(const QUuid &callId, const QUuid &fileId) override;
    void sendCancelReceiveFile(const QUuid &callId, const QUuid &fileId) override;
    // Emitted unchanged.
    void sendMessage(const QJsonObject &message) override;

Q_SIGNALS:
    // One outgoing message, not yet addressed.
    void send(QJsonObject message);
    // Declared for the engine's listeners; never emitted.
    void messageReceived(QJsonValue message);

private:
    void sendFileMessage(const QString &subject, const QUuid &callId, const QUuid &fileId);
};

} // namespace orvel
