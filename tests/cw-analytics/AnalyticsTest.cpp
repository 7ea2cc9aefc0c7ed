/*
 * Drives the analytics facade against a collector on the loopback interface and judges it from two
 * sides: what the collector received, and which rows remain in the SQLite file. A test takes the
 * database path that init() made for it, builds a set-up with config(), tracks events and then
 * polls, because sending runs on a thread of its own. Rows leave the store once a batch is
 * accepted or refused for good, so a count of 0 means the queue is settled. Cases that need a
 * process to end or be killed start this same executable again, and main() branches to runChild()
 * before Qt Test sees the arguments.
 */
#include "LoopbackCollector.h"

#include "analytics/Analytics.h"
#include "analytics/AnalyticsConfig.h"
#include "analytics/CWSqliteStorage.h"
#include "contexts/AppInfo.h"
#include "contexts/DeviceInfo.h"
#include "contexts/DisplayInfo.h"
#include "contexts/KavoraAppInfo.h"
#include "contexts/KavoraUser.h"
#include "contexts/Meeting.h"
#include "contexts/OsInfo.h"
#include "events/ActionEvent.h"
#include "events/DurationEvent.h"

#include "TestMain.h"

#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QProcess>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <iostream>
#include <limits>
#include <stdexcept>

// The facade end to end. The tracker is process-wide and init runs once per
// process, so CTest runs each test function in a process of its own; the
// restart and kill cases also run the library in a child process (--child).

namespace {

// Used as a session time-out that cannot run out during a test. sessionEndsOnlyAfterItsTimeout is
// the one case that passes a short time-out instead.
constexpr std::uint64_t kNever = std::numeric_limits<std::uint64_t>::max();
const char kClientSession[] = "iglu:com.snowplowanalytics.snowplow/client_session/jsonschema/1-0-2";
// Matches a version 4 UUID in lower case: the third group starts with 4 and the fourth with 8, 9,
// a or b. The anchors reject surrounding text, and an upper-case id fails too.
const QRegularExpression kLowerUuid(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));

// The defaults keep the store unlimited (maxEvents 0 means no limit) and the session unbroken, so
// a test names just the value it is about. The URL comes before the database path and both are
// QStrings, so the compiler does not notice a swap.
analytics::AnalyticsConfig config(const QString &url, const QString &db, int maxEvents = 0,
                                  std::uint64_t foreground = kNever, std::uint64_t background = kNever,
                                  const std::string &trackerNamespace = "cw-test")
{
    return analytics::AnalyticsConfig(url.toStdString(), "client-linux", "vanilla", trackerNamespace, db.toStdString(),
                                      maxEvents, foreground, background);
}

// Returns the data of the first client session context, or an empty object when there is none;
// fields read from that come out as undefined, which toString() turns into an empty string.
QJsonObject sessionOf(const QJsonArray &contexts)
{
    for (const QJsonValue &context : contexts) {
        if (context[QStringLiteral("schema")].toString() == QLatin1String(kClientSession))
            return context[QStringLiteral("data")].toObject();
    }
    return {};
}

// The encoding is the URL form of base64, with - and _ in place of + and /, and padding may be
// absent: "eyJhIjoxfQ" gives {"a":1}. Input that is not a JSON object gives an empty object.
QJsonObject decode(const std::string &base64)
{
    return QJsonDocument::fromJson(QByteArray::fromBase64(QByteArray::fromStdString(base64), QByteArray::Base64UrlEncoding))
        .object();
}

// The decoded contexts of each stored, unsent event, oldest first.
QVector<QJsonArray> storedContexts(const QString &db)
{
    // This is a second connection to the file, opened while the facade may still hold its own;
    // write-ahead logging lets a reader work beside the writer. A row without "cx" makes at()
    // throw, so call this just for events stored with contexts.
    analytics::CWSqliteStorage storage(db.toStdString());
    std::list<snowplow::EventRow> rows;
    storage.get_all_event_rows(&rows);
    QVector<QJsonArray> result;
    for (const snowplow::EventRow &row : rows)
        result.append(decode(row.event.get().at("cx"))[QStringLiteral("data")].toArray());
    return result;
}

// Opens and closes a connection for each call, so it also sees rows written by a child process.
// Opening creates a missing database, so a mistyped path gives 0 rather than an error.
std::int64_t storedCount(const QString &db)
{
    return analytics::CWSqliteStorage(db.toStdString()).count_all_event_rows();
}

// Polls until the count matches exactly, looking before it checks the deadline so that a match on
// the last look still passes. A value the count merely passes through can fall between two looks
// 20 ms apart, so wait for one at which the store settles.
bool waitForStoredCount(const QString &db, std::int64_t count, int timeoutMs = 10000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (storedCount(db) != count) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}

