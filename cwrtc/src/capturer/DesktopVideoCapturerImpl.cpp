#include "DesktopVideoCapturerImpl.h"

#include "FrameFit.h"
#include "FrameStageLog.h"

#include "api/video/i420_buffer.h"
#include "libyuv/convert.h"
#include "rtc_base/time_utils.h"

#include <QDebug>

#include <algorithm>

namespace cwrtc {

namespace {

// The X server reports no damage when only the pointer moves; a still screen
// is looked at this often so that the drawn-in cursor follows it.
constexpr int kCursorPollMs = 100;
// A still screen is sent again this often: the encoder's next frame after a
// receiver lost a packet or asked for a key frame, and more detail for the
// picture the last change left at a low quality.
constexpr int64_t kIdleRepeatMs = 1000;

} // namespace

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
    m_deliveredSinceStart = false;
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
    m_damage.wake();
    m_captureThread.Finalize();
    return 0;
}

void DesktopVideoCapturerImpl::requestRefreshFrame()
{
    if (!m_captureOnChange)
        return;
    m_refreshRequested = true;
    m_damage.wake();
}

int DesktopVideoCapturerImpl::intervalMs() const
{
    webrtc::MutexLock locker(&m_lock);
    return m_intervalMs;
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
    // The watcher's X connection lives on this thread only.
    bool onChange = m_captureOnChange && m_damage.open();
    if (onChange) {
        // libwebrtc's damage tracking reports the whole screen once, on the
        // frame after its first: that first one is taken and dropped, so a
        // still screen gives one frame, not two.
        m_priming = true;
        CaptureNextFrame();
        m_priming = false;
    }
    while (CaptureStarted()) {
        const int64_t started = rtc::TimeMillis();
        m_captureStartUs = rtc::TimeMicros();
        CaptureNextFrame();
        if (onChange) {
            onChange = waitForChange(started);
            continue;
        }
        const int64_t elapsed = rtc::TimeMillis() - started;
        const int interval = intervalMs();
        if (elapsed >= 0 && elapsed < interval)
            m_stopEvent.Wait(webrtc::TimeDelta::Millis(interval - elapsed));
    }
    m_damage.close();
}

bool DesktopVideoCapturerImpl::waitForChange(int64_t lastCaptureMs)
{
    const int interval = intervalMs();
    const int64_t lookAgainMs = lastCaptureMs + (m_settlePending ? interval : std::max(interval, kCursorPollMs));
    const XDamageWatcher::Wakeup wakeup = m_damage.wait(int(std::max<int64_t>(0, lookAgainMs - rtc::TimeMillis())));
    if (wakeup == XDamageWatcher::Wakeup::Error) {
        qWarning() << "Lost the X server's damage reports; the screen is captured on a fixed tick";
        m_damage.close();
        return false;
    }
    if (wakeup == XDamageWatcher::Wakeup::Timeout)
        return true;
    if (wakeup == XDamageWatcher::Wakeup::Damage && m_damageSeenUs == 0)
        m_damageSeenUs = rtc::TimeMicros();
    // A change is taken at once unless the last change went out less than a
    // frame interval ago: the rate of changes stays capped, and the wait ends
    // at the earliest moment the next may go. Looks that found nothing and
    // repeats of a still screen do not count.
    const int64_t remaining = m_lastChangeSentMs + interval - rtc::TimeMillis();
    if (remaining > 0)
        m_stopEvent.Wait(webrtc::TimeDelta::Millis(remaining));
    return true;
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
    m_capturedUs = rtc::TimeMicros();
    if (m_captureOnChange) {
        if (m_priming)
            return;
        const bool refresh = m_refreshRequested.exchange(false);
        const bool changed = !m_deliveredSinceStart || !frame->updated_region().is_empty();
        const int64_t now = rtc::TimeMillis();
        const bool idle = now - m_lastSentMs >= kIdleRepeatMs;
        // A change not followed by another within a frame interval is sent
        // once more then: receivers that hand a frame on only when the next
        // one begins (aiortc's jitter buffer) would otherwise show it a whole
        // idle period late, and the repeat refines its picture at once.
        const bool settle = m_settlePending && now - m_lastChangeSentMs >= intervalMs();
        if (refresh || changed || idle || settle)
            deliverChanged(*frame, changed);
        return;
    }
    const webrtc::DesktopSize size = requestedSize();
    if (m_scaledBuffer.fit(*frame, size.width(), size.height()))
        deliver(m_scaledBuffer);
}

webrtc::DesktopSize DesktopVideoCapturerImpl::requestedSize() const
{
    webrtc::MutexLock locker(&m_lock);
    return webrtc::DesktopSize(m_width, m_height);
}

void DesktopVideoCapturerImpl::deliverChanged(const webrtc::DesktopFrame &frame, bool changed)
{
    const webrtc::DesktopSize bound = requestedSize();
    const QSize size = fitFrameSize(frame.size().width(), frame.size().height(), bound.width(), bound.height());
    if (size.isEmpty())
        return;
    const uint8_t *argb = frame.data();
    int argbStride = frame.stride();
    if (size != QSize(frame.size().width(), frame.size().height())) {
        if (!m_scaledBuffer.fit(frame, bound.width(), bound.height()))
            return;
        argb = m_scaledBuffer.data();
        argbStride = m_scaledBuffer.width() * 4;
    }
    rtc::scoped_refptr<webrtc::I420Buffer> i420 = m_i420Pool.CreateI420Buffer(size.width(), size.height());
    if (!i420)
        return;
    libyuv::ARGBToI420(argb, argbStride, i420->MutableDataY(), i420->StrideY(), i420->MutableDataU(),
                       i420->StrideU(), i420->MutableDataV(), i420->StrideV(), size.width(), size.height());
    recordStages(argb, argbStride, size, changed);
    deliverFrame(webrtc::VideoFrame::Builder()
                     .set_video_frame_buffer(i420)
                     .set_timestamp_us(m_captureStartUs)
                     .set_rotation(webrtc::kVideoRotation_0)
                     .build());
    m_deliveredSinceStart = true;
    // Spaced by when the frames were taken, so that the time a capture and
    // its conversion take does not lower the rate below the cap.
    m_lastSentMs = m_captureStartUs / rtc::kNumMicrosecsPerMillisec;
    m_settlePending = changed;
    if (changed)
        m_lastChangeSentMs = m_lastSentMs;
}

void DesktopVideoCapturerImpl::recordStages(const uint8_t *argb, int argbStride, const QSize &size, bool changed)
{
    FrameStageLog &log = FrameStageLog::instance();
    if (changed && m_damageSeenUs > 0) {
        log.record(m_captureStartUs, FrameStageLog::DamageSeen, m_damageSeenUs);
        m_damageSeenUs = 0;
    }
    if (!log.isEnabled())
        return;
    log.record(m_captureStartUs, FrameStageLog::CaptureStarted, m_captureStartUs);
    log.record(m_captureStartUs, FrameStageLog::Captured, m_capturedUs);
    log.record(m_captureStartUs, FrameStageLog::Converted, rtc::TimeMicros());
    log.tag(m_captureStartUs, argb, argbStride, size.width(), size.height());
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
