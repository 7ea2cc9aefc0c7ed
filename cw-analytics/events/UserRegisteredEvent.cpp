/*
 * Extends the base id object with the product the user registered for.
 */
#include "events/UserRegisteredEvent.h"

namespace events {

nlohmann::json UserRegisteredEvent::to_json() const
{
    nlohmann::json data = BaseEvent::to_json();
    data["product"] = product;
    return data;
}

} // namespace events
