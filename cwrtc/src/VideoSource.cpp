/*
 * Brings decoded frames from libwebrtc to renderers on the Qt side. The inner sink forwards each
 * frame to OnFrame, which converts it and emits frameReceived; a queued connection then runs
 * onFrameReceived on this object's thread, where the frame is stored and the frame rate counted.
 * m_mutex covers storing, counting and removing a renderer.
 */
#include <cwrtc/VideoSource.h>

#include "Sink.h"
#include "VidrelFrameConversion.h"

#include <QDateTime>
#include <QDebug>
#include <QMetaType>
#include <QMutexLocker>

namespace cwrtc {

namespace {

// The libwebrtc face of a VideoSource.
class VideoSourceSink : public Sink
{
public:
    explicit VideoSourceSink(VideoSource *source)
        : m_source(source)
    {
    }
    void OnFrame(const webrtc::VideoFrame &frame) override { m_source->OnFrame(frame); }

private:
    VideoSource *const m_source;
};

// A queued signal copies its arguments through the meta-type system, so the type must be
// registered before the first frame; the static makes that happen once.
void registerFrameMetaType()
{
    static const int id = qRegisterMetaType<std::shared_ptr<vidrel::VideoDataFrame>>(
        "std::shared_ptr<vidrel::VideoDataFrame>");
    Q_UNUSED(id)
}

} // namespace

VideoSource::VideoSource(QObject *parent)
    : vidrel::QTVideoSource(parent)
    , m_sink(std::make_unique<VideoSourceSink>(this))
{
    registerFrameMetaType();
    qDebug() << "VideoSource" << this;
    connect(this, &VideoSource::frameReceived, this, &VideoSource::onFrameReceived, Qt::QueuedConnection);
}

VideoSource::~VideoSource()
{
    qDebug() << "~VideoSource" << this;
    disconnect(this, &VideoSource::frameReceived, this, &VideoSource::onFrameReceived);
}

Sink *VideoSource::sink() const
{
    return m_sink.get();
}

void VideoSource::OnFrame(const webrtc::VideoFrame &frame)
{
    // Buffers that cannot be converted give an empty pointer and are dropped here.
    std::shared_ptr<vidrel::VideoDataFrame> converted = toVidrelFrame(frame);
    if (converted)
        Q_EMIT frameReceived(std::move(converted), rotationDegrees(frame.rotation()));
}

void VideoSource::removeRenderer(QObject *renderer)
{
    QMutexLocker locker(&m_mutex);
    if (!renderer)
        return;
    flush();
    removeRenderItem();
}

void VideoSource::onFrameReceived(std::shared_ptr<vidrel::VideoDataFrame> frame, int rotation)
{
    if (!frame)
        return;
    bool changed = false;
    int fps = 0;
    {
        QMutexLocker locker(&m_mutex);
        frame->setRotation(rotation);
        setFrame(frame);

        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        m_frameTimes.append(now);
        // Keeps the arrival times of the last 1000 ms, so their number is the frame rate. At time
        // 5000 a frame from 4000 still counts and one from 3999 goes.
        while (!m_frameTimes.isEmpty() && m_frameTimes.constFirst() < now - 1000)
            m_frameTimes.removeFirst();
        fps = m_frameTimes.size();
        // Statistics go out only when the count changes, not with each frame.
        changed = fps != m_reportedFps;
        m_reportedFps = fps;
    }
    // Emitted without the lock: receivers may call back into the source.
    if (changed)
        Q_EMIT frameStats(frame->width(), frame->height(), fps, -1);
}

} // namespace cwrtc
