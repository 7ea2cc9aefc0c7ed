#pragma once

#include <cstdint>
#include <string>

namespace snowplow {

// Wall-clock milliseconds since the Unix epoch: event and session times must
// mean the same across runs of the program.
std::uint64_t nowMillis();

// "YYYY-MM-DDThh:mm:ss.mmmZ" (UTC) for a time from nowMillis().
std::string isoTimestamp(std::uint64_t millis);

} // namespace snowplow
