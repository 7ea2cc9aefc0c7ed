/*
 * Joins the schema parts into one URI at construction, so that get_schema and assignment need only
 * the finished string.
 */
#include "schemas/BaseSchema.h"

#include <utility>

namespace schemas {

namespace {
constexpr char kProtocol[] = "iglu";
constexpr char kFormat[] = "jsonschema";
} // namespace

BaseSchema::BaseSchema(std::string vendor, std::string name, std::string version)
    : schema_vendor(std::move(vendor))
    , schema_name(std::move(name))
    , schema_version(std::move(version))
    , schema_protocol(kProtocol)
    , schema_format(kFormat)
{
    // Reads the members, since the parameters have been moved from. Vendor "com.tessaro.common",
    // name "view" and version "1-0-0" give "iglu:com.tessaro.common/view/jsonschema/1-0-0".
    schema_uri = schema_protocol + ":" + schema_vendor + "/" + schema_name + "/" + schema_format + "/"
        + schema_version;
}

BaseSchema::~BaseSchema() = default;

BaseSchema &BaseSchema::operator=(const BaseSchema &other)
{
    schema_vendor = other.schema_vendor;
    schema_name = other.schema_name;
    schema_version = other.schema_version;
    schema_uri = other.schema_uri;
    return *this;
}

} // namespace schemas
