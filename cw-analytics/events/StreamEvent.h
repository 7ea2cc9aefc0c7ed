#pragma once

#include "events/BaseEvent.h"

#include <cstdint>
#include <string>
#include <utility>

namespace events {

// Something that happened to a stream.
class CW_ANALYTICS_EXPORT StreamEvent : public BaseEvent
{
public:
    // Inline, so the schema literals are compiled into the caller as well.
    explicit StreamEvent(std::string id)
        : BaseEvent(std::move(id), "com.tessaro.kavora", "stream", "1-0-0")
    {
    }
};

} // namespace events
