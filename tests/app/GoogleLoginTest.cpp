#include "AppConfigurationManager.h"
#include "GoogleLogin.h"

#include "GoogleSecrets.h"

#include "LocalHttpServer.h"
#include "MemoryAppData.h"
#include "SignalWait.h"
#include "TestMain.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>

using CastwellTest::HttpRequest;
using CastwellTest::HttpResponse;
using CastwellTest::LocalHttpServer;
using orvel::google::GoogleLogin;

namespace {

bool portIsFree(const QHostAddress &address, quint16 port)
{
    QTcpServer probe;
    return probe.listen(address, port);
}

// The first address of this machine that is not a loopback one; null when there is none.
QHostAddress nonLoopbackAddress()
{
    for (const QHostAddress &address : QNetworkInterface::allAddresses()) {
        if (!address.isLoopback() && address.protocol() == QAbstractSocket::IPv4Protocol)
            return address;
    }
    return {};
}

} // namespace

// Needs port 8080 of 127.0.0.1; CTest runs it alone (RUN_SERIAL).
class GoogleLoginTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void signInWithCodeExchange();
    void registrationFollowsChannel_data();
    void registrationFollowsChannel();
    void listenerIsLoopbackOnly();
    void disableWhileIdleDoesNothing();

private:
    std::unique_ptr<orvel::AppConfigurationManager> configuration(const QString &channel);
};

void GoogleLoginTest::init()
{
    if (!portIsFree(QHostAddress::LocalHost, GoogleLogin::replyPort))
        QSKIP("port 8080 is taken by another program");
}

std::unique_ptr<orvel::AppConfigurationManager> GoogleLoginTest::configuration(const QString &channel)
{
    QMap<QString, QString> values;
    if (!channel.isEmpty())
        values.insert(QStringLiteral("app/channel"), channel);
    return CastwellTest::memoryConfiguration(values);
}

void GoogleLoginTest::signInWithCodeExchange()
{
    LocalHttpServer provider;
    QVERIFY(provider.listen());
    provider.route("POST", QStringLiteral("/token"), [](const HttpRequest &) {
        return HttpResponse::json(200, QJsonDocument(QJsonObject{{QStringLiteral("access_token"), QStringLiteral("ya29.granted")},
                                                                 {QStringLiteral("token_type"), QStringLiteral("Bearer")},
                                                                 {QStringLiteral("expires_in"), 3599}}));
    });
    const auto config = configuration(QString());
    GoogleLogin login(nullptr, config.get());
    login.setEndpoints(provider.url(QStringLiteral("/auth")), provider.url(QStringLiteral("/token")));
    QSignalSpy pages(&login, &GoogleLogin::openUrl);
    QSignalSpy tokens(&login, &GoogleLogin::googleToken);

    login.enable();
    QVERIFY(CastwellTest::waitForCount(pages, 1));
    const QUrlQuery consent(pages.first().first().toUrl());
    QCOMPARE(consent.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded), QStringLiteral("http://127.0.0.1:8080/"));
    QCOMPARE(consent.queryItemValue(QStringLiteral("response_type")), QStringLiteral("code"));
    QVERIFY(consent.queryItemValue(QStringLiteral("scope"), QUrl::FullyDecoded).contains(QStringLiteral("userinfo.email")));

    // The browser follows the provider's redirect, with a code that holds a slash.
    QNetworkAccessManager browser;
    QUrl redirect(QStringLiteral("http://127.0.0.1:8080/"));
    redirect.setQuery(QStringLiteral("state=") + consent.queryItemValue(QStringLiteral("state"), QUrl::FullyEncoded)
                      + QStringLiteral("&code=4%2F0AfJohXk"));
    std::unique_ptr<QNetworkReply> page(browser.get(QNetworkRequest(redirect)));

    QVERIFY(CastwellTest::waitForCount(tokens, 1, 10000));
    QCOMPARE(tokens.first().first().toString(), QStringLiteral("ya29.granted"));
    QCOMPARE(provider.requestCount(QStringLiteral("/token")), 1);
    const QUrlQuery exchange(QString::fromUtf8(provider.requests().last().body));
    QCOMPARE(exchange.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded), QStringLiteral("4/0AfJohXk"));
    QCOMPARE(exchange.queryItemValue(QStringLiteral("grant_type")), QStringLiteral("authorization_code"));

    QVERIFY(!login.isSigningIn());
    QVERIFY(QTest::qWaitFor([] { return portIsFree(QHostAddress::LocalHost, GoogleLogin::replyPort); }, 5000));
}

void GoogleLoginTest::registrationFollowsChannel_data()
{
    QTest::addColumn<QString>("channel");
    QTest::addColumn<QString>("clientId");
    QTest::newRow("released") << "released" << QString::fromUtf8(castwell::secrets::kGoogleReleasedClientId);
    QTest::newRow("no channel set") << "" << QString::fromUtf8(castwell::secrets::kGoogleReleasedClientId);
    QTest::newRow("beta") << "beta" << QString::fromUtf8(castwell::secrets::kGoogleOtherClientId);
    QTest::newRow("alpha") << "alpha" << QString::fromUtf8(castwell::secrets::kGoogleOtherClientId);
}

void GoogleLoginTest::registrationFollowsChannel()
{
    QFETCH(QString, channel);
    QFETCH(QString, clientId);

    const auto config = configuration(channel);
    GoogleLogin login(nullptr, config.get());
    login.setEndpoints(QUrl(QStringLiteral("http://127.0.0.1:9/auth")), QUrl(QStringLiteral("http://127.0.0.1:9/token")));
    QSignalSpy pages(&login, &GoogleLogin::openUrl);
    login.enable();
    QVERIFY(CastwellTest::waitForCount(pages, 1));
    QCOMPARE(QUrlQuery(pages.first().first().toUrl()).queryItemValue(QStringLiteral("client_id"), QUrl::FullyDecoded), clientId);
    login.disable();
    QVERIFY(QTest::qWaitFor([] { return portIsFree(QHostAddress::LocalHost, GoogleLogin::replyPort); }, 5000));
}

void GoogleLoginTest::listenerIsLoopbackOnly()
{
    const QHostAddress outside = nonLoopbackAddress();
    if (outside.isNull())
        QSKIP("this machine has no address but loopback");
    const auto config = configuration(QString());
    GoogleLogin login(nullptr, config.get());
    login.setEndpoints(QUrl(QStringLiteral("http://127.0.0.1:9/auth")), QUrl(QStringLiteral("http://127.0.0.1:9/token")));
    login.enable();
    QVERIFY(login.isSigningIn());

    QTcpSocket inside;
    inside.connectToHost(QHostAddress::LocalHost, GoogleLogin::replyPort);
    QVERIFY(inside.waitForConnected(3000));
    // The connection to the machine's own outside address stays on this machine.
    QTcpSocket fromOutside;
    fromOutside.connectToHost(outside, GoogleLogin::replyPort);
    QVERIFY(!fromOutside.waitForConnected(3000));
    QCOMPARE(fromOutside.error(), QAbstractSocket::ConnectionRefusedError);
}

void GoogleLoginTest::disableWhileIdleDoesNothing()
{
    const auto config = configuration(QString());
    GoogleLogin login(nullptr, config.get());
    login.disable();
    QVERIFY(!login.isSigningIn());
    QVERIFY(portIsFree(QHostAddress::LocalHost, GoogleLogin::replyPort));
}

CASTWELL_TEST_MAIN(GoogleLoginTest)
#include "GoogleLoginTest.moc"
