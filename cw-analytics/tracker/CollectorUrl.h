#pragma once

#include <string>

namespace snowplow {

// The address events are posted to: the collector URL's scheme and host
// (https when no scheme is given) followed by `path`. Empty when the URL names
// no host, which means events are stored and never sent.
std::string collectorEndpoint(const std::string &collectorUrl, const std::string &path);

} // namespace snowplow
