/*
 * Wraps one user id in its schema; an empty id is still written, as an empty string.
 */
#include "contexts/KavoraUser.h"

#include <utility>

namespace contexts {

KavoraUser::KavoraUser(std::string id)
    : BaseContext("com.tessaro.kavora", "ctx-user", "1-0-0")
    , id(std::move(id))
{
}

nlohmann::json KavoraUser::to_json() const
{
    nlohmann::json data = nlohmann::json::object();
    data["id"] = id;
    return data;
}

} // namespace contexts
