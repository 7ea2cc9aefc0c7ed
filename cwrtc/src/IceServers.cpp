/*
 * Collects STUN and TURN entries in the order they are added and registers the type with Qt at
 * load time.
 */
#include <cwrtc/IceServers.h>

namespace cwrtc {

namespace {

// Queued connections between threads need the type registered at run time.
void registerIceServersMetaType()
{
    qRegisterMetaType<cwrtc::IceServers>("cwrtc::IceServers");
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(registerIceServersMetaType)

void IceServers::setUsername(const QString &username)
{
    m_username = username;
}

void IceServers::setPassword(const QString &password)
{
    m_password = password;
}

QString IceServers::username() const
{
    return m_username;
}

QString IceServers::password() const
{
    return m_password;
}

void IceServers::addStunServer(const QVector<QString> &urls)
{
    m_servers.push_back(IceServer{QStringList(urls.cbegin(), urls.cend()), QString(), QString()});
}

// Copies the credentials held at this moment, so setUsername() and setPassword() must come first;
// changing them later leaves earlier entries as they were.
void IceServers::addTurnServer(const QVector<QString> &urls)
{
    m_servers.push_back(IceServer{QStringList(urls.cbegin(), urls.cend()), m_username, m_password});
}

const std::vector<IceServer> &IceServers::servers() const
{
    return m_servers;
}

} // namespace cwrtc
