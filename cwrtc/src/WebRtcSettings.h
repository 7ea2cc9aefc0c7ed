#pragma once

// Turns the engine's Qt value types into libwebrtc's configuration types.
// Private to the media engine.

#include "api/peer_connection_interface.h"
#include "rtc_base/proxy_info.h"

namespace cwrtc {

class IceServers;
class ProxyConfig;

// STUN entries without, TURN entries with credentials; URLs as UTF-8.
webrtc::PeerConnectionInterface::IceServers toWebRtcIceServers(const IceServers &servers);

// 0 none, 2 SOCKS5, 5 unspecified, anything else (1, 3, 4) HTTPS.
rtc::ProxyType webrtcProxyType(const ProxyConfig &config);

// The proxy address, credentials and auto-configuration address of config.
rtc::ProxyInfo toWebRtcProxyInfo(const ProxyConfig &config);

} // namespace cwrtc
