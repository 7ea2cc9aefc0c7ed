#pragma once

#include "schemas/BaseSchema.h"

#include <string>

namespace events {

// An event the collector shows under `id`. to_json yields {"id": id}; the
// events without members of their own share this form.
class CW_ANALYTICS_EXPORT BaseEvent : public schemas::BaseSchema
{
public:
    BaseEvent(std::string id, std::string vendor, std::string name, std::string version);

    nlohmann::json to_json() const override;

    std::string id;
};

} // namespace events
