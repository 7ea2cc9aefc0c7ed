#pragma once

// Private to the media engine (includes libwebrtc).

#include "CaptureConstants.h"
#include "PseudoDeviceInfo.h"

namespace cwrtc {

// The camera as one pseudo device, whatever the index.
class CameraDeviceInfo : public PseudoDeviceInfo
{
public:
    CameraDeviceInfo()
        : PseudoDeviceInfo({{capture::kCameraDeviceName, capture::kCameraDeviceId}}, webrtc::VideoType::kARGB, true, false)
    {
    }
};

} // namespace cwrtc
