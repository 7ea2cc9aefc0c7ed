// With no video decoding hardware, the factory makes no decoder for any codec,
// so that callers take their software path.

#include "TestMain.h"

#include "vidrel/DecoderFactory.h"
#include "vidrel/VideoDataFrame.h"
#include "vidrel/VideoDecoderClient.h"

using vidrel::VideoCodec;
using vidrel::VideoDecoder;

// QTest::addColumn and QFETCH carry values through the meta-type system, which needs this
// declaration at global scope ahead of their use.
Q_DECLARE_METATYPE(VideoCodec)

namespace {

// Counts both callbacks in one number, so a single comparison shows whether the factory called the
// client in either way.
class RecordingClient : public vidrel::VideoDecoderClient
{
public:
    void onDecodedFrame(const std::shared_ptr<vidrel::VideoDataFrame> &) override { ++calls; }
    void onDecoderError(int) override { ++calls; }
    int calls = 0;
};

} // namespace

class DecoderFactoryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void makesNoHardwareDecoder_data()
    {
        QTest::addColumn<VideoCodec>("codec");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("H.264 1080p") << VideoCodec::H264 << 1920 << 1080;
        QTest::newRow("VP8 720p") << VideoCodec::VP8 << 1280 << 720;
        QTest::newRow("VP9 720p") << VideoCodec::VP9 << 1280 << 720;
        // A configuration with no dimensions must be turned down in the same way as a complete
        // one.
        QTest::newRow("H.264 without size") << VideoCodec::H264 << 0 << 0;
    }
    void makesNoHardwareDecoder()
    {
        QFETCH(VideoCodec, codec);
        QFETCH(int, width);
        QFETCH(int, height);
        VideoDecoder::Config config;
        config.codec = codec;
        config.width = width;
        config.height = height;
        // Declared before the decoder, so it would outlive one if the factory did return it.
        RecordingClient client;

        const std::unique_ptr<VideoDecoder> decoder = vidrel::DecoderFactory::createVideoDecoder(config, &client);

        QVERIFY(!decoder);
        // The null result is the whole answer: the refusal must not also arrive as an error
        // callback.
        QCOMPARE(client.calls, 0);
    }
};

CASTWELL_TEST_MAIN(DecoderFactoryTest)
#include "DecoderFactoryTest.moc"
