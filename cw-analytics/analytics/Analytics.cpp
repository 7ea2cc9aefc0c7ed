/*
 * Turns application events into tracker calls and decides whether an event is stored at all. init
 * builds one SQLite store, shares it between emitter, client session and tracker, and registers
 * the tracker; the other members then find that tracker through the process-wide registry. track
 * checks the store's row count, joins the caller's contexts with the global ones and hands schema
 * and JSON to the tracker.
 */
#include "analytics/Analytics.h"

#include "analytics/AnalyticsConfig.h"
#include "analytics/CWSqliteStorage.h"
#include "tracker/ClientSession.h"
#include "tracker/CollectorUrl.h"
#include "tracker/Emitter.h"
#include "tracker/SelfDescribingJson.h"
#include "tracker/Tracker.h"
#include "tracker/TrackerConstants.h"
#include "tracker/TrackerRegistry.h"

#include <exception>
#include <iostream>
#include <stdexcept>

namespace analytics {

namespace {
constexpr int kBatchSize = 500;
} // namespace

void Analytics::init(AnalyticsConfig &config)
{
    snowplow::TrackerRegistry &registry = snowplow::TrackerRegistry::instance();
    // Refuse a namespace in use before anything is replaced, so the facade
    // keeps counting the store that the running tracker writes to.
    if (registry.contains(config.tracker_namespace))
        throw std::runtime_error("Tracker with the namespace already exists.");

    snowplow::TrackerSettings settings;
    settings.trackerNamespace = config.tracker_namespace;
    settings.appId = config.app_id;
    settings.platform = snowplow::kPlatformServer;
    settings.base64 = true;

    // One store serves as both event store and session store, so events and the session record
    // share a file and a connection. Its constructor throws on a bad path, before anything is
    // registered.
    auto store = std::make_shared<CWSqliteStorage>(config.db_path);
    auto emitter = std::make_shared<snowplow::Emitter>(
        store, snowplow::collectorEndpoint(config.collector_url, snowplow::kPostPath), kBatchSize);
    auto session = std::make_shared<snowplow::ClientSession>(store, config.foreground_timeout, config.background_timeout);
    registry.add(std::make_shared<snowplow::Tracker>(settings, store, emitter, session));

    // Assigned after the steps that can throw, so a failed init leaves the previous store and
    // limit in place.
    event_store = store;
    max_events = config.max_events;
}

void Analytics::add_global_context(std::shared_ptr<contexts::BaseContext> context)
{
    global_contexts.push_back(std::move(context));
}

void Analytics::track(events::BaseEvent &event)
{
    // The other overload appends to its argument, so it needs a named vector even when the caller
    // has no contexts.
    std::vector<std::shared_ptr<contexts::BaseContext>> contexts;
    track(event, contexts);
}

void Analytics::track(events::BaseEvent &event, std::vector<std::shared_ptr<contexts::BaseContext>> &contexts)
{
    const std::shared_ptr<snowplow::Tracker> tracker = snowplow::TrackerRegistry::instance().defaultTracker();
    if (!tracker || !event_store) {
        std::cerr << "ERROR: Analytics is not initialised; event \"" << event.id << "\" dropped." << std::endl;
        return;
    }
    // With max_events 1000, an event is accepted at 999 stored rows and dropped without a message
    // at 1000. A failed count reads as 0 and lets the event through.
    if (max_events > 0 && event_store->count_all_event_rows() >= max_events)
        return;

    // The additions stay in the caller's vector, so pass a fresh one for each event.
    contexts.insert(contexts.end(), global_contexts.begin(), global_contexts.end());
    try {
        tracker->track(snowplow::SelfDescribingJson(event.get_schema(), event.to_json()),
                       contextsToSelfDescribingJsons(contexts));
    } catch (const std::exception &error) {
        std::cerr << "ERROR: Cannot track event \"" << event.id << "\": " << error.what() << std::endl;
    }
}

void Analytics::deinit()
{
    global_contexts.clear();
    if (const std::shared_ptr<snowplow::Tracker> tracker = snowplow::TrackerRegistry::instance().defaultTracker())
        tracker->emitter().stop();
}

void Analytics::set_is_background(bool is_background)
{
    if (const std::shared_ptr<snowplow::Tracker> tracker = snowplow::TrackerRegistry::instance().defaultTracker())
        tracker->session().set_is_background(is_background);
}

std::vector<snowplow::SelfDescribingJson>
Analytics::contextsToSelfDescribingJsons(const std::vector<std::shared_ptr<contexts::BaseContext>> &contexts)
{
    std::vector<snowplow::SelfDescribingJson> jsons;
    jsons.reserve(contexts.size());
    for (const std::shared_ptr<contexts::BaseContext> &context : contexts) {
        // Null entries are skipped, so the result can be shorter than the input.
        if (context)
            jsons.emplace_back(context->get_schema(), context->to_json());
    }
    return jsons;
}

} // namespace analytics
