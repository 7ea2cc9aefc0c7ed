#pragma once

#include "SessionInfo.h"
#include "UserInfo.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class QNetworkReply;

namespace orvel {
class AppConfigurationManager;
}

namespace orvel::credentials {

// Exchanges a Google access token for the account service's session token
// (POST "<account host>/api/sessions") and reads such tokens back: a JWT
// signed with HS512 under the service's key and carrying the fixed issuer,
// whose claim "mtg-ud" describes the user. Tokens are never logged.
// Qt main thread only.
class CredentialsManager : public QObject
{
    Q_OBJECT

public:
    // configuration: the application configuration to read (the process's one when null).
    explicit CredentialsManager(QObject *parent = nullptr, AppConfigurationManager *configuration = nullptr);
    // With another signing key (Base64 of the 64 key bytes) and issuer.
    CredentialsManager(const QByteArray &tokenKeyBase64, const QString &issuer,
                       AppConfigurationManager *configuration, QObject *parent = nullptr);
    ~CredentialsManager() override;

    // False when the token is empty or the request cannot be sent.
    bool createSession(const QString &providerToken);
    // Verifies the token (signature, HS512, issuer, expiry, not-before and
    // issued-at against the clock, no leeway) and reads its user; an empty
    // UserInfo for any token that fails.
    UserInfo parseUserInfo(const QString &token) const;

Q_SIGNALS:
    void createSessionFinished(orvel::credentials::SessionInfo sessionInfo);
    // The sign-in ended without a session: the HTTP status of the answer, or
    // 0 when none came (the service unreachable, or no answer within 10 s).
    void createSessionError(int code);

public Q_SLOTS:
    void onCreateSessionFinished(QNetworkReply *reply);

private:
    QString clientFlavour() const;
    void logExpiredTokenDates(const QString &token) const;

    AppConfigurationManager *m_configuration = nullptr;
    QString m_accountHost;
    QByteArray m_tokenKey;
    QString m_issuer;
};

} // namespace orvel::credentials
