#pragma once

#include "events/BaseEvent.h"

#include <cstdint>
#include <string>
#include <utility>

namespace events {

// How long something lasted, split into hours, minutes and seconds.
class CW_ANALYTICS_EXPORT DurationEvent : public BaseEvent
{
public:
    // Inline, so the schema literals are compiled into the caller as well.
    DurationEvent(std::string id, int32_t hours, int32_t mins, int32_t secs)
        : BaseEvent(std::move(id), "com.tessaro.common", "duration", "1-0-0")
        , hours(hours)
        , mins(mins)
        , secs(secs)
    {
    }

    nlohmann::json to_json() const override;

    int32_t hours;
    int32_t mins;
    int32_t secs;
};

} // namespace events
