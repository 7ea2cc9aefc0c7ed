#pragma once

#include <cwrtc/ProxyConfig.h>

#include <QObject>

namespace cwrtc {

// The process-wide proxy settings of the media engine. A peer connection reads
// them once, when it is built, so a change applies to peers made afterwards.
// Main thread only.
class Proxy : public QObject
{
    Q_OBJECT

public:
    static Proxy *instance();

    // Takes the given settings when they differ from the held ones; each
    // changed field is signalled by the held configuration and by this object.
    void setConfig(const ProxyConfig &config);
    ProxyConfig config() const;

Q_SIGNALS:
    void typeChanged();
    void ipChanged();
    void portChanged();
    void usernameChanged();
    void passwordChanged();
    void autoConfigURLChanged();
    void agentChanged();

private:
    Proxy();

    ProxyConfig m_config;
};

} // namespace cwrtc
