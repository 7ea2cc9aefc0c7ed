/*
 * Tests the proxy setup end to end against fake servers on the loopback address. A test builds a
 * Configuration, passes it to Proxy::configure() through configureAndWait() and compares the one
 * result that proxyConfigured delivers. The fake servers then show which requests really went
 * through them. Proxy settings are global to the process, so init() resets them before and after
 * each row. The tests cover manual, PAC and system proxies, credentials, a proxy that never
 * answers, and what stays in force after switching to no proxy or destroying the Proxy.
 */
#include "cwoxy/Configuration.h"
#include "cwoxy/Proxy.h"

#include "FakeProxyServer.h"
#include "SignalWait.h"
#include "TestMain.h"

#include <QElapsedTimer>
#include <QNetworkProxy>
#include <QTemporaryDir>

using cwoxy::Configuration;
using cwoxy::Proxy;
using CastwellTest::FakeProxyServer;

// Qt Test stores column values in QVariant, which needs these types declared. The macro has to
// stand at global scope.
Q_DECLARE_METATYPE(Configuration::ProxyType)
Q_DECLARE_METATYPE(FakeProxyServer::Protocol)

namespace {

// A name that never resolves: a request for it can only succeed through a proxy.
const QString testHost = QStringLiteral("castwell-test.invalid");
// The host here must equal testHost, since the PAC scripts match on that name and the tests
// compare it with what the proxy received.
const QString testUrl = QStringLiteral("http://castwell-test.invalid/netcheck");
// What configureAndWait gives when the proxy did not answer once: values the
// result type holds (0 to 7) that name no result.
constexpr Proxy::Result kNoAnswer = Proxy::Result(6);
constexpr Proxy::Result kSecondAnswer = Proxy::Result(7);

// How a row hands over its PAC script: not at all, over HTTP, as a plain path or as a file: URL.
enum class PacSource { None, Download, FilePath, FileUrl };

QByteArray pacScript(const QString &keyword, quint16 port)
{
    return QStringLiteral("function FindProxyForURL(url, host) {"
                          "  if (host == '%1') return '%2 127.0.0.1:%3; DIRECT';"
                          "  return 'DIRECT';"
                          "}")
        .arg(testHost, keyword)
        .arg(port)
        .toUtf8();
}

// Listening on port 0 lets the system pick a free port. The server is destroyed on return, which
// leaves a port number that nobody listens on.
quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

} // namespace

// Has to follow the definition of the enum, so it cannot join the declarations at the top.
Q_DECLARE_METATYPE(PacSource)

class ProxyTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() before and cleanup() after each row of each test, also when the row
    // failed.
    void init();
    void cleanup();

    void testRequestGoesThroughTheConfiguredProxy_data();
    void testRequestGoesThroughTheConfiguredProxy();
    void failuresAreReportedWithTheirCode_data();
    void failuresAreReportedWithTheirCode();
    void proxyCredentials_data();
    void proxyCredentials();
    void pacLocationWithoutSchemeIsDownloadedOverHttp();
    void pacDownloadRefusedForCredentials();
    void noProxyIsImmediateAndRemovesTheFactory();
    void silentProxyEndsTheTestAfterFiveSeconds();
    void destroyingTheProxyTakesItsPacFactoryOut();

private:
    Proxy::Result configureAndWait(Proxy &proxy, const Configuration &configuration, int timeoutMs = 8000);

    // Lives as long as the test object, so files written by one row are still there for the next.
    // Opening them with WriteOnly replaces the old content.
    QTemporaryDir m_dir;
};

void ProxyTest::init()
{
    // The factory, the application proxy and the environment belong to the whole process. A
    // factory left by an earlier row, or an http_proxy set in the shell that started the tests,
    // would otherwise decide where requests go.
    QNetworkProxyFactory::setApplicationProxyFactory(nullptr);
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    for (const char *name : {"http_proxy", "https_proxy", "all_proxy", "no_proxy"})
        qunsetenv(name);
}

