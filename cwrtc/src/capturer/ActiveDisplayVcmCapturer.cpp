/*
 * Opens one of the relayed-video pseudo devices as a capturer. Init gives open the device list, a
 * function that makes the forwarding module for a device id, and one that puts the wanted frame
 * rate into the capability. The caller of Create owns the result.
 */
#include "ActiveDisplayVcmCapturer.h"

#include "ActiveDisplayDeviceInfo.h"
#include "ActiveDisplayVideoCaptureImpl.h"

#include "rtc_base/ref_counted_object.h"

#include <memory>

namespace cwrtc {

ActiveDisplayVcmCapturer *ActiveDisplayVcmCapturer::Create(size_t fps, size_t index)
{
    // Held by a unique_ptr until Init succeeds, so that a failed capturer is deleted on the early
    // return.
    std::unique_ptr<ActiveDisplayVcmCapturer> capturer(new ActiveDisplayVcmCapturer);
    if (!capturer->Init(fps, index)) {
        qWarning() << "Failed to create ActiveDisplayVcmCapturer(fps = " << fps << ")";
        return nullptr;
    }
    return capturer.release();
}

bool ActiveDisplayVcmCapturer::Init(size_t fps, size_t index)
{
    ActiveDisplayDeviceInfo info;
    return open(
        info, index, Q_FUNC_INFO, true,
        [](const char *uniqueId) {
            return rtc::scoped_refptr<webrtc::VideoCaptureModule>(
                rtc::make_ref_counted<ActiveDisplayVideoCaptureImpl>(uniqueId));
        },
        [fps](webrtc::VideoCaptureCapability &capability) { capability.maxFPS = int32_t(fps); });
}

} // namespace cwrtc