// numberedIds("a-", 3) gives a-0, a-1, a-2. Child and parent both build their ids here, which
// keeps the expected list equal to what the child tracked.
QStringList numberedIds(const QString &prefix, int count)
{
    QStringList ids;
    for (int i = 0; i < count; ++i)
        ids.append(prefix + QString::number(i));
    return ids;
}

// Collects the output across reads, because the text can arrive in pieces. A child that has ended
// counts as a failure, so this suits the "line" and "hang" endings, where the child stays alive
// after printing.
bool waitForLine(QProcess *process, const QByteArray &line, int timeoutMs = 20000)
{
    QDeadlineTimer deadline(timeoutMs);
    QByteArray output;
    while (!output.contains(line)) {
        if (deadline.hasExpired() || process->state() == QProcess::NotRunning)
            return false;
        // No event loop runs here, so this call is what moves the child's output along. The short
        // wait lets the deadline and the process state be looked at again soon.
        process->waitForReadyRead(50);
        output += process->readAllStandardOutput();
    }
    return true;
}

// --child <db> <url> <count> <prefix> <exit|line|hang>: init, track `count`
// action events, then exit normally at once or after a line on standard
// input, or wait to be killed.
int runChild(const QStringList &args)
{
    analytics::Analytics analytics;
    // The arguments hold the database first and the URL second, the reverse of config()'s order.
    analytics::AnalyticsConfig childConfig = config(args.at(1), args.at(0));
    analytics.init(childConfig);
    for (const QString &id : numberedIds(args.at(3), args.at(2).toInt())) {
        events::ActionEvent event(id.toStdString());
        analytics.track(event);
    }
    // The flush of std::endl matters: standard output is a pipe here, and buffered text would
    // leave the parent waiting. By this point track() has returned for every event, so the parent
    // may count the rows.
    std::cout << "TRACKED" << std::endl;
    // getline also returns at the end of input, so the child is released as well when the parent
    // closes the pipe.
    if (args.at(4) == QLatin1String("line")) {
        std::string line;
        std::getline(std::cin, line);
    }
    // Never returning keeps destructors and exit handlers from running, so a kill finds the
    // library in the middle of its work.
    if (args.at(4) == QLatin1String("hang")) {
        for (;;)
            QThread::sleep(1);
    }
    return 0;
}

} // namespace

class AnalyticsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row; it is unrelated to
    // Analytics::init().
    void init();
    void postedBatchFollowsTheProtocol();
    void eventAloneCarriesOnlyTheClientSession();
    void fullStoreDropsNewEvents();
    void unlimitedStoreKeepsEveryEvent();
    void refusedBatchIsDroppedNotRetried();
    void serverErrorsAreRetried();
    void eventsSurviveRestartWhileCollectorIsDown();
    void nothingIsLostWhenKilledWhileSending();
    void exitDuringHandshakeEndsPromptlyAndKeepsEvents();
    void sessionEndsOnlyAfterItsTimeout();
    void trackBeforeInitIsDropped();
    void secondInitWithTheSameNamespaceThrows();
    void initRejectsUnusableDatabase_data();
    void initRejectsUnusableDatabase();
    void deinitStopsSendingAndCanBeRepeated();
    void untrustedCertificateIsRefused();
    void proxyEnvironmentIsIgnored();
    void invalidUtf8IsStoredWithoutThrowing();

private:
    QProcess *startChild(const QString &url, int count, const QString &prefix, const char *end);

    // Deleted with everything in it when the test object goes, the databases of child processes
    // included.
    QTemporaryDir m_dir;
    QString m_db;
};

void AnalyticsTest::init()
{
    // The folder named after the test function does not exist yet, so these tests also depend on
    // the library making it.
    m_db = m_dir.filePath(QStringLiteral("data/%1/events.db").arg(QLatin1String(QTest::currentTestFunction())));
}

// Returns at once, without waiting for the child to start; a failed start shows up in the caller's
// next wait. The process belongs to the test object, whose destruction kills a child that is still
// running.
QProcess *AnalyticsTest::startChild(const QString &url, int count, const QString &prefix, const char *end)
{
    auto *child = new QProcess(this);
    // Only standard error is passed through, so library messages reach the test log while standard
    // output stays readable for waitForLine().
    child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--child"), m_db, url, QString::number(count), prefix, QLatin1String(end)});
    return child;
}

