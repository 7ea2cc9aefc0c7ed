/*
 * Opens a camera through libwebrtc's capture factory. Init picks the device from the factory's
 * list, and open makes the module from its unique id with the wanted frame rate. Create deletes
 * the capturer and returns null when that fails; otherwise the caller owns it.
 */
#include "CameraVcmCapturer.h"

#include "modules/video_capture/video_capture_factory.h"

#include <memory>

namespace cwrtc {

CameraVcmCapturer *CameraVcmCapturer::Create(size_t fps, size_t index)
{
    std::unique_ptr<CameraVcmCapturer> capturer(new CameraVcmCapturer);
    if (!capturer->Init(fps, index)) {
        qWarning() << "Failed to create VcmCapturer(fps = " << fps << ")";
        return nullptr;
    }
    return capturer.release();
}

bool CameraVcmCapturer::Init(size_t fps, size_t index)
{
    std::unique_ptr<webrtc::VideoCaptureModule::DeviceInfo> info(webrtc::VideoCaptureFactory::CreateDeviceInfo());
    if (!info)
        return false;
    return open(
        *info, index, Q_FUNC_INFO, false,
        [](const char *uniqueId) { return webrtc::VideoCaptureFactory::Create(uniqueId); },
        [fps](webrtc::VideoCaptureCapability &capability) { capability.maxFPS = int32_t(fps); });
}

} // namespace cwrtc
