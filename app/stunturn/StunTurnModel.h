#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

namespace orvel::stunturn {

// One grant of STUN/TURN credentials, as the credential service sent it.
// Held through a QSharedPointer. Never log its credential.
class StunTurnModel : public QObject
{
    Q_OBJECT

public:
    StunTurnModel() = default;

    QString username() const { return m_username; }
    void setUsername(const QString &username) { m_username = username; }
    QString credential() const { return m_credential; }
    void setCredential(const QString &credential) { m_credential = credential; }
    QStringList uris() const { return m_uris; }
    void setUris(const QStringList &uris) { m_uris = uris; }
    // The UTC instant until which the grant may be reused.
    QDateTime expiry() const { return m_expiry; }
    void setExpiry(const QDateTime &expiry) { m_expiry = expiry; }
    int ttl() const { return m_ttl; }
    void setTtl(int ttl) { m_ttl = ttl; }

private:
    QString m_username;
    QString m_credential;
    QStringList m_uris;
    QDateTime m_expiry;
    int m_ttl = 0;
};

} // namespace orvel::stunturn
