/*
 * Passes a context's schema identity on to BaseSchema and supplies the JSON used when a derived
 * class overrides nothing.
 */
#include "contexts/BaseContext.h"

#include <utility>

namespace contexts {

BaseContext::BaseContext(std::string vendor, std::string name, std::string version)
    : BaseSchema(std::move(vendor), std::move(name), std::move(version))
{
}

BaseContext::~BaseContext() = default;

nlohmann::json BaseContext::to_json() const
{
    return nlohmann::json{{"id", "id"}};
}

} // namespace contexts
