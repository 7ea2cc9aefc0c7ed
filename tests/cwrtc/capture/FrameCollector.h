/*
 * Keeps a count and the newest frame in I420 form, so that a test can poll size and colour while
 * another thread delivers. Each reader locks m_mutex for its own call only, so two reads in a row
 * may see different frames.
 */
#pragma once

// Records the frames a libwebrtc video sink receives, from any thread.

#include "api/video/i420_buffer.h"
#include "api/video/video_frame.h"
#include "api/video/video_sink_interface.h"
#include "libyuv/convert_argb.h"

#include <QColor>
#include <QMutex>
#include <QMutexLocker>
#include <QSize>

#include <functional>

namespace CaptureTest {

class FrameCollector : public rtc::VideoSinkInterface<webrtc::VideoFrame>
{
public:
    // Runs on the delivering thread before the frame is recorded.
    std::function<void(const webrtc::VideoFrame &)> onFrame;

    void OnFrame(const webrtc::VideoFrame &frame) override
    {
        // The hook runs without the lock, so it may block or call the readers; count() rises only
        // after it returns.
        if (onFrame)
            onFrame(frame);
        QMutexLocker locker(&m_mutex);
        ++m_count;
        m_last = frame.video_frame_buffer()->ToI420();
    }

    int count() const
    {
        QMutexLocker locker(&m_mutex);
        return m_count;
    }
    QSize lastSize() const
    {
        QMutexLocker locker(&m_mutex);
        return m_last ? QSize(m_last->width(), m_last->height()) : QSize();
    }
    // The colour of the last frame at (x, y).
    QColor pixel(int x, int y) const
    {
        QMutexLocker locker(&m_mutex);
        // The invalid colour returned here is one that near() rejects.
        if (!m_last || x < 0 || y < 0 || x >= m_last->width() || y >= m_last->height())
            return QColor();
        uint8_t argb[4] = {};
        // Converts a 1 x 1 picture starting at (x, y). Chroma has half the resolution: (161, 75)
        // takes its U and V from (80, 37).
        libyuv::I420ToARGB(m_last->DataY() + y * m_last->StrideY() + x, m_last->StrideY(),
                           m_last->DataU() + (y / 2) * m_last->StrideU() + x / 2, m_last->StrideU(),
                           m_last->DataV() + (y / 2) * m_last->StrideV() + x / 2, m_last->StrideV(), argb, 4, 1, 1);
        // libyuv's ARGB lies in memory as B, G, R, A.
        return QColor(argb[2], argb[1], argb[0]);
    }
    int lumaAt(int x, int y) const
    {
        QMutexLocker locker(&m_mutex);
        // -1 means no frame yet; x and y must lie inside the frame.
        return m_last ? m_last->DataY()[y * m_last->StrideY() + x] : -1;
    }

private:
    mutable QMutex m_mutex;
    int m_count = 0;
    rtc::scoped_refptr<webrtc::I420BufferInterface> m_last;
};

// Colours survive capture, I420 and back only approximately.
inline bool near(const QColor &actual, const QColor &expected, int tolerance = 12)
{
    // An invalid QColor reads as black, so without the first check it would match dark colours.
    return actual.isValid() && std::abs(actual.red() - expected.red()) <= tolerance
        && std::abs(actual.green() - expected.green()) <= tolerance
        && std::abs(actual.blue() - expected.blue()) <= tolerance;
}

} // namespace CaptureTest
