#pragma once

// Capture module for one screen, and the polling base of the window module.
// Private to the media engine (includes libwebrtc).

#include "BaseVideoCaptureImpl.h"
#include "ScaledFrameBuffer.h"
#include "XDamageWatcher.h"

#include "common_video/include/video_frame_buffer_pool.h"
#include "modules/desktop_capture/desktop_capture_options.h"
#include "modules/desktop_capture/desktop_capturer.h"
#include "rtc_base/event.h"
#include "rtc_base/platform_thread.h"
#include "rtc_base/synchronization/mutex.h"

#include <QSize>

#include <atomic>
#include <memory>

namespace cwrtc {

// Pulls frames from a libwebrtc screen capturer on its own "CaptureThread",
// scales them down to the requested size and hands them to libwebrtc.
// By default it captures on a fixed tick at the requested frame rate and
// delivers every frame as ARGB (the window module). With capture on change
// (the screen module) the thread sleeps until the X server reports damage,
// captures at once but never more often than the requested rate, delivers
// only frames whose updated region is not empty (and the first, one for each
// refresh request, a repeat one frame interval after the last change and
// once a second while the screen stays still), converted once to I420.
// Without the DAMAGE extension it falls back to the tick. StartCapture, StopCapture, CaptureStarted and
// requestRefreshFrame may be called from any thread; StopCapture joins the
// capture thread, so no frame is delivered after it returns. A subclass that
// overrides OnCaptureResult stops capture in its own destructor, while its
// part is still whole.
class DesktopVideoCapturerImpl : public BaseVideoCaptureImpl, public webrtc::DesktopCapturer::Callback
{
public:
    DesktopVideoCapturerImpl(int screenId, const char *deviceUniqueId);
    ~DesktopVideoCapturerImpl() override;

    int32_t StartCapture(const webrtc::VideoCaptureCapability &capability) override;
    int32_t StopCapture() override;
    bool CaptureStarted() override;
    int32_t CaptureSettings(webrtc::VideoCaptureCapability &settings) override;
    void requestRefreshFrame() override;

    // webrtc::DesktopCapturer::Callback, on the capture thread.
    void OnCaptureResult(webrtc::DesktopCapturer::Result result, std::unique_ptr<webrtc::DesktopFrame> frame) override;

    // Makes the libwebrtc capturer; null here (subclasses make a real one).
    virtual std::unique_ptr<webrtc::DesktopCapturer> CreateDesktopCapturer(webrtc::DesktopCaptureOptions *options);
    virtual void CaptureNextFrame();

protected:
    // Before StartCapture.
    void setCaptureOnChange(bool onChange) { m_captureOnChange = onChange; }
    void captureLoop();
    void deliver(const ScaledFrameBuffer &buffer);
    // The change-driven delivery: frame converted (and scaled if its size
    // is not the requested one) to I420, stamped with the capture start;
    // changed is false for a repeat of a still screen or a refresh.
    void deliverChanged(const webrtc::DesktopFrame &frame, bool changed);
    // Hands the frame's steps so far to the frame stage log (when a bench runs it).
    void recordStages(const uint8_t *argb, int argbStride, const QSize &size, bool changed);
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

private:
    int intervalMs() const;
    // Sleeps until the screen changes, a refresh is asked for or the cursor
    // is due for a look (a frame interval, at least kCursorPollMs, after
    // lastCaptureMs; one interval while the last change's repeat is due);
    // after a change or a request, also out the rest of the frame interval
    // since the last delivered change. False when the watcher failed (the
    // tick takes over).
    bool waitForChange(int64_t lastCaptureMs);

    bool m_captureOnChange = false;
    XDamageWatcher m_damage;
    std::atomic<bool> m_refreshRequested{false};
    // Capture thread only.
    bool m_deliveredSinceStart = false;
    bool m_priming = false;
    int64_t m_captureStartUs = 0;
    // For the frame stage log: when the damage the next change shows was
    // reported (0: none pending) and when the last capture's pixels came.
    int64_t m_damageSeenUs = 0;
    int64_t m_capturedUs = 0;
    int64_t m_lastSentMs = 0;
    int64_t m_lastChangeSentMs = 0;
    bool m_settlePending = false;
    webrtc::VideoFrameBufferPool m_i420Pool;
};

} // namespace cwrtc
