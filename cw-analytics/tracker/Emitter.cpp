/*
 * Sends stored events to the collector from one background thread. start launches run, which
 * sleeps until an added event or stop wakes it, then lets sendBatch read, post and delete batches
 * until the store is empty or a post fails. Rows are deleted only once the collector has accepted
 * or refused them, so those of a failed post stay for the next attempt.
 */
#include "tracker/Emitter.h"

#include "tracker/Clock.h"
#include "tracker/EventStore.h"
#include "tracker/JsonText.h"
#include "tracker/TrackerConstants.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iostream>

namespace snowplow {

// A batch size of zero or less is raised to one.
Emitter::Emitter(std::shared_ptr<EventStore> store, std::string endpoint, int batchSize)
    : m_store(std::move(store))
    , m_endpoint(std::move(endpoint))
    , m_batchSize(std::max(1, batchSize))
{
}

Emitter::~Emitter()
{
    // Destroying a std::thread that is still joinable would end the program.
    stop();
}

void Emitter::start()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_thread.joinable())
        return;
    if (m_endpoint.empty()) {
        std::cerr << "INFO: No collector host configured; events are stored and not sent." << std::endl;
        return;
    }
    m_stopping = false;
    // Makes the first pass run at once, for events already in the store from before.
    m_pending = true;
    m_thread = std::thread([this] { run(); });
}

void Emitter::stop()
{
    // The handle is moved out under the lock and joined outside it: run needs the mutex to wake
    // and see m_stopping, so joining with the lock held would deadlock.
    std::thread thread;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_thread.joinable())
            return;
        m_stopping = true;
        thread = std::move(m_thread);
    }
    m_wake.notify_all();
    thread.join();
}

bool Emitter::isRunning() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_thread.joinable();
}

void Emitter::notifyEventAdded()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pending = true;
    }
    m_wake.notify_all();
}

void Emitter::run()
{
    std::chrono::milliseconds retryDelay{0};
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            // During a retry delay only stop ends the wait early; new events do not, so they
            // cannot shorten the pause.
            if (retryDelay.count() > 0)
                m_wake.wait_for(lock, retryDelay, [this] { return m_stopping.load(); });
            else
                m_wake.wait(lock, [this] { return m_stopping.load() || m_pending; });
            if (m_stopping)
                return;
            m_pending = false;
        }
        // Keep sending while the store is full; the flag is set again by
        // every add, so nothing stored meanwhile is forgotten.
        while (!m_stopping && sendBatch(retryDelay) && retryDelay.count() == 0) {
        }
    }
}

// Returns false when the store is empty or the post failed during a stop. Any other failure
// returns true with a delay above zero, which ends the inner loop in run.
bool Emitter::sendBatch(std::chrono::milliseconds &retryDelay)
{
    std::list<EventRow> rows;
    m_store->get_event_rows_batch(&rows, m_batchSize);
    if (rows.empty()) {
        retryDelay = std::chrono::milliseconds{0};
        return false;
    }
    std::list<std::int64_t> ids;
    for (const EventRow &row : rows)
        ids.push_back(row.id);

    const PostResult result = m_poster.post(m_endpoint, batchBody(rows), m_stopping);
    switch (result.outcome) {
    case PostResult::Outcome::Accepted:
        m_store->delete_event_rows_with_ids(ids);
        retryDelay = std::chrono::milliseconds{0};
        break;
    case PostResult::Outcome::Refused:
        // The same body would be refused again: retrying it forever would
        // block every later event behind it.
        std::cerr << "ERROR: Collector refused a batch of " << rows.size() << " events with HTTP status "
                  << result.status << "; the batch is dropped." << std::endl;
        m_store->delete_event_rows_with_ids(ids);
        retryDelay = std::chrono::milliseconds{0};
        break;
    case PostResult::Outcome::Failed:
        if (m_stopping)
            return false;
        // The delay starts at kFirstRetryDelay and doubles with each failure in a row, up to
        // kLongestRetryDelay; an accepted or refused batch resets it to zero.
        retryDelay = retryDelay.count() == 0 ? kFirstRetryDelay : std::min(retryDelay * 2, kLongestRetryDelay);
        std::cerr << "WARNING: Sending " << rows.size() << " events failed ("
                  << (result.error.empty() ? "HTTP status " + std::to_string(result.status) : result.error)
                  << "); retrying in " << retryDelay.count() << " ms." << std::endl;
        break;
    }
    return true;
}

// All events of a batch share one sent time, taken anew on each attempt, so a retried batch
// carries the time of its latest try.
std::string Emitter::batchBody(const std::list<EventRow> &rows) const
{
    const std::string sent = std::to_string(nowMillis());
    nlohmann::json data = nlohmann::json::array();
    for (const EventRow &row : rows) {
        nlohmann::json event(row.event.get());
        event[kFieldSentTimestamp] = sent;
        data.push_back(std::move(event));
    }
    return toJsonText(nlohmann::json{{"schema", kPayloadDataSchema}, {"data", std::move(data)}});
}

} // namespace snowplow
