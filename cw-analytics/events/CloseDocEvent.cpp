/*
 * Extends the base id object with the chosen close option.
 */
#include "events/CloseDocEvent.h"

namespace events {

nlohmann::json CloseDocEvent::to_json() const
{
    nlohmann::json data = BaseEvent::to_json();
    data["close_opt"] = close_opt;
    return data;
}

} // namespace events
