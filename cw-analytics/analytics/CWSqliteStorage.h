#pragma once

#include "cw-analytics/CwAnalyticsExport.h"
#include "tracker/EventStore.h"
#include "tracker/SessionStore.h"

#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace analytics {

// The SQLite database that keeps unsent events (table "events") and the
// client-session record (table "sessions"), both as JSON text in "data"
// beside an INTEGER PRIMARY KEY "id". Opened in WAL mode so that the emitter
// thread reading batches and the caller inserting do not block each other for
// long. One connection, guarded by a mutex: every member is thread-safe.
class CW_ANALYTICS_EXPORT CWSqliteStorage : public snowplow::EventStore, public snowplow::SessionStore
{
public:
    // Creates the database's folder when missing, opens and prepares the
    // database. Throws std::invalid_argument for an empty path and
    // std::runtime_error ("FATAL: Cannot ...: " and SQLite's message) when the
    // database cannot be opened or prepared.
    explicit CWSqliteStorage(const std::string &db_name);
    ~CWSqliteStorage() override;

    CWSqliteStorage(const CWSqliteStorage &) = delete;
    CWSqliteStorage &operator=(const CWSqliteStorage &) = delete;

    // A failed insert is written to the standard error stream; the event is lost.
    void add_event(const snowplow::Payload &payload) override;
    void get_event_rows_batch(std::list<snowplow::EventRow> *event_list, int batch_size) override;
    void get_all_event_rows(std::list<snowplow::EventRow> *event_list);
    void delete_event_rows_with_ids(const std::list<std::int64_t> &ids) override;
    void delete_all_event_rows();
    // The number of stored events; 0 when the count fails.
    std::int64_t count_all_event_rows();

    std::unique_ptr<nlohmann::json> get_session() override;
    void set_session(const nlohmann::json &session) override;
    void delete_session() override;

private:
    void open(const std::string &db_name);
    void readRows(const char *sql, int limit, std::list<snowplow::EventRow> *event_list);
    bool execute(const char *sql);

    std::mutex m_mutex;
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_addStatement = nullptr;
};

} // namespace analytics
