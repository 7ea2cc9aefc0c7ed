/*
 * Extends the base id object with the error text, unchanged.
 */
#include "events/ErrorInfo.h"

namespace events {

nlohmann::json ErrorInfo::to_json() const
{
    nlohmann::json data = BaseEvent::to_json();
    data["error"] = error;
    return data;
}

} // namespace events
