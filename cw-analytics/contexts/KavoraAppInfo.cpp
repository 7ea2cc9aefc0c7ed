/*
 * Binds the client's type and platform to their schema and returns both strings as one JSON
 * object, even when they are empty.
 */
#include "contexts/KavoraAppInfo.h"

#include <utility>

namespace contexts {

KavoraAppInfo::KavoraAppInfo(std::string type, std::string platform)
    : BaseContext("com.tessaro.kavora", "ctx-app-info", "1-0-0")
    , type(std::move(type))
    , platform(std::move(platform))
{
}

nlohmann::json KavoraAppInfo::to_json() const
{
    nlohmann::json data = nlohmann::json::object();
    data["type"] = type;
    data["platform"] = platform;
    return data;
}

} // namespace contexts
