#pragma once

#include "WebRTCCore.h"

#include "api/peer_connection_interface.h"

namespace CastwellTest {

// Inside the test's private network namespace loopback is the only
// interface, and libwebrtc skips loopback unless told otherwise: lets the
// initialised engine's peer connections gather loopback candidates.
inline void allowLoopbackCalls(cwrtc::WebRTCCore *core)
{
    webrtc::PeerConnectionFactoryInterface::Options options;
    options.network_ignore_mask = 0;
    core->peerConnectionFactory()->SetOptions(options);
}

} // namespace CastwellTest
