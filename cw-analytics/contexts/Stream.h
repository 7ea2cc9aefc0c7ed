/*
 * Declares the stream context, a plain holder of public values that to_json reads when called.
 */
#pragma once

#include "contexts/BaseContext.h"

#include <cstdint>
#include <string>

namespace contexts {

// The stream being shared and its settings.
class CW_ANALYTICS_EXPORT Stream : public BaseContext
{
public:
    Stream(std::string id, bool audio, bool extra_fps, std::string quality, bool back_control, bool mute_on_sharing, std::string protocol);

    nlohmann::json to_json() const override;

    // Members are initialised in this order, whatever the order of the constructor's list.
    std::string id;
    bool audio;
    bool extra_fps;
    std::string quality;
    bool back_control;
    bool mute_on_sharing;
    std::string protocol;
};

} // namespace contexts
