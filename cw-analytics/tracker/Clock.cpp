/*
 * Reads the system clock and formats its milliseconds as UTC text.
 */
#include "tracker/Clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace snowplow {

std::uint64_t nowMillis()
{
    using namespace std::chrono;
    return std::uint64_t(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

std::string isoTimestamp(std::uint64_t millis)
{
    const std::time_t seconds = std::time_t(millis / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[64];
    // tm_year counts from 1900 and tm_mon from 0, hence the additions. 1700000000123 gives
    // "2023-11-14T22:13:20.123Z".
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03uZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, unsigned(millis % 1000));
    return text;
}

} // namespace snowplow
