#pragma once

// Private to the media engine (includes libwebrtc).

#include "VcmCapturer.h"

namespace cwrtc {

// A V4L2 camera through libwebrtc's own capture module.
class CameraVcmCapturer : public VcmCapturer
{
public:
    // The camera of index at fps; null when it cannot be opened.
    static CameraVcmCapturer *Create(size_t fps, size_t index);

private:
    bool Init(size_t fps, size_t index);
};

} // namespace cwrtc
