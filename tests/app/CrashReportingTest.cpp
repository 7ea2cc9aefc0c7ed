#include "AppConfigurationManager.h"
#include "CrashDsn.h"
#include "CrashEnvelope.h"
#include "CrashReporter.h"
#include "CrashReportUploader.h"
#include "Globals.h"
#include "SentryController.h"

#include "LocalHttpServer.h"
#include "LogCapture.h"
#include "MemoryAppData.h"
#include "TestMain.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

#include <csignal>

using CastwellTest::HttpRequest;
using CastwellTest::HttpResponse;
using CastwellTest::LocalHttpServer;
using CastwellTest::MemoryAppData;
using orvel::CrashEnvelope;
using orvel::CrashReporter;

namespace {

using Configuration = QMap<QString, QString>;

const QString publicKey = QStringLiteral("0123456789abcdef0123456789abcdef");

// The crash database of CrashingChild: its data folder and ".sentry_native".
QString childDatabase()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/CastwellTests/CrashingChild/.sentry_native");
}

QStringList reportsIn(const QString &database)
{
    return QDir(database).entryList({QStringLiteral("*.crash")}, QDir::Files);
}

// A report as the signal handler writes it, cut down to what the envelope needs.
QByteArray fixtureReport(const QByteArray &eventId)
{
    return "castwell-crash-report 1\nevent_id " + eventId
        + "\nrelease castwell-app@2.35.3+37032\nenvironment released\ntimestamp 1700000000\nsignal 11\n"
          "code 1\naddress 0x0\npc 0x5000\nthread 4242 main\nframe 0x7000\nframe 0x6000\nframe 0x5000\n"
          "frame 0x4000\nsymbols\n/lib/libc.so.6(+0x7000) [0x7000]\n/usr/bin/app(onSignal+0x10) [0x6000]\n"
          "/usr/bin/app(crashHere+0x20) [0x5000]\n/usr/bin/app(main+0x30) [0x4000]\nend-symbols\n"
          "module 0x1000 0x9000 b5381a457906d279073822a5ceb24c4bfef94ddb /usr/bin/app\n";
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QString dsnFor(const LocalHttpServer &server)
{
    return QStringLiteral("http://") + publicKey + QStringLiteral("@127.0.0.1:") + QString::number(server.port())
        + QStringLiteral("/42");
}

struct Envelope
{
    QJsonObject header;
    QJsonObject itemHeader;
    QByteArray payload;
    QJsonObject event;
};

// Reads an envelope the way the service does: header line, item header line,
// then exactly "length" bytes of payload.
bool readEnvelope(const QByteArray &body, Envelope &envelope)
{
    const int first = body.indexOf('\n');
    const int second = body.indexOf('\n', first + 1);
    if (first < 0 || second < 0)
        return false;
    envelope.header = QJsonDocument::fromJson(body.left(first)).object();
    envelope.itemHeader = QJsonDocument::fromJson(body.mid(first + 1, second - first - 1)).object();
    const int length = envelope.itemHeader.value(QStringLiteral("length")).toInt(-1);
    envelope.payload = body.mid(second + 1, length);
    envelope.event = QJsonDocument::fromJson(envelope.payload).object();
    return length == envelope.payload.size() && !envelope.event.isEmpty();
}

orvel::CrashReportOptions optionsFor(const QString &dsn, const QString &database)
{
    orvel::CrashReportOptions options;
    options.dsn = dsn;
    options.release = orvel::SentryController::releaseName();
    options.environment = QStringLiteral("released");
    options.databasePath = database;
    return options;
}

void logWith(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    orvel::qSentryLogger(0, format, args, nullptr);
    va_end(args);
}

} // namespace

class CrashReportingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void crashLeavesReport_data();
    void crashLeavesReport();
    void nextStartSendsReportAndRemovesIt();
    void serviceAnswerDecidesWhetherReportStays_data();
    void serviceAnswerDecidesWhetherReportStays();
    void nothingIsSentWithoutUsableDsn_data();
    void nothingIsSentWithoutUsableDsn();
    void controllerTakesEnvironmentAndDatabase_data();
    void controllerTakesEnvironmentAndDatabase();
    void loggerFormatsAndIgnoresNullFormat();
    void dsnGivesEnvelopeEndpoint_data();
    void dsnGivesEnvelopeEndpoint();
    void buildIdBecomesDebugId();

private:
    void runChild(const QString &mode, QProcess::ExitStatus expectedStatus, int expectedCode);
    QString m_database;
};

