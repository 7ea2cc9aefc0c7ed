/*
 * Supplies the capturer that ResetCapturer stores: libwebrtc's window capturer with m_sourceId
 * selected, or null if libwebrtc creates none, in which case CaptureNextFrame does nothing.
 */
#include "X11WindowVideoCapturerImpl.h"

#include "CapturerOptions.h"

namespace cwrtc {

X11WindowVideoCapturerImpl::X11WindowVideoCapturerImpl(int windowId, const char *deviceUniqueId)
    : WindowVideoCaptureImpl(windowId, deviceUniqueId)
{
}

std::unique_ptr<webrtc::DesktopCapturer>
X11WindowVideoCapturerImpl::CreateWindowCapturer(webrtc::DesktopCaptureOptions *options)
{
    std::unique_ptr<webrtc::DesktopCapturer> capturer = webrtc::DesktopCapturer::CreateWindowCapturer(
        options ? *options : createCapturerOptions());
    if (capturer)
        capturer->SelectSource(m_sourceId);
    return capturer;
}

} // namespace cwrtc
