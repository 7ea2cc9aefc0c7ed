/*
 * Tests the SQLite store for events and the session by itself, with no tracker or network
 * involved. Rows go in and out through the storage class, while the schema, the journal mode and
 * the session row count are read over a separate read-only connection. The files share one
 * temporary folder but have different names, so no test meets another's rows. Where a storage
 * object sits in an inner block, the end of the block closes the database, and opening it again
 * shows what was really written.
 */
#include "analytics/CWSqliteStorage.h"

#include "TestMain.h"

#include <sqlite3.h>

#include <QDir>
#include <QTemporaryDir>

#include <iostream>
#include <sstream>
#include <stdexcept>

using analytics::CWSqliteStorage;

namespace {

// Only eid varies, so a row can be recognised by it after a round trip through the database.
snowplow::Payload payload(const std::string &eventId)
{
    snowplow::Payload p;
    p.add("e", "ue");
    p.add("eid", eventId);
    p.add("ue_px", "eyJzY2hlbWEiOiJ4In0");
    return p;
}

// Keeps the order of the rows, so comparing the result checks the sequence as well as the content.
std::list<std::string> eventIds(const std::list<snowplow::EventRow> &rows)
{
    std::list<std::string> ids;
    for (const snowplow::EventRow &row : rows)
        ids.push_back(row.event.get().at("eid"));
    return ids;
}

// One query on a connection of its own, as another program would see the file.
QStringList query(const QString &path, const char *sql)
{
    // The result is flat, row after row and column after column, with a null value written as
    // "NULL". A failed open or a bad statement leaves the list empty or short, which the caller's
    // comparison then reports.
    QStringList result;
    sqlite3 *db = nullptr;
    // Read-only mode does not create a missing file, so a wrong path cannot pass as an empty
    // database.
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        // SQLite expects a plain function pointer, so the lambda captures nothing and reaches the
        // list through the void pointer. Returning 0 asks for the next row; another value would
        // abort the query.
        sqlite3_exec(
            db, sql,
            [](void *out, int columns, char **values, char **) {
                for (int i = 0; i < columns; ++i)
                    static_cast<QStringList *>(out)->append(QString::fromUtf8(values[i] ? values[i] : "NULL"));
                return 0;
            },
            &result, nullptr);
    }
    // A failed open can still hand out a handle that needs closing, and closing a null one does
    // nothing, so this runs in both cases.
    sqlite3_close(db);
    return result;
}

} // namespace

class CWSqliteStorageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void createsMissingFolderInWalModeWithBothTables();
    void batchesComeOldestFirstAndDeleteOnlyTheirIds();
    void eventsAndSessionSurviveReopening();
    void sessionIsOneReplaceableRecord();
    void journalModeOtherThanWalIsLogged();
    void unusablePathsThrow_data();
    void unusablePathsThrow();

private:
    QTemporaryDir m_dir;
};

