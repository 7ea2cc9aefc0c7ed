/*
 * Checks how a proxy choice moves between four places: the edited values, the saved settings, Qt's
 * application proxy and the media engine's configuration. A typical test stores a starting state,
 * constructs the object, edits it, applies the edits and waits for the announced result, then
 * compares the places with each other. Applying sends a test request through local fake proxies;
 * success saves the choice, while failure has to bring back what was there before. Three of the
 * places are process-wide, so they are reset before every test.
 */
#include "ProxyUtils.h"
#include "SettingsManager.h"

#include "FakeProxyServer.h"
#include "SignalWait.h"
#include "TestMain.h"

#include <cwrtc/Proxy.h> // the media engine's
#include <cwrtc/ProxyConfig.h>

#include <QNetworkProxy>
#include <QTemporaryDir>

using CastwellTest::FakeProxyServer;
using orvel::ProxyUtils;
using orvel::SettingsManager;

// Qt needs the metatypes to carry these enums in test data columns and to read them back from
// recorded signal arguments.
Q_DECLARE_METATYPE(ProxyUtils::ProxyType)
Q_DECLARE_METATYPE(ProxyUtils::ProxyResult)

namespace {

// The .invalid domain never resolves, so a successful test request through a proxy proves that the
// proxy was used.
const QString testUrl = QStringLiteral("http://castwell-test.invalid/netcheck");

// The initialisers below fill this struct by position, so its field order must match all of them.
// The type is a plain int so that it can also hold values outside the enum.
struct Values
{
    int type;
    QString ip;
    QString port;
    QString user;
    QString password;
    QString pac;
};

// Writes past the object under test, straight into the saved settings. Tests call it before
// constructing a ProxyUtils, so that the object starts from these values.
void store(const Values &values)
{
    SettingsManager *settings = SettingsManager::instance();
    settings->setProxyType(values.type);
    settings->setProxyIp(values.ip);
    settings->setProxyPort(values.port);
    settings->setProxyUser(values.user);
    settings->setProxyPassword(values.password);
    settings->setProxyPAC(values.pac);
}

Values stored()
{
    SettingsManager *settings = SettingsManager::instance();
    return {settings->proxyType(), settings->proxyIp(), settings->proxyPort(),
            settings->proxyUser(), settings->proxyPassword(), settings->proxyPAC()};
}

Values edited(const ProxyUtils &proxy)
{
    return {int(proxy.proxyType()), proxy.proxyIp(), proxy.proxyPort(),
            proxy.proxyUser(), proxy.proxyPassword(), proxy.proxyPac()};
}

// Goes through the public setters one by one, as a settings page would; nothing is saved or put
// into force until the edits are applied.
void edit(ProxyUtils &proxy, const Values &values)
{
    // The cast lets numbers without a meaning through, such as the 5 of the "unknown type" row.
    proxy.setProxyType(ProxyUtils::ProxyType(values.type));
    proxy.setProxyIp(values.ip);
    proxy.setProxyPort(values.port);
    proxy.setProxyUser(values.user);
    proxy.setProxyPassword(values.password);
    proxy.setProxyPac(values.pac);
}

// Turns the values into one line, so that a failed comparison prints every field at once. Type 1
// with host h, port 80 and user u gives "1|h|80|u||". The five strings go into a single arg()
// call, so a percent sign in one of them is not taken for a placeholder.
QString describe(const Values &v)
{
    return QStringLiteral("%1|%2|%3|%4|%5|%6").arg(v.type).arg(v.ip, v.port, v.user, v.password, v.pac);
}

// Port 0 lets the system choose a free port. The server closes when it goes out of scope, so by
// the time the number is returned nothing listens on it.
quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

// Waits until the Qt application proxy in force is the one on this port.
bool inForceOnPort(quint16 port)
{
    QElapsedTimer elapsed;
    elapsed.start();
    // The proxy is put into force asynchronously, so the loop spins the event loop in steps of 20
    // ms for up to 7 seconds.
    while (QNetworkProxy::applicationProxy().port() != port && elapsed.elapsed() < 7000)
        QTest::qWait(20);
    return QNetworkProxy::applicationProxy().port() == port;
}

} // namespace

class ProxyUtilsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void derivedTexts_data();
    void derivedTexts();
    void workingChoiceIsStored_data();
    void workingChoiceIsStored();
    void failingChoiceIsRevertedAndReported_data();
    void failingChoiceIsRevertedAndReported();
    void startUpFailureKeepsTheSavedSettings();
    void restoreDropsUnsavedEdits();

private:
    QTemporaryDir m_dir;
};

void ProxyUtilsTest::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Proxy Test Org"));
    QCoreApplication::setApplicationName(QStringLiteral("ProxyUtilsTest"));
}

