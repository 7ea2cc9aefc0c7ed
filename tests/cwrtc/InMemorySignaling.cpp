/*
 * Carries signalling between two joined objects in one process by emitting the matching received
 * signal on the other end. The send methods, apart from sendMessage, capture their arguments by
 * value in a function that deliver queues for the other end, so an event loop has to run before
 * anything arrives. sendIce and sendSdp also record what passes through them. The ends must be
 * joined before the first send, since deliver drops what has nowhere to go.
 */
#include "InMemorySignaling.h"

#include "PrivateNetwork.h"

#include <QMetaObject>
#include <QTest>

namespace CastwellTest {

// Both directions are set, so either end may send first. Neither end owns the other.
void InMemorySignaling::join(InMemorySignaling &a, InMemorySignaling &b)
{
    a.m_other = &b;
    b.m_other = &a;
}

void InMemorySignaling::deliver(std::function<void(InMemorySignaling *)> emitOnOtherEnd)
{
    // A guarded pointer, null if the ends were not joined or the other one is gone. It is tested
    // again in the queued function, as the other end may be destroyed in between.
    QPointer<InMemorySignaling> other = m_other;
    if (!other)
        return;
    // Queued although both ends may share a thread: a direct emit would run the receiver, and
    // perhaps its reply, inside the sender's own call.
    QMetaObject::invokeMethod(
        other,
        [other, emitOnOtherEnd] {
            if (other)
                emitOnOtherEnd(other);
        },
        Qt::QueuedConnection);
}

void InMemorySignaling::sendIce(const QUuid &callId, const int &sdpMLineIndex, const QString &sdpMid,
                                const QString &candidate)
{
    // Recorded before the check, so a refused candidate is listed too. QVERIFY2 returns on
    // failure, so such a candidate is not delivered.
    sentCandidates.append(candidate);
    // Every call test makes this check: nothing it offers leaves the
    // private network (the end of candidates comes without text).
    if (!candidate.isEmpty())
        QVERIFY2(staysInPrivateNetwork(candidate), qPrintable(QStringLiteral("candidate off loopback: ") + candidate));
    deliver([=](InMemorySignaling *to) { Q_EMIT to->iceReceived(callId, sdpMLineIndex, sdpMid, candidate); });
}

void InMemorySignaling::sendSdp(const QUuid &callId, const QString &type, const QString &sdp)
{
    sentSdpTypes.append(type);
    // Only the text in transit changes; the sending peer keeps the description it made.
    const QString text = rewriteSdp ? rewriteSdp(sdp) : sdp;
    deliver([=](InMemorySignaling *to) { Q_EMIT to->sdpReceived(callId, type, text); });
}

void InMemorySignaling::sendCallUp(const QUuid &callId)
{
    deliver([=](InMemorySignaling *to) { Q_EMIT to->callUpReceived(callId); });
}

void InMemorySignaling::sendHangUp(const QUuid &callId)
{
    deliver([=](InMemorySignaling *to) { Q_EMIT to->hangUpReceived(callId); });
}

void InMemorySignaling::sendAcceptCall(const QUuid &callId)
{
    deliver([=](InMemorySignaling *to) { Q_EMIT to->acceptCallReceived(callId); });
}

void InMemorySignaling::sendTrackUuid(const QUuid &callId, const QString &trackId, const QString &uuid,
                                      const QString &mediaStreamId)
{
    deliver([=](InMemorySignaling *to) { Q_EMIT to->trackUuidReceived(callId, trackId, uuid, mediaStreamId); });
}

void InMemorySignaling::sendSendFile(const QUuid &callId, const QUuid &fileId)
{
    deliver([=](InMemorySignaling *to) { Q_EMIT to->sendFileReceived(callId, fileId); });
}

void InMemorySignaling::sendAcceptFile(const QUuid &callId, const QUuid &fileId)
{
    deliver([=](InMemorySignaling *to) { Q_EMIT to->acceptFileReceived(callId, fileId); });
}

void InMemorySignaling::sendRejectFile(const QUuid &callId, const QUuid &fileId)
{
    deliver([=](InMemorySignaling *to) { Q_EMIT to->rejectFileReceived(callId, fileId); });
}

void InMemorySignaling::sendCancelSendFile(const QUuid &callId, const QUuid &fileId)
{
    deliver([=](InMemorySignaling *to) { Q_EMIT to->cancelSendFileReceived(callId, fileId); });
}

void InMemorySignaling::sendCancelReceiveFile(const QUuid &callId, const QUuid &fileId)
{
    deliver([=](InMemorySignaling *to) { Q_EMIT to->cancelReceiveFileReceived(callId, fileId); });
}

// Messages are dropped: the other end gets no signal for them.
void InMemorySignaling::sendMessage(const QJsonObject &)
{
}

} // namespace CastwellTest
