#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVector>

#include <vector>

namespace cwrtc {

// One STUN or TURN server as ICE uses it: every URL reaches the same server,
// the credentials are those of a TURN server (empty for STUN).
struct IceServer
{
    QStringList urls;
    QString username;
    QString password;

    bool operator==(const IceServer &other) const
    {
        return urls == other.urls && username == other.username && password == other.password;
    }
};

// The STUN/TURN servers that calls use for ICE. A plain value: the credential
// client builds one and hands it on by value through a Qt signal; the media
// engine turns it into libwebrtc's ICE configuration when it builds a peer.
class IceServers
{
public:
    IceServers() = default;

    // TURN credentials; addTurnServer copies the ones set at that moment.
    void setUsername(const QString &username);
    void setPassword(const QString &password);
    QString username() const;
    QString password() const;

    // Appends one entry without credentials holding all the given URLs, in order.
    void addStunServer(const QVector<QString> &urls);
    // Appends one entry with all the given URLs and the current credentials.
    void addTurnServer(const QVector<QString> &urls);

    const std::vector<IceServer> &servers() const;

private:
    std::vector<IceServer> m_servers;
    QString m_username;
    QString m_password;
};

} // namespace cwrtc

Q_DECLARE_METATYPE(cwrtc::IceServers)
