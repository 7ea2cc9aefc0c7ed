#pragma once

// Private to the media engine (includes libwebrtc).

#include <cwrtc/VideoDevice.h>

#include "VcmCapturer.h"

namespace cwrtc {

// One window through the engine's window capture module; the device's
// capability bounds the frame size and rate.
class WindowVcmCapturer : public VcmCapturer
{
public:
    // Null when the window cannot be captured; fps is only reported.
    static WindowVcmCapturer *Create(size_t fps, size_t index, const VideoDevice &device);

private:
    bool Init(size_t fps, size_t index, const VideoDevice &device);
};

} // namespace cwrtc
