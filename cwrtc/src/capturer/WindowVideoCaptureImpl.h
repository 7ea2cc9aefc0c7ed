#pragma once

// Capture module for one window. Private to the media engine (includes libwebrtc).

#include "DesktopVideoCapturerImpl.h"

#include <mutex>

namespace cwrtc {

// Pulls frames of one window as the screen module does (its own
// "CaptureThread", the requested frame rate, scaled down to the requested
// size, ARGB to libwebrtc). A window that can no longer be captured is
// reported once to each listener; while it is minimised or briefly
// unavailable, black frames of its last size keep the stream alive. Thread
// rules as for the screen module.
class WindowVideoCaptureImpl : public DesktopVideoCapturerImpl
{
public:
    WindowVideoCaptureImpl(int windowId, const char *deviceUniqueId);
    ~WindowVideoCaptureImpl() override;

    // Capture starts when the module opens, before any call listens, and a
    // shared window's module is already running when the next call comes:
    // a listener added here is told at once what the others have been told
    // (the failure, or else the current frame size), and from then on what
    // they are told, each thing once. Any thread.
    void SetListener(VideoCapturerListener *listener) override;

    // webrtc::DesktopCapturer::Callback, on the capture thread.
    void OnCaptureResult(webrtc::DesktopCapturer::Result result, std::unique_ptr<webrtc::DesktopFrame> frame) override;

    // Makes a new window capturer on the calling thread; call before
    // StartCapture. The id is not used (the module keeps its window). Returns 0.
    virtual int ResetCapturer(const char *deviceUniqueId);
    virtual std::unique_ptr<webrtc::DesktopCapturer> CreateWindowCapturer(webrtc::DesktopCaptureOptions *options) = 0;
    // As the screen module's, but quiet without a capturer: a window that is
    // gone has none, and the listener has already been told.
    void CaptureNextFrame() override;

private:
    // Records and tells the listeners, on the capture thread.
    void reportFailure();
    void reportSize(int width, int height);

    // Held while a report is recorded and told, and while a listener joins
    // and hears the earlier ones (then the listener list's lock), so that a
    // joining listener gets each report exactly once.
    std::mutex m_reportMutex;
    bool m_failureReported = false;
    // Written on the capture thread with m_reportMutex held.
    int m_lastWidth = 0;
    int m_lastHeight = 0;
};

} // namespace cwrtc
