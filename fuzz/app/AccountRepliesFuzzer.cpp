// Feeds the account client arbitrary sign-in answers and tokens. The input is
// cut at its first two NUL bytes into three parts:
//   1. an answer of the account service to the sign-in (see FakeReply.h for
//      its status and body);
//   2. the claims of a token, which this fuzzer signs with the client's key,
//      so that what follows the signature check is reached;
//   3. a token as it stands.
// Beyond not failing it checks that:
// - every sign-in answer ends in exactly one of a session or an error, a
//   session only from a 200 answer;
// - a token reads as a user only when its signature is the HS512 one of the
//   client's key over its header and claims, and those claims name the
//   client's issuer.
#include "FakeReply.h"
#include "FuzzCheck.h"
#include "QtJsonLeak.h"

#include "CredentialsManager.h"
#include "MemoryAppData.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QMessageAuthenticationCode>
#include <QSignalSpy>

using CastwellFuzz::require;
using orvel::credentials::CredentialsManager;

namespace {

const QByteArray tokenKey(64, 'k');
const QString issuer = QStringLiteral("kavora-fuzz");
constexpr auto base64url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

QByteArray signatureOf(const QByteArray &signedPart)
{
    return QMessageAuthenticationCode::hash(signedPart, tokenKey, QCryptographicHash::Sha512).toBase64(base64url);
}

QByteArray signedToken(const QByteArray &claims)
{
    const QByteArray signedPart = QByteArray(R"({"alg":"HS512","typ":"JWT"})").toBase64(base64url) + '.'
        + claims.toBase64(base64url);
    return signedPart + '.' + signatureOf(signedPart);
}

// Whether the token carries the client's signature and issuer.
bool genuine(const QByteArray &token)
{
    const QList<QByteArray> parts = token.split('.');
    if (parts.size() != 3 || parts.at(2) != signatureOf(parts.at(0) + '.' + parts.at(1)))
        return false;
    const QJsonObject claims =
        QJsonDocument::fromJson(QByteArray::fromBase64(parts.at(1), QByteArray::Base64UrlEncoding)).object();
    return claims.value(QStringLiteral("iss")).toString() == issuer;
}

void checkSignIn(CredentialsManager &manager, const QByteArray &answerBytes)
{
    const auto answer = CastwellFuzz::answerOf(reinterpret_cast<const uint8_t *>(answerBytes.constData()),
                                               size_t(answerBytes.size()));
    QSignalSpy sessions(&manager, &CredentialsManager::createSessionFinished);
    QSignalSpy errors(&manager, &CredentialsManager::createSessionError);
    manager.onCreateSessionFinished(new CastwellFuzz::FakeReply(answer.status, answer.body));
    CastwellFuzz::releaseDeferred();
    require(sessions.count() + errors.count() == 1, "a sign-in answer ends in exactly one session or error");
    if (sessions.count() == 1)
        require(answer.status == 200, "only a 200 answer makes a session");
    else
        require(errors.at(0).at(0).toInt() == answer.status, "an error reports the answer's status");
}

void checkToken(const CredentialsManager &manager, const QByteArray &token)
{
    const bool read = !manager.parseUserInfo(QString::fromUtf8(token)).isEmpty();
    if (read)
        require(genuine(QString::fromUtf8(token).toUtf8()), "only a token of the client's key and issuer is read");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const int registered = qRegisterMetaType<orvel::credentials::SessionInfo>();
    Q_UNUSED(registered)
    const QByteArray input(reinterpret_cast<const char *>(data), int(size));
    const int first = input.indexOf('\0');
    const int second = first < 0 ? -1 : input.indexOf('\0', first + 1);
    const QByteArray answer = input.left(first);
    const QByteArray claims = first < 0 ? QByteArray() : input.mid(first + 1, second < 0 ? -1 : second - first - 1);
    const QByteArray token = second < 0 ? QByteArray() : input.mid(second + 1);

    const auto configuration = CastwellTest::memoryConfiguration();
    CredentialsManager manager(tokenKey.toBase64(), issuer, configuration.get());
    checkSignIn(manager, answer);
    if (!claims.isEmpty())
        checkToken(manager, signedToken(claims));
    if (!token.isEmpty())
        checkToken(manager, token);
    CastwellFuzz::releaseDeferred();
    return 0;
}
