#pragma once

#include "contexts/BaseContext.h"

#include <cstdint>
#include <string>

namespace contexts {

// The computer's maker and model.
class CW_ANALYTICS_EXPORT DeviceInfo : public BaseContext
{
public:
    DeviceInfo(std::string vendor, std::string model);

    nlohmann::json to_json() const override;

    std::string vendor;
    std::string model;
};

} // namespace contexts
