/*
 * Holds proxy settings as plain values that announce their changes. Each setter ignores an equal
 * value, and otherwise stores first and signals second, so a receiver that reads back sees the new
 * value. Assignment is built on the setters and therefore signals too, while copy construction
 * fills the fields silently.
 */
#include <cwrtc/ProxyConfig.h>

namespace cwrtc {

ProxyConfig::ProxyConfig(QObject *parent)
    : QObject(parent)
{
}

// QObject has no copy of its own, so the base is built afresh: the copy joins the same parent,
// which then owns it too, but takes over no signal connections.
ProxyConfig::ProxyConfig(const ProxyConfig &other)
    : QObject(other.parent())
    , m_type(other.m_type)
    , m_ip(other.m_ip)
    , m_port(other.m_port)
    , m_username(other.m_username)
    , m_password(other.m_password)
    , m_autoConfigURL(other.m_autoConfigURL)
    , m_agent(other.m_agent)
{
}

ProxyConfig &ProxyConfig::operator=(const ProxyConfig &other)
{
    if (this == &other)
        return *this;
    // Going from port 8080 to 3128 with all else equal emits portChanged alone. Signals go out
    // between the steps: a receiver of typeChanged still reads the old ip. Parent and connections
    // stay as they were.
    setType(other.m_type);
    setIp(other.m_ip);
    setPort(other.m_port);
    setUsername(other.m_username);
    setPassword(other.m_password);
    setAutoConfigURL(other.m_autoConfigURL);
    setAgent(other.m_agent);
    return *this;
}

bool ProxyConfig::operator==(const ProxyConfig &other) const
{
    // Settings only: the parent plays no part, so a copy equals its source.
    return m_type == other.m_type && m_ip == other.m_ip && m_port == other.m_port
        && m_username == other.m_username && m_password == other.m_password
        && m_autoConfigURL == other.m_autoConfigURL && m_agent == other.m_agent;
}

bool ProxyConfig::operator!=(const ProxyConfig &other) const
{
    return !(*this == other);
}

int ProxyConfig::type() const
{
    return m_type;
}

QString ProxyConfig::ip() const
{
    return m_ip;
}

int ProxyConfig::port() const
{
    return m_port;
}

QString ProxyConfig::username() const
{
    return m_username;
}

QString ProxyConfig::password() const
{
    return m_password;
}

QString ProxyConfig::autoConfigURL() const
{
    return m_autoConfigURL;
}

QString ProxyConfig::agent() const
{
    return m_agent;
}

void ProxyConfig::setType(const int &type)
{
    if (m_type == type)
        return;
    m_type = type;
    Q_EMIT typeChanged();
}

void ProxyConfig::setIp(const QString &ip)
{
    if (m_ip == ip)
        return;
    m_ip = ip;
    Q_EMIT ipChanged();
}

void ProxyConfig::setPort(int port)
{
    if (m_port == port)
        return;
    m_port = port;
    Q_EMIT portChanged();
}

void ProxyConfig::setUsername(const QString &username)
{
    if (m_username == username)
        return;
    m_username = username;
    Q_EMIT usernameChanged();
}

void ProxyConfig::setPassword(const QString &password)
{
    if (m_password == password)
        return;
    m_password = password;
    Q_EMIT passwordChanged();
}

void ProxyConfig::setAutoConfigURL(const QString &autoConfigURL)
{
    if (m_autoConfigURL == autoConfigURL)
        return;
    m_autoConfigURL = autoConfigURL;
    Q_EMIT autoConfigURLChanged();
}

void ProxyConfig::setAgent(const QString &agent)
{
    if (m_agent == agent)
        return;
    m_agent = agent;
    Q_EMIT agentChanged();
}

} // namespace cwrtc