void CrashReportingTest::init()
{
    m_database = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                     .filePath(QStringLiteral("crash-db-") + QString::fromLatin1(QTest::currentTestFunction()));
    QDir(m_database).removeRecursively();
    QDir(childDatabase()).removeRecursively();
}

void CrashReportingTest::cleanup()
{
    CrashReporter::instance()->close();
}

void CrashReportingTest::runChild(const QString &mode, QProcess::ExitStatus expectedStatus, int expectedCode)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QStringLiteral(CRASHING_CHILD_PATH), {mode});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), expectedStatus);
    if (expectedStatus == QProcess::NormalExit)
        QCOMPARE(child.exitCode(), expectedCode);
}

void CrashReportingTest::crashLeavesReport_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<int>("exitCode"); // -1: the child dies of the signal
    QTest::addColumn<QString>("threadName");

    QTest::newRow("write through null") << "segv" << SIGSEGV << -1 << "CrashingChild";
    QTest::newRow("abort") << "abort" << SIGABRT << -1 << "CrashingChild";
    QTest::newRow("integer division by zero") << "fpe" << SIGFPE << -1 << "CrashingChild";
    QTest::newRow("in a worker thread") << "thread-segv" << SIGSEGV << -1 << "doomed-worker";
    QTest::newRow("after a later library's handler") << "foreign-handler" << SIGSEGV << 3 << "CrashingChild";
}

