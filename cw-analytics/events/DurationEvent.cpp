/*
 * Adds the three duration parts to the id object, without normalising them.
 */
#include "events/DurationEvent.h"

namespace events {

nlohmann::json DurationEvent::to_json() const
{
    nlohmann::json data = BaseEvent::to_json();
    data["hours"] = hours;
    data["mins"] = mins;
    data["secs"] = secs;
    return data;
}

} // namespace events
