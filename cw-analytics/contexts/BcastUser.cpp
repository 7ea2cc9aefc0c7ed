/*
 * Describes a broadcast user beside an event, under a fixed schema identity and with the field
 * values held when to_json runs.
 */
#include "contexts/BcastUser.h"

#include <utility>

namespace contexts {

// Initialisers follow the members' declaration order, the parameters do not: quality comes before
// fps here.
BcastUser::BcastUser(std::string id, bool sync_with_google, std::string plan_type, std::string quality, int32_t fps, std::string users_capacity)
    : BaseContext("com.tessaro.broadcast", "ctx-user", "1-0-0")
    , id(std::move(id))
    , sync_with_google(sync_with_google)
    , plan_type(std::move(plan_type))
    , fps(fps)
    , users_capacity(std::move(users_capacity))
    , quality(std::move(quality))
{
}

nlohmann::json BcastUser::to_json() const
{
    nlohmann::json data = nlohmann::json::object();
    data["id"] = id;
    data["sync_with_google"] = sync_with_google;
    data["plan_type"] = plan_type;
    data["quality"] = quality;
    data["fps"] = fps;
    data["users_capacity"] = users_capacity;
    return data;
}

} // namespace contexts
