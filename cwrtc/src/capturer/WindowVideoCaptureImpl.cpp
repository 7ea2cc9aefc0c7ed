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
    if (!CaptureStarted())
        return;
    if (result == webrtc::DesktopCapturer::Result::ERROR_PERMANENT) {
        if (!m_failureReported) {
            forEachListener([this](VideoCapturerListener &listener) { listener.onCaptureFailed(m_sourceId); });
            m_failureReported = true;
        }
        return;
    }
    // A minimised window comes as a 1 x 1 frame.
    const bool unavailable = result == webrtc::DesktopCapturer::Result::ERROR_TEMPORARY || !frame
        || (frame->size().width() == 1 && frame->size().height() == 1);
    if (unavailable) {
        if (m_lastWidth != 0 && m_lastHeight != 0 && m_scaledBuffer.fillBlack(m_lastWidth, m_lastHeight))
            deliver(m_scaledBuffer);
        return;
    }

    const webrtc::DesktopSize size = requestedSize();
    const int previousWidth = m_lastWidth;
    const int previousHeight = m_lastHeight;
    if (!m_scaledBuffer.fit(*frame, size.width(), size.height()))
        return;
    m_lastWidth = m_scaledBuffer.width();
    m_lastHeight = m_scaledBuffer.height();
    if (m_lastWidth != previousWidth || m_lastHeight != previousHeight) {
        forEachListener(
            [this](VideoCapturerListener &listener) { listener.onResolutionChanged(m_lastWidth, m_lastHeight); });
    }
    deliver(m_scaledBuffer);
}

} // namespace cwrtc
