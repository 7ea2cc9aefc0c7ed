/*
 * Copies server lists and proxy settings field by field into libwebrtc structures, converting each
 * QString to UTF-8. The functions keep no state, and the proxy conversion takes its type from
 * webrtcProxyType.
 */
#include "WebRtcSettings.h"

#include <cwrtc/IceServers.h>
#include <cwrtc/ProxyConfig.h>

#include "InsecureCryptStringImpl.h"

namespace cwrtc {

webrtc::PeerConnectionInterface::IceServers toWebRtcIceServers(const IceServers &servers)
{
    webrtc::PeerConnectionInterface::IceServers result;
    for (const IceServer &server : servers.servers()) {
        webrtc::PeerConnectionInterface::IceServer entry;
        for (const QString &url : server.urls)
            entry.urls.push_back(url.toStdString());
        // Credentials are copied without looking at the URLs, so a server that has none passes on
        // empty strings.
        entry.username = server.username.toStdString();
        entry.password = server.password.toStdString();
        result.push_back(entry);
    }
    return result;
}

rtc::ProxyType webrtcProxyType(const ProxyConfig &config)
{
    switch (config.type()) {
    case ProxyConfig::NoProxy:
        return rtc::PROXY_NONE;
    case ProxyConfig::Socks5Proxy:
        return rtc::PROXY_SOCKS5;
    case ProxyConfig::OtherProxy:
        return rtc::PROXY_UNKNOWN;
    // A type without a case of its own also ends here and is treated as an HTTPS proxy.
    default:
        return rtc::PROXY_HTTPS;
    }
}

rtc::ProxyInfo toWebRtcProxyInfo(const ProxyConfig &config)
{
    rtc::ProxyInfo info;
    info.type = webrtcProxyType(config);
    info.address = rtc::SocketAddress(config.ip().toStdString(), config.port());
    info.autoconfig_url = config.autoConfigURL().toStdString();
    info.username = config.username().toStdString();
    // CryptString keeps its own copy of the implementation, so the temporary may end with this
    // statement.
    info.password = rtc::CryptString(InsecureCryptStringImpl(config.password()));
    return info;
}

} // namespace cwrtc
