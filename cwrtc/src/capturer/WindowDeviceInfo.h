#pragma once

// Private to the media engine (includes libwebrtc).

#include "CaptureConstants.h"
#include "PseudoDeviceInfo.h"

namespace cwrtc {

// Windows as one pseudo device, whatever the index; the window itself is chosen by id.
class WindowDeviceInfo : public PseudoDeviceInfo
{
public:
    WindowDeviceInfo()
        : PseudoDeviceInfo({{capture::kWindowDeviceName, capture::kWindowDeviceId}}, webrtc::VideoType::kARGB, true, false)
    {
    }
};

} // namespace cwrtc
