/*
 * Tests VersionManager from the first update check to the start of the installer, against a local
 * HTTP server reached through a local TLS tunnel. init builds the server, the tunnel and a
 * configuration that names the tunnel's address. A test then sets the server's routes and only
 * afterwards creates the manager, because construction already starts a check. Answers arrive
 * through the event loop, so results are awaited with spies and timeouts. Downloads land in a
 * temporary folder private to this test, which cleanup empties.
 */
#include "AnalyticsManager.h"
#include "AppConfigurationManager.h"
#include "TEA.h"
#include "UpdateChecker.h"
#include "VersionManager.h"

#include "LocalHttpServer.h"
#include "LocalTlsTunnel.h"
#include "MemoryAppData.h"
#include "SignalWait.h"
#include "TestMain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTcpServer>

#include <sys/stat.h>

using CastwellTest::HttpRequest;
using CastwellTest::HttpResponse;
using CastwellTest::LocalHttpServer;
using CastwellTest::LocalTlsTunnel;
using orvel::VersionManager;

namespace {

// The application id and the full running version are part of the path. The same pair goes into
// the token compared in checkAsksForThisBuild, so the two have to change together.
const QString infoPath = QStringLiteral("/api/kavora/rest/pub/releases/generic/default-appId/2.35.3.37032/update/info");
const QString installerPath = QStringLiteral("/files/installer");

// Builds the answer to an update check. The size is taken from the real bytes, while the digest is
// passed in so that a test can announce a wrong one.
QJsonObject offer(const QString &downloadUrl, const QByteArray &installer, const QString &md5)
{
    return {{QStringLiteral("downloadUrl"), downloadUrl},
            {QStringLiteral("downloadSize"), installer.size()},
            {QStringLiteral("md5Sum"), md5},
            {QStringLiteral("appVersionCode"), 3600},
            {QStringLiteral("appVersionTag"), QStringLiteral("2.36.0")},
            {QStringLiteral("updateMethod"), QStringLiteral("installer")},
            {QStringLiteral("releaseNotes"), QStringLiteral("Faster sharing")},
            {QStringLiteral("forced"), false},
            {QStringLiteral("fileName"), QStringLiteral("../../evil.exe")}};
}

// toHex writes lower-case digits; the upper-case row in download_data relies on that.
QString md5Of(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

// Looks in the folder that TMPDIR names, so it sees only what this test's downloads left behind.
QStringList installerFolders()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
        .entryList({QStringLiteral("castwell-update-*")}, QDir::Dirs);
}

// The installer used by the tests: a script that leaves a mark beside itself.
const QByteArray scriptInstaller = "#!/bin/sh\ntouch \"$0.ran\"\n";

} // namespace

class VersionManagerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void checkAsksForThisBuild();
    void refusedChecksLeaveNoOffer_data();
    void refusedChecksLeaveNoOffer();
    void offerIsShown();
    void checkRepeatsOnTimer();
    void download_data();
    void download();
    void onlyVerifiedInstallerIsStarted();
    void downloadRequestSendsEventEvenWithoutNewerVersion();
    void clientToken_data();
    void clientToken();

private:
    // Creating the manager sends the first check at once, so routes and configuration must be in
    // place before this is called.
    std::unique_ptr<VersionManager> makeManager(int intervalMs = VersionManager::defaultCheckIntervalMs);

    QString m_temporaryFolder;
    std::unique_ptr<LocalHttpServer> m_server;
    std::unique_ptr<LocalTlsTunnel> m_tunnel;
    // Managers are given a plain pointer to this object, so it must not be replaced or reset while
    // one is alive. Each test's manager is a local and is gone before cleanup runs.
    std::unique_ptr<orvel::AppConfigurationManager> m_configuration;
};

void VersionManagerTest::initTestCase()
{
    // A temporary folder of this test alone: tests check what lands there.
    m_temporaryFolder = CastwellTest::TestEnvironment::current()->root() + QStringLiteral("/tmp");
    QVERIFY(QDir().mkpath(m_temporaryFolder));
    // On Unix, Qt takes its temporary location from TMPDIR. It is set before any manager exists,
    // so downloads go to this folder from the start.
    qputenv("TMPDIR", QFile::encodeName(m_temporaryFolder));
}

