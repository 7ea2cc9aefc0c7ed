#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

class QOAuth2AuthorizationCodeFlow;
class QOAuthHttpServerReplyHandler;

namespace orvel {
class AppConfigurationManager;
}

namespace orvel::google {

// Google sign-in with the OAuth 2 authorization-code flow: the consent page
// goes out through openUrl, the provider's redirect comes back to a listener
// on 127.0.0.1:8080 (loopback only), the code is exchanged for an access token
// and that token is handed on through googleToken. The token is a credential:
// never log it. Qt main thread only.
class GoogleLogin : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 replyPort = 8080;

    // configuration: the application configuration to read (the process's one when null).
    explicit GoogleLogin(QObject *parent = nullptr, AppConfigurationManager *configuration = nullptr);
    ~GoogleLogin() override;

    // Sets the flow up when there is none, then starts a grant.
    void enable();
    // Ends a sign-in under way and closes the listener; nothing when idle.
    void disable();

    bool isSigningIn() const;

    // The provider's endpoints (Google's unless set otherwise, as tests do).
    void setEndpoints(const QUrl &authorizationUrl, const QUrl &accessTokenUrl);

Q_SIGNALS:
    void openUrl(QUrl url);
    void googleToken(QString token);

public Q_SLOTS:
    void onAuthGranted();

private:
    AppConfigurationManager *m_configuration = nullptr;
    QOAuth2AuthorizationCodeFlow *m_google = nullptr;
    QOAuthHttpServerReplyHandler *m_replyHandler = nullptr;
    QUrl m_authorizationUrl;
    QUrl m_accessTokenUrl;
};

} // namespace orvel::google
