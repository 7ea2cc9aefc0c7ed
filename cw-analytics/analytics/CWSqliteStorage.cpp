/*
 * Keeps unsent events and the client-session record in one SQLite file. The constructor restricts
 * file access, opens the connection, sets the journal mode, creates the tables and prepares the
 * insert statement, in that order, as each step relies on the ones before. Afterwards each public
 * member takes the mutex around its database work, while execute and the Statement helper do no
 * locking themselves. Events go in as JSON text, come out in id order as payloads, and are deleted
 * by id.
 */
#include "analytics/CWSqliteStorage.h"

#include "tracker/JsonText.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace analytics {

namespace {

constexpr std::filesystem::perms kOwnerOnlyFile = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

// The events tell how the user used the program: folders made for them are
// entered by the owner alone (0700); one that exists is left as it is.
void makeOwnerOnlyFolder(const std::filesystem::path &folder)
{
    // Errors are collected here and not acted on; an unusable folder makes the later open fail.
    std::error_code error;
    std::vector<std::filesystem::path> missing;
    // Missing levels are noted before creation, because afterwards they look like the old ones. If
    // /a exists and /a/b/c is wanted, the list is /a/b/c, /a/b. A relative path ends the walk when
    // its parent is empty, an absolute one at the root, which is its own parent.
    for (std::filesystem::path path = folder; !path.empty() && !std::filesystem::exists(path, error);
         path = path.parent_path()) {
        missing.push_back(path);
        if (path == path.parent_path())
            break;
    }
    std::filesystem::create_directories(folder, error);
    for (const std::filesystem::path &made : missing)
        std::filesystem::permissions(made, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace,
                                     error);
}

// The database is created 0600 before SQLite opens it: SQLite gives its -wal
// and -shm files the database's mode. Files of an earlier run are made 0600
// too.
void makeOwnerOnlyFiles(const std::string &db_name)
{
    std::error_code error;
    if (!std::filesystem::exists(db_name, error)) {
        // Without O_TRUNC, a file that another process creates after the check keeps its contents.
        const int fd = ::open(db_name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (fd >= 0)
            ::close(fd);
    }
    for (const char *suffix : {"", "-wal", "-shm"}) {
        const std::string file = db_name + suffix;
        if (std::filesystem::exists(file, error))
            std::filesystem::permissions(file, kOwnerOnlyFile, std::filesystem::perm_options::replace, error);
    }
}

// Waits this long for another connection (a second process on the same file)
// to release its lock before a statement fails.
constexpr int kBusyTimeoutMs = 5000;
// Deletes are bound in chunks well below SQLite's limit on host parameters.
constexpr std::size_t kDeleteChunk = 500;

// SQLite gives a column declared STRING numeric affinity. The text of a JSON object does not look
// like a number, so it is stored unchanged.
constexpr char kCreateEvents[] = "CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY, data STRING)";
constexpr char kCreateSessions[] = "CREATE TABLE IF NOT EXISTS sessions (id INTEGER PRIMARY KEY, data STRING)";
constexpr char kInsertEvent[] = "INSERT INTO events (data) VALUES (?)";
// A new row gets the largest id in use plus one, so id order is insertion order and the oldest
// events come first.
constexpr char kSelectBatch[] = "SELECT id, data FROM events ORDER BY id LIMIT ?";
constexpr char kSelectAll[] = "SELECT id, data FROM events ORDER BY id";
constexpr char kCountEvents[] = "SELECT COUNT(*) FROM events";
constexpr char kDeleteAllEvents[] = "DELETE FROM events";
constexpr char kSelectSession[] = "SELECT data FROM sessions ORDER BY id DESC LIMIT 1";
constexpr char kDeleteSessions[] = "DELETE FROM sessions";
constexpr char kInsertSession[] = "INSERT INTO sessions (data) VALUES (?)";

// Finalises a statement however the scope is left.
class Statement
{
public:
    // When preparing fails the pointer stays null, which sqlite3_finalize accepts, so the
    // destructor needs no check. Callers must test ok() before stepping.
    Statement(sqlite3 *db, const char *sql) { m_ok = sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr) == SQLITE_OK; }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    bool ok() const { return m_ok; }
    sqlite3_stmt *get() const { return m_statement; }

private:
    sqlite3_stmt *m_statement = nullptr;
    bool m_ok = false;
};

std::string columnText(sqlite3_stmt *statement, int column)
{
    // Text is fetched before its length, so the byte count refers to the UTF-8 form. SQL NULL
    // gives a null pointer and becomes an empty string.
    const unsigned char *text = sqlite3_column_text(statement, column);
    return text ? std::string(reinterpret_cast<const char *>(text), std::size_t(sqlite3_column_bytes(statement, column)))
                : std::string();
}

snowplow::Payload payloadFromText(const std::string &text)
{
    snowplow::Payload payload;
    // Parsing without exceptions yields a discarded value for malformed text; that is not an
    // object either, so both cases return an empty payload.
    const nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
    if (!object.is_object())
        return payload;
    for (const auto &item : object.items()) {
        // Only string values are taken over: {"a":"x","b":3} gives a payload with just a.
        if (item.value().is_string())
            payload.add(item.key(), item.value().get<std::string>());
    }
    return payload;
}

} // namespace