void ProxyTest::cleanup()
{
    init();
}

Proxy::Result ProxyTest::configureAndWait(Proxy &proxy, const Configuration &configuration, int timeoutMs)
{
    // The spy has to exist before configure(), because the answer can be emitted during the call
    // itself, as it is for NoProxy.
    QSignalSpy spy(&proxy, &Proxy::proxyConfigured);
    proxy.configure(configuration);
    if (!CastwellTest::waitForCount(spy, 1, timeoutMs))
        return kNoAnswer;
    // One answer per configure, never a second one later.
    QTest::qWait(50);
    // A further signal during the short wait above turns the result into kSecondAnswer, which no
    // row expects, so the comparison fails even if the first answer was right.
    if (spy.count() != 1)
        return kSecondAnswer;
    return spy.at(0).at(0).value<Proxy::Result>();
}

void ProxyTest::testRequestGoesThroughTheConfiguredProxy_data()
{
    QTest::addColumn<FakeProxyServer::Protocol>("protocol");
    QTest::addColumn<Configuration::ProxyType>("type");
    QTest::addColumn<QString>("host");
    QTest::addColumn<PacSource>("pacSource");
    QTest::addColumn<QString>("pacKeyword");

    const auto http = FakeProxyServer::Protocol::Http;
    const auto socks = FakeProxyServer::Protocol::Socks5;
    // The address may come with or without its scheme, and each pair of rows must lead to the same
    // proxy.
    QTest::newRow("http, bare address") << http << Configuration::HttpProxy << "127.0.0.1" << PacSource::None << "";
    QTest::newRow("http, with scheme") << http << Configuration::HttpProxy << "http://127.0.0.1" << PacSource::None << "";
    QTest::newRow("socks5, bare address") << socks << Configuration::Socks5 << "127.0.0.1" << PacSource::None << "";
    QTest::newRow("socks5, with scheme") << socks << Configuration::Socks5 << "socks5://127.0.0.1" << PacSource::None << "";
    QTest::newRow("pac downloaded, PROXY") << http << Configuration::ProxyAutoConfiguration << "" << PacSource::Download << "PROXY";
    QTest::newRow("pac file path, PROXY") << http << Configuration::ProxyAutoConfiguration << "" << PacSource::FilePath << "PROXY";
    QTest::newRow("pac file url, SOCKS") << socks << Configuration::ProxyAutoConfiguration << "" << PacSource::FileUrl << "SOCKS";
    // Has neither host nor PAC source: the proxy is found through the http_proxy variable that the
    // test sets for this type.
    QTest::newRow("system settings") << http << Configuration::SystemProxy << "" << PacSource::None << "";
}