void VersionManagerTest::init()
{
    m_server = std::make_unique<LocalHttpServer>();
    QVERIFY(m_server->listen());
    // The order is fixed: the tunnel needs the port of a listening server, and the configuration
    // below needs the address of a started tunnel.
    m_tunnel = std::make_unique<LocalTlsTunnel>(m_server->port());
    QVERIFY(m_tunnel->start());
    // Makes HTTPS requests from this process accept the tunnel's certificate; otherwise they would
    // fail before reaching a route.
    m_tunnel->trustInThisProcess();
    m_configuration = CastwellTest::memoryConfiguration({{QStringLiteral("rest/updatehost"), m_tunnel->baseUrl()}});
    // The default answer is 204, no update. Tests that need something else set the same route
    // again before creating a manager.
    m_server->route("GET", infoPath, [](const HttpRequest &) { return HttpResponse::text(204, QByteArray()); });
}

void VersionManagerTest::cleanup()
{
    // Taken down in the reverse order of init: first what refers to the tunnel, then the tunnel,
    // then the server behind it.
    m_configuration.reset();
    m_tunnel.reset();
    m_server.reset();
    QDir(m_temporaryFolder).removeRecursively();
    // The folder is needed again at once, because TMPDIR goes on naming it for the next test.
    QDir().mkpath(m_temporaryFolder);
}

std::unique_ptr<VersionManager> VersionManagerTest::makeManager(int intervalMs)
{
    return std::make_unique<VersionManager>(m_configuration.get(), intervalMs);
}

void VersionManagerTest::checkAsksForThisBuild()
{
    // Confirms the premise of the file checks: without the redirection, installerFolders would
    // look in the machine's shared folder.
    QVERIFY(QStandardPaths::writableLocation(QStandardPaths::TempLocation).startsWith(m_temporaryFolder));
    const auto manager = makeManager();
    // No method is called on the manager; being created is enough to make it ask.
    QVERIFY(QTest::qWaitFor([&] { return m_server->requestCount(infoPath) == 1; }, 10000));
    const HttpRequest request = m_server->requests().first();
    QCOMPARE(request.header("x-release-flavour"), QByteArray("vanilla"));
    QCOMPARE(request.header("x-release-channel"), QByteArray("released"));
    QCOMPARE(request.header("x-os-name"), QByteArray("linux"));
    QVERIFY(request.header("x-os-version").contains("Linux"));
    // The expected value is encrypted with a default-built TEA from the application id and the
    // full running version, joined by a slash.
    QCOMPARE(request.header("x-client-token-secret"),
             orvel::TEA().encrypt(QStringLiteral("default-appId/2.35.3.37032")).toLatin1());
}

void VersionManagerTest::refusedChecksLeaveNoOffer_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("service"); // "tls": the test's service; "closed": nothing listens; "plain": HTTP
    // The status column is also the error number expected from the manager. Zero stands for checks
    // that end without any HTTP answer.
    QTest::newRow("no update") << 204 << QStringLiteral("tls");
    QTest::newRow("malformed request") << 400 << QStringLiteral("tls");
    QTest::newRow("token mismatch") << 403 << QStringLiteral("tls");
    QTest::newRow("unknown application") << 404 << QStringLiteral("tls");
    QTest::newRow("server error") << 500 << QStringLiteral("tls");
    QTest::newRow("service unreachable") << 0 << QStringLiteral("closed");
    // Never asked (the answer could be forged on the way), and told so.
    QTest::newRow("service without TLS") << 0 << QStringLiteral("plain");
}

