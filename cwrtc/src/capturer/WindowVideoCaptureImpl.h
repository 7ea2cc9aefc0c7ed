#pragma once

// Capture module for one window. Private to the media engine (includes libwebrtc).

#include "BaseVideoCaptureImpl.h"
#include "ScaledFrameBuffer.h"

#include "modules/desktop_capture/desktop_capture_options.h"
#include "modules/desktop_capture/desktop_capturer.h"
#include "rtc_base/event.h"
#include "rtc_base/platform_thread.h"
#include "rtc_base/synchronization/mutex.h"

#include <memory>

namespace cwrtc {

// Pulls frames of one window on its own "CaptureThread" at the requested
// frame rate, scaled down to the requested size, and hands them to libwebrtc
// as ARGB. A window that can no longer be captured is reported once to the
// listener; while it is minimised or briefly unavailable, black frames of its
// last size keep the stream alive. Thread rules as for the screen module.
class WindowVideoCaptureImpl : public BaseVideoCaptureImpl, public webrtc::DesktopCapturer::Callback
{
public:
    WindowVideoCaptureImpl(int windowId, const char *deviceUniqueId);
    ~WindowVideoCaptureImpl() override;

    int32_t StartCapture(const webrtc::VideoCaptureCapability &capability) override;
    int32_t StopCapture() override;
    bool CaptureStarted() override;
    int32_t CaptureSettings(webrtc::VideoCaptureCapability &settings) override;

    // webrtc::DesktopCapturer::Callback, on the capture thread.
    void OnCaptureResult(webrtc::DesktopCapturer::Result result, std::unique_ptr<webrtc::DesktopFrame> frame) override;

    // Makes a new window capturer on the calling thread; call before
    // StartCapture. The id is not used (the module keeps its window). Returns 0.
    virtual int ResetCapturer(const char *deviceUniqueId);
    virtual std::unique_ptr<webrtc::DesktopCapturer> CreateWindowCapturer(webrtc::DesktopCaptureOptions *options) = 0;
    virtual void CaptureNextFrame();

protected:
    void captureLoop();
    void deliver(const ScaledFrameBuffer &buffer);

    std::unique_ptr<webrtc::DesktopCapturer> m_capturer;
    rtc::PlatformThread m_captureThread;
    mutable webrtc::Mutex m_lock;
    rtc::Event m_stopEvent;
    const int m_sourceId;
    int m_width = -1;
    int m_height = -1;
    int m_maxFps = -1;
    int m_intervalMs = 0;
    webrtc::VideoType m_videoType = webrtc::VideoType::kBGRA;
    bool m_capturing = false;
    bool m_capturerStarted = false;
    bool m_failureReported = false;
    ScaledFrameBuffer m_scaledBuffer;
    int m_lastWidth = 0;
    int m_lastHeight = 0;
};

} // namespace cwrtc
