#pragma once

// Private to the media engine (includes libwebrtc).

#include <cwrtc/VideoDevice.h>

#include "VcmCapturer.h"

namespace cwrtc {

// One screen through the engine's screen capture module; the device's
// capability bounds the frame size and rate.
class DesktopVcmCapturer : public VcmCapturer
{
public:
    // Null when the screen cannot be captured; fps is only reported.
    static DesktopVcmCapturer *Create(size_t fps, size_t index, const VideoDevice &device);

private:
    bool Init(size_t fps, size_t index, const VideoDevice &device);
};

} // namespace cwrtc