void VersionManagerTest::refusedChecksLeaveNoOffer()
{
    QFETCH(int, status);
    QFETCH(QString, service);
    m_server->route("GET", infoPath, [status](const HttpRequest &) { return HttpResponse::text(status, "{}"); });
    // Replaces the configuration from init before the manager is made, so the server's plain HTTP
    // address is the one used for the first check.
    if (service == QLatin1String("plain"))
        m_configuration = CastwellTest::memoryConfiguration({{QStringLiteral("rest/updatehost"), m_server->baseUrl()}});
    if (service == QLatin1String("closed")) {
        // A port that was free a moment ago: nothing answers there.
        QTcpServer closed;
        // Without a port argument the system picks a free one, so the test does not depend on a
        // fixed number being unused.
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const QString url = QStringLiteral("https://127.0.0.1:%1").arg(closed.serverPort());
        closed.close();
        m_configuration = CastwellTest::memoryConfiguration({{QStringLiteral("rest/updatehost"), url}});
    }

    // What the front end hears: the version manager passes every check
    // that ends without an offer on.
    const auto manager = makeManager();
    QSignalSpy errors(manager.get(), &VersionManager::updateInfoError);
    if (service == QLatin1String("plain")) {
        // Refused at once, before anything could listen: only the kept end tells.
        QCOMPARE(m_server->requestCount(infoPath), 0);
    } else {
        QVERIFY(errors.wait(10000));
        QCOMPARE(errors.first().first().toInt(), status);
    }
    // Kept for a front end that comes up after the first check.
    QCOMPARE(manager->lastInfoError(), status);
    QVERIFY(!manager->updateAvailable());
    QCOMPARE(manager->lastVersion(), QString());
}

void VersionManagerTest::offerIsShown()
{
    const QByteArray installer = scriptInstaller;
    // The handler captures by reference, which works because the locals it uses are declared
    // before the manager and so outlive it.
    m_server->route("GET", infoPath, [&](const HttpRequest &) {
        return HttpResponse::json(200, QJsonDocument(offer(m_tunnel->baseUrl() + installerPath, installer, md5Of(installer))));
    });
    const auto manager = makeManager();
    QSignalSpy available(manager.get(), &VersionManager::updateAvailableChanged);
    QVERIFY(available.wait(10000));
    QVERIFY(manager->updateAvailable());
    QCOMPARE(manager->lastVersion(), QStringLiteral("2.36.0"));
    QCOMPARE(manager->downloadSize(), qlonglong(installer.size()));
    // Showing an offer must not start its download; that takes a call of downloadUpdate.
    QVERIFY(!manager->updateStarted());
}

void VersionManagerTest::checkRepeatsOnTimer()
{
    const auto manager = makeManager(150);
    QCOMPARE(manager->checkIntervalMs(), 150);
    // One request comes from construction, so three show that the timer fired at least twice. Five
    // seconds leave ample room for intervals of 150 ms.
    QVERIFY(QTest::qWaitFor([&] { return m_server->requestCount(infoPath) >= 3; }, 5000));
}

void VersionManagerTest::download_data()
{
    QTest::addColumn<QByteArray>("served");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("announcedMd5");
    QTest::addColumn<int>("sizeChange");
    QTest::addColumn<bool>("plainHttp");
    QTest::addColumn<bool>("accepted");

    // More than 3 MiB, so that the body arrives in several pieces and progress is reported more
    // than once.
    const QByteArray big = QByteArray(3 * 1024 * 1024, 'x') + scriptInstaller;
    QTest::newRow("verified") << big << 200 << md5Of(big) << 0 << false << true;
    // Announces one byte more than is served, with the right digest, so the size has to be checked
    // in its own right.
    QTest::newRow("wrong size") << big << 200 << md5Of(big) << 1 << false << false;
    QTest::newRow("wrong digest") << big << 200 << md5Of(big + "tampered") << 0 << false << false;
    // The digest is compared with its case: the same value in capitals is refused.
    QTest::newRow("digest in upper case") << big << 200 << md5Of(big).toUpper() << 0 << false << false;
    QTest::newRow("service refuses") << big << 404 << md5Of(big) << 0 << false << false;
    // The content would pass both checks. It is the address that is refused, before any request:
    // the test expects zero requests for the installer.
    QTest::newRow("plain HTTP address") << big << 200 << md5Of(big) << 0 << true << false;
}

