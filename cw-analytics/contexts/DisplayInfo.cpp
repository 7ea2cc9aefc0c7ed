/*
 * Ties a window size string to its fixed schema and writes it out, unchecked, as a JSON object
 * with one member.
 */
#include "contexts/DisplayInfo.h"

#include <utility>

namespace contexts {

DisplayInfo::DisplayInfo(std::string window_size)
    : BaseContext("com.tessaro.common", "ctx-display-info", "1-0-0")
    , window_size(std::move(window_size))
{
}

nlohmann::json DisplayInfo::to_json() const
{
    nlohmann::json data = nlohmann::json::object();
    data["window_size"] = window_size;
    return data;
}

} // namespace contexts
