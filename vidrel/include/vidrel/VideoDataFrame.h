#pragma once

#include "vidrel/AVDataFrame.h"
#include "vidrel/ColorFormat.h"
#include "vidrel/VidrelExport.h"

#include <QMetaType>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace vidrel {

// One decoded picture in a planar YUV layout (see ColorFormat).
//
// A frame either owns its pixels (copied from the caller's planes, or a buffer
// it took over) or borrows the caller's planes, which must then outlive it.
// Owned pixels are packed: the planes follow each other without gaps, every
// row as long as the plane is wide, chroma planes rounded up for odd sizes.
//
// A frame built from unusable input (no planes, a size of zero or above
// maxDimension, strides shorter than a row, a buffer too small for the layout,
// an unsupported format) is kept but carries no pixels: hasPixels() is false
// and data() and plane() give null. Nothing is ever read from such input.
//
// The rotation is the one mutable member and is not guarded: set it on the
// thread that hands the frame to a QTVideoSource, before setFrame.
class VIDREL_EXPORT VideoDataFrame : public AVDataFrame
{
public:
    static constexpr int maxDimension = 16384;

    // Three planes in the layout's memory order with their row strides in
    // bytes; for NV12 the third plane and stride are not read. copyPixels:
    // true copies the pixels into a packed buffer of the frame's own, false
    // borrows the planes.
    VideoDataFrame(const uint8_t *plane0, const uint8_t *plane1, const uint8_t *plane2,
                   int stride0, int stride1, int stride2,
                   int width, int height, ColorFormat format, int64_t timestampUs, bool copyPixels);

    // Takes over one packed buffer of size bytes in the given layout.
    VideoDataFrame(std::unique_ptr<uint8_t[]> buffer, std::size_t size,
                   int width, int height, ColorFormat format, int64_t timestampUs);

    ~VideoDataFrame() override;

    int width() const { return m_width; }
    int height() const { return m_height; }
    ColorFormat colorFormat() const { return m_format; }
    int64_t timestamp() const { return m_timestampUs; } // microseconds
    int rotation() const { return m_rotation; }         // degrees, clockwise
    void setRotation(int degrees) { m_rotation = degrees; }

    bool hasPixels() const { return m_planeCount > 0; }
    int planeCount() const { return m_planeCount; }
    const uint8_t *plane(int index) const;
    int stride(int index) const;
    int planeHeight(int index) const;

    // The pixels as one packed buffer in the frame's layout, or null when the
    // frame has no pixels or borrows planes that are not packed that way.
    const uint8_t *data() const;
    // Bytes of the packed layout for this size and format (0 without pixels).
    std::size_t dataSize() const;

    // Bytes the packed layout of format needs at width x height; 0 when the
    // format is unsupported or the size out of range.
    static std::size_t packedSize(ColorFormat format, int width, int height);

private:
    struct Layout;
    static bool packedLayout(ColorFormat format, int width, int height, Layout &layout);
    void adoptPacked(const uint8_t *base, const Layout &layout);

    int m_width = 0;
    int m_height = 0;
    ColorFormat m_format = ColorFormat::Unknown;
    int64_t m_timestampUs = 0;
    int m_rotation = 0;
    int m_planeCount = 0;
    std::array<const uint8_t *, 3> m_planes{};
    std::array<int, 3> m_strides{};
    std::array<int, 3> m_planeHeights{};
    std::unique_ptr<uint8_t[]> m_ownedPixels;
    bool m_packed = false;
};

} // namespace vidrel

Q_DECLARE_METATYPE(std::shared_ptr<vidrel::VideoDataFrame>)
