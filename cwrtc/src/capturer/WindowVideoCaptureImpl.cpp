/*
 * Turns each capture result for a window into a scaled frame, a black frame or a failure report.
 * OnCaptureResult runs on the capture thread and remembers the last delivered size, which serves
 * both to detect changes and to size black frames. Reports and joining listeners are serialised by
 * m_reportMutex.
 */
#include "WindowVideoCaptureImpl.h"

#include "CapturerOptions.h"
#include "VideoCapturerListener.h"

namespace cwrtc {

WindowVideoCaptureImpl::WindowVideoCaptureImpl(int windowId, const char *deviceUniqueId)
    : DesktopVideoCapturerImpl(windowId, deviceUniqueId)
{
    m_videoType = webrtc::VideoType::kBGRA;
}

WindowVideoCaptureImpl::~WindowVideoCaptureImpl()
{
    // Before this part goes: the capture thread calls OnCaptureResult.
    StopCapture();
}

int WindowVideoCaptureImpl::ResetCapturer(const char *)
{
    webrtc::DesktopCaptureOptions options = createCapturerOptions();
    m_capturer = CreateWindowCapturer(&options);
    m_capturerStarted = false;
    return 0;
}

void WindowVideoCaptureImpl::CaptureNextFrame()
{
    if (m_capturer)
        DesktopVideoCapturerImpl::CaptureNextFrame();
}

void WindowVideoCaptureImpl::OnCaptureResult(webrtc::DesktopCapturer::Result result,
                                             std::unique_ptr<webrtc::DesktopFrame> frame)
{
    // Drops a result that arrives when capture is not running.
    if (!CaptureStarted())
        return;
    if (result == webrtc::DesktopCapturer::Result::ERROR_PERMANENT) {
        reportFailure();
        return;
    }
    // A minimised window comes as a 1 x 1 frame.
    const bool unavailable = result == webrtc::DesktopCapturer::Result::ERROR_TEMPORARY || !frame
        || (frame->size().width() == 1 && frame->size().height() == 1);
    if (unavailable) {
        // Before the first good frame the size is 0 x 0 and nothing is sent. Black frames leave
        // the last size alone, so a window restored at the same size causes no new report.
        if (m_lastWidth != 0 && m_lastHeight != 0 && m_scaledBuffer.fillBlack(m_lastWidth, m_lastHeight))
            deliver(m_scaledBuffer);
        return;
    }

    const webrtc::DesktopSize size = requestedSize();
    if (!m_scaledBuffer.fit(*frame, size.width(), size.height()))
        return;
    // Compares scaled sizes, not window sizes: with a 1280 x 720 bound, growing from 1920 x 1080
    // to 2560 x 1440 reports nothing. Listeners hear a new size before its first frame is
    // delivered.
    if (m_scaledBuffer.width() != m_lastWidth || m_scaledBuffer.height() != m_lastHeight)
        reportSize(m_scaledBuffer.width(), m_scaledBuffer.height());
    deliver(m_scaledBuffer);
}

void WindowVideoCaptureImpl::SetListener(VideoCapturerListener *listener)
{
    if (!listener)
        return;
    // Held across the check, the joining and the replay, so no report can fall between them and be
    // missed or told twice.
    std::lock_guard<std::mutex> lock(m_reportMutex);
    bool known = false;
    forEachListener([listener, &known](VideoCapturerListener &other) { known = known || &other == listener; });
    if (known)
        return;
    DesktopVideoCapturerImpl::SetListener(listener);
    if (m_failureReported)
        listener->onCaptureFailed(m_sourceId);
    else if (m_lastWidth != 0 && m_lastHeight != 0)
        listener->onResolutionChanged(m_lastWidth, m_lastHeight);
}

void WindowVideoCaptureImpl::reportFailure()
{
    std::lock_guard<std::mutex> lock(m_reportMutex);
    if (m_failureReported)
        return;
    m_failureReported = true;
    // Listeners run with m_reportMutex held; calling SetListener from a report would lock this
    // non-recursive mutex again.
    forEachListener([this](VideoCapturerListener &listener) { listener.onCaptureFailed(m_sourceId); });
}

void WindowVideoCaptureImpl::reportSize(int width, int height)
{
    std::lock_guard<std::mutex> lock(m_reportMutex);
    m_lastWidth = width;
    m_lastHeight = height;
    forEachListener([width, height](VideoCapturerListener &listener) { listener.onResolutionChanged(width, height); });
}

} // namespace cwrtc