// Follows one event through every stage: two contexts from the caller, five global ones and the
// client session make eight at the collector.
void AnalyticsTest::postedBatchFollowsTheProtocol()
{
    LoopbackCollector collector;
    QVERIFY(collector.start());
    analytics::Analytics analytics;
    analytics::AnalyticsConfig cfg = config(collector.url(), m_db);
    analytics.init(cfg);
    analytics.add_global_context(std::make_shared<contexts::OsInfo>("Linux", "12", "bookworm", "desktop", "Debian",
                                                                    "light", "UTC"));
    analytics.add_global_context(std::make_shared<contexts::AppInfo>("vanilla", "2.35.3", "37032"));
    analytics.add_global_context(std::make_shared<contexts::DisplayInfo>("1920x1080"));
    analytics.add_global_context(std::make_shared<contexts::KavoraAppInfo>("client-linux", "linux"));
    analytics.add_global_context(std::make_shared<contexts::DeviceInfo>("unknown", "unknown"));

    std::vector<std::shared_ptr<contexts::BaseContext>> callerContexts{
        std::make_shared<contexts::KavoraUser>("u-1"),
        std::make_shared<contexts::Meeting>("123456", false, true, false, "meeting", false)};
    events::DurationEvent duration("client-meeting-duration", 0, 42, 0);
    analytics.track(duration, callerContexts);
    // track() appends the global contexts to the caller's own vector, 2 + 5 = 7, behind the
    // entries already there. The client session is not among them; it joins the event later.
    QCOMPARE(callerContexts.size(), std::size_t(7));
    QCOMPARE(callerContexts.front()->get_schema(), std::string("iglu:com.tessaro.kavora/ctx-user/jsonschema/1-0-0"));

    QVERIFY(collector.waitForEvents(1));
    const QJsonObject request = collector.requests().at(0);
    QCOMPARE(request[QStringLiteral("errors")].toArray(), QJsonArray());
    QCOMPARE(request[QStringLiteral("path")].toString(), QStringLiteral("/cwt/sp"));

    const QJsonObject event = collector.events().at(0);
    const QJsonObject payload = event[QStringLiteral("payload")].toObject();
    QCOMPARE(payload[QStringLiteral("e")].toString(), QStringLiteral("ue"));
    QCOMPARE(payload[QStringLiteral("tv")].toString(), QStringLiteral("cpp-1.0.0"));
    QCOMPARE(payload[QStringLiteral("p")].toString(), QStringLiteral("srv"));
    QCOMPARE(payload[QStringLiteral("aid")].toString(), QStringLiteral("client-linux"));
    QCOMPARE(payload[QStringLiteral("tna")].toString(), QStringLiteral("cw-test"));
    QVERIFY(kLowerUuid.match(payload[QStringLiteral("eid")].toString()).hasMatch());
    // ue_px and cx are the base64 fields for the event and its contexts, ue_pr and co their plain
    // JSON counterparts. An event must use one form and not carry both.
    QVERIFY(payload.contains(QStringLiteral("ue_px")) && !payload.contains(QStringLiteral("ue_pr")));
    QVERIFY(payload.contains(QStringLiteral("cx")) && !payload.contains(QStringLiteral("co")));
    // Both times are milliseconds since the epoch sent as strings, hence toString() before the
    // conversion. A missing dtm would become 0 and fail the 60-second check below.
    const qint64 created = payload[QStringLiteral("dtm")].toString().toLongLong();
    const qint64 sent = payload[QStringLiteral("stm")].toString().toLongLong();
    QVERIFY(qAbs(created - QDateTime::currentMSecsSinceEpoch()) < 60000);
    QVERIFY(sent >= created);

    // The outer object wraps a second one with its own schema and data, so the event proper sits
    // one level down. QJsonDocument writes keys in sorted order, which makes the text comparison
    // independent of the order they were sent in.
    const QJsonObject ue = event[QStringLiteral("ue")].toObject()[QStringLiteral("data")].toObject();
    QCOMPARE(ue[QStringLiteral("schema")].toString(), QStringLiteral("iglu:com.tessaro.common/duration/jsonschema/1-0-0"));
    QCOMPARE(QJsonDocument(ue[QStringLiteral("data")].toObject()).toJson(QJsonDocument::Compact),
             QByteArray(R"({"hours":0,"id":"client-meeting-duration","mins":42,"secs":0})"));

    // Order counts here: the caller's contexts, then the global ones as they were added, then the
    // session. section() keeps the first two parts, so
    // "iglu:com.tessaro.common/duration/jsonschema/1-0-0" would become
    // "iglu:com.tessaro.common/duration" and a new schema version does not disturb the list.
    QStringList schemas;
    for (const QJsonValue &context : contextsOf(event))
        schemas.append(context[QStringLiteral("schema")].toString().section(QLatin1Char('/'), 0, 1));
    QCOMPARE(schemas, (QStringList{QStringLiteral("iglu:com.tessaro.kavora/ctx-user"),
                                   QStringLiteral("iglu:com.tessaro.kavora/ctx-meeting"),
                                   QStringLiteral("iglu:com.tessaro.common/ctx-os-info"),
                                   QStringLiteral("iglu:com.tessaro.common/ctx-app-info"),
                                   QStringLiteral("iglu:com.tessaro.common/ctx-display-info"),
                                   QStringLiteral("iglu:com.tessaro.kavora/ctx-app-info"),
                                   QStringLiteral("iglu:com.tessaro.common/ctx-device-info"),
                                   QStringLiteral("iglu:com.snowplowanalytics.snowplow/client_session")}));
    const QJsonObject session = sessionOf(contextsOf(event));
    // The database is new, so this event opens the session and its own id is the session's first.
    QCOMPARE(session[QStringLiteral("firstEventId")].toString(), payload[QStringLiteral("eid")].toString());
    QCOMPARE(session[QStringLiteral("storageMechanism")].toString(), QStringLiteral("SQLITE"));
    // A row is deleted after the collector's answer, not when the request arrives, so the count
    // has to be waited for.
    QVERIFY(waitForStoredCount(m_db, 0));
}