void ProxyTest::testRequestGoesThroughTheConfiguredProxy()
{
    QFETCH(FakeProxyServer::Protocol, protocol);
    QFETCH(Configuration::ProxyType, type);
    QFETCH(QString, host);
    QFETCH(PacSource, pacSource);
    QFETCH(QString, pacKeyword);

    // Two servers with separate roles: this one is the proxy under test, and webServer merely
    // hands out the PAC script. Requests for the script therefore do not disturb the count checked
    // below.
    FakeProxyServer proxyServer(protocol);
    QVERIFY(proxyServer.listen());
    FakeProxyServer webServer;
    QVERIFY(webServer.listen());

    QString pacLocation;
    // Built in every row, but used just by those with a PAC source.
    const QByteArray script = pacScript(pacKeyword, proxyServer.port());
    if (pacSource == PacSource::Download) {
        webServer.serve(QStringLiteral("/proxy.pac"), script);
        pacLocation = QStringLiteral("http://127.0.0.1:%1/proxy.pac").arg(webServer.port());
    } else if (pacSource == PacSource::FilePath || pacSource == PacSource::FileUrl) {
        QFile file(m_dir.filePath(QStringLiteral("proxy.pac")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(script);
        file.close();
        // FilePath passes the bare path and FileUrl the same file as a file: URL.
        pacLocation = pacSource == PacSource::FilePath ? file.fileName()
                                                       : QUrl::fromLocalFile(file.fileName()).toString();
    }
    // Must be set before configure() runs. cleanup() removes it again, so it cannot leak into the
    // next row.
    if (type == Configuration::SystemProxy)
        qputenv("http_proxy", QStringLiteral("http://127.0.0.1:%1").arg(proxyServer.port()).toUtf8());

    Proxy proxy(testUrl);
    const Configuration configuration(type, host, QString::number(proxyServer.port()), QString(), QString(), pacLocation);
    QCOMPARE(configureAndWait(proxy, configuration), Proxy::Ok);

    // Exactly one request may pass through the proxy. A fallback to DIRECT could not have
    // succeeded, since the test host does not resolve.
    QCOMPARE(proxyServer.proxiedCount(), 1);
    const FakeProxyServer::Request request = proxyServer.requests().constLast();
    QCOMPARE(request.method, QStringLiteral("HEAD"));
    // The proxy sees the host name itself, so the client left resolving it to the proxy.
    QCOMPARE(request.host, testHost);
    QCOMPARE(request.path, QStringLiteral("/netcheck"));

    // The configuration stays in force for everything the process opens.
    const QList<QNetworkProxy> inForce =
        QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(QUrl(QStringLiteral("http://castwell-test.invalid/x"))));
    QVERIFY(!inForce.isEmpty());
    // Asks about another path on the test host, so this checks the lasting setting and not the one
    // test request.
    QCOMPARE(inForce.at(0).port(), proxyServer.port());
    // For a PAC configuration the type alone does not decide the scheme: the same type is expected
    // to give http with a PROXY script and socks5 with a SOCKS script.
    QCOMPARE(configuration.schemeName(),
             protocol == FakeProxyServer::Protocol::Socks5 ? QStringLiteral("socks5") : QStringLiteral("http"));
}

void ProxyTest::failuresAreReportedWithTheirCode_data()
{
    QTest::addColumn<Configuration::ProxyType>("type");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("pacLocation");
    QTest::addColumn<Proxy::Result>("result");

    // %WEB% is a loopback web server (serving /notascript.pac), %DEAD% a port nobody listens on.
    QTest::newRow("http proxy written with the socks5 scheme")
        << Configuration::HttpProxy << "socks5://127.0.0.1" << "3128" << "" << Proxy::IncompleteParameters;
    // For manual types a missing host or port is reported as IncompleteParameters, unlike a
    // connection that fails later, which gives NetworkError.
    QTest::newRow("empty port") << Configuration::HttpProxy << "127.0.0.1" << "" << "" << Proxy::IncompleteParameters;
    QTest::newRow("empty host") << Configuration::Socks5 << "" << "1080" << "" << Proxy::IncompleteParameters;
    QTest::newRow("unknown type") << Configuration::UnknownProxy << "127.0.0.1" << "3128" << "" << Proxy::IncompleteParameters;
    // A value the type holds (0 to 7) that names no proxy type.
    QTest::newRow("type without a name") << Configuration::ProxyType(7) << "127.0.0.1" << "3128" << ""
                                         << Proxy::IncompleteParameters;
    QTest::newRow("empty pac location") << Configuration::ProxyAutoConfiguration << "" << "" << "" << Proxy::InvalidPacFile;
    // A location that names a file reports InvalidPacFile, while a failed download reports
    // InvalidPacURL.
    QTest::newRow("missing pac file") << Configuration::ProxyAutoConfiguration << "" << "" << "%DIR%/missing.pac"
                                      << Proxy::InvalidPacFile;
    // Read as a URL, "C:/castwell/proxy.pac" would have the scheme "c". The expected code shows
    // that it has to be treated as a path.
    QTest::newRow("drive letter is a file, not a url")
        << Configuration::ProxyAutoConfiguration << "" << "" << "C:/castwell/proxy.pac" << Proxy::InvalidPacFile;
    // Here the server answers but has no such path. In the next row nothing listens at all, and
    // both count as a bad PAC URL.
    QTest::newRow("pac url not found") << Configuration::ProxyAutoConfiguration << "" << ""
                                       << "http://127.0.0.1:%WEB%/missing.pac" << Proxy::InvalidPacURL;
    QTest::newRow("pac url refused") << Configuration::ProxyAutoConfiguration << "" << ""
                                     << "http://127.0.0.1:%DEAD%/proxy.pac" << Proxy::InvalidPacURL;
    // The download itself works and the text then fails to load as a script, so the code is the
    // one for a bad file and not for a bad URL.
    QTest::newRow("downloaded text is not a script") << Configuration::ProxyAutoConfiguration << "" << ""
                                                     << "http://127.0.0.1:%WEB%/notascript.pac" << Proxy::InvalidPacFile;
    QTest::newRow("proxy refuses connections") << Configuration::HttpProxy << "127.0.0.1" << "%DEAD%" << ""
                                               << Proxy::NetworkError;
    QTest::newRow("socks proxy refuses connections") << Configuration::Socks5 << "127.0.0.1" << "%DEAD%" << ""
                                                     << Proxy::NetworkError;
}

void ProxyTest::failuresAreReportedWithTheirCode()
{
    QFETCH(Configuration::ProxyType, type);
    QFETCH(QString, host);
    QFETCH(QString, port);
    QFETCH(QString, pacLocation);
    QFETCH(Proxy::Result, result);

    FakeProxyServer webServer;
    QVERIFY(webServer.listen());
    webServer.serve(QStringLiteral("/notascript.pac"), "Service unavailable (try again later");
    const QString dead = QString::number(closedPort());
    const auto expand = [&](QString text) {
        return text.replace(QStringLiteral("%WEB%"), QString::number(webServer.port()))
            .replace(QStringLiteral("%DEAD%"), dead)
            .replace(QStringLiteral("%DIR%"), m_dir.path());
    };

    Proxy proxy(testUrl);
    QCOMPARE(configureAndWait(proxy, Configuration(type, host, expand(port), QString(), QString(), expand(pacLocation))),
             result);
}

void ProxyTest::proxyCredentials_data()
{
    QTest::addColumn<Configuration::ProxyType>("type");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<Proxy::Result>("result");

    QTest::newRow("manual, right credentials") << Configuration::HttpProxy << "ann" << "s3cret" << Proxy::Ok;
    QTest::newRow("manual, wrong password") << Configuration::HttpProxy << "ann" << "guess"
                                            << Proxy::ProxyAuthenticationRequired;
    // Giving no credentials, or a user without a password, must end in the same code as a wrong
    // password.
    QTest::newRow("manual, none given") << Configuration::HttpProxy << "" << "" << Proxy::ProxyAuthenticationRequired;
    QTest::newRow("manual, user without password") << Configuration::HttpProxy << "ann" << ""
                                                   << Proxy::ProxyAuthenticationRequired;
    // A PAC answer carries no credentials: they are given when the proxy asks.
    QTest::newRow("pac, right credentials") << Configuration::ProxyAutoConfiguration << "ann" << "s3cret" << Proxy::Ok;
    QTest::newRow("pac, wrong password") << Configuration::ProxyAutoConfiguration << "ann" << "guess"
                                         << Proxy::ProxyAuthenticationRequired;
}

void ProxyTest::proxyCredentials()
{
    QFETCH(Configuration::ProxyType, type);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(Proxy::Result, result);

    FakeProxyServer proxyServer;
    QVERIFY(proxyServer.listen());
    proxyServer.requireCredentials(QStringLiteral("ann"), QStringLiteral("s3cret"));
    // Written for the manual rows as well, so one Configuration can serve both types.
    QFile file(m_dir.filePath(QStringLiteral("auth.pac")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(pacScript(QStringLiteral("PROXY"), proxyServer.port()));
    file.close();

    Proxy proxy(testUrl);
    const Configuration configuration(type, QStringLiteral("127.0.0.1"), QString::number(proxyServer.port()), user,
                                      password, file.fileName());
    QCOMPARE(configureAndWait(proxy, configuration), result);
    // A request refused for its credentials does not count as proxied, so the count is 1 after
    // success and 0 otherwise.
    QCOMPARE(proxyServer.proxiedCount(), result == Proxy::Ok ? 1 : 0);
}

void ProxyTest::pacLocationWithoutSchemeIsDownloadedOverHttp()
{
    // The script is fetched through the proxy in force, from a host that only
    // the proxy can reach, and then sends the test through a second proxy.
    FakeProxyServer scriptProxy;
    QVERIFY(scriptProxy.listen());
    FakeProxyServer pacProxy;
    QVERIFY(pacProxy.listen());
    // The fake proxy answers this path itself, which makes the script available under a host that
    // does not resolve.
    scriptProxy.serve(QStringLiteral("/scripts/proxy.pac"), pacScript(QStringLiteral("PROXY"), pacProxy.port()));

    Proxy proxy(testUrl);
    // This first step is what puts scriptProxy in force. Without it the download below could not
    // reach castwell-test.invalid.
    QCOMPARE(configureAndWait(proxy, Configuration(Configuration::HttpProxy, QStringLiteral("127.0.0.1"),
                                                   QString::number(scriptProxy.port()), {}, {}, {})),
             Proxy::Ok);
    QCOMPARE(configureAndWait(proxy, Configuration(Configuration::ProxyAutoConfiguration, {}, {}, {}, {},
                                                   QStringLiteral("castwell-test.invalid/scripts/proxy.pac"))),
             Proxy::Ok);

    // The last request must be the GET for the script. Had the second test request also gone
    // through scriptProxy, a HEAD would stand here.
    const FakeProxyServer::Request download = scriptProxy.requests().constLast();
    QCOMPARE(download.method, QStringLiteral("GET"));
    QCOMPARE(download.host, testHost);
    QCOMPARE(download.path, QStringLiteral("/scripts/proxy.pac"));
    QCOMPARE(pacProxy.proxiedCount(), 1);
}

void ProxyTest::pacDownloadRefusedForCredentials()
{
    FakeProxyServer scriptProxy;
    QVERIFY(scriptProxy.listen());
    scriptProxy.requireCredentials(QStringLiteral("ann"), QStringLiteral("s3cret"));

    Proxy proxy(testUrl);
    // Put the proxy in force (its own test fails for want of credentials, but it stays in force).
    QCOMPARE(configureAndWait(proxy, Configuration(Configuration::HttpProxy, QStringLiteral("127.0.0.1"),
                                                   QString::number(scriptProxy.port()), {}, {}, {})),
             Proxy::ProxyAuthenticationRequired);
    // The proxy in force refuses the download, and the answer has to name the missing credentials
    // instead of reporting InvalidPacURL.
    QCOMPARE(configureAndWait(proxy, Configuration(Configuration::ProxyAutoConfiguration, {}, {}, {}, {},
                                                   QStringLiteral("http://castwell-test.invalid/proxy.pac"))),
             Proxy::ProxyAuthenticationRequired);
}

void ProxyTest::noProxyIsImmediateAndRemovesTheFactory()
{
    FakeProxyServer proxyServer;
    QVERIFY(proxyServer.listen());
    QFile file(m_dir.filePath(QStringLiteral("noproxy.pac")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(pacScript(QStringLiteral("PROXY"), proxyServer.port()));
    file.close();

    Proxy proxy(testUrl);
    QCOMPARE(configureAndWait(proxy, Configuration(Configuration::ProxyAutoConfiguration, {}, {}, {}, {},
                                                   file.fileName())),
             Proxy::Ok);
    // The baseline includes the test request made for the PAC configuration, so the comparison at
    // the end sees just what came later.
    const int requestsBefore = proxyServer.requests().size();

    QSignalSpy spy(&proxy, &Proxy::proxyConfigured);
    // Every other field is filled in, to show that NoProxy ignores them all.
    proxy.configure(Configuration(Configuration::NoProxy, QStringLiteral("127.0.0.1"), QStringLiteral("1"),
                                  QStringLiteral("ann"), QStringLiteral("s3cret"), file.fileName()));
    // Checked with no event loop in between, so the signal has to be emitted inside configure().
    // That is why the test uses its own spy and not configureAndWait().
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<Proxy::Result>(), Proxy::Ok);

    QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
    const QList<QNetworkProxy> inForce =
        QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(QUrl(testUrl)));
    // With a PAC factory still installed the script would give the proxy's port here. Without one,
    // Qt answers with the application proxy as a single entry.
    QCOMPARE(inForce.size(), 1);
    QCOMPARE(inForce.at(0).type(), QNetworkProxy::NoProxy);
    QCOMPARE(Configuration(Configuration::NoProxy, {}, {}, {}, {}, {}).schemeName(), QString());
    // Gives a stray test request time to arrive before the count is compared.
    QTest::qWait(100);
    QCOMPARE(proxyServer.requests().size(), requestsBefore);
}

void ProxyTest::silentProxyEndsTheTestAfterFiveSeconds()
{
    FakeProxyServer proxyServer;
    QVERIFY(proxyServer.listen());
    proxyServer.setSilent(true);

    Proxy proxy(testUrl);
    QElapsedTimer elapsed;
    elapsed.start();
    // Waits three seconds longer than the Proxy's own limit. With a shorter wait the helper could
    // give up first and return kNoAnswer.
    QCOMPARE(configureAndWait(proxy, Configuration(Configuration::HttpProxy, QStringLiteral("127.0.0.1"),
                                                   QString::number(proxyServer.port()), {}, {}, {}),
                              Proxy::testTimeoutMs + 3000),
             Proxy::NetworkError);
    // The lower bound shows that the limit ended the test and not an early connection error. The
    // 100 ms of slack allow for timers that fire slightly early.
    QVERIFY2(elapsed.elapsed() >= Proxy::testTimeoutMs - 100, qPrintable(QString::number(elapsed.elapsed())));
    // The request did reach the proxy, so silence caused the failure.
    QCOMPARE(proxyServer.requests().size(), 1);
}

void ProxyTest::destroyingTheProxyTakesItsPacFactoryOut()
{
    FakeProxyServer proxyServer;
    QVERIFY(proxyServer.listen());
    QFile file(m_dir.filePath(QStringLiteral("gone.pac")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(pacScript(QStringLiteral("PROXY"), proxyServer.port()));
    file.close();

    {
        // The inner scope destroys the Proxy while the test goes on, with its PAC setting still
        // the last one applied.
        Proxy proxy(testUrl);
        QCOMPARE(configureAndWait(proxy, Configuration(Configuration::ProxyAutoConfiguration, {}, {}, {}, {},
                                                       file.fileName())),
                 Proxy::Ok);
    }
    // No query may reach the destroyed evaluator, and nothing claims its proxy any more.
    const QList<QNetworkProxy> inForce = QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(QUrl(testUrl)));
    // Compares ports alone, because what Qt answers without the factory is not the point, as long
    // as it no longer leads to this server.
    for (const QNetworkProxy &entry : inForce)
        QVERIFY(entry.port() != proxyServer.port());
}

CASTWELL_TEST_MAIN(ProxyTest)
#include "ProxyTest.moc"
