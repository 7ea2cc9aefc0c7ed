#pragma once

// Capture module for one screen, and the polling base of the window module.
// Private to the media engine (includes libwebrtc).

#include "BaseVideoCaptureImpl.h"
#include "ScaledFrameBuffer.h"

#include "modules/desktop_capture/desktop_capture_options.h"
#include "modules/desktop_capture/desktop_capturer.h"
#include "rtc_base/event.h"
#include "rtc_base/platform_thread.h"
#include "rtc_base/synchronization/mutex.h"

#include <memory>

namespace cwrtc {

// Pulls frames from a libwebrtc screen capturer on its own "CaptureThread" at
// the requested frame rate, scales them down to the requested size and hands
// them to libwebrtc as ARGB. StartCapture, StopCapture and CaptureStarted may
// be called from any thread; StopCapture joins the capture thread, so no frame
// is delivered after it returns. A subclass that overrides OnCaptureResult
// stops capture in its own destructor, while its part is still whole.
class DesktopVideoCapturerImpl : public BaseVideoCaptureImpl, public webrtc::DesktopCapturer::Callback
{
public:
    DesktopVideoCapturerImpl(int screenId, const char *deviceUniqueId);
    ~DesktopVideoCapturerImpl() override;

    int32_t StartCapture(const webrtc::VideoCaptureCapability &capability) override;
    int32_t StopCapture() override;
    bool CaptureStarted() override;
    int32_t CaptureSettings(webrtc::VideoCaptureCapability &settings) override;

    // webrtc::DesktopCapturer::Callback, on the capture thread.
    void OnCaptureResult(webrtc::DesktopCapturer::Result result, std::unique_ptr<webrtc::DesktopFrame> frame) override;

    // Makes the libwebrtc capturer; null here (subclasses make a real one).
    virtual std::unique_ptr<webrtc::DesktopCapturer> CreateDesktopCapturer(webrtc::DesktopCaptureOptions *options);
    virtual void CaptureNextFrame();

protected:
    void captureLoop();
    void deliver(const ScaledFrameBuffer &buffer);
    // The frame size StartCapture asked for (-1 by -1 before it).
    webrtc::DesktopSize requestedSize() const;

    std::unique_ptr<webrtc::DesktopCapturer> m_capturer;
    rtc::PlatformThread m_captureThread;
    mutable webrtc::Mutex m_lock;
    rtc::Event m_stopEvent;
    const int m_sourceId;
    int m_width = -1;
    int m_height = -1;
    int m_maxFps = -1;
    int m_intervalMs = 0;
    webrtc::VideoType m_videoType = webrtc::VideoType::kI420;
    bool m_capturing = false;
    bool m_capturerStarted = false;
    ScaledFrameBuffer m_scaledBuffer;
};

} // namespace cwrtc
