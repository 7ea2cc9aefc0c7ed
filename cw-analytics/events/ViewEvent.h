#pragma once

#include "events/BaseEvent.h"

#include <cstdint>
#include <string>
#include <utility>

namespace events {

// A view the user opened.
class CW_ANALYTICS_EXPORT ViewEvent : public BaseEvent
{
public:
    // Inline, so the schema literals are compiled into the caller as well.
    explicit ViewEvent(std::string id)
        : BaseEvent(std::move(id), "com.tessaro.common", "view", "1-0-0")
    {
    }
};

} // namespace events
