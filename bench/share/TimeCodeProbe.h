#pragma once

// Private to the media engine's users that include libwebrtc.

#include "api/video/video_frame.h"
#include "api/video/video_sink_interface.h"

#include <QMutex>
#include <QPair>
#include <QVector>

#include <functional>

// A renderer sink that reads the painted time code of every decoded frame
// and keeps the latency from painting to decoding. OnFrame runs on a
// libwebrtc thread; the accessors on any thread. onFrame, when set, is
// called on that thread after each frame is counted.
class TimeCodeProbe : public rtc::VideoSinkInterface<webrtc::VideoFrame>
{
public:
    std::function<void()> onFrame;

    void OnFrame(const webrtc::VideoFrame &frame) override;

    // Starts a measurement: counts and latencies from now on.
    void reset();
    int frames() const;
    int unreadable() const;
    QVector<qint64> latencies() const;
    // Every frame with a readable time code: (painted, decoded), both in
    // TimeCodeWindow::clockMs() milliseconds.
    QVector<QPair<quint32, quint32>> decodedFrames() const;

    // The time code of a frame in 32-bit ARGB (as captured), or -1.
    static qint64 readArgb(const uint8_t *argb, int stride, int width, int height);

private:
    mutable QMutex m_mutex;
    int m_frames = 0;
    int m_unreadable = 0;
    QVector<qint64> m_latencies;
    QVector<QPair<quint32, quint32>> m_decoded;
};