void ProxyUtilsTest::init()
{
    // The saved settings, Qt's proxy and the media engine's configuration all outlive a test, and
    // a choice applied by the previous row would otherwise leak into the next.
    store({0, {}, {}, {}, {}, {}});
    QNetworkProxyFactory::setApplicationProxyFactory(nullptr);
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    cwrtc::Proxy::instance()->setConfig(cwrtc::ProxyConfig());
}

void ProxyUtilsTest::derivedTexts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("typeText");

    QTest::newRow("none") << 0 << "none" << "No Proxy";
    QTest::newRow("http") << 1 << "manual" << "Setup proxy manually";
    QTest::newRow("socks5") << 2 << "manual" << "Setup proxy manually";
    QTest::newRow("pac") << 3 << "pac" << "Use auto configuration script";
    QTest::newRow("system") << 4 << "system" << "Auto detect settings";
    // Types 5 and 9 are treated differently: 5 has a state of its own and an empty text, while 9
    // reads like no proxy at all.
    QTest::newRow("unknown") << 5 << "unknown" << "";
    QTest::newRow("out of range") << 9 << "none" << "No Proxy";
}

void ProxyUtilsTest::derivedTexts()
{
    QFETCH(int, type);
    QFETCH(QString, state);
    QFETCH(QString, typeText);

    ProxyUtils proxy(testUrl, nullptr);
    proxy.setProxyType(ProxyUtils::ProxyType(type));
    QCOMPARE(proxy.proxyState(), state);
    QCOMPARE(proxy.proxyTypeStr(), typeText);
    // The comparison is with the saved type 0 and uses the raw number: type 9 is shown as "none"
    // but still counts as a modification.
    QCOMPARE(proxy.modifiedSettings(), type != 0);
}

void ProxyUtilsTest::workingChoiceIsStored_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("mediaType");
    QTest::addColumn<bool>("keepsAddress");
    QTest::addColumn<bool>("keepsPac");

    QTest::newRow("http") << 1 << cwrtc::ProxyConfig::HttpProxy << true << false;
    QTest::newRow("socks5") << 2 << cwrtc::ProxyConfig::Socks5Proxy << true << false;
    // The script names an HTTP proxy, so the media engine gets that resolved type, not a script
    // type. The system row resolves in the same way.
    QTest::newRow("pac file") << 3 << cwrtc::ProxyConfig::HttpProxy << false << true;
    QTest::newRow("system") << 4 << cwrtc::ProxyConfig::HttpProxy << false << false;
    QTest::newRow("none") << 0 << cwrtc::ProxyConfig::NoProxy << false << false;
}

void ProxyUtilsTest::workingChoiceIsStored()
{
    QFETCH(int, type);
    QFETCH(int, mediaType);
    QFETCH(bool, keepsAddress);
    QFETCH(bool, keepsPac);

    // The server runs in the "none" row too, where it serves to show that no request goes through
    // it.
    FakeProxyServer server(type == 2 ? FakeProxyServer::Protocol::Socks5 : FakeProxyServer::Protocol::Http);
    QVERIFY(server.listen());
    const QString port = QString::number(server.port());
    QFile pac(m_dir.filePath(QStringLiteral("stored.pac")));
    QVERIFY(pac.open(QIODevice::WriteOnly));
    // The script is written at run time because it has to name the port the server was just given.
    pac.write(QStringLiteral("function FindProxyForURL(u, h) { return 'PROXY 127.0.0.1:%1'; }").arg(port).toUtf8());
    pac.close();
    // This is where the system row finds its proxy. The variable is set for every row, so the
    // others also show that they do not pick it up.
    qputenv("http_proxy", QStringLiteral("http://127.0.0.1:%1").arg(port).toUtf8());

    ProxyUtils proxy(testUrl, nullptr);
    QSignalSpy configured(&proxy, &ProxyUtils::proxyConfigured);
    // Every field typed, as a user switching between panels would leave them.
    const Values typed{type, QStringLiteral("127.0.0.1"), port, QStringLiteral("ann"), QStringLiteral("s3cret"),
                       pac.fileName()};
    // Type 3, for example, needs only the script and the credentials; the host and port typed here
    // must be gone after applying.
    edit(proxy, typed);
    proxy.applyProxySettings(true);
    QVERIFY(CastwellTest::waitForCount(configured, 1, 7000));
    qunsetenv("http_proxy");
    QCOMPARE(configured.at(0).at(0).value<ProxyUtils::ProxyResult>(), ProxyUtils::Ok);
    // Exactly one test request goes through the proxy, and none when the choice is no proxy.
    QCOMPARE(server.proxiedCount(), type == 0 ? 0 : 1);

    // The credentials are kept for every type but 0, while the address belongs to types 1 and 2
    // and the script to type 3.
    const bool keepsCredentials = type != 0;
    const Values expected{type, keepsAddress ? typed.ip : QString(), keepsAddress ? typed.port : QString(),
                          keepsCredentials ? typed.user : QString(), keepsCredentials ? typed.password : QString(),
                          keepsPac ? typed.pac : QString()};
    QCOMPARE(describe(edited(proxy)), describe(expected));
    QCOMPARE(describe(stored()), describe(expected));
    // What was cleared after the test is still part of the applied configuration.
    QCOMPARE(proxy.modifiedSettings(), describe(expected) != describe(typed));

    const cwrtc::ProxyConfig media = cwrtc::Proxy::instance()->config();
    QCOMPARE(media.type(), mediaType);
    // The media engine is given the address that was found, even where the saved one is empty: in
    // the script and system rows the port is still the server's.
    QCOMPARE(media.port(), type == 0 ? 0 : int(server.port()));
    QCOMPARE(media.username(), expected.user);
    QCOMPARE(media.password(), expected.password);
    QCOMPARE(media.autoConfigURL(), expected.pac);
}

