#include "WindowVideoCaptureImpl.h"

#include "CapturerOptions.h"
#include "VideoCapturerListener.h"

#include "rtc_base/time_utils.h"

#include <QDebug>

namespace cwrtc {

WindowVideoCaptureImpl::WindowVideoCaptureImpl(int windowId, const char *deviceUniqueId)
    : BaseVideoCaptureImpl(deviceUniqueId)
    , m_stopEvent(false, false)
    , m_sourceId(windowId)
{
}

WindowVideoCaptureImpl::~WindowVideoCaptureImpl()
{
    StopCapture();
    m_capturer.reset();
}

int WindowVideoCaptureImpl::ResetCapturer(const char *)
{
    webrtc::DesktopCaptureOptions options = createCapturerOptions();
    m_capturer = CreateWindowCapturer(&options);
    m_capturerStarted = false;
    return 0;
}

int32_t WindowVideoCaptureImpl::StartCapture(const webrtc::VideoCaptureCapability &capability)
{
    {
        webrtc::MutexLock locker(&m_lock);
        if (m_capturing && capability.width == m_width && capability.height == m_height
            && capability.videoType == m_videoType) {
            qDebug() << "Already capturing.";
            return 0;
        }
    }
    if (CaptureStarted())
        StopCapture();

    webrtc::MutexLock locker(&m_lock);
    m_width = capability.width;
    m_height = capability.height;
    m_videoType = capability.videoType;
    m_maxFps = capability.maxFPS;
    m_intervalMs = m_maxFps > 0 ? 1000 / m_maxFps : 0;
    m_captureThread = rtc::PlatformThread::SpawnJoinable(
        [this] { captureLoop(); }, "CaptureThread",
        rtc::ThreadAttributes().SetPriority(rtc::ThreadPriority::kHigh));
    m_capturing = !m_captureThread.empty();
    return 0;
}

int32_t WindowVideoCaptureImpl::StopCapture()
{
    {
        webrtc::MutexLock locker(&m_lock);
        m_capturing = false;
    }
    m_stopEvent.Set();
    m_captureThread.Finalize();
    return 0;
}

bool WindowVideoCaptureImpl::CaptureStarted()
{
    webrtc::MutexLock locker(&m_lock);
    return m_capturing;
}

int32_t WindowVideoCaptureImpl::CaptureSettings(webrtc::VideoCaptureCapability &settings)
{
    webrtc::MutexLock locker(&m_lock);
    settings.width = m_width;
    settings.height = m_height;
    settings.maxFPS = m_maxFps;
    settings.videoType = m_videoType;
    return 0;
}

void WindowVideoCaptureImpl::captureLoop()
{
    while (CaptureStarted()) {
        const int64_t started = rtc::TimeMillis();
        CaptureNextFrame();
        const int64_t elapsed = rtc::TimeMillis() - started;
        int intervalMs = 0;
        {
            webrtc::MutexLock locker(&m_lock);
            intervalMs = m_intervalMs;
        }
        if (elapsed >= 0 && elapsed < intervalMs)
            m_stopEvent.Wait(webrtc::TimeDelta::Millis(intervalMs - elapsed));
    }
}

void WindowVideoCaptureImpl::CaptureNextFrame()
{
    if (!m_capturer)
        return;
    if (!m_capturerStarted) {
        m_capturer->Start(this);
        m_capturerStarted = true;
    }
    m_capturer->CaptureFrame();
}

void WindowVideoCaptureImpl::OnCaptureResult(webrtc::DesktopCapturer::Result result,
                                             std::unique_ptr<webrtc::DesktopFrame> frame)
{
    if (!CaptureStarted())
        return;
    VideoCapturerListener *const listener = this->listener();
    if (result == webrtc::DesktopCapturer::Result::ERROR_PERMANENT) {
        if (!m_failureReported && listener) {
            listener->onCaptureFailed(m_sourceId);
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

    int width = 0;
    int height = 0;
    {
        webrtc::MutexLock locker(&m_lock);
        width = m_width;
        height = m_height;
    }
    const int previousWidth = m_lastWidth;
    const int previousHeight = m_lastHeight;
    if (!m_scaledBuffer.fit(*frame, width, height))
        return;
    m_lastWidth = m_scaledBuffer.width();
    m_lastHeight = m_scaledBuffer.height();
    if (listener && (m_lastWidth != previousWidth || m_lastHeight != previousHeight))
        listener->onResolutionChanged(m_lastWidth, m_lastHeight);
    deliver(m_scaledBuffer);
}

void WindowVideoCaptureImpl::deliver(const ScaledFrameBuffer &buffer)
{
    webrtc::VideoCaptureCapability capability;
    CaptureSettings(capability);
    capability.width = buffer.width();
    capability.height = buffer.height();
    capability.videoType = webrtc::VideoType::kARGB;
    IncomingFrame(buffer.data(), buffer.length(), capability, 0);
}

} // namespace cwrtc
