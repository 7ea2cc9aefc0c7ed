/*
 * Builds test pictures in memory from a function that gives the colour of each pixel. makeFrame
 * lays out one packed buffer, fills it through toYuv and hands it to a VideoDataFrame, which then
 * owns it. The overload for a single colour goes through the same path, so both follow the same
 * layout and rounding.
 */
#pragma once

#include "vidrel/VideoDataFrame.h"

#include <QColor>
#include <QtGlobal>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace VidrelTest {

struct Yuv
{
    int y;
    int u;
    int v;
};

// Limited-range BT.601, the inverse of what the surface item draws with.
inline Yuv toYuv(const QColor &colour)
{
    const double r = colour.red(), g = colour.green(), b = colour.blue();
    // White gives 235, 128, 128; pure red gives 82, 90, 240.
    return {int(std::lround(16 + 0.257 * r + 0.504 * g + 0.098 * b)),
            int(std::lround(128 - 0.148 * r - 0.291 * g + 0.439 * b)),
            int(std::lround(128 + 0.439 * r - 0.368 * g - 0.071 * b))};
}

// A packed frame of the given layout whose pixel (x, y) has colourAt(x, y);
// chroma is taken from the top-left pixel of each 2 x 2 block.
inline std::shared_ptr<vidrel::VideoDataFrame> makeFrame(vidrel::ColorFormat format, int width, int height,
                                                         const std::function<QColor(int, int)> &colourAt)
{
    using vidrel::ColorFormat;
    // Rounded up so that an odd last column keeps its chroma: 5x3 has 3x2 chroma samples and 15 +
    // 2 * 6 = 27 bytes.
    const int chromaWidth = (width + 1) / 2;
    const int chromaHeight = (height + 1) / 2;
    const std::size_t lumaSize = std::size_t(width) * height;
    const std::size_t chromaSize = std::size_t(chromaWidth) * chromaHeight;
    const std::size_t size = lumaSize + 2 * chromaSize;
    std::unique_ptr<uint8_t[]> buffer(new uint8_t[size]);
    uint8_t *luma = buffer.get();
    uint8_t *second = luma + lumaSize;
    uint8_t *third = second + chromaSize;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Yuv yuv = toYuv(colourAt(x, y));
            luma[y * width + x] = uint8_t(yuv.y);
            if (x % 2 || y % 2)
                continue;
            const int cx = x / 2, cy = y / 2;
            switch (format) {
            case ColorFormat::NV12:
                // U and V alternate, so a chroma row is 2 * chromaWidth bytes long. In a 5x3 frame
                // pixel (2, 2) writes 6 + 2 = 8 and 9 within this plane.
                second[cy * 2 * chromaWidth + 2 * cx] = uint8_t(yuv.u);
                second[cy * 2 * chromaWidth + 2 * cx + 1] = uint8_t(yuv.v);
                break;
            case ColorFormat::YV12:
                // Same planes as the default case, but with V stored first.
                second[cy * chromaWidth + cx] = uint8_t(yuv.v);
                third[cy * chromaWidth + cx] = uint8_t(yuv.u);
                break;
            default:
                second[cy * chromaWidth + cx] = uint8_t(yuv.u);
                third[cy * chromaWidth + cx] = uint8_t(yuv.v);
                break;
            }
        }
    }
    return std::make_shared<vidrel::VideoDataFrame>(std::move(buffer), size, width, height, format, 0);
}

inline std::shared_ptr<vidrel::VideoDataFrame> makeFrame(vidrel::ColorFormat format, int width, int height,
                                                         const QColor &colour)
{
    return makeFrame(format, width, height, [colour](int, int) { return colour; });
}

} // namespace VidrelTest
