#pragma once

// Screen capture module over libwebrtc's own screen capturer. Private to the
// media engine (includes libwebrtc).

#include "DesktopVideoCapturerImpl.h"

namespace cwrtc {

// libwebrtc's screen capturer for one screen, with the mouse cursor drawn
// into every frame, captured and delivered when the screen changes.
class InbuiltDesktopVideoCapturerImpl : public DesktopVideoCapturerImpl
{
public:
    InbuiltDesktopVideoCapturerImpl(int screenId, const char *deviceUniqueId);

    // options may be null: the engine's default capture options are used.
    std::unique_ptr<webrtc::DesktopCapturer> CreateDesktopCapturer(webrtc::DesktopCaptureOptions *options) override;
    // Creates the capturer on the engine's worker thread (waiting at most
    // 5000 ms); without the engine there is none and no frame flows. Call
    // before StartCapture.
    void InitCapturer();
};

} // namespace cwrtc
