/*
 * Supplies the data object holding just the id, which derived events extend.
 */
#include "events/BaseEvent.h"

#include <utility>

namespace events {

BaseEvent::BaseEvent(std::string id, std::string vendor, std::string name, std::string version)
    : BaseSchema(std::move(vendor), std::move(name), std::move(version))
    , id(std::move(id))
{
}

nlohmann::json BaseEvent::to_json() const
{
    // A list of key and value pairs becomes an object, here with one key.
    return nlohmann::json{{"id", id}};
}

} // namespace events
