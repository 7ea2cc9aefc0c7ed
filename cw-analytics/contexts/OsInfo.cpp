/*
 * Carries seven operating system strings from the constructor to the JSON data under one fixed
 * schema. Keys equal the member names, and an empty string is written rather than left out, unlike
 * in PaintEvent.
 */
#include "contexts/OsInfo.h"

#include <utility>

namespace contexts {

// Parameters are taken by value and moved into place, so temporaries passed in are not copied.
OsInfo::OsInfo(std::string name, std::string version, std::string version_name, std::string platform_type, std::string platform_vendor, std::string theme, std::string timezone)
    : BaseContext("com.tessaro.common", "ctx-os-info", "1-0-0")
    , name(std::move(name))
    , version(std::move(version))
    , version_name(std::move(version_name))
    , platform_type(std::move(platform_type))
    , platform_vendor(std::move(platform_vendor))
    , theme(std::move(theme))
    , timezone(std::move(timezone))
{
}

nlohmann::json OsInfo::to_json() const
{
    nlohmann::json data = nlohmann::json::object();
    data["name"] = name;
    data["version"] = version;
    data["version_name"] = version_name;
    data["platform_type"] = platform_type;
    data["platform_vendor"] = platform_vendor;
    data["theme"] = theme;
    data["timezone"] = timezone;
    return data;
}

} // namespace contexts
