/*
 * Opens one screen as a capture module for the engine. Create makes an empty object and lets Init
 * fill it; Init reads the screen id and the limits from the device, sets the track constraints,
 * then gives open() two callbacks, one that builds the module and one that writes the device's
 * size and rate into the capability.
 */
#include "DesktopVcmCapturer.h"

#include "DesktopDeviceInfo.h"
#include "InbuiltDesktopVideoCapturerImpl.h"

#include "rtc_base/ref_counted_object.h"

#include <memory>

namespace cwrtc {

DesktopVcmCapturer *DesktopVcmCapturer::Create(size_t fps, size_t index, const VideoDevice &device)
{
    // Held by a unique_ptr so that a failed Init destroys the object; on success release() hands
    // ownership to the caller.
    std::unique_ptr<DesktopVcmCapturer> capturer(new DesktopVcmCapturer);
    if (!capturer->Init(fps, index, device)) {
        qWarning() << "Failed to create VcmCapturer(fps = " << fps << ")";
        return nullptr;
    }
    return capturer.release();
}

bool DesktopVcmCapturer::Init(size_t, size_t index, const VideoDevice &device)
{
    DesktopDeviceInfo info;
    const int screenId = device.screenId();
    const std::string uniqueId = device.uniqueId().toStdString();
    // The module sends only changes: no frame rate is promised, the cap is
    // the device's.
    webrtc::VideoTrackSourceConstraints constraints;
    constraints.min_fps = 0.0;
    // A device rate of 0 or less leaves max_fps unset, so the constraints name no upper limit; a
    // rate of 30 gives 30.0.
    if (device.capability().maxFps() > 0)
        constraints.max_fps = double(device.capability().maxFps());
    setConstraints(constraints);
    // The callbacks refer to the local uniqueId and the caller's device, so they may run only
    // while Init does.
    const bool opened = open(
        info, index, Q_FUNC_INFO, false,
        [screenId, &uniqueId](const char *) {
            auto module = rtc::make_ref_counted<InbuiltDesktopVideoCapturerImpl>(screenId, uniqueId.c_str());
            module->InitCapturer();
            return rtc::scoped_refptr<webrtc::VideoCaptureModule>(module);
        },
        [&device](webrtc::VideoCaptureCapability &capability) {
            capability.width = device.capability().width();
            capability.height = device.capability().height();
            capability.maxFPS = device.capability().maxFps();
        });
    if (m_module) {
        qDebug() << Q_FUNC_INFO << "name:" << m_module->CurrentDeviceName();
        qDebug() << "maxFPS:" << m_capability.maxFPS;
        qDebug() << "width:" << m_capability.width;
        qDebug() << "height:" << m_capability.height;
        qDebug() << "videoType:" << int(m_capability.videoType);
    }
    return opened;
}

} // namespace cwrtc
