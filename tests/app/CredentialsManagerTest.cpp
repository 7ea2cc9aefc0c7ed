#include "AppConfigurationManager.h"
#include "CredentialsManager.h"

#include "LocalHttpServer.h"
#include "LogCapture.h"
#include "MemoryAppData.h"
#include "SignalWait.h"
#include "TestMain.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>

using CastwellTest::HttpRequest;
using CastwellTest::HttpResponse;
using CastwellTest::LocalHttpServer;

Q_DECLARE_METATYPE(CastwellTest::HttpResponse)
using orvel::credentials::CredentialsManager;
using orvel::credentials::SessionInfo;
using orvel::credentials::UserInfo;

namespace {

const QByteArray testKey = QByteArray(
    "\x11\x22\x33\x44\x55\x66\x77\x88\x99\xaa\xbb\xcc\xdd\xee\xff\x00"
    "\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f\x10"
    "tests-only signing key, 64 bytes long, never used elsewhere!!!!",
    64);
const QString testIssuer = QStringLiteral("https://accounts.test.example");

QByteArray base64Url(const QByteArray &bytes)
{
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

// Signs the way the account service does, without the library under test.
QString token(const QJsonObject &claims, const QByteArray &algorithm = "HS512", const QByteArray &key = testKey)
{
    const QByteArray header = base64Url("{\"alg\":\"" + algorithm + "\",\"typ\":\"JWT\"}");
    const QByteArray payload = base64Url(QJsonDocument(claims).toJson(QJsonDocument::Compact));
    const QByteArray signingInput = header + '.' + payload;
    QByteArray signature;
    if (algorithm == "HS512")
        signature = QMessageAuthenticationCode::hash(signingInput, key, QCryptographicHash::Sha512);
    else if (algorithm == "HS256")
        signature = QMessageAuthenticationCode::hash(signingInput, key, QCryptographicHash::Sha256);
    return QString::fromLatin1(signingInput + '.' + base64Url(signature));
}

qint64 now()
{
    return QDateTime::currentSecsSinceEpoch();
}

const QJsonObject user{{QStringLiteral("email"), QStringLiteral("ada@school.example")},
                       {QStringLiteral("name"), QStringLiteral("Ada Teacher")},
                       {QStringLiteral("avatar_url"), QStringLiteral("https://avatars.example/ada.png")},
                       {QStringLiteral("user_id"), QStringLiteral("u-1815")}};

QJsonObject claims(QJsonObject extra = {})
{
    QJsonObject object{{QStringLiteral("iss"), testIssuer},
                       {QStringLiteral("iat"), now() - 60},
                       {QStringLiteral("exp"), now() + 3600},
                       {QStringLiteral("mtg-ud"), user}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        object.insert(it.key(), it.value());
    return object;
}

} // namespace

class CredentialsManagerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void parseUserInfo_data();
    void parseUserInfo();
    void tokenWithoutUserReadsEmpty();
    void sessionRequestCarriesClient();
    void sessionReply_data();
    void sessionReply();

private:
    std::unique_ptr<LocalHttpServer> m_server;
    std::unique_ptr<orvel::AppConfigurationManager> m_configuration;
    std::unique_ptr<CredentialsManager> m_manager;
};

void CredentialsManagerTest::init()
{
    m_server = std::make_unique<LocalHttpServer>();
    QVERIFY(m_server->listen());
    m_configuration = CastwellTest::memoryConfiguration({{QStringLiteral("rest/authhost"), m_server->baseUrl()}});
    m_manager = std::make_unique<CredentialsManager>(testKey.toBase64(), testIssuer, m_configuration.get());
}

void CredentialsManagerTest::cleanup()
{
    m_manager.reset();
    m_configuration.reset();
    m_server.reset();
}

void CredentialsManagerTest::parseUserInfo_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("warnings");

    const QStringList verifying{QStringLiteral("Error verifying kavora token:")};
    const QStringList reading{QStringLiteral("Error reading kavora token:")};
    QJsonObject noIssuer = claims();
    noIssuer.remove(QStringLiteral("iss"));

