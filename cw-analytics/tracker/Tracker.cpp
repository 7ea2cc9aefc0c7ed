/*
 * Turns one self-describing event into a flat payload of strings, stores it and then wakes the
 * sending thread. The id and the time are taken once at the start and go both into the payload and
 * to the client session, so the two agree. Nothing is posted here: the store is where the event
 * passes to the emitter.
 */
#include "tracker/Tracker.h"

#include "tracker/Base64.h"
#include "tracker/ClientSession.h"
#include "tracker/Clock.h"
#include "tracker/Emitter.h"
#include "tracker/EventStore.h"
#include "tracker/JsonText.h"
#include "tracker/Payload.h"
#include "tracker/TrackerConstants.h"
#include "tracker/Uuid.h"

namespace snowplow {

namespace {

void addJson(Payload &payload, const nlohmann::json &value, bool base64, const char *encodedKey,
             const char *plainKey)
{
    const std::string text = toJsonText(value);
    if (base64)
        payload.add(encodedKey, base64UrlEncode(text));
    else
        payload.add(plainKey, text);
}

} // namespace

Tracker::Tracker(TrackerSettings settings, std::shared_ptr<EventStore> store, std::shared_ptr<Emitter> emitter,
                 std::shared_ptr<ClientSession> session)
    : m_settings(std::move(settings))
    , m_store(std::move(store))
    , m_emitter(std::move(emitter))
    , m_session(std::move(session))
{
}

Tracker::~Tracker()
{
    // Ends sending even if others still share the emitter; a stop after the registry's own does
    // nothing.
    m_emitter->stop();
}

std::string Tracker::track(const SelfDescribingJson &event, const std::vector<SelfDescribingJson> &contexts)
{
    const std::string eventId = newUuid();
    const std::uint64_t now = nowMillis();

    Payload payload;
    payload.add(kFieldEvent, kEventSelfDescribing);
    payload.add(kFieldEventId, eventId);
    payload.add(kFieldDeviceTimestamp, std::to_string(now));
    payload.add(kFieldTrackerVersion, kTrackerVersion);
    payload.add(kFieldPlatform, m_settings.platform);
    payload.add(kFieldAppId, m_settings.appId);
    payload.add(kFieldNamespace, m_settings.trackerNamespace);

    // Two layers: the event's own schema and data together become the data of the outer schema.
    addJson(payload, SelfDescribingJson(kUnstructEventSchema, event.get()).get(), m_settings.base64,
            kFieldUnstructEncoded, kFieldUnstruct);

    nlohmann::json contextList = nlohmann::json::array();
    for (const SelfDescribingJson &context : contexts)
        contextList.push_back(context.get());
    // Added even when the caller passes no contexts, so the list is never empty.
    contextList.push_back(m_session->update_and_get_session_context(eventId, now).get());
    addJson(payload, SelfDescribingJson(kContextsSchema, std::move(contextList)).get(), m_settings.base64,
            kFieldContextsEncoded, kFieldContexts);

    // Store first: woken earlier, the emitter could find nothing and wait again with this event
    // unsent.
    m_store->add_event(payload);
    m_emitter->notifyEventAdded();
    return eventId;
}

} // namespace snowplow
