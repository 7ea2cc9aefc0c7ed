#pragma once

#include "schemas/BaseSchema.h"

namespace contexts {

// A fact that travels beside an event. The base yields the placeholder
// {"id": "id"}; every real context overrides to_json.
class CW_ANALYTICS_EXPORT BaseContext : public schemas::BaseSchema
{
public:
    BaseContext(std::string vendor, std::string name, std::string version);
    ~BaseContext();

    nlohmann::json to_json() const override;
};

} // namespace contexts
