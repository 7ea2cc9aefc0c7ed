#pragma once

#include <cwrtc/SignalingInterface.h>

#include <QJsonObject>
#include <QString>

namespace CastwellTest {

// The stand-in receiver's side of one call's signalling: each of the engine's
// send operations becomes one call message from "admin-receiver" to the
// client's uid (or to another uid, when told to misaddress), emitted as
// send() for the receiver to put on its WebSocket. The received signals are
// emitted by StandInReceiverCalls. Main thread.
class StandInCallSignaling : public cwrtc::SignalingInterface
{
    Q_OBJECT

public:
    explicit StandInCallSignaling(const QString &clientUid, QObject *parent = nullptr);

    QString clientUid() const { return m_clientUid; }
    // Addresses the messages from now on to a uid that is not the client's.
    void setMisaddressed(bool misaddressed);
    // From now on the answers after the call's first one are made
    // unusable, the way a receiver that cannot follow a renegotiation
    // answers it.
    void setRefuseRenegotiation(bool refuse);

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
    void sendMessage(const QJsonObject &message) override;

    // The uid a misaddressed message names as its "dest".
    static const QString OtherUid;

Q_SIGNALS:
    void send(QJsonObject message);

private:
    void sendCallMessage(const QString &subject, const QUuid &callId, QJsonObject fields = {});

    QString m_clientUid;
    bool m_misaddressed = false;
    bool m_refuseRenegotiation = false;
    int m_answersSent = 0;
};

} // namespace CastwellTest
