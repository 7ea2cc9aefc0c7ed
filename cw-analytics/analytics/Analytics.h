#pragma once

#include "contexts/BaseContext.h"
#include "cw-analytics/CwAnalyticsExport.h"
#include "events/BaseEvent.h"

#include <memory>
#include <vector>

namespace snowplow {
class SelfDescribingJson;
}

namespace analytics {

class AnalyticsConfig;
class CWSqliteStorage;

// The library's face: configure once with init, add the global contexts that
// go with every event, then track events. Stored events are sent to the
// collector from the tracker's own thread and survive restarts until the
// collector has accepted them.
//
// Not thread-safe: call every member from one thread. No member throws but
// init; track before a successful init logs and drops the event.
class CW_ANALYTICS_EXPORT Analytics
{
public:
    Analytics() {}
    ~Analytics() {}

    Analytics(const Analytics &) = delete;
    Analytics &operator=(const Analytics &) = delete;

    // Opens the event store and starts the process-wide tracker. Throws
    // std::invalid_argument ("Empty database path") or std::runtime_error
    // (database errors; "Tracker with the namespace already exists." for a
    // second init with the same namespace, which leaves this object as it was).
    void init(AnalyticsConfig &config);
    void add_global_context(std::shared_ptr<contexts::BaseContext> context);
    void track(events::BaseEvent &event);
    // Appends the global contexts to `contexts`, after the caller's own.
    void track(events::BaseEvent &event, std::vector<std::shared_ptr<contexts::BaseContext>> &contexts);
    // Forgets the global contexts and stops sending; stored events stay.
    void deinit();
    void set_is_background(bool is_background);

private:
    std::vector<snowplow::SelfDescribingJson>
    contextsToSelfDescribingJsons(const std::vector<std::shared_ptr<contexts::BaseContext>> &contexts);

    std::vector<std::shared_ptr<contexts::BaseContext>> global_contexts;
    int max_events = 0;
    std::shared_ptr<CWSqliteStorage> event_store;
};

} // namespace analytics
