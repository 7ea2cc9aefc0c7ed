#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace snowplow {

// Compact JSON text that never throws on invalid UTF-8 in the caller's
// strings: bad bytes become U+FFFD instead of an exception across track().
std::string toJsonText(const nlohmann::json &value);

} // namespace snowplow
