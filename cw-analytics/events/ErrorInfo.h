#pragma once

#include "events/BaseEvent.h"

#include <cstdint>
#include <string>
#include <utility>

namespace events {

// An error the user met.
class CW_ANALYTICS_EXPORT ErrorInfo : public BaseEvent
{
public:
    // Inline, so the schema literals are compiled into the caller as well.
    ErrorInfo(std::string id, std::string error)
        : BaseEvent(std::move(id), "com.tessaro.common", "error", "1-0-0")
        , error(std::move(error))
    {
    }

    nlohmann::json to_json() const override;

    std::string error;
};

} // namespace events
