/*
 * Builds the libwebrtc screen capturer for one screen and wraps it so that the pointer is part of
 * the picture. InitCapturer runs CreateDesktopCapturer on the engine's worker thread and stores
 * the result in m_capturer, from which the base class's capture thread then pulls frames. No lock
 * guards m_capturer, which is why it has to be in place before that thread starts.
 */
#include "InbuiltDesktopVideoCapturerImpl.h"

#include "AsyncWithTimeout.h"
#include "CapturerOptions.h"
#include "WebRTCCore.h"

#include "modules/desktop_capture/desktop_and_cursor_composer.h"

namespace cwrtc {

InbuiltDesktopVideoCapturerImpl::InbuiltDesktopVideoCapturerImpl(int screenId, const char *deviceUniqueId)
    : DesktopVideoCapturerImpl(screenId, deviceUniqueId)
{
    setCaptureOnChange(true);
}

std::unique_ptr<webrtc::DesktopCapturer>
InbuiltDesktopVideoCapturerImpl::CreateDesktopCapturer(webrtc::DesktopCaptureOptions *options)
{
    const webrtc::DesktopCaptureOptions defaults = options ? webrtc::DesktopCaptureOptions() : createCapturerOptions();
    std::unique_ptr<webrtc::DesktopCapturer> capturer =
        webrtc::DesktopCapturer::CreateScreenCapturer(options ? *options : defaults);
    if (capturer)
        capturer->SelectSource(m_sourceId);
    return capturer;
}

void InbuiltDesktopVideoCapturerImpl::InitCapturer()
{
    WebRTCCore *core = WebRTCCore::instance();
    rtc::Thread *worker = core->status() == WebRTCCore::Initialized ? core->workerThread() : nullptr;
    // m_capturer stays null then, and CaptureNextFrame only logs a warning.
    if (!worker)
        return;
    asyncWithTimeout(
        worker,
        [this] {
            webrtc::DesktopCaptureOptions options = createCapturerOptions();
            // The X server's damage reports fill each frame's updated region,
            // so a still screen gives empty ones and is not sent again.
            options.set_use_update_notifications(true);
            std::unique_ptr<webrtc::DesktopCapturer> screen = CreateDesktopCapturer(&options);
            if (!screen) {
                m_capturer.reset();
                return;
            }
            // The composer takes ownership of the screen capturer. The flag goes back to false
            // because this new object has not had Start(), which CaptureNextFrame calls once
            // before the first CaptureFrame().
            m_capturer = std::make_unique<webrtc::DesktopAndCursorComposer>(std::move(screen), options);
            m_capturerStarted = false;
        },
        kWebRtcWaitMs);
}

} // namespace cwrtc
