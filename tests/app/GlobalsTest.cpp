#include "Globals.h"
#include "KnownFolders.h"
#include "WorkerExecutor.h"

#include "TestMain.h"

#include <QProcess>
#include <QRegularExpression>

#include <chrono>
#include <future>

#include <sys/stat.h>

using orvel::Globals;

namespace {

const QRegularExpression logLineLayout(
    QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2},\\d{3}\\|(TRACE|DEBUG|INFO|WARN|ERROR|FATAL)\\|[^|]+\\|.*$"));

QStringList logLines()
{
    QFile file(Globals::instance()->logFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The permission bits of a file or folder, -1 when it cannot be read.
int modeOf(const QString &path)
{
    struct stat status = {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
}

// A home, a temporary folder and XDG user folders of the test's own, set
// before anything asks Qt for them.
QString fixedRoot()
{
    return CastwellTest::TestEnvironment::current()->root();
}

} // namespace

class GlobalsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void foldersDropBlanksAndFollowXdgDataHome();
    void foldersAndLogFileAreOwnerOnly();
    void logFileNameCarriesApplicationAndStartTime();
    void everyLogLineFollowsTheLayoutAndHidesSecrets();
    void teacherTokenNeverReachesTheLogFile_data();
    void teacherTokenNeverReachesTheLogFile();
    void workerLogLinesNameTheirThread();
    void unusableServerKeyLeavesTextEmpty_data();
    void unusableServerKeyLeavesTextEmpty();
    void serverKeyIsKeptAsTlsPem();
    void settingsFileBesideExecutableWins();
    void knownFolders_data();
    void knownFolders();
    void unsupportedKnownFolderIsEmptyWithWarning();
};

void GlobalsTest::initTestCase()
{
    const QString root = fixedRoot();
    for (const char *folder : {"home", "tmp", "Papers", "Photos"})
        QVERIFY(QDir().mkpath(root + QLatin1Char('/') + QLatin1String(folder)));
    qputenv("HOME", QFile::encodeName(root + QStringLiteral("/home")));
    qputenv("TMPDIR", QFile::encodeName(root + QStringLiteral("/tmp")));
    QFile userDirs(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/user-dirs.dirs"));
    QVERIFY(userDirs.open(QIODevice::WriteOnly));
    userDirs.write("XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(root) + "/Papers\"\n"
                   "XDG_PICTURES_DIR=\"" + QFile::encodeName(root) + "/Photos\"\n");
    userDirs.close();

    QCoreApplication::setOrganizationName(QStringLiteral("Test Maker Ltd"));
    QCoreApplication::setApplicationName(QStringLiteral("CastwellApp"));
    Globals::instance();
}

void GlobalsTest::foldersDropBlanksAndFollowXdgDataHome()
{
    const QString expected = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/TestMakerLtd/CastwellApp");
    QCOMPARE(Globals::instance()->dataDir().absolutePath(), expected);
    QCOMPARE(Globals::instance()->mediaDir().absolutePath(), expected + QStringLiteral("/media"));
    QVERIFY(QFileInfo(expected + QStringLiteral("/log")).isDir());
    QVERIFY(QFileInfo(expected + QStringLiteral("/media")).isDir());
}

void GlobalsTest::foldersAndLogFileAreOwnerOnly()
{
    const QString data = Globals::instance()->dataDir().absolutePath();
    QCOMPARE(modeOf(data), 0700);
    QCOMPARE(modeOf(data + QStringLiteral("/log")), 0700);
    QCOMPARE(modeOf(data + QStringLiteral("/media")), 0700);
    QCOMPARE(modeOf(QFileInfo(data).absolutePath()), 0700); // the organisation level it created
    QCOMPARE(modeOf(Globals::instance()->logFilePath()), 0600);
}

void GlobalsTest::logFileNameCarriesApplicationAndStartTime()
{
    const QFileInfo log(Globals::instance()->logFilePath());
    QCOMPARE(log.absolutePath(), Globals::instance()->dataDir().absoluteFilePath(QStringLiteral("log")));
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^CastwellApp(\\d{14})\\.log$")).match(log.fileName());
    QVERIFY2(match.hasMatch(), qPrintable(log.fileName()));
    const QDateTime started = QDateTime::fromString(match.captured(1), QStringLiteral("yyyyMMddhhmmss"));
    QVERIFY(started.isValid());
    QVERIFY(qAbs(started.secsTo(QDateTime::currentDateTime())) < 120);
    QVERIFY(log.exists());
}

void GlobalsTest::everyLogLineFollowsTheLayoutAndHidesSecrets()
{
    qDebug() << "debug line";
    qInfo() << "info line";
    qWarning() << "warning line with" << R"({"password":"hunter2"})";
    qCritical() << "critical line";

    const QStringList lines = logLines();
    QVERIFY(lines.size() >= 4);
    for (const QString &line : lines)
        QVERIFY2(logLineLayout.match(line).hasMatch(), qPrintable(line));

    const QString text = lines.join(QLatin1Char('\n'));
    QVERIFY(text.contains(QStringLiteral("|DEBUG|")));
    QVERIFY(text.contains(QStringLiteral("|INFO|")));
    QVERIFY(text.contains(QStringLiteral("|WARN|")));
    QVERIFY(text.contains(QStringLiteral("|ERROR|")));
    QVERIFY(!text.contains(QStringLiteral("hunter2")));
    QVERIFY(text.contains(QStringLiteral("warning line with")));
}

// The account service's platform token of a signed-in teacher, in the forms
// the program's messages carry it, sent through the Qt message path that
// writes the log file: the file must show the message without the token.
void GlobalsTest::teacherTokenNeverReachesTheLogFile_data()
{
    const QByteArray header = QByteArrayLiteral("{\"alg\":\"HS512\",\"typ\":\"JWT\"}")
                                  .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    const QByteArray payload = QByteArrayLiteral("{\"iss\":\"issuer\",\"mtg-ud\":{\"email\":\"ada@school.example\"}}")
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    const QString token = QString::fromLatin1(header + '.' + payload + ".S1gnatureOfTheTeacherToken_x9");

    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("kept"); // text of the message that must still be there
    QTest::newRow("session reply") << QStringLiteral(R"(reply {"user_details":{"name":"Ada"},"kavora_token":"%1"})").arg(token)
                                   << token << QStringLiteral("\"name\":\"Ada\"");
    QTest::newRow("stored setting") << QStringLiteral("settings userToken=%1 name=Ada").arg(token) << token
                                    << QStringLiteral("name=Ada");
    QTest::newRow("request header") << QStringLiteral("header Authorization: Bearer %1").arg(token) << token
                                    << QStringLiteral("header Authorization: Bearer");
    QTest::newRow("request address") << QStringLiteral("GET https://rest.example/api?room=7&token=%1").arg(token) << token
                                     << QStringLiteral("room=7");
    QTest::newRow("token alone") << QStringLiteral("restoring %1 for Ada").arg(token) << token
                                 << QStringLiteral("for Ada");
    const QString opaque = QStringLiteral("0paque-teacher-session-7f3a91");
    QTest::newRow("opaque token, JSON") << QStringLiteral(R"({"subject":"login","token":"%1"})").arg(opaque) << opaque
                                        << QStringLiteral("\"subject\":\"login\"");
}

void GlobalsTest::teacherTokenNeverReachesTheLogFile()
{
    QFETCH(QString, message);
    QFETCH(QString, token);
    QFETCH(QString, kept);
    const QString marker = QStringLiteral("[token check %1]").arg(QString::fromLatin1(QTest::currentDataTag()));
    qWarning().noquote() << marker << message;

    const QStringList written = logLines().filter(marker);
    QCOMPARE(written.size(), 1);
    QVERIFY2(written.first().contains(kept), qPrintable(written.first()));
    QVERIFY2(!written.first().contains(token), qPrintable(written.first()));
    // Not even the token's signature, its secret part.
    QVERIFY2(!written.first().contains(token.section(QLatin1Char('.'), -1)), qPrintable(written.first()));
}

void GlobalsTest::workerLogLinesNameTheirThread()
{
    orvel::WorkerExecutor *worker = orvel::WorkerExecutor::create(true, "CameraWatch");
    std::promise<void> logged;
    worker->post([&logged] {
        qDebug() << "[thread check] from the worker";
        logged.set_value();
    });
    QCOMPARE(logged.get_future().wait_for(std::chrono::seconds(5)), std::future_status::ready);
    orvel::WorkerExecutor::release(worker);
    qDebug() << "[thread check] from the main thread";
    const QStringList lines = logLines().filter(QStringLiteral("[thread check]"));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0).section(QLatin1Char('|'), 2, 2), QStringLiteral("CameraWatch"));
    QCOMPARE(lines.at(1).section(QLatin1Char('|'), 2, 2), QStringLiteral("GlobalsTest"));
}

void GlobalsTest::serverKeyIsKeptAsTlsPem()
{
    const QString keyPath = QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("key.pem"));
    QCOMPARE(QProcess::execute(QStringLiteral(OPENSSL_EXECUTABLE),
                               {QStringLiteral("genrsa"), QStringLiteral("-traditional"), QStringLiteral("-out"), keyPath,
                                QStringLiteral("2048")}),
             0);
    // The resource may carry CR LF line ends; the kept text is the library's own PEM.
    QFile file(keyPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray original = file.readAll();
    file.close();
    QByteArray crlf = original;
    crlf.replace("\n", "\r\n");
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(crlf);
    file.close();

    Globals::instance()->loadServerKey(keyPath);
    const QString pem = Globals::instance()->serverKeyPem();
    QVERIFY(pem.startsWith(QStringLiteral("-----BEGIN RSA PRIVATE KEY-----\n")));
    QVERIFY(!pem.contains(QLatin1Char('\r')));
    QCOMPARE(pem.toLatin1(), original);
}

void GlobalsTest::unusableServerKeyLeavesTextEmpty_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("exists");
    QTest::newRow("missing file") << QByteArray() << false;
    QTest::newRow("not a key") << QByteArray("hello\n") << true;
    QTest::newRow("truncated key") << QByteArray("-----BEGIN RSA PRIVATE KEY-----\nMIIEow\n") << true;
}

