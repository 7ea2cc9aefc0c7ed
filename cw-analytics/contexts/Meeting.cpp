/*
 * Builds the meeting context: the constructor fixes the schema and to_json writes every member, so
 * a flag that is false still appears.
 */
#include "contexts/Meeting.h"

#include <utility>

namespace contexts {

// In the initialisers the inner name is the parameter, which hides the member.
Meeting::Meeting(std::string id, bool lobby, bool local, bool moderator, std::string kind, bool floating_id)
    : BaseContext("com.tessaro.kavora", "ctx-meeting", "1-0-0")
    , id(std::move(id))
    , lobby(lobby)
    , local(local)
    , moderator(moderator)
    , kind(std::move(kind))
    , floating_id(floating_id)
{
}

nlohmann::json Meeting::to_json() const
{
    nlohmann::json data = nlohmann::json::object();
    data["id"] = id;
    data["lobby"] = lobby;
    data["local"] = local;
    data["moderator"] = moderator;
    data["kind"] = kind;
    data["floating_id"] = floating_id;
    return data;
}

} // namespace contexts
