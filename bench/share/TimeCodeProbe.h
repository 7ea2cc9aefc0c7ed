#pragma once

// Private to the media engine's users that include libwebrtc.

#include "api/video/video_frame.h"
#include "api/video/video_sink_interface.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QVector>

// A renderer sink that reads the painted time code of every decoded frame
// and keeps the latency from painting to decoding. OnFrame runs on a
// libwebrtc thread; the accessors on any thread.
class TimeCodeProbe : public rtc::VideoSinkInterface<webrtc::VideoFrame>
{
public:
    explicit TimeCodeProbe(const QElapsedTimer &clock);

    void OnFrame(const webrtc::VideoFrame &frame) override;

    // Starts a measurement: counts and latencies from now on.
    void reset();
    int frames() const;
    int unreadable() const;
    QVector<qint64> latencies() const;

private:
    const QElapsedTimer &m_clock;
    mutable QMutex m_mutex;
    int m_frames = 0;
    int m_unreadable = 0;
    QVector<qint64> m_latencies;
};
