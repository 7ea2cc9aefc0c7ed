#pragma once

// Window capture module over libwebrtc's X11 window capturer. Private to the
// media engine (includes libwebrtc).

#include "WindowVideoCaptureImpl.h"

namespace cwrtc {

// libwebrtc's window capturer for one X window; the cursor is not drawn in.
class X11WindowVideoCapturerImpl : public WindowVideoCaptureImpl
{
public:
    X11WindowVideoCapturerImpl(int windowId, const char *deviceUniqueId);

    // options may be null: the engine's default capture options are used.
    std::unique_ptr<webrtc::DesktopCapturer> CreateWindowCapturer(webrtc::DesktopCaptureOptions *options) override;
};

} // namespace cwrtc
