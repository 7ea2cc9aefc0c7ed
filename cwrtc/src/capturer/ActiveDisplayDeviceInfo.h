#pragma once

// Private to the media engine (includes libwebrtc).

#include "CaptureConstants.h"
#include "PseudoDeviceInfo.h"

namespace cwrtc {

// Relayed video: device 0 a relayed screen, device 1 a relayed camera.
class ActiveDisplayDeviceInfo : public PseudoDeviceInfo
{
public:
    ActiveDisplayDeviceInfo()
        : PseudoDeviceInfo({{capture::kScreenForwardDeviceName, capture::kScreenForwardDeviceId},
                            {capture::kCameraForwardDeviceName, capture::kCameraForwardDeviceId}},
                           webrtc::VideoType::kI420, false, true)
    {
    }
};

} // namespace cwrtc
