#include "DesktopVideoCapturerImpl.h"

#include "rtc_base/time_utils.h"

#include <QDebug>

namespace cwrtc {

DesktopVideoCapturerImpl::DesktopVideoCapturerImpl(int screenId, const char *deviceUniqueId)
    : BaseVideoCaptureImpl(deviceUniqueId)
    , m_stopEvent(false, false)
    , m_sourceId(screenId)
{
}

DesktopVideoCapturerImpl::~DesktopVideoCapturerImpl()
{
    StopCapture();
    m_capturer.reset();
}

std::unique_ptr<webrtc::DesktopCapturer> DesktopVideoCapturerImpl::CreateDesktopCapturer(webrtc::DesktopCaptureOptions *)
{
    qWarning() << "This code should be never called";
    return nullptr;
}

int32_t DesktopVideoCapturerImpl::StartCapture(const webrtc::VideoCaptureCapability &capability)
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

int32_t DesktopVideoCapturerImpl::StopCapture()
{
    {
        webrtc::MutexLock locker(&m_lock);
        m_capturing = false;
    }
    m_stopEvent.Set();
    m_captureThread.Finalize();
    return 0;
}

bool DesktopVideoCapturerImpl::CaptureStarted()
{
    webrtc::MutexLock locker(&m_lock);
    return m_capturing;
}

int32_t DesktopVideoCapturerImpl::CaptureSettings(webrtc::VideoCaptureCapability &settings)
{
    webrtc::MutexLock locker(&m_lock);
    settings.width = m_width;
    settings.height = m_height;
    settings.maxFPS = m_maxFps;
    settings.videoType = m_videoType;
    return 0;
}

void DesktopVideoCapturerImpl::captureLoop()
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

void DesktopVideoCapturerImpl::CaptureNextFrame()
{
    if (!m_capturer) {
        qWarning() << "DesktopVideoCapturer is NULL";
        return;
    }
    if (!m_capturerStarted) {
        m_capturer->Start(this);
        m_capturerStarted = true;
    }
    m_capturer->CaptureFrame();
}

void DesktopVideoCapturerImpl::OnCaptureResult(webrtc::DesktopCapturer::Result result,
                                               std::unique_ptr<webrtc::DesktopFrame> frame)
{
    if (!CaptureStarted() || result != webrtc::DesktopCapturer::Result::SUCCESS || !frame)
        return;
    const webrtc::DesktopSize size = requestedSize();
    if (m_scaledBuffer.fit(*frame, size.width(), size.height()))
        deliver(m_scaledBuffer);
}

webrtc::DesktopSize DesktopVideoCapturerImpl::requestedSize() const
{
    webrtc::MutexLock locker(&m_lock);
    return webrtc::DesktopSize(m_width, m_height);
}

void DesktopVideoCapturerImpl::deliver(const ScaledFrameBuffer &buffer)
{
    webrtc::VideoCaptureCapability capability;
    CaptureSettings(capability);
    capability.width = buffer.width();
    capability.height = buffer.height();
    capability.videoType = webrtc::VideoType::kARGB;
    IncomingFrame(buffer.data(), buffer.length(), capability, 0);
}

} // namespace cwrtc
