/*
 * Extends the base id object with the flag for the default name.
 */
#include "events/SaveDocEvent.h"

namespace events {

nlohmann::json SaveDocEvent::to_json() const
{
    nlohmann::json data = BaseEvent::to_json();
    data["using_default_name"] = using_default_name;
    return data;
}

} // namespace events
