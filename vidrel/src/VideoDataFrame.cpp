/*
 * Describes a YUV picture as up to three planes with strides and heights, over owned or borrowed
 * memory. packedLayout is the one place that knows the formats; both constructors check their
 * input against it before any pointer is published. A plane count of zero marks a frame without
 * pixels, and the accessors rely on that.
 */
#include "vidrel/VideoDataFrame.h"

#include <cstring>

namespace vidrel {

// Geometry of a packed picture: strides in bytes, offsets from the start of the buffer. Entries
// beyond planeCount stay zero.
struct VideoDataFrame::Layout
{
    int planeCount = 0;
    std::array<int, 3> strides{};
    std::array<int, 3> heights{};
    std::array<std::size_t, 3> offsets{};
    std::size_t size = 0;
};

bool VideoDataFrame::packedLayout(ColorFormat format, int width, int height, Layout &layout)
{
    if (width <= 0 || height <= 0 || width > maxDimension || height > maxDimension)
        return false;
    // Rounded up so an odd last column or row keeps its chroma. At 5x3, luma takes 15 bytes and
    // each chroma plane 3x2 = 6, so the total is 27.
    const int chromaWidth = (width + 1) / 2;
    const int chromaHeight = (height + 1) / 2;
    const std::size_t lumaSize = std::size_t(width) * std::size_t(height);
    const std::size_t chromaSize = std::size_t(chromaWidth) * std::size_t(chromaHeight);

    switch (format) {
    case ColorFormat::IYUV:
    case ColorFormat::YV12:
    case ColorFormat::I420:
        layout.planeCount = 3;
        layout.strides = {width, chromaWidth, chromaWidth};
        layout.heights = {height, chromaHeight, chromaHeight};
        layout.offsets = {0, lumaSize, lumaSize + chromaSize};
        layout.size = lumaSize + 2 * chromaSize;
        return true;
    case ColorFormat::NV12:
        layout.planeCount = 2;
        // One row holds a U and V pair per chroma column: width 5 needs 3 pairs, or 6 bytes.
        layout.strides = {width, 2 * chromaWidth, 0};
        layout.heights = {height, chromaHeight, 0};
        layout.offsets = {0, lumaSize, 0};
        layout.size = lumaSize + 2 * chromaSize;
        return true;
    // Unnamed format numbers match no case and also end at the false below.
    case ColorFormat::Unknown:
        break;
    }
    return false;
}

std::size_t VideoDataFrame::packedSize(ColorFormat format, int width, int height)
{
    Layout layout;
    return packedLayout(format, width, height, layout) ? layout.size : 0;
}

VideoDataFrame::VideoDataFrame(const uint8_t *plane0, const uint8_t *plane1, const uint8_t *plane2,
                               int stride0, int stride1, int stride2,
                               int width, int height, ColorFormat format, int64_t timestampUs, bool copyPixels)
    : m_width(width)
    , m_height(height)
    , m_format(format)
    , m_timestampUs(timestampUs)
{
    Layout layout;
    // Returning early leaves the plane count at 0, while size, format and timestamp still report
    // what was passed in.
    if (!packedLayout(format, width, height, layout))
        return;
    const std::array<const uint8_t *, 3> planes{plane0, plane1, plane2};
    const std::array<int, 3> strides{stride0, stride1, stride2};
    for (int i = 0; i < layout.planeCount; ++i) {
        // Also turns away zero and negative strides, since a packed row is at least one byte long.
        if (!planes[i] || strides[i] < layout.strides[i])
            return;
    }

    if (copyPixels) {
        m_ownedPixels.reset(new uint8_t[layout.size]);
        for (int i = 0; i < layout.planeCount; ++i) {
            uint8_t *target = m_ownedPixels.get() + layout.offsets[i];
            // Copied row by row because the source rows may carry padding that the packed target
            // leaves out.
            for (int row = 0; row < layout.heights[i]; ++row)
                std::memcpy(target + std::size_t(row) * layout.strides[i],
                            planes[i] + std::size_t(row) * strides[i], std::size_t(layout.strides[i]));
        }
        adoptPacked(m_ownedPixels.get(), layout);
        return;
    }

    m_planeCount = layout.planeCount;
    m_packed = true;
    for (int i = 0; i < layout.planeCount; ++i) {
        m_planes[i] = planes[i];
        m_strides[i] = strides[i];
        m_planeHeights[i] = layout.heights[i];
        // Compared as addresses: the planes may belong to unrelated buffers.
        const auto expected = reinterpret_cast<std::uintptr_t>(plane0) + layout.offsets[i];
        // Packed only if each plane has the tight stride and starts where the layout puts it. For
        // I420 at 4x2, planes 1 and 2 must lie 8 and 10 bytes after plane 0.
        m_packed = m_packed && strides[i] == layout.strides[i]
                && reinterpret_cast<std::uintptr_t>(planes[i]) == expected;
    }
}

VideoDataFrame::VideoDataFrame(std::unique_ptr<uint8_t[]> buffer, std::size_t size,
                               int width, int height, ColorFormat format, int64_t timestampUs)
    : m_width(width)
    , m_height(height)
    , m_format(format)
    , m_timestampUs(timestampUs)
    , m_ownedPixels(std::move(buffer))
{
    Layout layout;
    // A larger buffer is accepted and its surplus ignored. A rejected one is still owned and freed
    // with the frame.
    if (!m_ownedPixels || !packedLayout(format, width, height, layout) || size < layout.size)
        return;
    adoptPacked(m_ownedPixels.get(), layout);
}

VideoDataFrame::~VideoDataFrame() = default;

// base must hold layout.size bytes and live as long as the frame; both callers pass m_ownedPixels.
void VideoDataFrame::adoptPacked(const uint8_t *base, const Layout &layout)
{
    m_planeCount = layout.planeCount;
    m_packed = true;
    for (int i = 0; i < layout.planeCount; ++i) {
        m_planes[i] = base + layout.offsets[i];
        m_strides[i] = layout.strides[i];
        m_planeHeights[i] = layout.heights[i];
    }
}

const uint8_t *VideoDataFrame::plane(int index) const
{
    // With no pixels the plane count is 0, so every index gives null.
    return index >= 0 && index < m_planeCount ? m_planes[index] : nullptr;
}

int VideoDataFrame::stride(int index) const
{
    return index >= 0 && index < m_planeCount ? m_strides[index] : 0;
}

int VideoDataFrame::planeHeight(int index) const
{
    return index >= 0 && index < m_planeCount ? m_planeHeights[index] : 0;
}

const uint8_t *VideoDataFrame::data() const
{
    // Plane 0 has offset 0, so its pointer is also the start of the whole buffer.
    return m_packed ? m_planes[0] : nullptr;
}

std::size_t VideoDataFrame::dataSize() const
{
    // Counts packed bytes even for borrowed planes with padding, so it can be nonzero while data()
    // is null.
    return hasPixels() ? packedSize(m_format, m_width, m_height) : 0;
}

} // namespace vidrel