void AnalyticsTest::eventAloneCarriesOnlyTheClientSession()
{
    LoopbackCollector collector;
    QVERIFY(collector.start());
    analytics::Analytics analytics;
    analytics::AnalyticsConfig cfg = config(collector.url(), m_db);
    analytics.init(cfg);
    events::ActionEvent first("client-start");
    events::ActionEvent second("client-settings");
    analytics.track(first);
    analytics.track(second);

    QVERIFY(collector.waitForEvents(2));
    // The two events may share one request or take one each, depending on when the sending thread
    // wakes, so no number of requests is assumed.
    for (const QJsonObject &request : collector.requests())
        QCOMPARE(request[QStringLiteral("errors")].toArray(), QJsonArray());
    const QVector<QJsonObject> events = collector.events();
    QCOMPARE(collector.eventIds(), (QStringList{QStringLiteral("client-start"), QStringLiteral("client-settings")}));
    for (const QJsonObject &event : events) {
        QCOMPARE(contextsOf(event).size(), 1);
        QCOMPARE(contextsOf(event).at(0)[QStringLiteral("schema")].toString(), QLatin1String(kClientSession));
    }
    QCOMPARE(eventDataOf(events.at(0)), QJsonObject({{QStringLiteral("id"), QStringLiteral("client-start")}}));
}

// With a limit of 3, "a", "b" and "c" fill the store and "d" finds it full. Nothing is sent, so no
// row leaves to make room.
void AnalyticsTest::fullStoreDropsNewEvents()
{
    analytics::Analytics analytics;
    analytics::AnalyticsConfig cfg = config(QString(), m_db, 3); // no host: nothing is sent
    analytics.init(cfg);
    for (const char *id : {"a", "b", "c", "d"}) {
        events::ActionEvent event(id);
        analytics.track(event);
    }
    // There is no waiting here: track() must have written its row to the file by the time it
    // returns.
    QCOMPARE(storedCount(m_db), 3);
    QCOMPARE(storedContexts(m_db).size(), 3);
}

void AnalyticsTest::unlimitedStoreKeepsEveryEvent()
{
    analytics::Analytics analytics;
    // A scheme without a host also turns sending off. The limit of 0 must mean "no limit" and not
    // "no room", and seven events with the same id must stay seven rows.
    analytics::AnalyticsConfig cfg = config(QStringLiteral("https://"), m_db, 0);
    analytics.init(cfg);
    for (int i = 0; i < 7; ++i) {
        events::ActionEvent event("e");
        analytics.track(event);
    }
    QCOMPARE(storedCount(m_db), 7);
}

// A 400 says that the same batch would be refused again, so its rows are deleted as if they had
// been accepted; kept, they would block or repeat for ever.
void AnalyticsTest::refusedBatchIsDroppedNotRetried()
{
    LoopbackCollector collector;
    QVERIFY(collector.start());
    collector.setBehaviour(400);
    analytics::Analytics analytics;
    analytics::AnalyticsConfig cfg = config(collector.url(), m_db);
    analytics.init(cfg);
    events::ActionEvent refused("refused");
    analytics.track(refused);
    QVERIFY(collector.waitForEvents(1));
    QVERIFY(waitForStoredCount(m_db, 0));

    // The answer changes only after the refused row is gone. Were that event sent again, it would
    // appear as an extra id in the final list.
    collector.setBehaviour(200);
    events::ActionEvent accepted("accepted");
    analytics.track(accepted);
    QVERIFY(collector.waitForEvents(2));
    QVERIFY(waitForStoredCount(m_db, 0));
    QCOMPARE(collector.eventIds(), (QStringList{QStringLiteral("refused"), QStringLiteral("accepted")}));
}