void GlobalsTest::unusableServerKeyLeavesTextEmpty()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, exists);
    const QString path = QDir(qEnvironmentVariable("XDG_CACHE_HOME")).filePath(QStringLiteral("bad-key.pem"));
    QFile::remove(path);
    if (exists) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    Globals::instance()->loadServerKey(path);
    QVERIFY(Globals::instance()->serverKeyPem().isEmpty());
}

void GlobalsTest::settingsFileBesideExecutableWins()
{
    const QString name = QStringLiteral("GlobalsTest-%1.cw").arg(QCoreApplication::applicationPid());
    Globals::instance()->setSettingsFileName(name);
    QCOMPARE(Globals::instance()->settingsFilePath(), Globals::instance()->dataDir().filePath(name));

    QFile inData(Globals::instance()->dataDir().filePath(name));
    QVERIFY(inData.open(QIODevice::WriteOnly));
    inData.close();
    QCOMPARE(Globals::instance()->settingsFilePath(), Globals::instance()->dataDir().filePath(name));

    const QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
    QFile besideFile(beside);
    QVERIFY(besideFile.open(QIODevice::WriteOnly));
    besideFile.close();
    QCOMPARE(Globals::instance()->settingsFilePath(), beside);
    QFile::remove(beside);
    QCOMPARE(Globals::instance()->settingsFileName(), name);
}