void ProxyUtilsTest::failingChoiceIsRevertedAndReported_data()
{
    QTest::addColumn<bool>("storedCredentials");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("pac");
    QTest::addColumn<ProxyUtils::ProxyResult>("result");

    // %AUTH% is a proxy asking for ann/s3cret, %DEAD% a port nobody listens on, %WEB% a web server.
    QTest::newRow("incomplete") << false << 1 << "socks5://127.0.0.1" << "1" << "" << ""
                                << ProxyUtils::IncompleteParameters;
    // A type that needs no field filled in still counts as incomplete when it is not a usable
    // choice.
    QTest::newRow("unknown type") << false << 5 << "" << "" << "" << "" << ProxyUtils::IncompleteParameters;
    QTest::newRow("pac url not found") << false << 3 << "" << "" << "" << "http://127.0.0.1:%WEB%/missing.pac"
                                       << ProxyUtils::InvalidPacURL;
    QTest::newRow("pac file missing") << false << 3 << "" << "" << "" << "%DIR%/missing.pac" << ProxyUtils::InvalidPacFile;
    QTest::newRow("proxy unreachable") << false << 1 << "127.0.0.1" << "%DEAD%" << "" << "" << ProxyUtils::NetworkError;
    // This row and the next use the same proxy. Without a user the result says that credentials
    // are required; with a refused user it says that they are incorrect.
    QTest::newRow("credentials wanted, none stored") << false << 1 << "127.0.0.1" << "%AUTH%" << "" << ""
                                                     << ProxyUtils::ProxyAuthenticationRequired;
    QTest::newRow("credentials wanted, stored ones refused") << true << 1 << "127.0.0.1" << "%AUTH%" << "ann" << ""
                                                             << ProxyUtils::ProxyAuthenticationIncorrect;
}

void ProxyUtilsTest::failingChoiceIsRevertedAndReported()
{
    QFETCH(bool, storedCredentials);
    QFETCH(int, type);
    QFETCH(QString, host);
    QFETCH(QString, port);
    QFETCH(QString, user);
    QFETCH(QString, pac);
    QFETCH(ProxyUtils::ProxyResult, result);

    FakeProxyServer working;
    QVERIFY(working.listen());
    FakeProxyServer demanding;
    QVERIFY(demanding.listen());
    demanding.requireCredentials(QStringLiteral("ann"), QStringLiteral("s3cret"));
    FakeProxyServer web;
    QVERIFY(web.listen());
    // Takes its text by value, since replace() changes the string in place. Ports are known only
    // once the servers listen, so the data rows carry placeholders.
    const auto expand = [&](QString text) {
        return text.replace(QStringLiteral("%AUTH%"), QString::number(demanding.port()))
            .replace(QStringLiteral("%DEAD%"), QString::number(closedPort()))
            .replace(QStringLiteral("%WEB%"), QString::number(web.port()))
            .replace(QStringLiteral("%DIR%"), m_dir.path());
    };

    // A working HTTP proxy is saved and in force.
    const Values before{1, QStringLiteral("127.0.0.1"), QString::number(working.port()),
                        storedCredentials ? QStringLiteral("ann") : QString(),
                        storedCredentials ? QStringLiteral("old") : QString(), QString()};
    // Stored before the object is constructed, and then applied, so that there is a proven
    // configuration to fall back to.
    store(before);
    ProxyUtils proxy(testUrl, nullptr);
    QSignalSpy configured(&proxy, &ProxyUtils::proxyConfigured);
    proxy.applyProxySettings(true);
    QVERIFY(CastwellTest::waitForCount(configured, 1, 7000));
    // takeFirst() also empties the spy, so the next wait for one signal waits for the result of
    // the second apply.
    QCOMPARE(configured.takeFirst().at(0).value<ProxyUtils::ProxyResult>(), ProxyUtils::Ok);
    const cwrtc::ProxyConfig mediaBefore = cwrtc::Proxy::instance()->config();
    // Baseline for the last check, which counts only the requests made after this point.
    const int testsBefore = working.proxiedCount();

    // A row with a user gets the password "wrong", which differs from the stored "old"; the
    // comparison below therefore shows that the password is reverted too.
    edit(proxy, {type, expand(host), expand(port), user, user.isEmpty() ? QString() : QStringLiteral("wrong"),
                 expand(pac)});
    proxy.applyProxySettings(true);
    QVERIFY(CastwellTest::waitForCount(configured, 1, 7000));
    QCOMPARE(configured.at(0).at(0).value<ProxyUtils::ProxyResult>(), result);

    // The edited values, the saved settings and the media engine must all be back at the earlier
    // state, and no modification may remain.
    QCOMPARE(describe(edited(proxy)), describe(before));
    QVERIFY(!proxy.modifiedSettings());
    QCOMPARE(describe(stored()), describe(before));
    QVERIFY(cwrtc::Proxy::instance()->config() == mediaBefore);
    // The saved proxy is put into force again, and proven again, without a second announcement.
    QVERIFY(inForceOnPort(working.port()));
    // The spy already holds one signal, so a second one within 300 ms would be the unwanted
    // announcement.
    QVERIFY(CastwellTest::waitForCount(configured, 2, 300) == false);
    // Exactly one more request: the failed choice never went through the working proxy, and
    // restoring it tested it once.
    QTRY_COMPARE_WITH_TIMEOUT(working.proxiedCount(), testsBefore + 1, 7000);
}

