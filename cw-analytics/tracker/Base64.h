#pragma once

#include <string>

namespace snowplow {

// URL-safe Base64 ("-" and "_", no padding), as the collector decodes the
// encoded context and event fields.
std::string base64UrlEncode(const std::string &bytes);

} // namespace snowplow