void AnalyticsTest::serverErrorsAreRetried()
{
    LoopbackCollector collector;
    QVERIFY(collector.start());
    // The second argument limits the 503 to the first two requests, so the third attempt gets a
    // 200.
    collector.setBehaviour(503, 2);
    analytics::Analytics analytics;
    analytics::AnalyticsConfig cfg = config(collector.url(), m_db);
    analytics.init(cfg);
    events::ActionEvent event("retried");
    analytics.track(event);

    QVERIFY(collector.waitForRequests(3));
    QVERIFY(waitForStoredCount(m_db, 0));
    const QVector<QJsonObject> requests = collector.requests();
    // The store is already empty here, so exactly three requests also shows that nothing was
    // posted again after the success.
    QCOMPARE(requests.size(), 3);
    QCOMPARE(requests.at(0)[QStringLiteral("status")].toInt(), 503);
    QCOMPARE(requests.at(2)[QStringLiteral("status")].toInt(), 200);
    QCOMPARE(collector.eventIds(), (QStringList{QStringLiteral("retried"), QStringLiteral("retried"), QStringLiteral("retried")}));
    // One stored event, sent three times: the same id each time.
    const QVector<QJsonObject> events = collector.events();
    QCOMPARE(events.at(0)[QStringLiteral("payload")][QStringLiteral("eid")], events.at(2)[QStringLiteral("payload")][QStringLiteral("eid")]);
}

// The child stores events 1 to 3 of a session and ends; this process then opens the same database,
// sends them and adds the fourth.
void AnalyticsTest::eventsSurviveRestartWhileCollectorIsDown()
{
    LoopbackCollector down;
    QVERIFY(down.start());
    const QString downUrl = down.url();
    down.stop(); // its port now refuses connections

    QProcess *child = startChild(downUrl, 3, QStringLiteral("before-restart-"), "exit");
    QVERIFY(child->waitForFinished(20000));
    QCOMPARE(child->exitCode(), 0);
    // All three rows must be there before the second tracker starts, otherwise the four arrivals
    // below could not be told from events sent late by the child.
    QCOMPARE(storedCount(m_db), 3);

    // A new collector has a URL of its own, which shows that stored events go to the address in
    // the current set-up and not to the one in force when they were tracked.
    LoopbackCollector collector;
    QVERIFY(collector.start());
    analytics::Analytics analytics;
    analytics::AnalyticsConfig cfg = config(collector.url(), m_db);
    analytics.init(cfg);
    events::ActionEvent after("after-restart");
    analytics.track(after);

    QVERIFY(collector.waitForEvents(4));
    QVERIFY(waitForStoredCount(m_db, 0));
    // The oldest rows go first, so the events of the previous process come ahead of the new one.
    QCOMPARE(collector.eventIds(), numberedIds(QStringLiteral("before-restart-"), 3) << QStringLiteral("after-restart"));
    for (const QJsonObject &request : collector.requests())
        QCOMPARE(request[QStringLiteral("errors")].toArray(), QJsonArray());

    // With time-outs at their largest, the session carries on across the restart.
    const QVector<QJsonObject> events = collector.events();
    const QJsonObject first = sessionOf(contextsOf(events.first()));
    const QJsonObject last = sessionOf(contextsOf(events.last()));
    // The user and session ids can match only if the session was read back from the database,
    // since the child's memory is gone. The event index carries on too: 3 from the child, plus 1.
    QCOMPARE(last[QStringLiteral("userId")], first[QStringLiteral("userId")]);
    QCOMPARE(last[QStringLiteral("sessionId")], first[QStringLiteral("sessionId")]);
    QCOMPARE(last[QStringLiteral("sessionIndex")].toInt(), 1);
    QCOMPARE(last[QStringLiteral("eventIndex")].toInt(), 4);
}

