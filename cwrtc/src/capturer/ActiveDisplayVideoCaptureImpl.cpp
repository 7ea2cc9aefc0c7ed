/*
 * Feeds pushed video frames into libwebrtc as if a camera had taken them. onFrameReceived queues a
 * frame under m_queueLock and signals m_frameEvent; captureLoop, on its own thread, takes one
 * frame per pass and deliverCurrentFrame hands it to IncomingFrame. m_stateLock guards the
 * capturing flag and the settings, and the code here does not hold both locks together.
 * StopCapture clears the flag, wakes the thread and joins it before it empties the queue.
 */
#include "ActiveDisplayVideoCaptureImpl.h"

#include "VidrelFrameConversion.h"

#include "libyuv/convert.h"

#include <QDebug>

namespace cwrtc {

namespace {

// Bytes in an I420 picture, with odd sizes rounded up for the two chroma planes: 5 x 3 gives 15 +
// 2 * 3 * 2 = 27.
size_t i420Size(int width, int height)
{
    const size_t halfWidth = size_t(width + 1) / 2;
    const size_t halfHeight = size_t(height + 1) / 2;
    return size_t(width) * size_t(height) + 2 * halfWidth * halfHeight;
}

// IYUV and I420 name the same layout and pass through as they are; deliverCurrentFrame relabels
// YV12 and converts NV12.
bool isAccepted(vidrel::ColorFormat format)
{
    switch (format) {
    case vidrel::ColorFormat::IYUV:
    case vidrel::ColorFormat::YV12:
    case vidrel::ColorFormat::I420:
    case vidrel::ColorFormat::NV12:
        return true;
    default:
        return false;
    }
}

} // namespace

// The event starts unsignalled and resets itself, so a Set lets one Wait through.
ActiveDisplayVideoCaptureImpl::ActiveDisplayVideoCaptureImpl(const char *deviceUniqueId, QObject *parent)
    : QObject(parent)
    , BaseVideoCaptureImpl(deviceUniqueId)
    , m_frameEvent(false, false)
{
}

ActiveDisplayVideoCaptureImpl::~ActiveDisplayVideoCaptureImpl()
{
    // captureLoop uses m_currentFrame without a lock, so the thread must have ended before the
    // frame is dropped.
    StopCapture();
    m_currentFrame.reset();
}

int32_t ActiveDisplayVideoCaptureImpl::StartCapture(const webrtc::VideoCaptureCapability &capability)
{
    qDebug() << capability.width << " x " << capability.height;
    {
        webrtc::MutexLock locker(&m_stateLock);
        if (m_capturing && capability.width == m_width && capability.height == m_height) {
            qDebug() << "Already capturing with that capability.";
            return 0;
        }
    }
    // StopCapture takes m_stateLock itself and the mutex is not recursive, so this has to run
    // before the lock below.
    if (CaptureStarted())
        StopCapture();

    // Held until m_capturing is set: the new thread's first CaptureStarted waits for this lock,
    // and would otherwise read false and end the loop at once.
    webrtc::MutexLock locker(&m_stateLock);
    m_width = capability.width;
    m_height = capability.height;
    m_maxFps = capability.maxFPS;
    m_captureThread = rtc::PlatformThread::SpawnJoinable(
        [this] { captureLoop(); }, "CaptureThread",
        rtc::ThreadAttributes().SetPriority(rtc::ThreadPriority::kHigh));
    m_capturing = !m_captureThread.empty();
    return 0;
}

int32_t ActiveDisplayVideoCaptureImpl::StopCapture()
{
    {
        webrtc::MutexLock locker(&m_stateLock);
        m_capturing = false;
    }
    // Wakes a thread that may be in the middle of its 500 ms wait, so that the join in Finalize
    // does not have to sit it out. The flag is cleared first, so the woken thread leaves its loop.
    m_frameEvent.Set();
    m_captureThread.Finalize();
    webrtc::MutexLock locker(&m_queueLock);
    m_queue.clear();
    return 0;
}

bool ActiveDisplayVideoCaptureImpl::CaptureStarted()
{
    webrtc::MutexLock locker(&m_stateLock);
    return m_capturing;
}

int32_t ActiveDisplayVideoCaptureImpl::CaptureSettings(webrtc::VideoCaptureCapability &settings)
{
    webrtc::MutexLock locker(&m_stateLock);
    settings.maxFPS = 15;
    settings.videoType = m_videoType;
    return 0;
}

void ActiveDisplayVideoCaptureImpl::OnFrame(const webrtc::VideoFrame &frame)
{
    onFrameReceived(toVidrelFrame(frame), rotationDegrees(frame.rotation()));
}

void ActiveDisplayVideoCaptureImpl::onFrameReceived(std::shared_ptr<vidrel::AVDataFrame> frame, int orientation)
{
    // The cast gives null for a frame that is not video, and such a frame is ignored.
    std::shared_ptr<vidrel::VideoDataFrame> video = std::dynamic_pointer_cast<vidrel::VideoDataFrame>(frame);
    if (!video)
        return;
    {
        webrtc::MutexLock locker(&m_queueLock);
        // Trims to five before the new frame is added: with six waiting the oldest goes, and the
        // new one makes six again.
        while (m_queue.size() > kMaxWaitingFrames)
            m_queue.pop_front();
    }
    if (!isAccepted(video->colorFormat())) {
        qWarning() << "Warning: Incorrect format:" << int(video->colorFormat());
        return;
    }
    if (!CaptureStarted()) {
        qDebug() << "Capture is not started.";
        return;
    }
    {
        webrtc::MutexLock locker(&m_queueLock);
        m_queue.push_back({std::move(video), orientation});
    }
    m_frameEvent.Set();
}

void ActiveDisplayVideoCaptureImpl::captureLoop()
{
    while (CaptureStarted()) {
        // A timeout goes on to delivery too: m_currentFrame is kept between passes, so when
        // nothing new arrives the last picture is sent again about twice a second.
        m_frameEvent.Wait(webrtc::TimeDelta::Millis(kWaitTimeMs));
        int maxFps = 0;
        {
            webrtc::MutexLock locker(&m_stateLock);
            if (!m_capturing)
                break;
            // Copied here so that delivery can run without holding m_stateLock.
            maxFps = m_maxFps;
        }
        {
            webrtc::MutexLock locker(&m_queueLock);
            if (!m_queue.empty()) {
                m_currentFrame = m_queue.front().frame;
                m_currentOrientation = m_queue.front().orientation;
                m_queue.pop_front();
            }
        }
        if (m_currentFrame && m_currentFrame->data())
            deliverCurrentFrame(maxFps);
    }
}

void ActiveDisplayVideoCaptureImpl::deliverCurrentFrame(int maxFps)
{
    const int width = m_currentFrame->width();
    const int height = m_currentFrame->height();
    // IncomingFrame turns down a buffer whose length does not fit the type and size given with it.
    // The formula holds for YV12 as well, whose planes have the same sizes.
    const size_t length = i420Size(width, height);
    webrtc::VideoCaptureCapability capability;
    capability.maxFPS = maxFps;
    capability.videoType = webrtc::VideoType::kI420;
    {
        webrtc::MutexLock locker(&m_stateLock);
        m_videoType = webrtc::VideoType::kI420;
    }

    if (m_currentFrame->colorFormat() == vidrel::ColorFormat::NV12) {
        std::unique_ptr<uint8_t[]> converted(new uint8_t[length]);
        const uint8_t *source = m_currentFrame->data();
        const int halfWidth = (width + 1) / 2;
        uint8_t *y = converted.get();
        // For 640 x 480 the U plane starts at byte 307200 and the V plane at 384000, and the whole
        // is 460800 bytes.
        uint8_t *u = y + size_t(width) * height;
        uint8_t *v = u + size_t(halfWidth) * ((height + 1) / 2);
        libyuv::NV12ToI420(source, width, source + size_t(width) * height, halfWidth * 2, y, width, u, halfWidth, v,
                           halfWidth, width, height);
        // Replacing the kept frame means that a repeated delivery finds I420 and does not convert
        // again.
        m_currentFrame = std::make_shared<vidrel::VideoDataFrame>(std::move(converted), length, width, height,
                                                                 vidrel::ColorFormat::I420,
                                                                 m_currentFrame->timestamp());
    } else if (m_currentFrame->colorFormat() == vidrel::ColorFormat::YV12) {
        // YV12 only has V ahead of U, so naming the type is enough and the data stays as it is.
        capability.videoType = webrtc::VideoType::kYV12;
    }
    capability.width = width;
    capability.height = height;
    // The rotation is set here rather than by the pushing thread: libwebrtc
    // guards it with the lock it holds while delivering, and a stalled
    // consumer must not stall the producer.
    webrtc::VideoRotation rotation = webrtc::kVideoRotation_0;
    // RotationFromDegrees returns 0 for 0, 90, 180 and 270. For another angle the module keeps the
    // rotation set before.
    if (RotationFromDegrees(m_currentOrientation, &rotation) == 0)
        SetCaptureRotation(rotation);
    IncomingFrame(const_cast<uint8_t *>(m_currentFrame->data()), length, capability, 0);
}

} // namespace cwrtc
