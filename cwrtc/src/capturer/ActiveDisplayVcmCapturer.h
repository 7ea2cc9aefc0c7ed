#pragma once

// Private to the media engine (includes libwebrtc).

#include "VcmCapturer.h"

namespace cwrtc {

// Relayed video through the engine's forwarding capture module.
class ActiveDisplayVcmCapturer : public VcmCapturer
{
public:
    // Null when the module cannot be started.
    static ActiveDisplayVcmCapturer *Create(size_t fps, size_t index);

private:
    bool Init(size_t fps, size_t index);
};

} // namespace cwrtc