void AnalyticsTest::nothingIsLostWhenKilledWhileSending()
{
    LoopbackCollector collector;
    QVERIFY(collector.start());
    collector.setBehaviour(200, -1, 30000); // hold every answer back

    const int count = 20;
    QProcess *child = startChild(collector.url(), count, QStringLiteral("killed-"), "hang");
    QVERIFY(waitForLine(child, "TRACKED"));
    QVERIFY(collector.waitForRequests(1, 20000));
    child->kill(); // mid-request: the collector has the batch but never answered
    QVERIFY(child->waitForFinished(5000));
    // The same collector serves both halves, so this count marks the split: earlier entries are
    // the killed child's attempts, later ones are what this process sends.
    const int seenBeforeKill = collector.events().size();
    QVERIFY(seenBeforeKill > 0);
    // A batch that was posted but not answered must still be stored in full. The price is that the
    // collector can receive those events twice.
    QCOMPARE(storedCount(m_db), count);

    collector.setBehaviour(200);
    analytics::Analytics analytics;
    analytics::AnalyticsConfig cfg = config(collector.url(), m_db);
    analytics.init(cfg);
    QVERIFY(waitForStoredCount(m_db, 0, 20000));

    // With 5 events seen before the kill, for example, the collector ends with 25 and the resent
    // ones start at index 5. Equality with the 20 expected ids rules out both a loss and a repeat
    // within the second run.
    QStringList resent;
    const QVector<QJsonObject> events = collector.events();
    for (int i = seenBeforeKill; i < events.size(); ++i)
        resent.append(eventDataOf(events.at(i))[QStringLiteral("id")].toString());
    // Both lists are sorted as text, where killed-10 comes before killed-2; the order of resending
    // is not under test.
    resent.sort();
    QStringList expected = numberedIds(QStringLiteral("killed-"), count);
    expected.sort();
    QCOMPARE(resent, expected);
}

void AnalyticsTest::exitDuringHandshakeEndsPromptlyAndKeepsEvents()
{
    // A collector that takes the connection and never answers the TLS
    // handshake: the sending thread stays inside it until told to stop.
    QTcpServer silent;
    // No port is given, so the system picks a free one.
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    const QString url = QStringLiteral("https://127.0.0.1:%1").arg(silent.serverPort());
    QProcess *child = startChild(url, 2, QStringLiteral("at-exit-"), "line");
    QVERIFY(waitForLine(child, "TRACKED"));
    QVERIFY(silent.waitForNewConnection(20000));
    QTcpSocket *connection = silent.nextPendingConnection();
    // Data may have arrived before this line, and waitForReadyRead() reports just new data, so
    // what is already buffered is looked at first.
    QVERIFY(connection->bytesAvailable() > 0 || connection->waitForReadyRead(10000)); // the client hello

    // The process ends while the handshake is in flight: the sending thread is
    // stopped before libcurl's and OpenSSL's exit clean-up frees what it uses.
    QElapsedTimer exiting;
    exiting.start();
    // The newline ends the child's getline, runChild() returns and the normal exit begins. write()
    // only queues it; waitForFinished() pushes it out, since no event loop runs here.
    child->write("\n");
    QVERIFY(child->waitForFinished(10000));
    QCOMPARE(child->exitStatus(), QProcess::NormalExit);
    QCOMPARE(child->exitCode(), 0);
    // This limit is tighter than the 10-second wait above, so a slow exit is reported with its
    // measured time instead of as a bare time-out.
    QVERIFY2(exiting.elapsed() < 5000, qPrintable(QString::number(exiting.elapsed())));
    QCOMPARE(storedCount(m_db), 2);
}

// The foreground time-out is 1 and the background one never runs out. "a" and "b" share a session,
// the pause before "c" ends it, and an equal pause in the background leaves "d" in the session of
// "c".
void AnalyticsTest::sessionEndsOnlyAfterItsTimeout()
{
    analytics::Analytics analytics;
    analytics::AnalyticsConfig cfg = config(QString(), m_db, 0, 1, kNever);
    analytics.init(cfg);
    const auto track = [&analytics](const char *id) {
        events::ActionEvent event(id);
        analytics.track(event);
    };
    track("a");
    track("b");
    QThread::msleep(1300); // longer than the foreground time-out
    track("c");
    // The switch comes before the pause, so the idle time is measured against the background
    // time-out.
    analytics.set_is_background(true);
    QThread::msleep(1300); // the background time-out never runs out
    track("d");

    const QVector<QJsonArray> stored = storedContexts(m_db);
    QCOMPARE(stored.size(), 4);
    const QJsonObject a = sessionOf(stored.at(0)), b = sessionOf(stored.at(1)), c = sessionOf(stored.at(2)),
                      d = sessionOf(stored.at(3));
    QVERIFY(kLowerUuid.match(a[QStringLiteral("userId")].toString()).hasMatch());
    QVERIFY(kLowerUuid.match(a[QStringLiteral("sessionId")].toString()).hasMatch());
    // isNull() is false for a missing key, so the first session has to carry previousSessionId as
    // an explicit null.
    QVERIFY(a[QStringLiteral("previousSessionId")].isNull());
    QCOMPARE(b[QStringLiteral("sessionId")], a[QStringLiteral("sessionId")]);
    QCOMPARE(b[QStringLiteral("firstEventId")], a[QStringLiteral("firstEventId")]);
    QCOMPARE(b[QStringLiteral("eventIndex")].toInt(), a[QStringLiteral("eventIndex")].toInt() + 1);

    // A new session takes a new id and first event, links back to the old one and raises the
    // session index by 1. The event index returns to its starting value, while the user id
    // outlives the session.
    QVERIFY(c[QStringLiteral("sessionId")] != a[QStringLiteral("sessionId")]);
    QCOMPARE(c[QStringLiteral("previousSessionId")], a[QStringLiteral("sessionId")]);
    QCOMPARE(c[QStringLiteral("sessionIndex")].toInt(), a[QStringLiteral("sessionIndex")].toInt() + 1);
    QCOMPARE(c[QStringLiteral("eventIndex")].toInt(), a[QStringLiteral("eventIndex")].toInt());
    QVERIFY(c[QStringLiteral("firstEventId")] != a[QStringLiteral("firstEventId")]);
    QCOMPARE(c[QStringLiteral("userId")], a[QStringLiteral("userId")]);

    QCOMPARE(d[QStringLiteral("sessionId")], c[QStringLiteral("sessionId")]);
}

