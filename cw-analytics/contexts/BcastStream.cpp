/*
 * Names a broadcast stream beside an event, pairing a fixed schema identity with the id and kind
 * held at the call.
 */
#include "contexts/BcastStream.h"

#include <utility>

namespace contexts {

BcastStream::BcastStream(std::string id, std::string kind)
    : BaseContext("com.tessaro.broadcast", "ctx-stream", "1-0-0")
    , id(std::move(id))
    , kind(std::move(kind))
{
}

nlohmann::json BcastStream::to_json() const
{
    nlohmann::json data = nlohmann::json::object();
    data["id"] = id;
    data["kind"] = kind;
    return data;
}

} // namespace contexts
