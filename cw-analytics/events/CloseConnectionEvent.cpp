/*
 * Adds the flag for a safe close to the base id object.
 */
#include "events/CloseConnectionEvent.h"

namespace events {

nlohmann::json CloseConnectionEvent::to_json() const
{
    nlohmann::json data = BaseEvent::to_json();
    data["safely"] = safely;
    return data;
}

} // namespace events