// Before init, track(), set_is_background() and deinit() must all return without effect, and the
// early deinit() must not stop the later init() from working.
void AnalyticsTest::trackBeforeInitIsDropped()
{
    analytics::Analytics analytics;
    events::ActionEvent early("too-early");
    std::vector<std::shared_ptr<contexts::BaseContext>> contexts;
    analytics.track(early, contexts);
    analytics.set_is_background(true);
    analytics.deinit();

    analytics::AnalyticsConfig cfg = config(QString(), m_db);
    analytics.init(cfg);
    // A count of 0 shows that the early event was dropped and not held back for init to store. The
    // same event object can be tracked again afterwards.
    QCOMPARE(storedCount(m_db), 0);
    analytics.track(early);
    QCOMPARE(storedCount(m_db), 1);
}

void AnalyticsTest::secondInitWithTheSameNamespaceThrows()
{
    analytics::Analytics analytics;
    // The limits differ so that the outcome tells which set-up is in force: three events leave two
    // rows under this one, but would leave three under the unlimited second.
    analytics::AnalyticsConfig cfg = config(QString(), m_db, 2);
    analytics.init(cfg);
    const QString otherDb = m_dir.filePath(QStringLiteral("other/events.db"));
    analytics::AnalyticsConfig second = config(QString(), otherDb, 0);
    try {
        analytics.init(second);
        QFAIL("no exception");
    } catch (const std::runtime_error &error) {
        QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Tracker with the namespace already exists."));
    }
    // The first set-up is untouched: same store, same limit.
    for (const char *id : {"a", "b", "c"}) {
        events::ActionEvent event(id);
        analytics.track(event);
    }
    QCOMPARE(storedCount(m_db), 2);
    // The file is looked up directly, because storedCount() would create it. Its absence shows
    // that the second init gave up before it opened a store.
    QVERIFY(!QFileInfo::exists(otherDb));
}

