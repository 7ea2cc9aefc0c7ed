/*
 * Keeps one reusable ARGB buffer, 4 bytes per pixel with no padding between rows, and fills it
 * with a scaled frame or with zeros. Both fillers call reserve first, and return false with the
 * old contents kept if the size is empty.
 */
#include "ScaledFrameBuffer.h"

#include "FrameFit.h"

#include "libyuv/scale_argb.h"

#include <cstring>

namespace cwrtc {

bool ScaledFrameBuffer::reserve(int width, int height)
{
    if (width <= 0 || height <= 0)
        return false;
    const size_t length = size_t(width) * size_t(height) * 4;
    // Only the byte count matters: 720 x 1280 after 1280 x 720 reuses the same 3686400 bytes.
    if (length != m_length || !m_data) {
        m_data.reset(new uint8_t[length]);
        m_length = length;
    }
    m_width = width;
    m_height = height;
    return true;
}

bool ScaledFrameBuffer::fit(const webrtc::DesktopFrame &frame, int boundWidth, int boundHeight)
{
    const int frameWidth = frame.size().width();
    const int frameHeight = frame.size().height();
    const QSize size = fitFrameSize(frameWidth, frameHeight, boundWidth, boundHeight);
    // Truncation can also bring a side to 0: a 4000 x 1 frame bounded by 2000 x 2000 gives 2000 x
    // 0.
    if (!reserve(size.width(), size.height()))
        return false;
    libyuv::ARGBScale(frame.data(), frame.stride(), frameWidth, frameHeight, m_data.get(), m_width * 4, m_width,
                      m_height, libyuv::kFilterBilinear);
    return true;
}

bool ScaledFrameBuffer::fillBlack(int width, int height)
{
    if (!reserve(width, height))
        return false;
    std::memset(m_data.get(), 0, m_length);
    return true;
}

} // namespace cwrtc
