/*
 * Runs one browser sign-in at a time and passes the resulting access token on. enable() builds the
 * flow and its listener, and grant() then makes the flow ask for the consent page, which leaves
 * through openUrl. When the redirect arrives, modifyParameters adjusts the token request, and the
 * granted signal leads to onAuthGranted(), which emits the token and calls disable(). The flow
 * pointer doubles as the signing-in state, so disable() clears it at once.
 */
#include "GoogleLogin.h"

#include "AppConfigurationManager.h"

#include "GoogleSecrets.h"

#include <QHostAddress>
#include <QOAuth2AuthorizationCodeFlow>
#include <QOAuthHttpServerReplyHandler>
#include <QtDebug>

namespace orvel::google {

namespace {

const QString releasedChannel = QStringLiteral("released");
const QString scope = QStringLiteral("https://www.googleapis.com/auth/userinfo.profile "
                                     "https://www.googleapis.com/auth/userinfo.email");
const QUrl googleAuthorizationUrl(QStringLiteral("https://accounts.google.com/o/oauth2/auth"));
const QUrl googleAccessTokenUrl(QStringLiteral("https://oauth2.googleapis.com/token"));
const QString codeParameter = QStringLiteral("code");

// The provider's redirect may bring the code still percent-encoded; the token
// endpoint must get it decoded, or it would be encoded twice.
void modifyParameters(QAbstractOAuth::Stage stage, QVariantMap *parameters)
{
    if (!parameters) {
        qWarning() << "[m_google->modifyParametersFunction] Parameters are NULL!!";
        return;
    }
    if (stage == QAbstractOAuth::Stage::RequestingAccessToken && parameters->contains(codeParameter)) {
        const QByteArray code = parameters->value(codeParameter).toByteArray();
        // For example "4%2Fabc" becomes "4/abc"; a code without percent signs comes through
        // unchanged.
        parameters->insert(codeParameter, QUrl::fromPercentEncoding(code));
    }
}

} // namespace

// A configuration passed in is not owned and must outlive this object, because enable() reads it.
GoogleLogin::GoogleLogin(QObject *parent, AppConfigurationManager *configuration)
    : QObject(parent),
      m_configuration(configuration ? configuration : AppConfigurationManager::instance()),
      m_authorizationUrl(googleAuthorizationUrl),
      m_accessTokenUrl(googleAccessTokenUrl)
{
}

GoogleLogin::~GoogleLogin()
{
    disable();
}

// The flow takes these when enable() builds it, so a change during a sign-in applies to the next
// one.
void GoogleLogin::setEndpoints(const QUrl &authorizationUrl, const QUrl &accessTokenUrl)
{
    m_authorizationUrl = authorizationUrl;
    m_accessTokenUrl = accessTokenUrl;
}

bool GoogleLogin::isSigningIn() const
{
    return m_google != nullptr;
}

void GoogleLogin::enable()
{
    if (!m_google) {
        m_google = new QOAuth2AuthorizationCodeFlow(this);
        // The match is exact: a missing channel key reads as "released", while "Released" would
        // pick the other client pair.
        const bool released = m_configuration->releaseChannel() == releasedChannel;
        m_google->setClientIdentifier(QString::fromUtf8(released ? castwell::secrets::kGoogleReleasedClientId
                                                                 : castwell::secrets::kGoogleOtherClientId));
        m_google->setClientIdentifierSharedKey(QString::fromUtf8(
            released ? castwell::secrets::kGoogleReleasedClientSecret : castwell::secrets::kGoogleOtherClientSecret));
        m_google->setScope(scope);
        m_google->setAuthorizationUrl(m_authorizationUrl);
        m_google->setAccessTokenUrl(m_accessTokenUrl);

        // Loopback only: the redirect carries the authorization code, which
        // nobody on the network may send or read.
        m_replyHandler = new QOAuthHttpServerReplyHandler(QHostAddress::LocalHost, replyPort, this);
        // A port already in use ends the attempt here, before grant(), and leaves isSigningIn()
        // false.
        if (!m_replyHandler->isListening()) {
            qWarning() << Q_FUNC_INFO << "couldn't create oauth reply handler object";
            disable();
            return;
        }
        m_google->setReplyHandler(m_replyHandler);
        m_google->setModifyParametersFunction(&modifyParameters);

        disconnect(m_google, nullptr, this, nullptr);
        connect(m_google, &QOAuth2AuthorizationCodeFlow::authorizeWithBrowser, this, &GoogleLogin::openUrl);
        connect(m_google, &QOAuth2AuthorizationCodeFlow::granted, this, &GoogleLogin::onAuthGranted);
    }
    // A repeated enable() comes straight here and reuses the listener instead of binding the port
    // twice.
    m_google->grant();
}

void GoogleLogin::disable()
{
    if (m_google) {
        disconnect(m_google, nullptr, this, nullptr);
        m_google->deleteLater();
        // Cleared now, so that a new enable() can build a fresh flow before the old one is
        // deleted.
        m_google = nullptr;
    }
    // Called from the flow's and the handler's own signals, so both go later;
    // the listener closes now.
    if (m_replyHandler) {
        m_replyHandler->close();
        m_replyHandler->deleteLater();
        m_replyHandler = nullptr;
    }
}

void GoogleLogin::onAuthGranted()
{
    if (!m_google)
        return;
    // The token is read before disable() drops the flow. If a receiver calls disable() itself, the
    // call below finds nothing left to do.
    Q_EMIT googleToken(m_google->token());
    disable();
}

} // namespace orvel::google