void AnalyticsTest::initRejectsUnusableDatabase_data()
{
    QTest::addColumn<QString>("db");
    QTest::addColumn<QString>("message");
    // A regular file standing where a folder is needed makes the path below it impossible to
    // create.
    QFile file(m_dir.filePath(QStringLiteral("plain-file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QTest::newRow("empty path") << QString() << QStringLiteral("Empty database path");
    QTest::newRow("folder below a file") << m_dir.filePath(QStringLiteral("plain-file/events.db"))
                                         << QStringLiteral("FATAL: Cannot open database: ");
}

void AnalyticsTest::initRejectsUnusableDatabase()
{
    QFETCH(QString, db);
    QFETCH(QString, message);
    analytics::Analytics analytics;
    analytics::AnalyticsConfig cfg = config(QString(), db);
    // invalid_argument derives from logic_error and not from runtime_error, so neither handler can
    // hide the other. The empty path has a fixed message; the other one continues with details, so
    // just its start is compared.
    try {
        analytics.init(cfg);
        QFAIL("no exception");
    } catch (const std::invalid_argument &error) {
        QCOMPARE(QString::fromUtf8(error.what()), message);
    } catch (const std::runtime_error &error) {
        QVERIFY2(QString::fromUtf8(error.what()).startsWith(message), error.what());
    }
    // A failed init leaves no tracker behind.
    events::ActionEvent event("after-failure");
    // This must return quietly. Both data rows run in one process, so a namespace left registered
    // by the first failure would also change the error that the second row gets.
    analytics.track(event);
}

void AnalyticsTest::deinitStopsSendingAndCanBeRepeated()
{
    LoopbackCollector collector;
    QVERIFY(collector.start());
    analytics::Analytics analytics;
    analytics::AnalyticsConfig cfg = config(collector.url(), m_db);
    analytics.init(cfg);
    analytics.add_global_context(std::make_shared<contexts::DisplayInfo>("800x600"));
    events::ActionEvent sent("sent");
    analytics.track(sent);
    QVERIFY(collector.waitForEvents(1));
    // One global context plus the client session.
    QCOMPARE(contextsOf(collector.events().at(0)).size(), 2);

    analytics.deinit();
    // The second call finds sending already stopped and must neither throw nor hang.
    analytics.deinit();
    events::ActionEvent kept("kept");
    std::vector<std::shared_ptr<contexts::BaseContext>> contexts;
    analytics.track(kept, contexts);
    QVERIFY(contexts.empty()); // the global contexts are gone
    // That nothing is sent cannot be polled for, so the test allows a second in which a sender
    // still running would post. "kept" is expected to be stored but not to arrive.
    QThread::msleep(1000);
    QCOMPARE(collector.events().size(), 1);
    QCOMPARE(storedCount(m_db), 1);
}

// nlohmann's dump() throws on invalid UTF-8 by default, so bad bytes must be replaced on the way.
// \xff and \xfe can never occur in UTF-8 and become one U+FFFD each; \xc3 opens a two-byte
// sequence that the following space cuts short.
void AnalyticsTest::invalidUtf8IsStoredWithoutThrowing()
{
    analytics::Analytics analytics;
    analytics::AnalyticsConfig cfg = config(QString(), m_db);
    analytics.init(cfg);
    analytics.add_global_context(std::make_shared<contexts::DeviceInfo>("bad \xff\xfe vendor", "model"));
    events::ActionEvent event("bad \xc3 id");
    analytics.track(event);
    const QVector<QJsonArray> stored = storedContexts(m_db);
    QCOMPARE(stored.size(), 1);
    // Index 0 is the device context, because the global contexts come before the client session.
    QCOMPARE(stored.at(0).at(0)[QStringLiteral("data")][QStringLiteral("vendor")].toString(),
             QStringLiteral("bad \uFFFD\uFFFD vendor"));
}

void AnalyticsTest::untrustedCertificateIsRefused()
{
    const QString pem = m_dir.filePath(QStringLiteral("self-signed.pem"));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                   QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-subj"),
                   QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"),
                   QStringLiteral("-keyout"), pem, QStringLiteral("-out"), pem + QStringLiteral(".crt")});
    QVERIFY(openssl.waitForFinished(30000));
    QCOMPARE(openssl.exitCode(), 0);
    // The collector takes a single path, so the certificate is appended behind the key. Closing
    // the file writes it out before the collector reads it.
    QFile key(pem), certificate(pem + QStringLiteral(".crt"));
    QVERIFY(key.open(QIODevice::Append) && certificate.open(QIODevice::ReadOnly));
    key.write(certificate.readAll());
    key.close();

    LoopbackCollector collector;
    QVERIFY(collector.start(pem));
    analytics::Analytics analytics;
    analytics::AnalyticsConfig cfg = config(collector.url(), m_db);
    analytics.init(cfg);
    events::ActionEvent event("not-for-strangers");
    analytics.track(event);
    QThread::msleep(1500); // the first attempt and its retry
    QCOMPARE(collector.requests().size(), 0); // the handshake failed before any request
    // A failed handshake counts as a failure to reach the collector and not as a refusal, so the
    // event stays for a later attempt.
    QCOMPARE(storedCount(m_db), 1);
}

void AnalyticsTest::proxyEnvironmentIsIgnored()
{
    // A proxy that refuses every connection: a request through it never arrives.
    for (const char *name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        qputenv(name, "http://127.0.0.1:1");
    // An exemption for loopback addresses in these variables would let the request through even if
    // the proxy settings were obeyed, and the test would prove nothing.
    qunsetenv("no_proxy");
    qunsetenv("NO_PROXY");

    LoopbackCollector collector;
    QVERIFY(collector.start());
    analytics::Analytics analytics;
    analytics::AnalyticsConfig cfg = config(collector.url(), m_db);
    analytics.init(cfg);
    events::ActionEvent event("direct");
    analytics.track(event);
    QVERIFY(collector.waitForEvents(1));
    QCOMPARE(collector.eventIds(), QStringList{QStringLiteral("direct")});
}

int main(int argc, char *argv[])
{
    // The check comes first because Qt Test would take --child for an option of its own. mid(2)
    // drops the program name and --child, so runChild() finds the database at index 0.
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0) {
        QCoreApplication app(argc, argv);
        return runChild(QCoreApplication::arguments().mid(2));
    }
    return CastwellTest::runTest<QCoreApplication, AnalyticsTest>(argc, argv);
}

#include "AnalyticsTest.moc"