    QTest::newRow("signed with the key and issuer") << token(claims()) << true << QStringList();
    QTest::newRow("another key") << token(claims(), "HS512", QByteArray(64, 'k')) << false << verifying;
    QTest::newRow("HS256 with the key") << token(claims(), "HS256") << false << verifying;
    QTest::newRow("unsigned") << token(claims(), "none") << false << verifying;
    QTest::newRow("another issuer")
        << token(claims({{QStringLiteral("iss"), QStringLiteral("https://elsewhere.example")}})) << false << verifying;
    QTest::newRow("no issuer") << token(noIssuer) << false << verifying;
    QTest::newRow("expired") << token(claims({{QStringLiteral("exp"), now() - 10}})) << false
                             << QStringList{verifying.first(), QStringLiteral("Current date:"),
                                            QStringLiteral("Token issued at:"), QStringLiteral("Token expiration:")};
    QTest::newRow("not valid yet") << token(claims({{QStringLiteral("nbf"), now() + 600}})) << false << verifying;
    QTest::newRow("issued in the future") << token(claims({{QStringLiteral("iat"), now() + 600}})) << false << verifying;
    QTest::newRow("not a token") << QStringLiteral("not-a-token") << false << reading;
    QTest::newRow("garbage parts") << QStringLiteral("e30.!!!.abc") << false << reading;
    // A letter past ASCII in a part: refused before the Base64 reader sees it.
    QTest::newRow("letter past ASCII") << QString(token(claims())).insert(5, QChar(0x00e9)) << false << reading;
    // Padding inside a part: the Base64 reader would shift its -1.
    QTest::newRow("padding inside a part") << QString(token(claims())).insert(5, QLatin1Char('=')) << false << reading;
    QTest::newRow("empty") << QString() << false << QStringList{QStringLiteral("Empty kavora token to check")};
}

void CredentialsManagerTest::parseUserInfo()
{
    QFETCH(QString, token);
    QFETCH(bool, accepted);
    QFETCH(QStringList, warnings);

    CastwellTest::LogCapture capture;
    const UserInfo info = m_manager->parseUserInfo(token);
    QCOMPARE(info.isEmpty(), !accepted);
    if (accepted) {
        QCOMPARE(info.email, QStringLiteral("ada@school.example"));
        QCOMPARE(info.name, QStringLiteral("Ada Teacher"));
        QCOMPARE(info.avatarUrl, QStringLiteral("https://avatars.example/ada.png"));
        QCOMPARE(info.userId, QStringLiteral("u-1815"));
    }
    for (const QString &warning : warnings)
        QVERIFY2(!capture.linesContaining(warning).isEmpty(), qPrintable(warning));
    const QString signature = token.section(QLatin1Char('.'), 2);
    if (!signature.isEmpty())
        QVERIFY2(!capture.all().contains(signature), "the token is not logged");
}

void CredentialsManagerTest::tokenWithoutUserReadsEmpty()
{
    QJsonObject withoutUser = claims();
    withoutUser.remove(QStringLiteral("mtg-ud"));
    CastwellTest::LogCapture capture;
    QVERIFY(m_manager->parseUserInfo(token(withoutUser)).isEmpty());
    QVERIFY(capture.linesContaining(QStringLiteral("Error")).isEmpty());
}

void CredentialsManagerTest::sessionRequestCarriesClient()
{
    m_server->route("POST", QStringLiteral("/api/sessions"), [](const HttpRequest &) { return HttpResponse::text(200, "{}"); });
    QVERIFY(!m_manager->createSession(QString()));
    CastwellTest::LogCapture capture;
    QVERIFY(m_manager->createSession(QStringLiteral("ya29.google-access-token")));
    QVERIFY(QTest::qWaitFor([&] { return m_server->requestCount(QStringLiteral("/api/sessions")) == 1; }, 10000));

    const HttpRequest request = m_server->requests().first();
    QCOMPARE(request.header("content-type"), QByteArray("application/json"));
    QCOMPARE(request.header("accept"), QByteArray("application/json"));
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    QCOMPARE(body.value(QStringLiteral("google_token")).toString(), QStringLiteral("ya29.google-access-token"));
    QCOMPARE(body.value(QStringLiteral("client_flavour")).toString(), QStringLiteral("vanilla"));
    QCOMPARE(body.value(QStringLiteral("client_platform")).toString(), QStringLiteral("linux"));
    QCOMPARE(body.value(QStringLiteral("client_version")).toString(), QStringLiteral("2.35.3.37032"));
    QCOMPARE(body.value(QStringLiteral("user_registration_consent")), QJsonValue(true));
    QVERIFY(!capture.all().contains(QStringLiteral("ya29")));
}

