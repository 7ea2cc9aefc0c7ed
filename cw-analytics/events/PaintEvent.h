#pragma once

#include "events/BaseEvent.h"

#include <cstdint>
#include <string>
#include <utility>

namespace events {

// A pen stroke; empty pen and colour are left out of the data.
class CW_ANALYTICS_EXPORT PaintEvent : public BaseEvent
{
public:
    // Inline, so the schema literals are compiled into the caller as well.
    PaintEvent(std::string id, std::string pen, std::string color)
        : BaseEvent(std::move(id), "com.tessaro.common", "paint", "1-0-0")
        , pen(std::move(pen))
        , color(std::move(color))
    {
    }

    nlohmann::json to_json() const override;

    std::string pen;
    std::string color;
};

} // namespace events
