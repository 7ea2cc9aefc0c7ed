#pragma once

#include "events/BaseEvent.h"

#include <cstdint>
#include <string>
#include <utility>

namespace events {

// Something the user did, known by its id.
class CW_ANALYTICS_EXPORT ActionEvent : public BaseEvent
{
public:
    // Inline, so the schema literals are compiled into the caller as well.
    explicit ActionEvent(std::string id)
        : BaseEvent(std::move(id), "com.tessaro.common", "action", "1-0-0")
    {
    }
};

} // namespace events
