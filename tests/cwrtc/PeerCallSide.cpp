/*
 * Builds one end of a call by making a Peer and connecting it both ways with its signalling
 * channel. What the peer emits is recorded where tests need it and sent on; what the channel
 * receives goes into the peer's slots. startCall joins the two channels before it starts either
 * side, so that nothing a peer sends early is lost.
 */
#include "PeerCallSide.h"

#include <cwrtc/IceServers.h>

using cwrtc::Peer;

namespace CastwellTest {

void PeerCallSide::start(const QUuid &callId)
{
    peer = std::make_unique<Peer>(cwrtc::PeerConfig(), cwrtc::IceServers());
    // The lambdas for incoming signals hold this bare pointer. p is their context object as well,
    // so Qt disconnects them when the peer is destroyed.
    Peer *p = peer.get();
    // The lambda uses this, and its context is a member of the same side, so the connection cannot
    // outlive what it uses.
    QObject::connect(p, &Peer::sdpCreated, &signaling, [this, callId](const QString &type, const QString &sdp) {
        (type == QLatin1String("offer") ? offers : answers).append(sdp);
        signaling.sendSdp(callId, type, sdp);
    });
    // The end of gathering (no index, no text) is counted rather than sent:
    // tests wait for it, and the far peer has no use for it.
    QObject::connect(p, &Peer::iceAdded, &signaling,
                     [this, callId](const QString &mid, int index, const QString &candidate) {
                         if (index < 0 && candidate.isEmpty())
                             ++endOfCandidates;
                         else
                             signaling.sendIce(callId, index, mid, candidate);
                     });
    QObject::connect(p, &Peer::localTrackAdded, &signaling,
                     [this, callId](const QString &kind, const QString &uuid, const QString &stream) {
                         signaling.sendTrackUuid(callId, kind, uuid, stream);
                     });
    QObject::connect(p, &Peer::remoteTrackAdded, &signaling, [this](const QString &kind, const QString &media) {
        remoteTracks.append(kind + QLatin1Char('/') + media);
    });
    // The call id is ignored, since a channel carries only the one call.
    QObject::connect(&signaling, &InMemorySignaling::sdpReceived, p,
                     [p](const QUuid &, const QString &type, const QString &sdp) { p->onSdpReceived(type, sdp); });
    // The channel passes the index before the mid, the peer takes the mid first. The iceAdded
    // handler above makes the opposite swap.
    QObject::connect(&signaling, &InMemorySignaling::iceReceived, p,
                     [p](const QUuid &, int index, const QString &mid, const QString &candidate) {
                         p->onIceReceived(mid, index, candidate);
                     });
    QObject::connect(&signaling, &InMemorySignaling::trackUuidReceived, p,
                     [p](const QUuid &, const QString &kind, const QString &uuid, const QString &stream) {
                         p->onTrackUuidReceived(kind, uuid, stream);
                     });
}

void PeerCallSide::startCall(PeerCallSide &a, PeerCallSide &b)
{
    InMemorySignaling::join(a.signaling, b.signaling);
    const QUuid callId = QUuid::createUuid();
    a.start(callId);
    b.start(callId);
}

} // namespace CastwellTest