void CrashReportingTest::crashLeavesReport()
{
    QFETCH(QString, mode);
    QFETCH(int, signalNumber);
    QFETCH(int, exitCode);
    QFETCH(QString, threadName);

    runChild(mode, exitCode < 0 ? QProcess::CrashExit : QProcess::NormalExit, exitCode);

    const QStringList reports = reportsIn(childDatabase());
    QCOMPARE(reports.size(), 1);
    QFile file(QDir(childDatabase()).filePath(reports.first()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString eventId;
    const QByteArray envelopeBytes = CrashEnvelope::fromReport(file.readAll(), QString(), QDateTime::currentDateTimeUtc(), &eventId);
    QCOMPARE(eventId + QStringLiteral(".crash"), reports.first());

    Envelope envelope;
    QVERIFY(readEnvelope(envelopeBytes, envelope));
    const QJsonObject event = envelope.event;
    QCOMPARE(event.value(QStringLiteral("release")).toString(), QStringLiteral("castwell-app@2.35.3+37032"));
    QCOMPARE(event.value(QStringLiteral("environment")).toString(), QStringLiteral("released"));
    QCOMPARE(event.value(QStringLiteral("level")).toString(), QStringLiteral("fatal"));
    const QJsonObject exception = event[QStringLiteral("exception")][QStringLiteral("values")][0].toObject();
    QCOMPARE(exception[QStringLiteral("mechanism")][QStringLiteral("meta")][QStringLiteral("signal")][QStringLiteral("number")].toInt(),
             signalNumber);
    QCOMPARE(exception[QStringLiteral("type")].toString(), CrashEnvelope::signalName(signalNumber));
    const QJsonArray frames = exception[QStringLiteral("stacktrace")][QStringLiteral("frames")].toArray();
    QVERIFY2(frames.size() >= 2, "a backtrace of the crashing thread");
    const QJsonObject thread = event[QStringLiteral("threads")][QStringLiteral("values")][0].toObject();
    QVERIFY(thread[QStringLiteral("crashed")].toBool());
    QCOMPARE(thread[QStringLiteral("name")].toString(), threadName.left(15));
    QCOMPARE(thread[QStringLiteral("id")].toDouble(), exception[QStringLiteral("thread_id")].toDouble());

    // The modules name the executable with its build id, for symbolication.
    bool executableListed = false;
    for (const QJsonValue &image : event[QStringLiteral("debug_meta")][QStringLiteral("images")].toArray()) {
        if (image[QStringLiteral("code_file")].toString().endsWith(QStringLiteral("/CrashingChild")))
            executableListed = !image[QStringLiteral("debug_id")].toString().isEmpty();
    }
    QVERIFY(executableListed);
}

void CrashReportingTest::nextStartSendsReportAndRemovesIt()
{
    runChild(QStringLiteral("segv"), QProcess::CrashExit, 0);
    const QStringList reports = reportsIn(childDatabase());
    QCOMPARE(reports.size(), 1);

    LocalHttpServer server;
    QVERIFY(server.listen());
    server.route("POST", QStringLiteral("/api/42/envelope/"), [](const HttpRequest &) {
        return HttpResponse::json(200, QJsonDocument(QJsonObject{{QStringLiteral("id"), QStringLiteral("x")}}));
    });

    QCOMPARE(CrashReporter::instance()->init(optionsFor(dsnFor(server), childDatabase())), 0);
    QVERIFY(QTest::qWaitFor([&] { return reportsIn(childDatabase()).isEmpty(); }, 10000));

    QCOMPARE(server.requests().size(), 1);
    const HttpRequest request = server.requests().first();
    QCOMPARE(request.header("content-type"), QByteArray("application/x-sentry-envelope"));
    QVERIFY(request.header("x-sentry-auth").contains("sentry_key=" + publicKey.toLatin1()));
    QVERIFY(request.header("x-sentry-auth").contains("sentry_version=7"));

    Envelope envelope;
    QVERIFY(readEnvelope(request.body, envelope));
    QCOMPARE(envelope.header[QStringLiteral("event_id")].toString() + QStringLiteral(".crash"), reports.first());
    QCOMPARE(envelope.header[QStringLiteral("dsn")].toString(), dsnFor(server));
    QCOMPARE(envelope.itemHeader[QStringLiteral("type")].toString(), QStringLiteral("event"));
    QCOMPARE(envelope.event[QStringLiteral("event_id")], envelope.header[QStringLiteral("event_id")]);
    QCOMPARE(envelope.event[QStringLiteral("platform")].toString(), QStringLiteral("native"));
    const QJsonObject event = envelope.event;
    QCOMPARE(event[QStringLiteral("contexts")][QStringLiteral("os")][QStringLiteral("name")].toString(),
             QStringLiteral("Linux"));
}

void CrashReportingTest::serviceAnswerDecidesWhetherReportStays_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("kept");

    QTest::newRow("taken") << 200 << false;
    QTest::newRow("refused for good") << 400 << false;
    QTest::newRow("rate-limited") << 429 << true;
    QTest::newRow("service failing") << 503 << true;
}

void CrashReportingTest::serviceAnswerDecidesWhetherReportStays()
{
    QFETCH(int, status);
    QFETCH(bool, kept);

    const QString path = QDir(m_database).filePath(QStringLiteral("00112233445566778899aabbccddeeff.crash"));
    QVERIFY(writeFile(path, fixtureReport("00112233445566778899aabbccddeeff")));
    LocalHttpServer server;
    QVERIFY(server.listen());
    server.route("POST", QStringLiteral("/api/42/envelope/"),
                 [status](const HttpRequest &) { return HttpResponse::text(status, "{}"); });

    QCOMPARE(CrashReporter::instance()->init(optionsFor(dsnFor(server), m_database)), 0);
    QSignalSpy done(CrashReporter::instance()->uploader(), &orvel::CrashReportUploader::reportDone);
    QVERIFY(done.wait(10000));
    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(QFile::exists(path), kept);
}

void CrashReportingTest::nothingIsSentWithoutUsableDsn_data()
{
    QTest::addColumn<QString>("dsn");
    QTest::newRow("empty") << QString();
    QTest::newRow("no key") << QStringLiteral("http://127.0.0.1:%1/42");
    QTest::newRow("no project") << QStringLiteral("http://key@127.0.0.1:%1/");
}

void CrashReportingTest::nothingIsSentWithoutUsableDsn()
{
    QFETCH(QString, dsn);

    const QString path = QDir(m_database).filePath(QStringLiteral("00112233445566778899aabbccddeeff.crash"));
    QVERIFY(writeFile(path, fixtureReport("00112233445566778899aabbccddeeff")));
    LocalHttpServer server;
    QVERIFY(server.listen());
    server.setFallback([](const HttpRequest &) { return HttpResponse::text(200, "{}"); });

    QCOMPARE(CrashReporter::instance()->init(optionsFor(dsn.contains(QLatin1String("%1")) ? dsn.arg(server.port()) : dsn, m_database)), 0);
    QTest::qWait(300);
    QCOMPARE(server.requests().size(), 0);
    QVERIFY(QFile::exists(path));
}

void CrashReportingTest::controllerTakesEnvironmentAndDatabase_data()
{
    QTest::addColumn<Configuration>("configuration");
    QTest::addColumn<QString>("environment");

    QTest::newRow("beta channel") << Configuration{{QStringLiteral("app/channel"), QStringLiteral("beta")}}
                                  << "beta";
    QTest::newRow("no channel") << Configuration{} << "released";
}

void CrashReportingTest::controllerTakesEnvironmentAndDatabase()
{
    QFETCH(Configuration, configuration);
    QFETCH(QString, environment);

    orvel::AppConfigurationManager appConfiguration(std::make_unique<MemoryAppData>(configuration));
    {
        orvel::SentryController controller(nullptr, &appConfiguration);
        const orvel::CrashReportOptions options = CrashReporter::instance()->options();
        QVERIFY(CrashReporter::instance()->isStarted());
        QCOMPARE(options.environment, environment);
        QCOMPARE(options.release, QStringLiteral("castwell-app@2.35.3+37032"));
        QCOMPARE(QDir(options.databasePath), QDir(orvel::Globals::instance()->dataDir().filePath(QStringLiteral(".sentry_native"))));
        QVERIFY(QFileInfo(options.databasePath).isDir());
        QCOMPARE(QFileInfo(options.databasePath).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
    }
    QVERIFY(!CrashReporter::instance()->isStarted());
}

void CrashReportingTest::loggerFormatsAndIgnoresNullFormat()
{
    CastwellTest::LogCapture capture;
    logWith(nullptr);
    QCOMPARE(capture.lines().size(), 0);
    logWith("sending %d reports to %s", 3, "the service");
    QCOMPARE(capture.lines().size(), 1);
    QVERIFY(capture.lines().first().contains(QStringLiteral("qSentryLogger")));
    QVERIFY(capture.lines().first().endsWith(QStringLiteral("sending 3 reports to the service")));
}

void CrashReportingTest::dsnGivesEnvelopeEndpoint_data()
{
    QTest::addColumn<QString>("dsn");
    QTest::addColumn<QString>("endpoint"); // empty: not usable

    QTest::newRow("plain") << "https://" + publicKey + "@o1.ingest.example/4501"
                           << "https://o1.ingest.example/api/4501/envelope/";
    QTest::newRow("port and path") << "https://" + publicKey + "@crash.example:9000/relay/7"
                                   << "https://crash.example:9000/relay/api/7/envelope/";
    QTest::newRow("with secret") << "https://" + publicKey + ":secret@crash.example/7"
                                 << "https://crash.example/api/7/envelope/";
    QTest::newRow("no key") << "https://crash.example/7" << "";
    QTest::newRow("project not a number") << "https://" + publicKey + "@crash.example/seven" << "";
    QTest::newRow("other scheme") << "ftp://" + publicKey + "@crash.example/7" << "";
    QTest::newRow("empty") << "" << "";
}

void CrashReportingTest::dsnGivesEnvelopeEndpoint()
{
    QFETCH(QString, dsn);
    QFETCH(QString, endpoint);

    const orvel::CrashDsn parsed(dsn);
    QCOMPARE(parsed.isValid(), !endpoint.isEmpty());
    if (!endpoint.isEmpty()) {
        QCOMPARE(parsed.envelopeUrl().toString(), endpoint);
        QVERIFY(parsed.authHeader("c/1").endsWith("sentry_key=" + publicKey.toLatin1()));
    }
}

void CrashReportingTest::buildIdBecomesDebugId()
{
    QCOMPARE(CrashEnvelope::debugIdFromBuildId("b5381a457906d279073822a5ceb24c4bfef94ddb"),
             QStringLiteral("451a38b5-0679-79d2-0738-22a5ceb24c4b"));

    // The fixture's frames: the handler's frames (up to the interrupted
    // instruction) are left out, the outermost frame comes first.
    Envelope envelope;
    QVERIFY(readEnvelope(CrashEnvelope::fromReport(fixtureReport("ab"), QString(), QDateTime::currentDateTimeUtc()),
                         envelope));
    const QJsonObject event = envelope.event;
    const QJsonArray frames =
        event[QStringLiteral("exception")][QStringLiteral("values")][0][QStringLiteral("stacktrace")][QStringLiteral("frames")]
            .toArray();
    QCOMPARE(frames.size(), 2);
    QCOMPARE(frames[0][QStringLiteral("function")].toString(), QStringLiteral("main"));
    QCOMPARE(frames[1][QStringLiteral("function")].toString(), QStringLiteral("crashHere"));
    QCOMPARE(frames[1][QStringLiteral("instruction_addr")].toString(), QStringLiteral("0x5000"));
    QVERIFY(CrashEnvelope::fromReport("not a report\n", QString(), QDateTime::currentDateTimeUtc()).isEmpty());
}

CASTWELL_TEST_MAIN(CrashReportingTest)
#include "CrashReportingTest.moc"
