#pragma once

#include "cw-analytics/CwAnalyticsExport.h"
#include "tracker/Payload.h"

#include <cstdint>
#include <list>

namespace snowplow {

// One stored, unsent event and its row id in the store.
struct EventRow
{
    std::int64_t id = 0;
    Payload event;
};

// Where tracked events wait until the collector has accepted them. Called
// from the caller's thread (add) and the emitter thread (batch, delete):
// implementations guard themselves.
class CW_ANALYTICS_EXPORT EventStore
{
public:
    virtual ~EventStore();

    virtual void add_event(const Payload &payload) = 0;
    // The oldest stored events, at most batch_size of them, in storing order.
    virtual void get_event_rows_batch(std::list<EventRow> *event_list, int batch_size) = 0;
    virtual void delete_event_rows_with_ids(const std::list<std::int64_t> &ids) = 0;
};

} // namespace snowplow
