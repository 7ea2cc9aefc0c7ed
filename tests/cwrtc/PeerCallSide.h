#pragma once

#include "InMemorySignaling.h"
#include "Peer.h"

#include <QStringList>
#include <QUuid>

#include <memory>

namespace CastwellTest {

// One end of an in-process call between two peers, wired as the call object
// wires it: the peer's output goes out through the signalling channel, what
// arrives goes into the peer. The peer is declared after the signalling so
// that it goes first.
struct PeerCallSide
{
    InMemorySignaling signaling;
    std::unique_ptr<cwrtc::Peer> peer;
    // What the peer produced, for tests that look at it.
    QStringList offers;
    QStringList answers;
    QStringList remoteTracks; // "kind/media"
    int endOfCandidates = 0;

    // Makes the peer (default configuration, no ICE servers) and wires it.
    void start(const QUuid &callId);

    // Joins the two ends' signalling and starts both on one new call.
    static void startCall(PeerCallSide &a, PeerCallSide &b);
};

} // namespace CastwellTest