void CWSqliteStorageTest::createsMissingFolderInWalModeWithBothTables()
{
    // Two folder levels are missing, so creating just the last one would not be enough.
    const QString path = m_dir.filePath(QStringLiteral("a/b/events.db"));
    {
        CWSqliteStorage storage(path.toStdString());
        storage.add_event(payload("1"));
    }
    QVERIFY(QFileInfo::exists(path));
    // The database, its write-ahead log and its shared memory, and the
    // folders made for them, are the owner's alone.
    {
        // The storage stays open during these checks because SQLite removes the -wal and -shm
        // files when the last connection closes. The write makes sure that they exist.
        CWSqliteStorage storage(path.toStdString());
        storage.add_event(payload("2"));
        // Qt reports the rights of a file's owner a second time under the User flags when the
        // owner is the current user, so both sets are listed. Together they stand for mode 0600.
        const QFileDevice::Permissions file = QFileDevice::ReadOwner | QFileDevice::WriteOwner
            | QFileDevice::ReadUser | QFileDevice::WriteUser;
        for (const QString &name : {path, path + QStringLiteral("-wal"), path + QStringLiteral("-shm")}) {
            QVERIFY2(QFileInfo::exists(name), qPrintable(name));
            QCOMPARE(QFileInfo(name).permissions(), file);
        }
        // A folder needs the execute right to be entered, which gives 0700.
        const QFileDevice::Permissions folder = file | QFileDevice::ExeOwner | QFileDevice::ExeUser;
        QCOMPARE(QFileInfo(m_dir.filePath(QStringLiteral("a"))).permissions(), folder);
        QCOMPARE(QFileInfo(m_dir.filePath(QStringLiteral("a/b"))).permissions(), folder);
    }
    // Write-ahead logging is recorded in the file itself, so a fresh connection finds it without
    // setting it.
    QCOMPARE(query(path, "PRAGMA journal_mode"), QStringList{QStringLiteral("wal")});
    QCOMPARE(query(path, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"),
             (QStringList{QStringLiteral("events"), QStringLiteral("sessions")}));
    // Each column reads name:type:key position, so "id:INTEGER:1" is the primary key, which SQLite
    // then treats as the row id. STRING is no type name of SQLite's own and gets numeric affinity;
    // text that does not read as a number is still kept as text.
    QCOMPARE(query(path, "SELECT name || ':' || type || ':' || pk FROM pragma_table_info('events')"),
             (QStringList{QStringLiteral("id:INTEGER:1"), QStringLiteral("data:STRING:0")}));
    QCOMPARE(query(path, "SELECT name || ':' || type || ':' || pk FROM pragma_table_info('sessions')"),
             (QStringList{QStringLiteral("id:INTEGER:1"), QStringLiteral("data:STRING:0")}));
}

void CWSqliteStorageTest::batchesComeOldestFirstAndDeleteOnlyTheirIds()
{
    CWSqliteStorage storage(m_dir.filePath(QStringLiteral("batch.db")).toStdString());
    for (const char *id : {"1", "2", "3", "4", "5"})
        storage.add_event(payload(id));
    QCOMPARE(storage.count_all_event_rows(), 5);

    std::list<snowplow::EventRow> batch;
    // Reading a batch removes nothing; rows go when their ids are passed to the delete call, so a
    // failed send can be repeated.
    storage.get_event_rows_batch(&batch, 3);
    QCOMPARE(eventIds(batch), (std::list<std::string>{"1", "2", "3"}));
    QCOMPARE(batch.front().event.get(), payload("1").get());

    // These are the database's row ids, not the eid values in the payload.
    std::list<std::int64_t> ids;
    for (const snowplow::EventRow &row : batch)
        ids.push_back(row.id);
    ids.pop_front(); // leave "1" stored
    storage.delete_event_rows_with_ids(ids);

    std::list<snowplow::EventRow> rest;
    storage.get_all_event_rows(&rest);
    // "1" is older than the deleted rows and survives, so deletion goes by the exact ids and not
    // by "everything up to the last one sent".
    QCOMPARE(eventIds(rest), (std::list<std::string>{"1", "4", "5"}));
    QCOMPARE(storage.count_all_event_rows(), 3);

    storage.delete_all_event_rows();
    QCOMPARE(storage.count_all_event_rows(), 0);
}

void CWSqliteStorageTest::eventsAndSessionSurviveReopening()
{
    const std::string path = m_dir.filePath(QStringLiteral("reopen.db")).toStdString();
    {
        CWSqliteStorage storage(path);
        storage.add_event(payload("kept"));
        storage.set_session(nlohmann::json{{"userId", "u"}});
    }
    CWSqliteStorage storage(path);
    std::list<snowplow::EventRow> rows;
    storage.get_all_event_rows(&rows);
    QCOMPARE(eventIds(rows), std::list<std::string>{"kept"});
    // The caller owns the returned object, and a null pointer stands for no stored session, so it
    // is checked before use.
    const std::unique_ptr<nlohmann::json> session = storage.get_session();
    QVERIFY(session);
    QCOMPARE(session->dump(), std::string(R"({"userId":"u"})"));
}

// The session is null before the first write and again after deletion. In between, a second write
// replaces the first, which the separate connection confirms by counting a single row.
void CWSqliteStorageTest::sessionIsOneReplaceableRecord()
{
    const QString path = m_dir.filePath(QStringLiteral("session.db"));
    CWSqliteStorage storage(path.toStdString());
    QVERIFY(!storage.get_session());
    storage.set_session(nlohmann::json{{"sessionIndex", 1}});
    storage.set_session(nlohmann::json{{"sessionIndex", 2}});
    QCOMPARE(storage.get_session()->dump(), std::string(R"({"sessionIndex":2})"));
    QCOMPARE(query(path, "SELECT COUNT(*) FROM sessions"), QStringList{QStringLiteral("1")});
    storage.delete_session();
    QVERIFY(!storage.get_session());
}

void CWSqliteStorageTest::journalModeOtherThanWalIsLogged()
{
    // SQLite answers "memory" instead of failing when it cannot switch.
    std::ostringstream log;
    // The stream is redirected before the constructor runs, because that is where the message is
    // written. It is put back before the first check: a failing check returns, and std::cerr would
    // be left writing to a destroyed buffer.
    std::streambuf *previous = std::cerr.rdbuf(log.rdbuf());
    CWSqliteStorage storage(":memory:");
    std::cerr.rdbuf(previous);
    QVERIFY2(log.str().find("not in WAL mode (journal mode \"memory\")") != std::string::npos, log.str().c_str());
    // The other journal mode is reported but not fatal, so the store must go on working.
    storage.add_event(payload("1"));
    QCOMPARE(storage.count_all_event_rows(), 1);
}

void CWSqliteStorageTest::unusablePathsThrow_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");

    QFile file(m_dir.filePath(QStringLiteral("plain-file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // A folder at the database path gets past any creation of parent folders and fails when SQLite
    // opens it, while the plain file already blocks the folder above the database.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("a-folder")));

    QTest::newRow("folder below a regular file") << m_dir.filePath(QStringLiteral("plain-file/events.db"))
                                                 << QStringLiteral("FATAL: Cannot open database: ");
    QTest::newRow("path names a folder") << m_dir.filePath(QStringLiteral("a-folder"))
                                         << QStringLiteral("FATAL: Cannot open database: ");
}

void CWSqliteStorageTest::unusablePathsThrow()
{
    QFETCH(QString, path);
    QFETCH(QString, message);
    try {
        CWSqliteStorage storage(path.toStdString());
        QFAIL("no exception");
    } catch (const std::runtime_error &error) {
        // Only the start is compared, since the rest of the message depends on the path or on the
        // cause.
        QVERIFY2(QString::fromUtf8(error.what()).startsWith(message), error.what());
    }
}

CASTWELL_TEST_MAIN(CWSqliteStorageTest)

#include "CWSqliteStorageTest.moc"
