#pragma once

#include "tracker/HttpPoster.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace snowplow {

class EventStore;
struct EventRow;

// Sends stored events to the collector from its own thread, in batches, and
// removes them from the store only once the collector has accepted them, so a
// crash or kill mid-send repeats a batch rather than losing it (each event's
// id lets the collector drop duplicates). A refused (4xx) batch is dropped;
// network errors and 5xx are retried with exponential back-off.
//
// The emitter shares ownership of its store, so the store outlives the thread
// whatever order the owners go in at exit. All members are thread-safe.
class Emitter
{
public:
    // An empty endpoint means there is no collector: events stay stored.
    Emitter(std::shared_ptr<EventStore> store, std::string endpoint, int batchSize);
    ~Emitter();

    Emitter(const Emitter &) = delete;
    Emitter &operator=(const Emitter &) = delete;

    void start();
    // Ends the thread (an in-flight request is abandoned, its events kept).
    // Does nothing when the thread is not running.
    void stop();
    bool isRunning() const;

    // Wakes the thread: there is something new in the store.
    void notifyEventAdded();

    static constexpr std::chrono::milliseconds kFirstRetryDelay{500};
    static constexpr std::chrono::milliseconds kLongestRetryDelay{60000};

private:
    void run();
    // Sends one batch; returns false when the store had nothing to send.
    bool sendBatch(std::chrono::milliseconds &retryDelay);
    std::string batchBody(const std::list<EventRow> &rows) const;

    const std::shared_ptr<EventStore> m_store;
    const std::string m_endpoint;
    const int m_batchSize;
    HttpPoster m_poster;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::atomic<bool> m_stopping{false};
    bool m_pending = true; // guarded by m_mutex; true so earlier runs' events go first
    std::thread m_thread; // guarded by m_mutex
};

} // namespace snowplow
