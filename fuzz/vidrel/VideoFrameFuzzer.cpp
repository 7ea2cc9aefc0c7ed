// Builds Vidrel frames from arbitrary sizes, strides, formats and pixels and
// turns each into the image that is shown. The input is a 16-byte header,
// then the pixels:
//   byte 0       the format (its number) and, in bits 6-7, how the pixels are
//                handed over: 0 one packed buffer of the rest of the input,
//                1 planes copied, 2 planes borrowed
//   bytes 1-4    width and height, 16-bit big-endian each
//   bytes 5-10   the three row strides, 16-bit big-endian signed
//   bytes 11-15  unused
// Planes are cut from the rest of the input one after the other, each its
// stride times the rows of its plane (what a caller guarantees); a header
// whose planes the input cannot fill makes no frame.
//
// Beyond not failing it checks that a frame has pixels exactly when its size,
// format and strides are usable, that every row of every plane can be read,
// and that its image has the frame's size (a null image without pixels).
#include "FrameToImage.h"
#include "vidrel/VideoDataFrame.h"

#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

using vidrel::ColorFormat;
using vidrel::VideoDataFrame;

namespace {

constexpr size_t headerSize = 16;
// Planes of more than this are not cut from an input (its pixels would be
// mostly missing anyway).
constexpr size_t maxPlaneBytes = size_t(1) << 22;

void require(bool holds, const char *what)
{
    if (!holds) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

int read16(const uint8_t *data)
{
    return (int(data[0]) << 8) | int(data[1]);
}

int readSigned16(const uint8_t *data)
{
    return int(int16_t(uint16_t(read16(data))));
}

// Reads every row of every plane, so a wrong plane pointer, stride or height
// shows up under the address sanitizer.
void touchPlanes(const VideoDataFrame &frame)
{
    volatile uint8_t sum = 0;
    for (int i = 0; i < frame.planeCount(); ++i) {
        require(frame.plane(i) != nullptr && frame.stride(i) > 0 && frame.planeHeight(i) > 0,
                "a plane of a frame with pixels is there");
        for (int row = 0; row < frame.planeHeight(i); ++row) {
            const uint8_t *line = frame.plane(i) + size_t(row) * size_t(frame.stride(i));
            sum = sum + line[0] + line[frame.stride(i) - 1];
        }
    }
}

void check(const VideoDataFrame &frame, bool usable)
{
    require(frame.hasPixels() == usable, "a frame has pixels exactly when its input is usable");
    const QImage image = vidrel::frameToImage(frame);
    if (!frame.hasPixels()) {
        require(image.isNull(), "a frame without pixels shows nothing");
        require(frame.data() == nullptr && frame.plane(0) == nullptr && frame.dataSize() == 0,
                "a frame without pixels hands out none");
        return;
    }
    touchPlanes(frame);
    require(frame.dataSize() == VideoDataFrame::packedSize(frame.colorFormat(), frame.width(), frame.height()),
            "the packed size is the layout's");
    require(image.width() == frame.width() && image.height() == frame.height(), "the image has the frame's size");
}

bool sizeUsable(ColorFormat format, int width, int height)
{
    return VideoDataFrame::packedSize(format, width, height) > 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < headerSize)
        return 0;
    const auto format = ColorFormat(data[0] & 0x3f);
    const int mode = data[0] >> 6;
    const int width = read16(data + 1);
    const int height = read16(data + 3);
    const int strides[3] = {readSigned16(data + 5), readSigned16(data + 7), readSigned16(data + 9)};
    const uint8_t *pixels = data + headerSize;
    const size_t pixelBytes = size - headerSize;

    if (mode == 0) {
        std::unique_ptr<uint8_t[]> buffer(new uint8_t[pixelBytes ? pixelBytes : 1]);
        std::memcpy(buffer.get(), pixels, pixelBytes);
        const bool usable = sizeUsable(format, width, height)
            && pixelBytes >= VideoDataFrame::packedSize(format, width, height);
        check(VideoDataFrame(std::move(buffer), pixelBytes, width, height, format, 0), usable);
        return 0;
    }

    // Rows per plane and the minimum row length of each plane, as the
    // layouts define them.
    const int chromaWidth = (width + 1) / 2;
    const int chromaHeight = (height + 1) / 2;
    const bool twoPlanes = format == ColorFormat::NV12;
    const int planeCount = twoPlanes ? 2 : 3;
    const int rows[3] = {height, chromaHeight, chromaHeight};
    const int rowBytes[3] = {width, twoPlanes ? 2 * chromaWidth : chromaWidth, chromaWidth};

    // One separate allocation per plane, so a read past a plane is caught.
    std::vector<std::unique_ptr<uint8_t[]>> planes(3);
    bool stridesUsable = true;
    size_t offset = 0;
    for (int i = 0; i < planeCount; ++i) {
        stridesUsable = stridesUsable && strides[i] >= rowBytes[i];
        if (strides[i] <= 0 || rows[i] <= 0)
            continue;
        const size_t bytes = size_t(strides[i]) * size_t(rows[i]);
        if (bytes > maxPlaneBytes || offset + bytes > pixelBytes)
            return 0;
        planes[size_t(i)].reset(new uint8_t[bytes]);
        std::memcpy(planes[size_t(i)].get(), pixels + offset, bytes);
        offset += bytes;
    }
    const bool usable = sizeUsable(format, width, height) && stridesUsable;
    VideoDataFrame frame(planes[0].get(), planes[1].get(), planes[2].get(), strides[0], strides[1], strides[2],
                         width, height, format, 0, mode == 1);
    check(frame, usable);
    return 0;
}
