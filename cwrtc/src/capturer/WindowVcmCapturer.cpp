/*
 * Opens a window capture module for a VideoDevice through the shared open sequence. Create builds
 * the capturer and hands it out only if Init succeeds; Init supplies the two callables that make
 * the module and set its capability.
 */
#include "WindowVcmCapturer.h"

#include "WindowDeviceInfo.h"
#include "X11WindowVideoCapturerImpl.h"

#include "rtc_base/ref_counted_object.h"

#include <memory>

namespace cwrtc {

WindowVcmCapturer *WindowVcmCapturer::Create(size_t fps, size_t index, const VideoDevice &device)
{
    std::unique_ptr<WindowVcmCapturer> capturer(new WindowVcmCapturer);
    if (!capturer->Init(fps, index, device)) {
        qWarning() << "Failed to create VcmCapturer(fps = " << fps << ")";
        return nullptr;
    }
    // Ownership passes to the caller here; on the failure path the unique_ptr deletes the
    // capturer.
    return capturer.release();
}

bool WindowVcmCapturer::Init(size_t, size_t index, const VideoDevice &device)
{
    WindowDeviceInfo info;
    const int windowId = device.windowId();
    const std::string uniqueId = device.uniqueId().toStdString();
    // With reportNames false, open does not log a failed name lookup or start, which leaves
    // Create's warning.
    const bool opened = open(
        info, index, Q_FUNC_INFO, false,
        [windowId, &uniqueId](const char *deviceId) {
            auto module = rtc::make_ref_counted<X11WindowVideoCapturerImpl>(windowId, uniqueId.c_str());
            // The window capturer must exist before open calls StartCapture.
            module->ResetCapturer(deviceId);
            return rtc::scoped_refptr<webrtc::VideoCaptureModule>(module);
        },
        [&device](webrtc::VideoCaptureCapability &capability) {
            capability.width = device.capability().width();
            capability.height = device.capability().height();
            capability.maxFPS = device.capability().maxFps();
        });
    // A failed open leaves m_module null, so this logs successful openings only.
    if (m_module) {
        qDebug() << Q_FUNC_INFO << "name:" << m_module->CurrentDeviceName() << "maxFPS:" << m_capability.maxFPS
                 << "width:" << m_capability.width << "height:" << m_capability.height
                 << "videoType:" << int(m_capability.videoType);
    }
    return opened;
}

} // namespace cwrtc