CWSqliteStorage::CWSqliteStorage(const std::string &db_name)
{
    // SQLite would accept an empty name and open a temporary database that vanishes on closing.
    if (db_name.empty())
        throw std::invalid_argument("Empty database path");
    // The destructor does not run when a constructor throws, so the handles are released here. The
    // statement goes first, since sqlite3_close refuses a connection with unfinalised statements.
    try {
        open(db_name);
    } catch (...) {
        sqlite3_finalize(m_addStatement);
        sqlite3_close(m_db);
        throw;
    }
}

CWSqliteStorage::~CWSqliteStorage()
{
    sqlite3_finalize(m_addStatement);
    sqlite3_close(m_db);
}

void CWSqliteStorage::open(const std::string &db_name)
{
    const std::filesystem::path folder = std::filesystem::path(db_name).parent_path();
    if (!folder.empty())
        makeOwnerOnlyFolder(folder); // a failure shows when opening
    makeOwnerOnlyFiles(db_name);

    // Even a failed open normally leaves a handle in m_db: it supplies the message below and still
    // has to be closed by the constructor's handler.
    if (sqlite3_open_v2(db_name.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr)
        != SQLITE_OK) {
        throw std::runtime_error(std::string("FATAL: Cannot open database: ") + sqlite3_errmsg(m_db));
    }
    // Set before the first statement, as switching to WAL may already have to wait for another
    // process's lock.
    sqlite3_busy_timeout(m_db, kBusyTimeoutMs);

    // journal_mode answers with the mode in effect and does not fail when it
    // cannot switch (a read-only medium, an in-memory database): check it.
    {
        Statement wal(m_db, "PRAGMA journal_mode=WAL");
        if (!wal.ok() || sqlite3_step(wal.get()) != SQLITE_ROW)
            throw std::runtime_error(std::string("FATAL: Cannot enable WAL: ") + sqlite3_errmsg(m_db));
        const std::string mode = columnText(wal.get(), 0);
        if (mode != "wal")
            std::cerr << "WARNING: The events database is not in WAL mode (journal mode \"" << mode << "\")."
                      << std::endl;
    }

    // In WAL mode NORMAL still survives a crash or kill of the program; it
    // saves a sync per insert, which track() pays on the caller's thread.
    execute("PRAGMA synchronous=NORMAL");

    if (!execute(kCreateEvents)) {
        const std::string message = std::string("FATAL: Cannot create events table: ") + sqlite3_errmsg(m_db);
        std::cerr << message << std::endl;
        throw std::runtime_error(message);
    }
    if (!execute(kCreateSessions)) {
        const std::string message = std::string("FATAL: Cannot create sessions table: ") + sqlite3_errmsg(m_db);
        std::cerr << message << std::endl;
        throw std::runtime_error(message);
    }
    // Preparing checks that the table exists, so this has to follow its creation. The statement is
    // kept for the object's lifetime, sparing add_event a parse per event.
    if (sqlite3_prepare_v2(m_db, kInsertEvent, -1, &m_addStatement, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("FATAL: Cannot prepare event insert statement: ") + sqlite3_errmsg(m_db));
}

// Takes no lock: callers hold m_mutex, except open, which runs during construction. The error text
// stays available in sqlite3_errmsg until the next call on the connection.
bool CWSqliteStorage::execute(const char *sql)
{
    return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void CWSqliteStorage::add_event(const snowplow::Payload &payload)
{
    // The text is built before locking to keep the mutex held only for database work.
    const std::string text = snowplow::toJsonText(nlohmann::json(payload.get()));
    std::lock_guard<std::mutex> lock(m_mutex);
    sqlite3_reset(m_addStatement);
    sqlite3_bind_text(m_addStatement, 1, text.data(), int(text.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(m_addStatement) != SQLITE_DONE)
        std::cerr << "ERROR: Failed to execute add_stmt: " << sqlite3_errmsg(m_db) << std::endl;
    // A stepped statement must be reset before it can be bound again; clearing then drops SQLite's
    // copy of the text.
    sqlite3_reset(m_addStatement);
    sqlite3_clear_bindings(m_addStatement);
}

// Appends to the list without clearing it. A negative limit means that the SQL has no parameter to
// bind.
void CWSqliteStorage::readRows(const char *sql, int limit, std::list<snowplow::EventRow> *event_list)
{
    if (!event_list)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    Statement select(m_db, sql);
    if (!select.ok()) {
        std::cerr << "ERROR: Cannot read stored events: " << sqlite3_errmsg(m_db) << std::endl;
        return;
    }
    if (limit >= 0)
        sqlite3_bind_int(select.get(), 1, limit);
    while (sqlite3_step(select.get()) == SQLITE_ROW) {
        snowplow::EventRow row;
        row.id = sqlite3_column_int64(select.get(), 0);
        // A row with unreadable text is still returned, with its id and an empty payload, so the
        // caller can delete it.
        row.event = payloadFromText(columnText(select.get(), 1));
        event_list->push_back(std::move(row));
    }
}

void CWSqliteStorage::get_event_rows_batch(std::list<snowplow::EventRow> *event_list, int batch_size)
{
    // SQLite reads a negative LIMIT as no limit, so a size of 0 or less returns here and leaves
    // the list untouched.
    if (batch_size > 0)
        readRows(kSelectBatch, batch_size, event_list);
}

void CWSqliteStorage::get_all_event_rows(std::list<snowplow::EventRow> *event_list)
{
    readRows(kSelectAll, -1, event_list);
}

void CWSqliteStorage::delete_event_rows_with_ids(const std::list<std::int64_t> &ids)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto next = ids.begin();
    // One statement per chunk: 1200 ids are deleted as 500, 500 and 200. An empty list runs no
    // SQL. The chunks are not one transaction, so a failed chunk leaves the others deleted.
    while (next != ids.end()) {
        std::size_t count = 0;
        std::string sql = "DELETE FROM events WHERE id IN (";
        // Three ids give "IN (?,?,?)"; the ids themselves are bound below.
        for (auto it = next; it != ids.end() && count < kDeleteChunk; ++it, ++count)
            sql += count == 0 ? "?" : ",?";
        sql += ")";
        Statement remove(m_db, sql.c_str());
        // next advances even when preparing failed; otherwise the outer loop would repeat the same
        // chunk forever.
        for (std::size_t i = 0; i < count; ++i, ++next) {
            if (remove.ok())
                sqlite3_bind_int64(remove.get(), int(i + 1), *next);
        }
        if (!remove.ok() || sqlite3_step(remove.get()) != SQLITE_DONE)
            std::cerr << "ERROR: Cannot delete sent events: " << sqlite3_errmsg(m_db) << std::endl;
    }
}

void CWSqliteStorage::delete_all_event_rows()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!execute(kDeleteAllEvents))
        std::cerr << "ERROR: Cannot delete stored events: " << sqlite3_errmsg(m_db) << std::endl;
}

