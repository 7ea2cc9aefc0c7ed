#pragma once

#include <cwrtc/SignalingInterface.h>

#include <QPointer>
#include <QStringList>

#include <functional>

namespace CastwellTest {

// One end of a signalling channel held in memory: what one end sends arrives,
// queued as a network message would, as the received signal of the other end.
// Each candidate sent fails the running test unless it stays in the private
// network (staysInPrivateNetwork).
class InMemorySignaling : public cwrtc::SignalingInterface
{
    Q_OBJECT

public:
    // Joins two ends; each delivers to the other.
    static void join(InMemorySignaling &a, InMemorySignaling &b);

    // Rewrites a description on its way to the other end (to stand in for a
    // remote party with other settings); identity by default.
    std::function<QString(const QString &)> rewriteSdp;

    QStringList sentSdpTypes;
    QStringList sentCandidates;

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

private:
    void deliver(std::function<void(InMemorySignaling *)> emitOnOtherEnd);

    QPointer<InMemorySignaling> m_other;
};

} // namespace CastwellTest
