#pragma once

#include "tracker/SelfDescribingJson.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace snowplow {

class SessionStore;

// The client-session context that goes with every event: a user id that stays
// for good, and a session that ends after the configured time (seconds)
// without events, in the foreground or the background. The record lives in
// the session store, so a session carries on across a restart within its
// time-out. Thread-safe.
class ClientSession
{
public:
    ClientSession(std::shared_ptr<SessionStore> store, std::uint64_t foregroundTimeoutSeconds,
                  std::uint64_t backgroundTimeoutSeconds);

    void set_is_background(bool isBackground);

    // Counts one more event at `nowMs` (starting a new session when the old
    // one has timed out) and returns the context for it.
    SelfDescribingJson update_and_get_session_context(const std::string &eventId, std::uint64_t nowMs);

    // True when `lastMs` lies more than `timeoutSeconds` before `nowMs`.
    // Compares differences, so the largest time-out never wraps around.
    static bool hasTimedOut(std::uint64_t lastMs, std::uint64_t nowMs, std::uint64_t timeoutSeconds);

private:
    void load();
    void startSession(const std::string &eventId, std::uint64_t nowMs);
    nlohmann::json contextData() const;

    const std::shared_ptr<SessionStore> m_store;
    const std::uint64_t m_foregroundTimeout;
    const std::uint64_t m_backgroundTimeout;

    std::mutex m_mutex;
    bool m_loaded = false;
    bool m_isBackground = false;
    std::string m_userId;
    std::string m_sessionId;
    std::string m_previousSessionId;
    std::int64_t m_sessionIndex = 0;
    std::int64_t m_eventIndex = 0;
    std::string m_firstEventId;
    std::string m_firstEventTimestamp;
    std::uint64_t m_lastActivityMs = 0;
};

} // namespace snowplow
