#pragma once

#include <cwrtc/SignalingInterface.h>

#include <QNetworkAccessManager>
#include <QPointer>
#include <QStringList>
#include <QUrl>

#include <functional>

// The signalling of the benchmark's calls, loopback only: every candidate
// whose address is neither a loopback address nor one of the benchmarking
// range (198.18.0.0/15, which the comparison gives its private network
// namespace's lo, since aiortc gathers nothing on loopback addresses) is
// dropped, both ways.
//
// Joined pair (in-process): what one end sends arrives queued at the other;
// offers may be rewritten on the way (to choose the codec).
// Far peer (external): the offer is POSTed, complete after ICE gathering, as
// {"type","sdp"} JSON to the URL (rewritten first, when rewriteOffer is
// set); the JSON answer is applied with the far peer's candidates that pass
// the rule above. The far peer is taken to accept the call at once;
// farPeerFailed is emitted when it gives no answer.
class BenchSignaling : public cwrtc::SignalingInterface
{
    Q_OBJECT

public:
    BenchSignaling() = default;
    explicit BenchSignaling(const QUrl &farPeer);

    static void join(BenchSignaling &a, BenchSignaling &b);
    static bool isLoopbackCandidate(const QString &candidate);
    // Keeps only the candidate lines that pass isLoopbackCandidate.
    static QString loopbackOnly(const QString &sdp);

    std::function<QString(const QString &)> rewriteOffer;
    QUuid callId;
    QString lastError;

    void sendIce(const QUuid &callId, const int &sdpMLineIndex, const QString &sdpMid,
                 const QString &candidate) override;
    void sendSdp(const QUuid &callId, const QString &type, const QString &sdp) override;
    void sendCallUp(const QUuid &callId) override;
    void sendHangUp(const QUuid &callId) override;
    void sendAcceptCall(const QUuid &callId) override;
    void sendTrackUuid(const QUuid &callId, const QString &trackId, const QString &uuid,
                       const QString &mediaStreamId) override;
    void sendSendFile(const QUuid &, const QUuid &) override {}
    void sendAcceptFile(const QUuid &, const QUuid &) override {}
    void sendRejectFile(const QUuid &, const QUuid &) override {}
    void sendCancelSendFile(const QUuid &, const QUuid &) override {}
    void sendCancelReceiveFile(const QUuid &, const QUuid &) override {}
    void sendMessage(const QJsonObject &) override {}

Q_SIGNALS:
    void farPeerFailed();

private:
    void deliver(std::function<void(BenchSignaling *)> emitOnOtherEnd);
    void postOfferWhenComplete();

    QPointer<BenchSignaling> m_other;
    QUrl m_farPeer;
    QNetworkAccessManager *m_network = nullptr;
    QStringList m_candidates;
    QString m_offer;
    bool m_gathered = false;
};
