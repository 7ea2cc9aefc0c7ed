#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUuid>

namespace cwrtc {

// The channel through which a call reaches the remote party. The application
// implements the send operations (one signalling message each) and emits the
// received signals when a message for a call arrives; a call drops messages
// whose call id is not its own. Main thread.
class SignalingInterface : public QObject
{
    Q_OBJECT

public:
    explicit SignalingInterface(QObject *parent = nullptr);

    virtual void sendIce(const QUuid &callId, const int &sdpMLineIndex, const QString &sdpMid,
                         const QString &candidate) = 0;
    virtual void sendSdp(const QUuid &callId, const QString &type, const QString &sdp) = 0;
    virtual void sendCallUp(const QUuid &callId) = 0;
    virtual void sendHangUp(const QUuid &callId) = 0;
    virtual void sendAcceptCall(const QUuid &callId) = 0;
    virtual void sendTrackUuid(const QUuid &callId, const QString &trackId, const QString &uuid,
                               const QString &mediaStreamId) = 0;
    virtual void sendSendFile(const QUuid &callId, const QUuid &fileId) = 0;
    virtual void sendAcceptFile(const QUuid &callId, const QUuid &fileId) = 0;
    virtual void sendRejectFile(const QUuid &callId, const QUuid &fileId) = 0;
    virtual void sendCancelSendFile(const QUuid &callId, const QUuid &fileId) = 0;
    virtual void sendCancelReceiveFile(const QUuid &callId, const QUuid &fileId) = 0;
    // Free-form message; the engine never sends one.
    virtual void sendMessage(const QJsonObject &message) = 0;

Q_SIGNALS:
    void iceReceived(QUuid callId, int sdpMLineIndex, QString sdpMid, QString ice);
    void sdpReceived(QUuid callId, QString type, QString sdp);
    void callUpReceived(QUuid callId);
    void hangUpReceived(QUuid callId);
    void acceptCallReceived(QUuid callId);
    void trackUuidReceived(QUuid callId, QString id, QString uuid, QString mediaStreamId);
    void sendFileReceived(QUuid callId, QUuid fileId);
    void acceptFileReceived(QUuid callId, QUuid fileId);
    void rejectFileReceived(QUuid callId, QUuid fileId);
    void cancelSendFileReceived(QUuid callId, QUuid fileId);
    void cancelReceiveFileReceived(QUuid callId, QUuid fileId);
};

} // namespace cwrtc
