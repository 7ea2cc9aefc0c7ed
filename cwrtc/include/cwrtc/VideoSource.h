#pragma once

#include <vidrel/QTVideoSource.h>
#include <vidrel/VideoDataFrame.h>

#include <QMutex>
#include <QVector>

#include <memory>

namespace webrtc {
class VideoFrame;
}

namespace cwrtc {

class Sink;

// The renderer side of a video stream: a Vidrel video source, which the QML
// surface items draw, fed by libwebrtc frames. The engine adds sink() to
// remote video tracks, the camera source and the thumbnail capturers; frames
// arriving there on libwebrtc or capture threads are turned into Vidrel frames
// and cross to this object's thread through one queued connection, where they
// are handed to the renderer and counted for frameStats.
//
// Lives on a thread with an event loop (the GUI thread). It must be removed
// from every track and capturer before it is destroyed.
class VideoSource : public vidrel::QTVideoSource
{
    Q_OBJECT

public:
    explicit VideoSource(QObject *parent = nullptr);
    ~VideoSource() override;

    // The libwebrtc video sink of this source (an rtc::VideoSinkInterface of
    // webrtc::VideoFrame, complete only inside the engine); owned by the
    // source. Outside the engine a source is handed over as it is:
    // Call::addSink and CameraManager::addSink take a VideoSource.
    Sink *sink() const;
    // The sink's frame entry; any thread. Frames that cannot be converted
    // (such as NV12 buffers) are dropped.
    void OnFrame(const webrtc::VideoFrame &frame);

    // Detaches the renderer's item; nothing happens for a null renderer.
    Q_INVOKABLE void removeRenderer(QObject *renderer);

Q_SIGNALS:
    void frameReceived(std::shared_ptr<vidrel::VideoDataFrame> frame, int rotation);
    // Emitted when the number of frames of the last second changes; latency
    // is not measured (-1).
    void frameStats(int frameWidth, int frameHeight, qlonglong fps, qlonglong latency);

private Q_SLOTS:
    void onFrameReceived(std::shared_ptr<vidrel::VideoDataFrame> frame, int rotation);

private:
    QMutex m_mutex;
    // The frame rate last reported by frameStats, and the arrival times of
    // the last second's frames it is counted from.
    int m_reportedFps = 0;
    QVector<qint64> m_frameTimes;
    std::unique_ptr<Sink> m_sink;
};

} // namespace cwrtc
