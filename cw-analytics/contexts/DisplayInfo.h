#pragma once

#include "contexts/BaseContext.h"

#include <cstdint>
#include <string>

namespace contexts {

// The screen size as "<width>x<height>" in pixels.
class CW_ANALYTICS_EXPORT DisplayInfo : public BaseContext
{
public:
    DisplayInfo(std::string window_size);

    nlohmann::json to_json() const override;

    std::string window_size;
};

} // namespace contexts
