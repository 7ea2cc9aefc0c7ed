/*
 * Holds a proxy choice with its five texts and works out the URL scheme that goes with it. The
 * setters only assign: they check nothing and leave fields that the new type does not use as they
 * were. For PAC and system settings schemeName asks Qt for the application proxy at the time of
 * the call, so two equal configurations can give different answers at different times.
 */
#include "Configuration.h"

#include <QNetworkProxy>

namespace cwoxy {

namespace {

const QString httpScheme = QStringLiteral("http");
const QString socks5Scheme = QStringLiteral("socks5");
const QString ftpScheme = QStringLiteral("ftp");

QString schemeOfApplicationProxy()
{
    switch (QNetworkProxy::applicationProxy().type()) {
    case QNetworkProxy::Socks5Proxy:
        return socks5Scheme;
    case QNetworkProxy::HttpProxy:
    case QNetworkProxy::HttpCachingProxy:
        return httpScheme;
    case QNetworkProxy::FtpCachingProxy:
        return ftpScheme;
    // Neither type names a concrete proxy, so both give the empty scheme.
    case QNetworkProxy::DefaultProxy:
    case QNetworkProxy::NoProxy:
        break;
    }
    return QString();
}

} // namespace

// Leaves the type at UnknownProxy and the texts empty, so schemeName returns an empty string until
// a type is set.
Configuration::Configuration(QObject *parent)
    : QObject(parent)
{
}

Configuration::Configuration(const ProxyType &type, const QString &host, const QString &port, const QString &user,
                             const QString &password, const QString &pacUrl, QObject *parent)
    : QObject(parent)
    , m_type(type)
    , m_host(host)
    , m_port(port)
    , m_user(user)
    , m_password(password)
    , m_pacUrl(pacUrl)
{
}

Configuration::ProxyType Configuration::type() const
{
    return static_cast<ProxyType>(m_type);
}

QString Configuration::host() const
{
    return m_host;
}

QString Configuration::port() const
{
    return m_port;
}

QString Configuration::user() const
{
    return m_user;
}

QString Configuration::password() const
{
    return m_password;
}

QString Configuration::pacUrl() const
{
    return m_pacUrl;
}

void Configuration::setType(const ProxyType &type)
{
    m_type = type;
}

void Configuration::setHost(const QString &host)
{
    m_host = host;
}

void Configuration::setPort(const QString &port)
{
    m_port = port;
}

void Configuration::setUser(const QString &user)
{
    m_user = user;
}

void Configuration::setPassword(const QString &password)
{
    m_password = password;
}

void Configuration::setPacUrl(const QString &pacUrl)
{
    m_pacUrl = pacUrl;
}

bool Configuration::operator==(const Configuration &other) const
{
    // Ports compare as text: "080" and "80" differ although both convert to 80. The QObject parent
    // plays no part.
    return m_type == other.m_type && m_host == other.m_host && m_port == other.m_port && m_user == other.m_user
        && m_password == other.m_password && m_pacUrl == other.m_pacUrl;
}

bool Configuration::operator!=(const Configuration &other) const
{
    return !(*this == other);
}

QString Configuration::schemeName() const
{
    // For example, ProxyAutoConfiguration gives "socks5" while the application proxy is a
    // Socks5Proxy, and an empty string while it is NoProxy.
    switch (m_type) {
    case HttpProxy:
        return httpScheme;
    case Socks5:
        return socks5Scheme;
    case ProxyAutoConfiguration:
    case SystemProxy:
        return schemeOfApplicationProxy();
    // NoProxy, UnknownProxy and integers outside the enumeration end here.
    default:
        return QString();
    }
}

} // namespace cwoxy
