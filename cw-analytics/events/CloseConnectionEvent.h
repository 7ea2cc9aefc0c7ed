#pragma once

#include "events/BaseEvent.h"

#include <cstdint>
#include <string>
#include <utility>

namespace events {

// A connection that ended, and whether it ended safely.
class CW_ANALYTICS_EXPORT CloseConnectionEvent : public BaseEvent
{
public:
    // Inline, so the schema literals are compiled into the caller as well.
    CloseConnectionEvent(std::string id, bool safely)
        : BaseEvent(std::move(id), "com.tessaro.kavora", "close-connection", "1-0-0")
        , safely(safely)
    {
    }

    nlohmann::json to_json() const override;

    bool safely;
};

} // namespace events
