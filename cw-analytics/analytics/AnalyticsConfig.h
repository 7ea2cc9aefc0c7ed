#pragma once

#include "cw-analytics/CwAnalyticsExport.h"

#include <cstdint>
#include <string>

namespace analytics {

// How Analytics::init sets the tracker up.
class CW_ANALYTICS_EXPORT AnalyticsConfig
{
public:
    AnalyticsConfig(std::string collector_url, std::string app_id, std::string flavour, std::string tracker_namespace,
                    std::string db_path, int32_t max_events, uint64_t foreground_timeout, uint64_t background_timeout);

    // "https://" or "http://" and the collector's host; no host: store only.
    std::string collector_url;
    std::string app_id;
    std::string flavour; // kept for the caller; the library does not use it
    std::string tracker_namespace;
    std::string db_path; // SQLite file of events and session; must not be empty
    int32_t max_events; // largest number of unsent events kept; 0 or less: no limit
    uint64_t foreground_timeout; // client-session time-outs, in seconds
    uint64_t background_timeout;
};

} // namespace analytics