void VersionManagerTest::download()
{
    QFETCH(QByteArray, served);
    QFETCH(int, status);
    QFETCH(QString, announcedMd5);
    QFETCH(int, sizeChange);
    QFETCH(bool, plainHttp);
    QFETCH(bool, accepted);

    const QString base = plainHttp ? m_server->baseUrl() : m_tunnel->baseUrl();
    QJsonObject information = offer(base + installerPath, served, announcedMd5);
    // Replaces the size that offer filled in; a sizeChange of 0 keeps it correct.
    information.insert(QStringLiteral("downloadSize"), served.size() + sizeChange);
    m_server->route("GET", infoPath, [information](const HttpRequest &) {
        return HttpResponse::json(200, QJsonDocument(information));
    });
    m_server->route("GET", installerPath, [served, status](const HttpRequest &) {
        return status == 200 ? HttpResponse::text(200, served)
                             : HttpResponse::json(status, QJsonDocument(QJsonObject{{QStringLiteral("message"), QStringLiteral("gone")}}));
    });

    const auto manager = makeManager();
    QSignalSpy available(manager.get(), &VersionManager::updateAvailableChanged);
    QVERIFY(available.wait(10000));
    QSignalSpy success(manager.get(), &VersionManager::downloadSuccess);
    QSignalSpy incorrect(manager.get(), &VersionManager::downloadIncorrect);
    QSignalSpy progress(manager.get(), &VersionManager::downloadBytesReceivedChanged);
    QSignalSpy started(manager.get(), &VersionManager::updateStartedChanged);

    manager->downloadUpdate();
    // Waits for either outcome, so a wrong one shows up in the counts below rather than as a
    // timeout.
    QVERIFY(QTest::qWaitFor([&] { return success.count() + incorrect.count() > 0; }, 15000));
    QCOMPARE(success.count(), accepted ? 1 : 0);
    QCOMPARE(incorrect.count(), accepted ? 0 : 1);
    // A finished download returns to the idle state whether it was accepted or not: not started,
    // and no bytes received.
    QVERIFY(!manager->updateStarted());
    QCOMPARE(manager->downloadBytesReceived(), qlonglong(0));
    // The flag is already false again, so the recorded signal is the only trace that it changed.
    QVERIFY(started.count() >= 1);
    QCOMPARE(m_server->requestCount(installerPath), plainHttp ? 0 : 1);

    if (!plainHttp) {
        // The download's token covers the offered version, not the running one.
        const auto requests = m_server->requests();
        // The result is used without comparing it to end(). The count of one request checked just
        // above makes sure there is an entry to find.
        const auto download = std::find_if(requests.begin(), requests.end(),
                                           [](const HttpRequest &r) { return r.path == installerPath; });
        QCOMPARE(download->header("x-client-token-secret"), orvel::TEA().encrypt(QStringLiteral("default-appId/2.36.0")).toLatin1());
    }
    if (!accepted) {
        // A refused download must leave nothing on disk, not even an empty folder.
        QCOMPARE(installerFolders(), QStringList());
        return;
    }
    QVERIFY2(progress.count() >= 2, "progress reported while the installer arrives");
    const QString path = success.first().first().toString();
    // The name is made from the version code 3600. The fileName in the offer, which tries to climb
    // out of the folder with "../../", must not be used.
    QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("TessaroApp.3600"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), served);
    struct stat folderStatus {};
    QCOMPARE(::stat(QFile::encodeName(QFileInfo(path).path()).constData(), &folderStatus), 0);
    // The mask 0777 drops the file type bits from st_mode. What remains must be 0700: only the
    // owner may enter the folder or change the installer in it.
    QCOMPARE(folderStatus.st_mode & 0777, mode_t(0700));
    QCOMPARE(QFileInfo(path).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
             QFile::Permissions());
}

