/*
 * Trades a Google token for a session at the account service, and reads the user out of a session
 * token. createSession() posts the request through this object's own network manager, and the
 * answer comes back to onCreateSessionFinished(), which reports it by signal. parseUserInfo()
 * needs no network: it checks the token's characters, lets cpp-jwt verify the token and then turns
 * the user claim into a UserInfo. Host, key and issuer are fixed at construction.
 */
#include "CredentialsManager.h"

#include "AppConfigurationManager.h"
#include "NetworkAccessManager.h"
#include "NetworkAccessManagerRegistry.h"
#include "VersionManager.h"

#include "AccountSecrets.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QtDebug>

#include <jwt/jwt.hpp>

#include <algorithm>

namespace orvel::credentials {

namespace {

constexpr int sessionTimeoutMs = 10000;
const QString sessionsPath = QStringLiteral("/api/sessions");
const QString userDetailsKey = QStringLiteral("user_details");
const QString platformTokenKey = QStringLiteral("kavora_token");
const QString userClaim = QStringLiteral("mtg-ud");
const QString emailKey = QStringLiteral("email");
const QString nameKey = QStringLiteral("name");
const QString avatarUrlKey = QStringLiteral("avatar_url");
const QString userIdKey = QStringLiteral("user_id");
// What this client reports as its platform: it runs on Linux.
const QString clientPlatform = QStringLiteral("linux");

QString what(const std::exception &exception)
{
    const QString text = QString::fromUtf8(exception.what());
    return text.isEmpty() ? QStringLiteral("Unknown exception") : text;
}

// The length is passed along because key bytes may include zeros, at which a plain C string would
// end.
std::string keyBytes(const QByteArray &base64)
{
    const QByteArray bytes = QByteArray::fromBase64(base64);
    return std::string(bytes.constData(), size_t(bytes.size()));
}

// A signed token is Base64url parts joined by dots, each part padded with
// at most two "=" at its end. Nothing else goes to cpp-jwt: its Base64 reader
// looks every byte up in a 256-entry table as a signed char (a byte past
// ASCII reads before the table) and shifts the -1 it finds for a character
// outside the alphabet, such as a "=" inside a part.
bool isBase64UrlPart(QStringView part)
{
    int padding = 0;
    // Cuts at most two "=", so a further one fails the alphabet test below. "QUI=" passes,
    // "QUI===" keeps one "=" and fails, and "Q=UI" fails because its "=" is not at the end.
    while (padding < 2 && part.endsWith(QLatin1Char('=')))
        part.chop(1), ++padding;
    for (const QChar c : part) {
        const char16_t unit = c.unicode();
        const bool letterOrDigit =
            (unit >= 'A' && unit <= 'Z') || (unit >= 'a' && unit <= 'z') || (unit >= '0' && unit <= '9');
        if (!letterOrDigit && unit != '-' && unit != '_')
            return false;
    }
    return true;
}

// splitRef keeps empty parts, and an empty part passes. The number of parts is not checked, so
// "abc" alone passes too and is left for jwt::decode to judge.
bool isCompactToken(const QString &token)
{
    const QVector<QStringRef> parts = token.splitRef(QLatin1Char('.'));
    return std::all_of(parts.cbegin(), parts.cend(),
                       [](const QStringRef &part) { return isBase64UrlPart(QStringView(part)); });
}

// Gives local time without an offset: 0 reads 1970-01-01T00:00:00 on a machine set to UTC and
// 1970-01-01T09:00:00 on one set to Tokyo time.
QString localDate(qint64 secondsSinceEpoch)
{
    return QDateTime::fromSecsSinceEpoch(secondsSinceEpoch).toString(Qt::ISODate);
}

// cpp-jwt checks "exp" and "nbf" but not whether "iat" lies ahead.
class IssuedInFutureError : public jwt::VerificationError
{
public:
    // Derives from VerificationError so that parseUserInfo() reports it as a failed check and not
    // as an unreadable token.
    IssuedInFutureError() : jwt::VerificationError("token issued in the future") {}
};

} // namespace

CredentialsManager::CredentialsManager(QObject *parent, AppConfigurationManager *configuration)
    : CredentialsManager(QByteArray(castwell::secrets::kAccountTokenKey),
                         QString::fromUtf8(castwell::secrets::kAccountTokenIssuer), configuration, parent)
{
}

// The host is read through m_configuration in the initialiser list, so that member must stay
// declared before m_accountHost. It is read once, and a later change of the configuration does not
// reach this object.
CredentialsManager::CredentialsManager(const QByteArray &tokenKeyBase64, const QString &issuer,
                                       AppConfigurationManager *configuration, QObject *parent)
    : QObject(parent),
      m_configuration(configuration ? configuration : AppConfigurationManager::instance()),
      m_accountHost(m_configuration->restAuthHost()),
      m_tokenKey(tokenKeyBase64),
      m_issuer(issuer)
{
    // Queued signal connections look argument types up at run time and can carry only registered
    // ones.
    qRegisterMetaType<SessionInfo>();
    qRegisterMetaType<UserInfo>();
}

CredentialsManager::~CredentialsManager()
{
    // The reply handler captures this, so the manager is deleted here, while the members still
    // exist, and not later among the children in QObject's destructor.
    NetworkAccessManagerRegistry::instance()->release(this);
}

// The tests run in order and the first that holds wins; the last text covers a configuration where
// none does.
QString CredentialsManager::clientFlavour() const
{
    if (m_configuration->isMarwick())
        return QStringLiteral("marwick");
    if (m_configuration->isVanilla())
        return QStringLiteral("vanilla");
    if (m_configuration->isTolvane())
        return QStringLiteral("tolvane");
    return QStringLiteral("zorvik");
}

// True means only that the request was handed over. The outcome arrives later, through
// createSessionFinished or createSessionError.
bool CredentialsManager::createSession(const QString &providerToken)
{
    if (providerToken.isEmpty()) {
        qWarning() << "Empty google token to check";
        return false;
    }
    NetworkAccessManager *manager = NetworkAccessManagerRegistry::instance()->manager(this);
    if (!manager) {
        qWarning() << "FATAL: Cannot access to network manager.";
        return false;
    }
    const QUrl url(m_accountHost + sessionsPath);
    // The handler is filed under the text of the same URL that is posted below, and before the
    // post, so that it is in place when the reply arrives.
    manager->addReplyHandler(url.toString(), [this](QNetworkReply *reply) { onCreateSessionFinished(reply); });

    QNetworkRequest request(url);
    request.setRawHeader(QByteArrayLiteral("accept"), QByteArrayLiteral("application/json"));
    request.setRawHeader(QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json"));
    const QJsonObject body{{QStringLiteral("google_token"), providerToken},
                           {QStringLiteral("client_flavour"), clientFlavour()},
                           {QStringLiteral("client_platform"), clientPlatform},
                           {QStringLiteral("client_version"), VersionManager::fullVersion()},
                           {QStringLiteral("user_registration_consent"), true}};
    manager->post(request, QJsonDocument(body).toJson(QJsonDocument::Compact), sessionTimeoutMs);
    return true;
}

void CredentialsManager::onCreateSessionFinished(QNetworkReply *reply)
{
    if (!reply) {
        qWarning() << Q_FUNC_INFO << "FATAL: Cannot access to network reply";
        return;
    }
    const QByteArray body = reply->readAll();
    // Without an HTTP answer the attribute is an invalid QVariant, which toInt() turns into 0.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError networkError = reply->error();
    const QString errorText = reply->errorString();
    // Scheduled once for all the returns below, which use only the values copied out above.
    reply->deleteLater();
    // Every way a sign-in can end without a session ends with
    // createSessionError, so the front end never waits for ever: the HTTP
    // status, or 0 when no answer came (network failure, time-out).
    if (status == 0) {
        qWarning() << Q_FUNC_INFO << "The account service could not be reached:" << networkError << errorText;
        Q_EMIT createSessionError(0);
        return;
    }
    // Comes before the status is examined, so a 502 without a body logs the missing body but still
    // reports 502.
    if (body.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "FATAL: Cannot read the body of reply";
        Q_EMIT createSessionError(status);
        return;
    }
    switch (status) {
    case 200:
        break;
    case 400:
        qWarning() << Q_FUNC_INFO << "Bad request, token not present or is not an string";
        Q_EMIT createSessionError(status);
        return;
    case 502:
        qWarning() << Q_FUNC_INFO << "Calling the Google endpoint failed";
        Q_EMIT createSessionError(status);
        return;
    default:
        qWarning() << Q_FUNC_INFO << "Error in request with unknown code:" << status;
        Q_EMIT createSessionError(status);
        return;
    }

    const QJsonObject object = QJsonDocument::fromJson(body).object();
    // fromJson() gives a null document for malformed text, and object() is empty for that as well
    // as for an array, so "oops", "[]" and "{}" all end here.
    if (object.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "FATAL: Cannot parse reply.";
        Q_EMIT createSessionError(status);
        return;
    }
    const QJsonObject details = object.value(userDetailsKey).toObject();
    SessionInfo session;
    session.email = details.value(emailKey).toString();
    session.name = details.value(nameKey).toString();
    session.avatarUrl = details.value(avatarUrlKey).toString();
    session.userId = details.value(userIdKey).toString();
    session.token = object.value(platformTokenKey).toString();
    Q_EMIT createSessionFinished(session);
}

UserInfo CredentialsManager::parseUserInfo(const QString &token) const
{
    if (token.isEmpty()) {
        qWarning() << "Empty kavora token to check";
        return {};
    }
    if (!isCompactToken(token)) {
        qWarning() << "Error reading kavora token:" << "not Base64url parts";
        return {};
    }
    const std::string encoded = token.toUtf8().toStdString();
    try {
        using namespace jwt::params;
        // Accepting HS512 alone keeps the token's own header from choosing another algorithm. This
        // form of decode reports failures as exceptions, which the handlers below sort by kind.
        const jwt::jwt_object decoded = jwt::decode(encoded, algorithms({"HS512"}), secret(keyBytes(m_tokenKey)),
                                                    issuer(m_issuer.toStdString()), verify(true), leeway(0));
        // A token without "iat" skips this check. With the clock at 1000, an "iat" of 1000 passes
        // and 1001 throws.
        if (decoded.has_claim("iat")) {
            const auto issuedAt = decoded.payload().get_claim_value<int64_t>("iat");
            if (issuedAt > QDateTime::currentSecsSinceEpoch())
                throw IssuedInFutureError();
        }
        const QJsonObject payload =
            QJsonDocument::fromJson(QByteArray::fromStdString(decoded.payload().create_json_obj().dump())).object();
        if (payload.isEmpty()) {
            qWarning() << Q_FUNC_INFO << "FATAL: Cannot parse decoded token payload.";
            return {};
        }
        const QJsonObject user = payload.value(userClaim).toObject();
        // The values fill UserInfo by position, so their order must match the order of its
        // members.
        return {user.value(emailKey).toString(), user.value(nameKey).toString(), user.value(avatarUrlKey).toString(),
                user.value(userIdKey).toString()};
    } catch (const jwt::TokenExpiredError &error) {
        // This handler must stand before the one for VerificationError, the base class, which
        // would otherwise take expired tokens too and leave their dates unlogged.
        qWarning() << "Error verifying kavora token:" << what(error);
        logExpiredTokenDates(token);
    } catch (const jwt::VerificationError &error) {
        qWarning() << "Error verifying kavora token:" << what(error);
    } catch (const std::exception &error) {
        qWarning() << "Error reading kavora token:" << what(error);
    } catch (...) {
        qWarning() << "Error reading kavora token:" << "Unknown exception";
    }
    return {};
}

// Decodes the token a second time with verification off, because a verifying decode would throw on
// the expiry again. The claims read this way go to the log only and must not be used to identify a
// user.
void CredentialsManager::logExpiredTokenDates(const QString &token) const
{
    // This runs inside one of parseUserInfo()'s handlers, and the handlers beside it do not catch
    // what is thrown there. Without a try of its own, a claim of the wrong type would throw out of
    // parseUserInfo() instead of giving an empty UserInfo.
    try {
        using namespace jwt::params;
        const jwt::jwt_object decoded =
            jwt::decode(token.toUtf8().toStdString(), algorithms({"HS512"}), verify(false));
        qWarning() << "Current date:" << QDateTime::currentDateTime().toString(Qt::ISODate);
        const std::pair<const char *, const char *> claims[] = {
            {"iat", "Token issued at:"}, {"nbf", "Token not valid before:"}, {"exp", "Token expiration:"}};
        for (const auto &[claim, label] : claims) {
            if (decoded.has_claim(claim))
                qWarning() << label << localDate(decoded.payload().get_claim_value<int64_t>(claim));
        }
    } catch (const std::exception &error) {
        qWarning() << "Error reading kavora token:" << what(error);
    }
}

} // namespace orvel::credentials
