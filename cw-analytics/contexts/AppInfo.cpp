/*
 * Describes the running application to the collector: the constructor fixes the schema identity,
 * and to_json writes the public fields as they stand when called.
 */
#include "contexts/AppInfo.h"

#include <utility>

namespace contexts {

AppInfo::AppInfo(std::string flavour, std::string version, std::string revision)
    : BaseContext("com.tessaro.common", "ctx-app-info", "1-0-0")
    , flavour(std::move(flavour))
    , version(std::move(version))
    , revision(std::move(revision))
{
}

nlohmann::json AppInfo::to_json() const
{
    nlohmann::json data = nlohmann::json::object();
    data["flavour"] = flavour;
    data["version"] = version;
    data["revision"] = revision;
    return data;
}

} // namespace contexts
