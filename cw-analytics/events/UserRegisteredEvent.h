#pragma once

#include "events/BaseEvent.h"

#include <cstdint>
#include <string>
#include <utility>

namespace events {

// A user registered for a product.
class CW_ANALYTICS_EXPORT UserRegisteredEvent : public BaseEvent
{
public:
    // Inline, so the schema literals are compiled into the caller as well.
    UserRegisteredEvent(std::string id, std::string product)
        : BaseEvent(std::move(id), "com.tessaro.broadcast", "user-registered", "1-0-0")
        , product(std::move(product))
    {
    }

    nlohmann::json to_json() const override;

    std::string product;
};

} // namespace events
