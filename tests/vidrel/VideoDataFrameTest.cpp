// Frame classes: the planes, strides and sizes of every layout, copying versus
// borrowing, taking over a buffer, and input that must not be read.

#include "TestMain.h"

#include "vidrel/EncodedVideoFrame.h"
#include "vidrel/VideoDataFrame.h"

#include <cstring>
#include <memory>
#include <vector>

using vidrel::ColorFormat;
using vidrel::VideoDataFrame;

// Lets ColorFormat travel in a QVariant, which addColumn and QFETCH need for their columns. The
// macro has to stand at global scope, before the first use of the type in a column.
Q_DECLARE_METATYPE(ColorFormat)

namespace {

// Added to the end of each source row, so a copy that ignored the stride would drift by three
// bytes per row and fail the byte comparison.
constexpr int padding = 3;
// Lies outside what byteAt gives for the sizes used here: three planes with rows and columns below
// 8 reach at most 2 * 64 + 7 * 8 + 7 = 191, and this is 238. A padding byte that slips into a copy
// therefore cannot pass as a picture byte.
constexpr uint8_t paddingByte = 0xee;

// Source planes with rows longer than the picture (padding bytes at the end of
// each row); plane i is filled with the row and column it came from so that a
// copied byte can be traced back.
struct PaddedPlanes
{
    // Takes the bytes of picture data per row and the row count of each plane; the two lists must
    // have the same length. For {4, 2, 2} and {2, 1, 1} the strides become 7, 5 and 5, and the
    // first plane holds 14 bytes.
    PaddedPlanes(const std::vector<int> &rowBytes, const std::vector<int> &rows)
    {
        for (std::size_t i = 0; i < rowBytes.size(); ++i) {
            strides.push_back(rowBytes[i] + padding);
            planes.emplace_back(std::size_t(strides[i]) * rows[i], paddingByte);
            for (int row = 0; row < rows[i]; ++row)
                for (int column = 0; column < rowBytes[i]; ++column)
                    planes[i][std::size_t(row) * strides[i] + column] = byteAt(int(i), row, column);
        }
        // NV12 rows bring two planes, but the frame constructor takes three pointers and strides.
        // The missing one becomes an empty plane with stride 0.
        while (planes.size() < 3) {
            planes.emplace_back();
            strides.push_back(0);
        }
    }
    // Unique per position while rows and columns stay below 8; a wider or higher test picture
    // would make values repeat. Plane 1, row 2, column 3 gives 64 + 16 + 3 = 83.
    static uint8_t byteAt(int plane, int row, int column) { return uint8_t(plane * 64 + row * 8 + column); }
    // The null is explicit because data() of an empty vector need not return a null pointer.
    const uint8_t *plane(int i) const { return planes[i].empty() ? nullptr : planes[i].data(); }

    std::vector<std::vector<uint8_t>> planes;
    std::vector<int> strides;
};

} // namespace

class VideoDataFrameTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The strides and heights are those expected of the packed copy, written out by hand rather
    // than computed, so that they check the frame's own arithmetic.
    void copiedFrameIsPacked_data()
    {
        QTest::addColumn<ColorFormat>("format");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<std::vector<int>>("strides");
        QTest::addColumn<std::vector<int>>("planeHeights");
        QTest::addColumn<int>("size");
        QTest::newRow("I420 4x2") << ColorFormat::I420 << 4 << 2 << std::vector<int>{4, 2, 2}
                                  << std::vector<int>{2, 1, 1} << 12;
        // Odd sizes round the chroma planes up: width 5 gives 3, height 3 gives 2. That makes 15 +
        // 6 + 6 = 27 bytes.
        QTest::newRow("I420 odd 5x3") << ColorFormat::I420 << 5 << 3 << std::vector<int>{5, 3, 3}
                                      << std::vector<int>{3, 2, 2} << 27;
        QTest::newRow("IYUV 6x4") << ColorFormat::IYUV << 6 << 4 << std::vector<int>{6, 3, 3}
                                  << std::vector<int>{4, 2, 2} << 36;
        QTest::newRow("YV12 odd 3x5") << ColorFormat::YV12 << 3 << 5 << std::vector<int>{3, 2, 2}
                                      << std::vector<int>{5, 3, 3} << 27;
        QTest::newRow("NV12 4x2") << ColorFormat::NV12 << 4 << 2 << std::vector<int>{4, 4}
                                  << std::vector<int>{2, 1} << 12;
        // The interleaved plane needs a U and a V byte for each of three chroma columns, so its
        // row has 6 bytes, one more than the luma row. The size is 15 + 6 * 2 = 27, the same as
        // for I420.
        QTest::newRow("NV12 odd 5x3") << ColorFormat::NV12 << 5 << 3 << std::vector<int>{5, 6}
                                      << std::vector<int>{3, 2} << 27;
        // Rounding down would leave the chroma planes empty; here each of the three planes holds
        // one byte.
        QTest::newRow("one pixel") << ColorFormat::I420 << 1 << 1 << std::vector<int>{1, 1, 1}
                                   << std::vector<int>{1, 1, 1} << 3;
    }
    void copiedFrameIsPacked()
    {
        QFETCH(ColorFormat, format);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(std::vector<int>, strides);
        QFETCH(std::vector<int>, planeHeights);
        QFETCH(int, size);
        // The packed strides serve as the picture bytes per row; PaddedPlanes adds the padding on
        // top.
        PaddedPlanes source(strides, planeHeights);

        // The last argument asks for a copy. The strides passed are the padded ones, so the frame
        // has to go through the source row by row.
        VideoDataFrame frame(source.plane(0), source.plane(1), source.plane(2), source.strides[0],
                             source.strides[1], source.strides[2], width, height, format, 1234567, true);
        // The frame holds its own copy: the caller's planes may go away.
        for (auto &plane : source.planes)
            std::fill(plane.begin(), plane.end(), uint8_t(0));

        QVERIFY(frame.hasPixels());
        QCOMPARE(frame.width(), width);
        QCOMPARE(frame.height(), height);
        QCOMPARE(frame.colorFormat(), format);
        QCOMPARE(frame.timestamp(), int64_t(1234567));
        QCOMPARE(frame.planeCount(), int(strides.size()));
        QCOMPARE(frame.dataSize(), std::size_t(size));
        QCOMPARE(VideoDataFrame::packedSize(format, width, height), std::size_t(size));
        QVERIFY(frame.data());
        // Moves on by stride times height after each plane, which proves that the planes follow
        // each other without gaps. For I420 4x2 it stands at offsets 0, 8 and 10 and ends at 12.
        const uint8_t *expectedPlane = frame.data();
        for (int i = 0; i < frame.planeCount(); ++i) {
            QCOMPARE(frame.stride(i), strides[i]);
            QCOMPARE(frame.planeHeight(i), planeHeights[i]);
            QCOMPARE(frame.plane(i), expectedPlane);
            for (int row = 0; row < planeHeights[i]; ++row)
                for (int column = 0; column < strides[i]; ++column)
                    QCOMPARE(frame.plane(i)[row * strides[i] + column], PaddedPlanes::byteAt(i, row, column));
            expectedPlane += std::size_t(strides[i]) * planeHeights[i];
        }
        QCOMPARE(expectedPlane, frame.data() + size);
        // One index past the last plane, 2 for NV12 and 3 for the planar layouts, must give null
        // rather than an address behind the buffer.
        QCOMPARE(frame.plane(frame.planeCount()), nullptr);
    }

    // Compares addresses, not bytes: a borrowing frame must hand back the very pointers and padded
    // strides it was given.
    void borrowedFrameUsesCallersPlanes()
    {
        PaddedPlanes source({4, 2, 2}, {2, 1, 1});

        VideoDataFrame frame(source.plane(0), source.plane(1), source.plane(2), source.strides[0],
                             source.strides[1], source.strides[2], 4, 2, ColorFormat::I420, 0, false);

        QVERIFY(frame.hasPixels());
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(frame.plane(i), source.plane(i));
            QCOMPARE(frame.stride(i), source.strides[i]);
        }
        // Padded, separate planes are no packed buffer.
        QCOMPARE(frame.data(), nullptr);
    }

    void borrowedPackedBufferIsItsData()
    {
        // 4x2 in I420 takes 8 + 2 + 2 = 12 bytes, which puts the chroma planes at offsets 8 and 10
        // below.
        std::vector<uint8_t> buffer(VideoDataFrame::packedSize(ColorFormat::I420, 4, 2));
        const uint8_t *base = buffer.data();

        // Nothing is copied, yet data() can return the caller's buffer, because the strides equal
        // the row lengths and each plane starts where the previous one ends.
        VideoDataFrame frame(base, base + 8, base + 10, 4, 2, 2, 4, 2, ColorFormat::I420, 0, false);

        QCOMPARE(frame.data(), base);
        QCOMPARE(frame.dataSize(), buffer.size());
    }

    // Offsets for an 8x6 picture: 48 luma bytes, then two chroma planes of 4 * 3 = 12 bytes, or
    // one NV12 plane of 24. Either way the total is the 72 bytes that the test allocates.
    void takesOverBuffer_data()
    {
        QTest::addColumn<ColorFormat>("format");
        QTest::addColumn<std::vector<int>>("planeOffsets");
        QTest::newRow("I420") << ColorFormat::I420 << std::vector<int>{0, 48, 60};
        QTest::newRow("YV12") << ColorFormat::YV12 << std::vector<int>{0, 48, 60};
        QTest::newRow("NV12") << ColorFormat::NV12 << std::vector<int>{0, 48};
    }
    void takesOverBuffer()
    {
        QFETCH(ColorFormat, format);
        QFETCH(std::vector<int>, planeOffsets);
        std::unique_ptr<uint8_t[]> buffer(new uint8_t[72]);
        // Kept before the move, which leaves the unique_ptr null. Finding the same address in the
        // frame shows that the buffer changed hands without a copy.
        const uint8_t *base = buffer.get();

        VideoDataFrame frame(std::move(buffer), 72, 8, 6, format, 42);

        QCOMPARE(frame.data(), base);
        QCOMPARE(frame.dataSize(), std::size_t(72));
        QCOMPARE(frame.timestamp(), int64_t(42));
        QCOMPARE(frame.planeCount(), int(planeOffsets.size()));
        for (int i = 0; i < frame.planeCount(); ++i)
            QCOMPARE(frame.plane(i), base + planeOffsets[i]);
    }

    // Each row is one way a caller can hand over something that must not be read.
    void unusableInputCarriesNoPixels_data()
    {
        QTest::addColumn<std::shared_ptr<VideoDataFrame>>("frame");
        // Static because the rows are built here but used later, after this function has returned.
        // The planes start 20000 bytes apart, room for the widest luma stride in the table.
        static std::vector<uint8_t> pixels(1 << 16, 0x80);
        const uint8_t *p = pixels.data();
        // A null third pointer falls back to the default plane, so the rows about null planes
        // construct their frames directly.
        auto planes = [p](int stride0, int stride1, int stride2, int width, int height, ColorFormat format,
                          const uint8_t *third = nullptr) {
            return std::make_shared<VideoDataFrame>(p, p + 20000, third ? third : p + 40000, stride0, stride1,
                                                    stride2, width, height, format, 7, true);
        };
        // The allocated and the declared size are separate, so a row can claim 384 bytes while
        // passing no buffer.
        auto buffer = [](std::size_t allocated, std::size_t declared, int width, int height, ColorFormat format) {
            std::unique_ptr<uint8_t[]> bytes(allocated ? new uint8_t[allocated] : nullptr);
            return std::make_shared<VideoDataFrame>(std::move(bytes), declared, width, height, format, 7);
        };
        QTest::newRow("null luma plane") << std::make_shared<VideoDataFrame>(
                nullptr, p, p, 16, 8, 8, 16, 16, ColorFormat::I420, 7, true);
        QTest::newRow("null third plane of I420")
                << std::make_shared<VideoDataFrame>(p, p, nullptr, 16, 8, 8, 16, 16, ColorFormat::I420, 7, true);
        QTest::newRow("luma stride short of a row") << planes(15, 8, 8, 16, 16, ColorFormat::I420);
        // A 16 pixel row needs 8 chroma bytes. The second plane has them and the third is one
        // short, so each plane's stride has to be checked by itself.
        QTest::newRow("chroma stride short of a row") << planes(16, 8, 7, 16, 16, ColorFormat::I420);
        // Eight U/V pairs take 16 bytes, so 15 is one too few. The third stride of 0 is no reason
        // for rejection, since NV12 has two planes.
        QTest::newRow("NV12 chroma stride short") << planes(16, 15, 0, 16, 16, ColorFormat::NV12);
        QTest::newRow("negative stride") << planes(-16, 8, 8, 16, 16, ColorFormat::I420);
        QTest::newRow("zero width") << planes(16, 8, 8, 0, 16, ColorFormat::I420);
        QTest::newRow("negative height") << planes(16, 8, 8, 16, -2, ColorFormat::I420);
        QTest::newRow("too wide") << planes(20000, 10000, 10000, VideoDataFrame::maxDimension + 1, 1,
                                            ColorFormat::I420);
        QTest::newRow("unknown format 5") << planes(16, 8, 8, 16, 16, ColorFormat(5));
        // 384 is the right size for 16x16 (256 + 64 + 64), which leaves the missing buffer as the
        // one thing wrong.
        QTest::newRow("no buffer") << buffer(0, 384, 16, 16, ColorFormat::I420);
        QTest::newRow("buffer one byte short") << buffer(383, 383, 16, 16, ColorFormat::I420);
        QTest::newRow("NV12 buffer one byte short") << buffer(383, 383, 16, 16, ColorFormat::NV12);
    }
    // The frames were already constructed in the data function; this checks that a rejected one
    // answers every query with null or zero instead of keeping part of its input.
    void unusableInputCarriesNoPixels()
    {
        QFETCH(std::shared_ptr<VideoDataFrame>, frame);

        QVERIFY(!frame->hasPixels());
        QCOMPARE(frame->planeCount(), 0);
        QCOMPARE(frame->data(), nullptr);
        QCOMPARE(frame->plane(0), nullptr);
        QCOMPARE(frame->stride(0), 0);
        QCOMPARE(frame->dataSize(), std::size_t(0));
        // The timestamp survives the rejection, so a frame without pixels still has its place in
        // time.
        QCOMPARE(frame->timestamp(), int64_t(7));
    }

    void nv12NeedsNoThirdPlane()
    {
        std::vector<uint8_t> pixels(VideoDataFrame::packedSize(ColorFormat::NV12, 4, 2), 1);

        // The interleaved plane starts after 4 * 2 = 8 luma bytes. Null and stride 0 for the third
        // plane must not count as missing input, although the same null makes an I420 frame
        // unusable.
        VideoDataFrame frame(pixels.data(), pixels.data() + 8, nullptr, 4, 4, 0, 4, 2, ColorFormat::NV12, 0, true);

        QVERIFY(frame.hasPixels());
        QCOMPARE(frame.planeCount(), 2);
    }

    void encodedFrameCopiesOrBorrows_data()
    {
        QTest::addColumn<bool>("copy");
        QTest::newRow("copied") << true;
        QTest::newRow("borrowed") << false;
    }
    // Changes the caller's bytes after construction: a copy keeps the old value, a borrowing frame
    // shows the new one.
    void encodedFrameCopiesOrBorrows()
    {
        QFETCH(bool, copy);
        std::vector<uint8_t> bytes{0, 0, 0, 1, 0x67, 0x42};

        vidrel::EncodedVideoFrame frame(bytes.data(), bytes.size(), 33000, 640, 360, copy);
        // Taken before the write below, so that the copied frame can be compared with the value it
        // was built from.
        const std::vector<uint8_t> original = bytes;
        bytes[4] = 0;

        QCOMPARE(frame.size(), bytes.size());
        QCOMPARE(frame.timestamp(), int64_t(33000));
        QCOMPARE(frame.width(), 640);
        QCOMPARE(frame.height(), 360);
        QCOMPARE(frame.ownsData(), copy);
        QCOMPARE(frame.data() == bytes.data(), !copy);
        QCOMPARE(frame.data()[4], copy ? original[4] : uint8_t(0));
    }

    // A null pointer with a size and a valid pointer with size 0 must both end as null and 0, so
    // neither half of the pair can be used without the other.
    void emptyEncodedFrameHasNoData()
    {
        const uint8_t byte = 1;
        vidrel::EncodedVideoFrame noBytes(nullptr, 100, 0, 0, 0, true);
        vidrel::EncodedVideoFrame zeroSize(&byte, 0, 0, 0, 0, true);

        QCOMPARE(noBytes.data(), nullptr);
        QCOMPARE(noBytes.size(), std::size_t(0));
        QCOMPARE(zeroSize.data(), nullptr);
        QCOMPARE(zeroSize.size(), std::size_t(0));
    }
};

CASTWELL_TEST_MAIN(VideoDataFrameTest)
#include "VideoDataFrameTest.moc"
