#pragma once

// Private to the media engine's users that include libwebrtc.

#include "api/video/video_frame.h"
#include "api/video/video_sink_interface.h"

#include <QMutex>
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

private:
    mutable QMutex m_mutex;
    int m_frames = 0;
    int m_unreadable = 0;
    QVector<qint64> m_latencies;
};