void ProxyUtilsTest::startUpFailureKeepsTheSavedSettings()
{
    // Starting offline: the saved proxy cannot be reached. It must stay saved
    // and in force, not be replaced by "no proxy".
    const QString dead = QString::number(closedPort());
    const Values saved{1, QStringLiteral("127.0.0.1"), dead, QStringLiteral("ann"), QStringLiteral("s3cret"), QString()};
    store(saved);

    ProxyUtils proxy(testUrl, nullptr);
    QSignalSpy configured(&proxy, &ProxyUtils::proxyConfigured);
    // No proxyConfigured is expected here, so the media engine's port change serves as the sign
    // that applying is done. The reset before each test guarantees that the port does change.
    QSignalSpy mediaChanged(cwrtc::Proxy::instance(), &cwrtc::Proxy::portChanged);
    // With false the failure is handled as at start-up: the settings are kept and nothing is
    // announced. The other tests pass true and get a result each time.
    proxy.applyProxySettings(false);
    QVERIFY(CastwellTest::waitForCount(mediaChanged, 1, 7000));
    // Leaves time for a late announcement before the absence of one is checked.
    QTest::qWait(100);

    QCOMPARE(configured.count(), 0);
    QCOMPARE(describe(stored()), describe(saved));
    QCOMPARE(describe(edited(proxy)), describe(saved));
    QVERIFY(!proxy.modifiedSettings());
    // The dead proxy stays in force on purpose, with its port in both Qt and the media engine, so
    // that it works once the network is back.
    QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::HttpProxy);
    QCOMPARE(QNetworkProxy::applicationProxy().port(), quint16(dead.toInt()));
    QCOMPARE(cwrtc::Proxy::instance()->config().type(), cwrtc::ProxyConfig::HttpProxy);
    QCOMPARE(cwrtc::Proxy::instance()->config().port(), dead.toInt());
}

void ProxyUtilsTest::restoreDropsUnsavedEdits()
{
    // Nothing is applied in this test, so the address is never contacted and need not exist.
    const Values saved{2, QStringLiteral("10.0.0.1"), QStringLiteral("1080"), QString(), QString(), QString()};
    store(saved);
    ProxyUtils proxy(testUrl, nullptr);
    QVERIFY(!proxy.modifiedSettings());

    QSignalSpy modified(&proxy, &ProxyUtils::modifiedSettingsChanged);
    proxy.setProxyPort(QStringLiteral("1081"));
    QVERIFY(proxy.modifiedSettings());
    QCOMPARE(modified.count(), 1);
    // Setting the value it already has must not signal again, so the count stays at 1.
    proxy.setProxyPort(QStringLiteral("1081"));
    QCOMPARE(modified.count(), 1);

    proxy.restoreProxySettings();
    QCOMPARE(describe(edited(proxy)), describe(saved));
    QVERIFY(!proxy.modifiedSettings());
    // Asks for the saved type without going through the object, so it confirms that neither the
    // edit nor the restore touched the store.
    QCOMPARE(ProxyUtils::savedProxyType(), 2);
}

CASTWELL_TEST_MAIN(ProxyUtilsTest)
#include "ProxyUtilsTest.moc"
