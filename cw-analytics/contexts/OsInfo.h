/*
 * Declares the operating system context; its members are public, so a change made after
 * construction shows in the next to_json.
 */
#pragma once

#include "contexts/BaseContext.h"

#include <cstdint>
#include <string>

namespace contexts {

// The operating system, its theme and time zone.
class CW_ANALYTICS_EXPORT OsInfo : public BaseContext
{
public:
    // All seven parameters are strings, so the compiler accepts them in any order.
    OsInfo(std::string name, std::string version, std::string version_name, std::string platform_type, std::string platform_vendor, std::string theme, std::string timezone);

    nlohmann::json to_json() const override;

    std::string name;
    std::string version;
    std::string version_name;
    std::string platform_type;
    std::string platform_vendor;
    std::string theme;
    std::string timezone;
};

} // namespace contexts
