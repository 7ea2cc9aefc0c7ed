/*
 * Reads the painted time code back out of a picture by sampling one pixel at the centre of each
 * block, then books it per decoded frame. Both readers pass readBlocks a lambda for their own
 * pixel format, and they work from the picture's own size, so a scaled frame still reads. The
 * counts and lists change together under one mutex, and the accessors hand out copies taken under
 * it.
 */
#include "TimeCodeProbe.h"

#include "TimeCodeWindow.h"

#include "api/video/i420_buffer.h"

#include <QMutexLocker>

#include <optional>

namespace {

// bit(block): whether that block of the band is white.
template<typename Bit>
std::optional<quint32> readBlocks(const Bit &bit)
{
    // Without the white marker an all-black picture would pass as time 0 with matching parity.
    if (!bit(0))
        return std::nullopt;
    quint32 value = 0;
    int parity = 0;
    for (int i = 0; i < TimeCodeWindow::kValueBits; ++i) {
        if (bit(i + 1)) {
            // Block i + 1 carries bit i, lowest first: blocks 1 and 3 white give 1 + 4 = 5, and
            // two set bits leave parity 0.
            value |= 1u << i;
            parity ^= 1;
        }
    }
    if (int(bit(TimeCodeWindow::kBlocks - 1)) != parity)
        return std::nullopt;
    return value;
}

std::optional<quint32> readTimeCode(const webrtc::VideoFrame &frame)
{
    const rtc::scoped_refptr<webrtc::I420BufferInterface> i420 = frame.video_frame_buffer()->ToI420();
    if (!i420)
        return std::nullopt;
    const int w = i420->width();
    const int y = i420->height() / TimeCodeWindow::kBandDivisor / 2;
    return readBlocks([&](int block) {
        // Block centre: at width 1280, block 0 is read at 1280 / 48 = 26 and block 1 at 80.
        const int x = (2 * block + 1) * w / (2 * TimeCodeWindow::kBlocks);
        return i420->DataY()[y * i420->StrideY() + x] > 128;
    });
}

} // namespace

qint64 TimeCodeProbe::readArgb(const uint8_t *argb, int stride, int width, int height)
{
    if (!argb || width <= 0 || height <= 0)
        return -1;
    const int y = height / TimeCodeWindow::kBandDivisor / 2;
    const std::optional<quint32> value = readBlocks([&](int block) {
        const int x = (2 * block + 1) * width / (2 * TimeCodeWindow::kBlocks);
        return argb[y * stride + 4 * x + 1] > 128; // green, the middle byte of B, G, R, A
    });
    return value ? qint64(*value) : -1;
}

void TimeCodeProbe::OnFrame(const webrtc::VideoFrame &frame)
{
    // Taken before the conversion and the lock, so neither adds to the latency.
    const quint32 now = TimeCodeWindow::clockMs();
    const std::optional<quint32> painted = readTimeCode(frame);
    {
        QMutexLocker locker(&m_mutex);
        ++m_frames;
        if (painted) {
            // The mask keeps the difference right across the clock's wrap: painted 4194300 and now
            // 5 give 9.
            m_latencies.append(qint64((now - *painted) & TimeCodeWindow::kValueMask));
            m_decoded.append({*painted, now});
        } else
            ++m_unreadable;
    }
    // Called with the mutex released, since the accessors lock it and it is not recursive.
    if (onFrame)
        onFrame();
}

void TimeCodeProbe::reset()
{
    QMutexLocker locker(&m_mutex);
    m_frames = 0;
    m_unreadable = 0;
    m_latencies.clear();
    m_decoded.clear();
}

int TimeCodeProbe::frames() const
{
    QMutexLocker locker(&m_mutex);
    return m_frames;
}

int TimeCodeProbe::unreadable() const
{
    QMutexLocker locker(&m_mutex);
    return m_unreadable;
}

QVector<QPair<quint32, quint32>> TimeCodeProbe::decodedFrames() const
{
    QMutexLocker locker(&m_mutex);
    return m_decoded;
}

QVector<qint64> TimeCodeProbe::latencies() const
{
    QMutexLocker locker(&m_mutex);
    return m_latencies;
}
