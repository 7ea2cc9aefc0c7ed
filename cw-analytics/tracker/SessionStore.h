#pragma once

#include "cw-analytics/CwAnalyticsExport.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace snowplow {

// Keeps the client session's one record between runs. Thread-safe.
class CW_ANALYTICS_EXPORT SessionStore
{
public:
    virtual ~SessionStore();

    // The stored record, or null when there is none (or it cannot be read).
    virtual std::unique_ptr<nlohmann::json> get_session() = 0;
    // Replaces the stored record.
    virtual void set_session(const nlohmann::json &session) = 0;
    virtual void delete_session() = 0;
};

} // namespace snowplow
