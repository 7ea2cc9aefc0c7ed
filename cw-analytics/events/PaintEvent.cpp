/*
 * Adds pen and color to the id object only when they hold text.
 */
#include "events/PaintEvent.h"

namespace events {

nlohmann::json PaintEvent::to_json() const
{
    nlohmann::json data = BaseEvent::to_json();
    if (!pen.empty())
        data["pen"] = pen;
    if (!color.empty())
        data["color"] = color;
    return data;
}

} // namespace events
