#pragma once

#include <string>

namespace snowplow {

// A random (version 4) UUID in lower case, for event and session ids.
std::string newUuid();

} // namespace snowplow