std::int64_t CWSqliteStorage::count_all_event_rows()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Statement count(m_db, kCountEvents);
    if (!count.ok() || sqlite3_step(count.get()) != SQLITE_ROW)
        return 0;
    return sqlite3_column_int64(count.get(), 0);
}

// Returns null when there is no record, when the read fails and when the text is not valid JSON,
// so callers cannot tell these apart.
std::unique_ptr<nlohmann::json> CWSqliteStorage::get_session()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Statement select(m_db, kSelectSession);
    if (!select.ok() || sqlite3_step(select.get()) != SQLITE_ROW)
        return nullptr;
    nlohmann::json record = nlohmann::json::parse(columnText(select.get(), 0), nullptr, false);
    if (record.is_discarded())
        return nullptr;
    return std::make_unique<nlohmann::json>(std::move(record));
}

void CWSqliteStorage::set_session(const nlohmann::json &session)
{
    const std::string text = snowplow::toJsonText(session);
    std::lock_guard<std::mutex> lock(m_mutex);
    // One record: replace it in one transaction so a crash keeps the old or the new one.
    if (!execute("BEGIN IMMEDIATE")) {
        std::cerr << "ERROR: Cannot store the session: " << sqlite3_errmsg(m_db) << std::endl;
        return;
    }
    Statement insert(m_db, kInsertSession);
    // The delete runs first; if it fails or the insert could not be prepared, nothing is bound or
    // stepped.
    bool stored = execute(kDeleteSessions) && insert.ok();
    if (stored) {
        sqlite3_bind_text(insert.get(), 1, text.data(), int(text.size()), SQLITE_TRANSIENT);
        stored = sqlite3_step(insert.get()) == SQLITE_DONE;
    }
    if (!stored)
        std::cerr << "ERROR: Cannot store the session: " << sqlite3_errmsg(m_db) << std::endl;
    // Rolling back restores the deleted record. It comes after the message above because it would
    // replace the error text.
    execute(stored ? "COMMIT" : "ROLLBACK");
}

void CWSqliteStorage::delete_session()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Deleting from an empty table succeeds, so a missing record is not an error.
    if (!execute(kDeleteSessions))
        std::cerr << "ERROR: Cannot delete the session: " << sqlite3_errmsg(m_db) << std::endl;
}

} // namespace analytics
