#pragma once

#include "contexts/BaseContext.h"

#include <cstdint>
#include <string>

namespace contexts {

// A user of the broadcast service and their plan.
class CW_ANALYTICS_EXPORT BcastUser : public BaseContext
{
public:
    BcastUser(std::string id, bool sync_with_google, std::string plan_type, std::string quality, int32_t fps, std::string users_capacity);

    nlohmann::json to_json() const override;

    // Declared in this order, which differs from the constructor's.
    std::string id;
    bool sync_with_google;
    std::string plan_type;
    int32_t fps;
    std::string users_capacity;
    std::string quality;
};

} // namespace contexts
