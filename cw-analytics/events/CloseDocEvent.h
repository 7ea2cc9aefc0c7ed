#pragma once

#include "events/BaseEvent.h"

#include <cstdint>
#include <string>
#include <utility>

namespace events {

// A document closed with the option the user chose.
class CW_ANALYTICS_EXPORT CloseDocEvent : public BaseEvent
{
public:
    // Inline, so the schema literals are compiled into the caller as well.
    CloseDocEvent(std::string id, std::string close_opt)
        : BaseEvent(std::move(id), "com.tessaro.common", "close-doc", "1-0-0")
        , close_opt(std::move(close_opt))
    {
    }

    nlohmann::json to_json() const override;

    std::string close_opt;
};

} // namespace events
