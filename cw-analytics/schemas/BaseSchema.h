#pragma once

#include "cw-analytics/CwAnalyticsExport.h"

#include <nlohmann/json.hpp>

#include <string>

namespace schemas {

// A self-describing JSON description: an Iglu schema URI plus the data object
// that to_json() builds. The destructor is deliberately not virtual: every
// object is destroyed as its own concrete type (contexts live in shared_ptrs
// made for the concrete class, events on the stack).
class CW_ANALYTICS_EXPORT BaseSchema
{
public:
    BaseSchema(std::string vendor, std::string name, std::string version);
    BaseSchema(const BaseSchema &other) = default;
    ~BaseSchema();

    // "iglu:" vendor "/" name "/jsonschema/" version; nothing is validated.
    const std::string &get_schema() const { return schema_uri; }
    const std::string &get_vendor() const { return schema_vendor; }
    const std::string &get_name() const { return schema_name; }
    const std::string &get_version() const { return schema_version; }

    virtual nlohmann::json to_json() const = 0;

protected:
    // Protocol and format are the same in every object, so only these four are copied.
    BaseSchema &operator=(const BaseSchema &other);

private:
    std::string schema_uri;
    std::string schema_vendor;
    std::string schema_name;
    std::string schema_version;
    std::string schema_protocol;
    std::string schema_format;
};

} // namespace schemas
