#pragma once

// Private to the media engine (includes libwebrtc).

#include "CaptureConstants.h"
#include "PseudoDeviceInfo.h"

namespace cwrtc {

// Screens as one pseudo device, whatever the index; the screen itself is chosen by id.
class DesktopDeviceInfo : public PseudoDeviceInfo
{
public:
    DesktopDeviceInfo()
        : PseudoDeviceInfo({{capture::kDesktopDeviceName, capture::kDesktopDeviceId}}, webrtc::VideoType::kARGB, true, false)
    {
    }
};

} // namespace cwrtc
