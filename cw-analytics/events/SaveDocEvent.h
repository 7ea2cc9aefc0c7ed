#pragma once

#include "events/BaseEvent.h"

#include <cstdint>
#include <string>
#include <utility>

namespace events {

// A document saved, and whether under the default name.
class CW_ANALYTICS_EXPORT SaveDocEvent : public BaseEvent
{
public:
    // Inline, so the schema literals are compiled into the caller as well.
    SaveDocEvent(std::string id, bool using_default_name)
        : BaseEvent(std::move(id), "com.tessaro.common", "save-doc", "1-0-0")
        , using_default_name(using_default_name)
    {
    }

    nlohmann::json to_json() const override;

    bool using_default_name;
};

} // namespace events
