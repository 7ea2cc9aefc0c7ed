/*
 * Builds the stream context from an id and the sharing settings, under a schema fixed in the
 * constructor. No setting is optional: to_json writes false flags and empty strings too.
 */
#include "contexts/Stream.h"

#include <utility>

namespace contexts {

Stream::Stream(std::string id, bool audio, bool extra_fps, std::string quality, bool back_control, bool mute_on_sharing, std::string protocol)
    : BaseContext("com.tessaro.kavora", "ctx-stream", "1-0-0")
    , id(std::move(id))
    , audio(audio)
    , extra_fps(extra_fps)
    , quality(std::move(quality))
    , back_control(back_control)
    , mute_on_sharing(mute_on_sharing)
    , protocol(std::move(protocol))
{
}

// Builds a new object on each call, so the caller may change the result without touching the
// members.
nlohmann::json Stream::to_json() const
{
    nlohmann::json data = nlohmann::json::object();
    data["id"] = id;
    data["audio"] = audio;
    data["extra_fps"] = extra_fps;
    data["quality"] = quality;
    data["back_control"] = back_control;
    data["mute_on_sharing"] = mute_on_sharing;
    data["protocol"] = protocol;
    return data;
}

} // namespace contexts