void VersionManagerTest::onlyVerifiedInstallerIsStarted()
{
    m_server->route("GET", infoPath, [this](const HttpRequest &) {
        return HttpResponse::json(200, QJsonDocument(offer(m_tunnel->baseUrl() + installerPath, scriptInstaller,
                                                           md5Of(scriptInstaller))));
    });
    m_server->route("GET", installerPath, [](const HttpRequest &) { return HttpResponse::text(200, scriptInstaller); });
    const auto manager = makeManager();
    QSignalSpy available(manager.get(), &VersionManager::updateAvailableChanged);
    QVERIFY(available.wait(10000));
    QSignalSpy success(manager.get(), &VersionManager::downloadSuccess);
    manager->downloadUpdate();
    QVERIFY(success.wait(10000));
    const QString installer = success.first().first().toString();

    // A copy elsewhere was not verified and is not started.
    const QString copy = m_temporaryFolder + QStringLiteral("/copy");
    // The copy has the very same bytes, so refusing it must rest on which file was verified and
    // not on its content.
    QVERIFY(QFile::copy(installer, copy));
    // Makes the copy runnable, so that a missing mark cannot be explained by missing permissions.
    QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::ExeOwner));
    // The refused call comes first, and it must not keep the real installer from starting
    // afterwards.
    manager->installApp(copy);
    manager->installApp(installer);

    // The script touches its own path with ".ran" added, so the mark tells which of the two files
    // ran.
    QVERIFY(QTest::qWaitFor([&] { return QFile::exists(installer + QStringLiteral(".ran")); }, 10000));
    // An installer that ran to its end is removed.
    QVERIFY(QTest::qWaitFor([&] { return !QFile::exists(installer); }, 10000));
    // Gives a copy that was started after all some time to leave its mark before its absence is
    // checked.
    QTest::qWait(200);
    QVERIFY(!QFile::exists(copy + QStringLiteral(".ran")));
}

void VersionManagerTest::downloadRequestSendsEventEvenWithoutNewerVersion()
{
    QJsonObject sameVersion = offer(m_tunnel->baseUrl() + installerPath, scriptInstaller, md5Of(scriptInstaller));
    // Same as the running 2.35.3.37032 in its first three parts, so there is nothing newer to
    // fetch. The manager still raises updateAvailableChanged for this answer.
    sameVersion.insert(QStringLiteral("appVersionTag"), QStringLiteral("2.35.3"));
    m_server->route("GET", infoPath, [sameVersion](const HttpRequest &) {
        return HttpResponse::json(200, QJsonDocument(sameVersion));
    });
    const auto manager = makeManager();
    QSignalSpy available(manager.get(), &VersionManager::updateAvailableChanged);
    QVERIFY(available.wait(10000));

    QSignalSpy events(orvel::client::AnalyticsManager::instance(), &orvel::client::AnalyticsManager::eventSent);
    // The call is turned down and returns false, yet the press of the button is still counted once
    // in the analytics.
    QVERIFY(!manager->downloadUpdate());
    QCOMPARE(events.count(), 1);
    QCOMPARE(events.first().first().value<orvel::cwanalytics::CWAnalyticsEvent::CWEvent>(),
             orvel::cwanalytics::CWAnalyticsEvent::UpdateButtonPressed);
    QVERIFY(!manager->updateStarted());
    QCOMPARE(m_server->requestCount(installerPath), 0);
}

// The two longer texts have the forms sent as headers in checkAsksForThisBuild and download, so
// fixed results here back up those tests, which encrypt their expected values with the program's
// own code.
void VersionManagerTest::clientToken_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("token");

    // Worked out apart from the program, from the cipher's description.
    QTest::newRow("running version") << "default-appId/2.35.3.37032"
                                     << "0000001a09d3dfc906346f07d8faee878ab15cbbdae4117120cad9a77c70ee15ce172e0d";
    QTest::newRow("offered version") << "default-appId/2.36.0"
                                     << "0000001409d3dfc906346f07d8faee878ab15cbb2f8a8d4e5d9cc707";
    QTest::newRow("one character") << "a" << "00000001f5f4da8d8eafdf60";
    QTest::newRow("empty") << "" << "00000000";
}

void VersionManagerTest::clientToken()
{
    QFETCH(QString, text);
    QFETCH(QString, token);
    // The key is given explicitly, so these results do not depend on the one a default-built TEA
    // uses elsewhere in the tests.
    const orvel::TEA tea(QByteArrayLiteral("k3Y7-update-token-key-for-tests-00001"));
    QCOMPARE(tea.encrypt(text), token);
}

CASTWELL_TEST_MAIN(VersionManagerTest)
#include "VersionManagerTest.moc"
