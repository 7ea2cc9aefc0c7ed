/*
 * Turns JSON into single-line text, leaving valid non-ASCII characters unescaped.
 */
#include "tracker/JsonText.h"

namespace snowplow {

std::string toJsonText(const nlohmann::json &value)
{
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace snowplow