void CredentialsManagerTest::sessionReply_data()
{
    QTest::addColumn<bool>("reachable");
    QTest::addColumn<HttpResponse>("response");
    QTest::addColumn<bool>("finished");
    QTest::addColumn<int>("errorCode"); // -1: none

    const QByteArray created = QJsonDocument(QJsonObject{{QStringLiteral("user_details"), user},
                                                         {QStringLiteral("kavora_token"), QStringLiteral("platform.jwt.value")}})
                                   .toJson();
    QTest::newRow("created") << true << HttpResponse::text(200, created) << true << -1;
    QTest::newRow("bad request") << true << HttpResponse::text(400, "{\"error\":\"x\"}") << false << 400;
    QTest::newRow("unauthorised") << true << HttpResponse::text(401, "{}") << false << 401;
    QTest::newRow("provider failed") << true << HttpResponse::text(502, "{}") << false << 502;
    // Sign-ins that used to end without any signal.
    QTest::newRow("no content with a body") << true << HttpResponse::text(204, "{}") << false << 204;
    QTest::newRow("accepted, another 2xx") << true << HttpResponse::text(202, "{}") << false << 202;
    QTest::newRow("created but not JSON") << true << HttpResponse::text(200, "<html/>") << false << 200;
    QTest::newRow("created without body") << true << HttpResponse::text(200, QByteArray()) << false << 200;
    QTest::newRow("refused without body") << true << HttpResponse::text(500, QByteArray()) << false << 500;
    QTest::newRow("service unreachable") << false << HttpResponse() << false << 0;
    QTest::newRow("no answer in 10 s") << true << HttpResponse::silent() << false << 0;
}

void CredentialsManagerTest::sessionReply()
{
    QFETCH(bool, reachable);
    QFETCH(HttpResponse, response);
    QFETCH(bool, finished);
    QFETCH(int, errorCode);

    m_server->route("POST", QStringLiteral("/api/sessions"), [response](const HttpRequest &) { return response; });
    if (!reachable)
        m_server.reset(); // nothing listens on the configured port any more
    QSignalSpy sessions(m_manager.get(), &CredentialsManager::createSessionFinished);
    QSignalSpy errors(m_manager.get(), &CredentialsManager::createSessionError);
    QVERIFY(m_manager->createSession(QStringLiteral("google-token")));
    // The request time-out is 10 s; every row must end with one signal before 15 s.
    QVERIFY(QTest::qWaitFor([&] { return sessions.count() + errors.count() > 0; }, 15000));
    QTest::qWait(100);

    QCOMPARE(sessions.count(), finished ? 1 : 0);
    QCOMPARE(errors.count(), errorCode >= 0 ? 1 : 0);
    if (errorCode >= 0)
        QCOMPARE(errors.first().first().toInt(), errorCode);
    if (finished) {
        const auto session = sessions.first().first().value<SessionInfo>();
        QCOMPARE(session.email, QStringLiteral("ada@school.example"));
        QCOMPARE(session.userId, QStringLiteral("u-1815"));
        QCOMPARE(session.avatarUrl, QStringLiteral("https://avatars.example/ada.png"));
        QCOMPARE(session.token, QStringLiteral("platform.jwt.value"));
    }
}

CASTWELL_TEST_MAIN(CredentialsManagerTest)
#include "CredentialsManagerTest.moc"
