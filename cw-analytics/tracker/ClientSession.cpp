/*
 * Keeps the current session and turns each event into a client-session context. The first event
 * loads the stored record; every event then either starts a session or is counted in the running
 * one, sets the time of last activity and writes the record back. One mutex guards the mode and
 * the session state, and the private methods rely on update_and_get_session_context holding it.
 */
#include "tracker/ClientSession.h"

#include "tracker/Clock.h"
#include "tracker/SessionStore.h"
#include "tracker/TrackerConstants.h"
#include "tracker/Uuid.h"

#include <limits>

namespace snowplow {

namespace {

// Keys of the stored record; the context keys are the schema's own.
constexpr char kUserId[] = "userId";
constexpr char kSessionId[] = "sessionId";
constexpr char kPreviousSessionId[] = "previousSessionId";
constexpr char kSessionIndex[] = "sessionIndex";
constexpr char kEventIndex[] = "eventIndex";
constexpr char kFirstEventId[] = "firstEventId";
constexpr char kFirstEventTimestamp[] = "firstEventTimestamp";
constexpr char kStorageMechanism[] = "storageMechanism";
constexpr char kLastActivity[] = "lastActivity"; // record only, not in the context

// The schema caps both indexes at the largest 32-bit signed value.
constexpr std::int64_t kLargestIndex = std::numeric_limits<std::int32_t>::max();

// An absent key or a value of another type gives an empty string instead of an exception.
std::string stringOr(const nlohmann::json &record, const char *key)
{
    const auto it = record.find(key);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Accepts integers only; a fraction, a string or an absent key reads as 0.
template <typename Number>
Number numberOr(const nlohmann::json &record, const char *key)
{
    const auto it = record.find(key);
    return it != record.end() && it->is_number_integer() ? it->get<Number>() : Number(0);
}

// Empty stands for "not set" and becomes JSON null, which stringOr turns back into an empty string
// on load.
nlohmann::json stringOrNull(const std::string &value)
{
    return value.empty() ? nlohmann::json(nullptr) : nlohmann::json(value);
}

} // namespace

ClientSession::ClientSession(std::shared_ptr<SessionStore> store, std::uint64_t foregroundTimeoutSeconds,
                             std::uint64_t backgroundTimeoutSeconds)
    : m_store(std::move(store))
    , m_foregroundTimeout(foregroundTimeoutSeconds)
    , m_backgroundTimeout(backgroundTimeoutSeconds)
{
}

void ClientSession::set_is_background(bool isBackground)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_isBackground = isBackground;
}

bool ClientSession::hasTimedOut(std::uint64_t lastMs, std::uint64_t nowMs, std::uint64_t timeoutSeconds)
{
    if (nowMs <= lastMs)
        return false; // the clock went back: not evidence of idleness
    // With a time-out of 1800 s, 1,800,000 ms idle leaves no remainder and the session goes on;
    // 1,800,001 ms leaves 1 and ends it.
    const std::uint64_t idleMs = nowMs - lastMs;
    // idleMs > timeoutSeconds * 1000, without multiplying the time-out.
    return idleMs / 1000 > timeoutSeconds || (idleMs / 1000 == timeoutSeconds && idleMs % 1000 > 0);
}

SelfDescribingJson ClientSession::update_and_get_session_context(const std::string &eventId, std::uint64_t nowMs)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_loaded)
        load();
    // The mode at the moment of this event sets the limit for the whole gap, even if it changed in
    // between.
    const std::uint64_t timeout = m_isBackground ? m_backgroundTimeout : m_foregroundTimeout;
    // An empty id means no session was stored. In a running session the event index stops at its
    // cap instead of overflowing.
    if (m_sessionId.empty() || hasTimedOut(m_lastActivityMs, nowMs, timeout))
        startSession(eventId, nowMs);
    else if (m_eventIndex < kLargestIndex)
        ++m_eventIndex;
    // Set even when the clock went back, so the next idle time is measured on the new clock.
    m_lastActivityMs = nowMs;

    nlohmann::json data = contextData();
    // The last activity goes into a copy, which keeps it out of the returned context. Without a
    // store the session lives in memory only.
    if (m_store) {
        nlohmann::json record = data;
        record[kLastActivity] = m_lastActivityMs;
        m_store->set_session(record);
    }
    return SelfDescribingJson(kClientSessionSchema, std::move(data));
}

void ClientSession::load()
{
    // Set whatever the outcome, so the store is read at most once per object.
    m_loaded = true;
    const std::unique_ptr<nlohmann::json> record = m_store ? m_store->get_session() : nullptr;
    if (record && record->is_object()) {
        m_userId = stringOr(*record, kUserId);
        m_sessionId = stringOr(*record, kSessionId);
        m_previousSessionId = stringOr(*record, kPreviousSessionId);
        m_sessionIndex = numberOr<std::int64_t>(*record, kSessionIndex);
        m_eventIndex = numberOr<std::int64_t>(*record, kEventIndex);
        m_firstEventId = stringOr(*record, kFirstEventId);
        m_firstEventTimestamp = stringOr(*record, kFirstEventTimestamp);
        m_lastActivityMs = numberOr<std::uint64_t>(*record, kLastActivity);
    }
    // A new user id reaches the store with the write that ends the current update.
    if (m_userId.empty())
        m_userId = newUuid();
}

void ClientSession::startSession(const std::string &eventId, std::uint64_t nowMs)
{
    // Must come before the new id is made, or the link to the old session is lost. In the very
    // first session it is empty, hence null in the context.
    m_previousSessionId = m_sessionId;
    m_sessionId = newUuid();
    // After 2147483647 the count starts again at 1.
    m_sessionIndex = m_sessionIndex < kLargestIndex ? m_sessionIndex + 1 : 1;
    m_eventIndex = 1;
    m_firstEventId = eventId;
    m_firstEventTimestamp = isoTimestamp(nowMs);
}

nlohmann::json ClientSession::contextData() const
{
    return nlohmann::json{
        {kUserId, m_userId},
        {kSessionId, m_sessionId},
        {kPreviousSessionId, stringOrNull(m_previousSessionId)},
        {kSessionIndex, m_sessionIndex},
        {kEventIndex, m_eventIndex},
        {kStorageMechanism, kSessionStorageSqlite},
        {kFirstEventId, stringOrNull(m_firstEventId)},
        {kFirstEventTimestamp, stringOrNull(m_firstEventTimestamp)},
    };
}

} // namespace snowplow