void GlobalsTest::knownFolders_data()
{
    QTest::addColumn<int>("location");
    QTest::addColumn<QString>("expected");
    const QString root = fixedRoot();
    QTest::newRow("temporary") << int(QStandardPaths::TempLocation) << root + QStringLiteral("/tmp");
    QTest::newRow("home") << int(QStandardPaths::HomeLocation) << root + QStringLiteral("/home");
    QTest::newRow("documents") << int(QStandardPaths::DocumentsLocation) << root + QStringLiteral("/Papers");
    QTest::newRow("pictures") << int(QStandardPaths::PicturesLocation) << root + QStringLiteral("/Photos");
    QTest::newRow("application data") << int(QStandardPaths::AppDataLocation)
                                      << root + QStringLiteral("/data/Test Maker Ltd/CastwellApp");
}

void GlobalsTest::knownFolders()
{
    QFETCH(int, location);
    QFETCH(QString, expected);
    const auto standard = QStandardPaths::StandardLocation(location);
    QCOMPARE(orvel::knownFolderPaths(standard), QStringList{expected});
    QCOMPARE(orvel::standardLocationPath(standard), expected);
}

void GlobalsTest::unsupportedKnownFolderIsEmptyWithWarning()
{
    // Globals routes Qt messages into the log, so the warning is looked for there.
    QCOMPARE(orvel::knownFolderPaths(QStandardPaths::CacheLocation), QStringList{QString()});
    QVERIFY(logLines().last().endsWith(QStringLiteral("|WARN|GlobalsTest|StandarLocationToKnownFolderID not implemented!!!!")));
}

CASTWELL_TEST_MAIN(GlobalsTest)
#include "GlobalsTest.moc"
