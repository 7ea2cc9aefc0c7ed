/*
 * Converts planar or interleaved YUV to RGB on the CPU, row by row. frameToImage first sorts the
 * planes into U and V whatever their memory order, so convertRow needs only a chroma step to
 * handle each layout. Each chroma sample serves a block of two by two pixels, without
 * interpolation.
 */
#include "FrameToImage.h"

#include "vidrel/VideoDataFrame.h"

#include <algorithm>
#include <cstdint>

namespace vidrel {

namespace {

// BT.601 limited range in 8.8 fixed point: 1.164 (255/219) for luma, and the
// chroma weights 1.596 (V to red), 0.391 and 0.813 (U and V to green) and
// 2.018 (U to blue).
constexpr int lumaScale = 298;
constexpr int redFromV = 409;
constexpr int greenFromU = 100;
constexpr int greenFromV = 208;
constexpr int blueFromU = 516;

inline uint32_t clampChannel(int value)
{
    // Drops the 8 fraction bits, then clamps, as the sum can leave the byte range: luma 255 with
    // neutral chroma gives 71350 >> 8 = 278, cut to 255.
    return uint32_t(std::clamp(value >> 8, 0, 255));
}

struct ChromaTerms
{
    int red;
    int green;
    int blue;
};

inline ChromaTerms chromaTerms(int u, int v)
{
    const int d = u - 128;
    const int e = v - 128;
    // The 128 is half of 256, so the later shift rounds to nearest. It sits in the chroma terms
    // and is thus added once per channel.
    return {redFromV * e + 128, -greenFromU * d - greenFromV * e + 128, blueFromU * d + 128};
}

inline uint32_t pixel(int y, const ChromaTerms &chroma)
{
    // Black at 16 gives 0; white at 235 gives 298 * 219 = 65262, which becomes 255 after rounding.
    const int luma = lumaScale * (y - 16);
    return 0xff000000u | clampChannel(luma + chroma.red) << 16 | clampChannel(luma + chroma.green) << 8
            | clampChannel(luma + chroma.blue);
}

// uRow/vRow point at the row's chroma samples, chromaStep bytes apart
// (1 for planar layouts, 2 for NV12's interleaved plane).
void convertRow(const uint8_t *yRow, const uint8_t *uRow, const uint8_t *vRow, int chromaStep,
                int width, uint32_t *target)
{
    int x = 0;
    for (; x + 1 < width; x += 2) {
        const ChromaTerms chroma = chromaTerms(*uRow, *vRow);
        target[x] = pixel(yRow[x], chroma);
        target[x + 1] = pixel(yRow[x + 1], chroma);
        uRow += chromaStep;
        vRow += chromaStep;
    }
    // An odd width leaves one pixel, which has a chroma sample to itself because chroma widths are
    // rounded up.
    if (x < width)
        target[x] = pixel(yRow[x], chromaTerms(*uRow, *vRow));
}

} // namespace

QImage frameToImage(const VideoDataFrame &frame)
{
    if (!frame.hasPixels())
        return {};

    const uint8_t *yPlane = frame.plane(0);
    const uint8_t *uPlane = nullptr;
    const uint8_t *vPlane = nullptr;
    int uStride = 0;
    int vStride = 0;
    int chromaStep = 1;
    switch (frame.colorFormat()) {
    case ColorFormat::IYUV:
    case ColorFormat::I420:
        uPlane = frame.plane(1);
        uStride = frame.stride(1);
        vPlane = frame.plane(2);
        vStride = frame.stride(2);
        break;
    case ColorFormat::YV12:
        vPlane = frame.plane(1);
        vStride = frame.stride(1);
        uPlane = frame.plane(2);
        uStride = frame.stride(2);
        break;
    case ColorFormat::NV12:
        uPlane = frame.plane(1);
        // U and V alternate, so V starts one byte in and shares U's stride.
        vPlane = uPlane + 1;
        uStride = vStride = frame.stride(1);
        chromaStep = 2;
        break;
    case ColorFormat::Unknown:
        return {};
    }

    QImage image(frame.width(), frame.height(), QImage::Format_RGB32);
    if (image.isNull())
        return {};
    for (int row = 0; row < frame.height(); ++row) {
        // Rows 4 and 5 both read chroma row 2.
        const int chromaRow = row / 2;
        // Widened before multiplying, because a borrowed plane's stride has no upper limit and the
        // product could overflow int.
        convertRow(yPlane + std::size_t(row) * frame.stride(0), uPlane + std::size_t(chromaRow) * uStride,
                   vPlane + std::size_t(chromaRow) * vStride, chromaStep, frame.width(),
                   reinterpret_cast<uint32_t *>(image.scanLine(row)));
    }
    return image;
}

} // namespace vidrel
