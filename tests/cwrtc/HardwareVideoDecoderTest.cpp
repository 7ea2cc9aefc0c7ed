/*
 * Checks how HardwareVideoDecoder turns a hardware decoder's answers into libwebrtc result codes,
 * when it asks for the software fallback, and what it attaches to finished pictures. A Rig stands
 * in for the hardware: its source makes a ScriptedDecoder, which answers from the test's lambda
 * and notes each call in the Rig's Record. Tests compare the Decode results with that Record, or
 * deliver pictures through the client pointer kept in it. The last test puts the decoder under
 * libwebrtc's fallback wrapper and feeds it a really encoded stream.
 */
#include "VideoBufferVidrel.h"
#include "decoder/H264FFmpegDecoderImpl.h"
#include "decoder/HardwareVideoDecoder.h"

#include "DecodedFrames.h"
#include "H264Stream.h"

#include "TestMain.h"

#include "api/video_codecs/video_decoder_software_fallback_wrapper.h"
#include "modules/video_coding/include/video_error_codes.h"
#include "vidrel/EncodedVideoFrame.h"
#include "vidrel/VideoDataFrame.h"

#include <functional>
#include <vector>

using cwrtc::HardwareVideoDecoder;
using CastwellTest::DecodedFrames;

namespace {

// A hardware decoder that answers from a script and records what it was given.
// What the scripted hardware saw; it outlives the decoders, which the
// fallback wrapper may delete.
struct Record
{
    // Decode calls that reached the hardware; one Decode on the outer decoder can cause several.
    int calls = 0;
    std::vector<int64_t> timestamps;
    // Set when the source runs, so a test can tell that no decoder was even asked for.
    bool made = false;
    // Null until a decoder is made. Tests call it to play the hardware delivering a picture.
    vidrel::VideoDecoderClient *client = nullptr;
};

struct ScriptedDecoder : vidrel::VideoDecoder
{
    // Gets the index of the hardware call, counted from 0, and returns the answer for it.
    std::function<int(int call)> script;
    Record *record = nullptr;

    int initialize(const Config &, vidrel::VideoDecoderClient *) override { return Ok; }
    int decode(const std::shared_ptr<vidrel::EncodedVideoFrame> &frame) override
    {
        // Noted before the script answers, so frames the hardware refuses are on record too.
        record->timestamps.push_back(frame->timestamp());
        return script(record->calls++);
    }
    void stop() override {}
};

// Has to outlive the decoders made from its source, since the source keeps this and each decoder
// keeps a pointer to record. The tests declare it before the decoder, so it is destroyed after it.
struct Rig
{
    Record record;
    std::function<int(int)> script;

    HardwareVideoDecoder::DecoderSource source()
    {
        return [this](const vidrel::VideoDecoder::Config &, vidrel::VideoDecoderClient *client) {
            auto decoder = std::make_unique<ScriptedDecoder>();
            // The script is copied when a decoder is made; assigning rig.script later does not
            // reach that decoder.
            decoder->script = script;
            decoder->record = &record;
            record.made = true;
            record.client = client;
            return std::unique_ptr<vidrel::VideoDecoder>(std::move(decoder));
        };
    }
};

webrtc::VideoDecoder::Settings h264Settings()
{
    webrtc::VideoDecoder::Settings settings;
    settings.set_codec_type(webrtc::kVideoCodecH264);
    settings.set_max_render_resolution({320, 240});
    return settings;
}

// A start code and the beginning of a key frame slice (0x65 has NAL unit type 5). The scripted
// decoder reads only the timestamp, so the bytes need not decode to a picture.
webrtc::EncodedImage someImage(uint32_t rtp = 90)
{
    return CastwellTest::encodedImage({0, 0, 0, 1, 0x65, 0x88}, rtp);
}

} // namespace

class HardwareVideoDecoderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void resultRuns_data();
    void resultRuns();
    void emptyImageLeavesCountersAlone();
    void picturesCarryTheLastSubmittedFrame();
    void configureFailsWithoutHardware();
    void failingHardwareHandsOverToSoftware();
};

using Answers = QVector<int>;

// Each row: the hardware's answer for every decode call, and what each
// Decode must answer, in order.
void HardwareVideoDecoderTest::resultRuns_data()
{
    QTest::addColumn<int>("hardwareAnswer");
    // 0 means the hardware never succeeds.
    QTest::addColumn<int>("successEvery");
    QTest::addColumn<int>("decodes");
    // Decodes are counted from 1 here; -1 means the fallback must not come at all.
    QTest::addColumn<int>("firstFallback");
    // In the try-again row 60 decodes make 62 hardware calls: 3 for the first decode and 1 for
    // each of the other 59. A failure is not resubmitted, so the other rows have as many calls as
    // decodes.
    QTest::addColumn<int>("hardwareCalls");

    // 61 failures since the last success: the 61st answer is the fallback.
    QTest::newRow("failures") << int(vidrel::VideoDecoder::Failed) << 0 << 62 << 61 << 62;
    // Try-again: the first call resubmits twice (3 try-agains), later calls
    // once each, so the 61st try-again comes on the 59th call.
    QTest::newRow("try again") << int(vidrel::VideoDecoder::TryAgain) << 0 << 60 << 59 << 62;
    // A success every 50 calls keeps the count below the limit.
    QTest::newRow("failures broken by successes") << int(vidrel::VideoDecoder::Failed) << 50 << 150 << -1 << 150;
}

// Feeds the same image again and again and notes the first decode that answers with the fallback.
// The rows that expect one run a single decode beyond it, to see that the answer stays.
void HardwareVideoDecoderTest::resultRuns()
{
    QFETCH(int, hardwareAnswer);
    QFETCH(int, successEvery);
    QFETCH(int, decodes);
    QFETCH(int, firstFallback);
    QFETCH(int, hardwareCalls);

    Rig rig;
    int decodeCall = 0;
    // Looks at decodeCall, captured by reference, and not at the hardware call index, so
    // resubmissions within one Decode get the same answer. In the third row decodes 50, 100 and
    // 150 succeed, which leaves runs of 49 failures.
    rig.script = [&](int) {
        return successEvery > 0 && decodeCall % successEvery == 0 ? int(vidrel::VideoDecoder::Ok) : hardwareAnswer;
    };
    HardwareVideoDecoder decoder(0, rig.source());
    QVERIFY(decoder.Configure(h264Settings()));
    int fallbackAt = -1;
    for (decodeCall = 1; decodeCall <= decodes; ++decodeCall) {
        const int32_t result = decoder.Decode(someImage(), false, 0);
        if (result == WEBRTC_VIDEO_CODEC_FALLBACK_SOFTWARE) {
            if (fallbackAt < 0)
                fallbackAt = decodeCall;
        } else {
            QVERIFY2(fallbackAt < 0, "the fallback answer must stay until a success");
            // Below the limit a try-again is reported to libwebrtc as OK, while a failure is
            // reported as an error at once.
            const int32_t expected = hardwareAnswer == vidrel::VideoDecoder::TryAgain ||
                    (successEvery > 0 && decodeCall % successEvery == 0)
                ? WEBRTC_VIDEO_CODEC_OK
                : WEBRTC_VIDEO_CODEC_ERROR;
            QCOMPARE(result, expected);
        }
    }
    QCOMPARE(fallbackAt, firstFallback);
    QCOMPARE(rig.record.calls, hardwareCalls);
    decoder.Release();
}

// Sixty failures bring the run one short of the limit. The empty image is refused before it
// reaches the hardware, so the calls stay at 60, and it does not end the run: the next failure is
// the 61st and gives the fallback.
void HardwareVideoDecoderTest::emptyImageLeavesCountersAlone()
{
    Rig rig;
    rig.script = [](int) { return int(vidrel::VideoDecoder::Failed); };
    HardwareVideoDecoder decoder(0, rig.source());
    QVERIFY(decoder.Configure(h264Settings()));
    for (int i = 0; i < 60; ++i)
        QCOMPARE(decoder.Decode(someImage(), false, 0), WEBRTC_VIDEO_CODEC_ERROR);
    QCOMPARE(decoder.Decode(webrtc::EncodedImage(), false, 0), WEBRTC_VIDEO_CODEC_ERR_PARAMETER);
    QCOMPARE(rig.record.calls, 60);
    QCOMPARE(decoder.Decode(someImage(), false, 0), WEBRTC_VIDEO_CODEC_FALLBACK_SOFTWARE);
}

void HardwareVideoDecoderTest::picturesCarryTheLastSubmittedFrame()
{
    Rig rig;
    rig.script = [](int) { return int(vidrel::VideoDecoder::Ok); };
    HardwareVideoDecoder decoder(0, rig.source());
    QVERIFY(decoder.Configure(h264Settings()));
    QCOMPARE(decoder.Decode(someImage(4500), false, 150), WEBRTC_VIDEO_CODEC_OK);
    // The render time of 150 ms reaches the hardware as 150000, a thousand units to the
    // millisecond.
    QCOMPARE(rig.record.timestamps, std::vector<int64_t>{150000});

    // A 16 by 16 I420 picture has 256 bytes of Y and 64 each of U and V, 384 in all, so U begins
    // at 256 and V at 320.
    const std::vector<uint8_t> pixels(16 * 16 * 3 / 2, 100);
    const auto picture = std::make_shared<vidrel::VideoDataFrame>(
        pixels.data(), pixels.data() + 256, pixels.data() + 320, 16, 8, 8, 16, 16, vidrel::ColorFormat::I420, 0, true);
    rig.record.client->onDecodedFrame(picture); // before a callback: dropped

    DecodedFrames decoded;
    decoder.RegisterDecodeCompleteCallback(&decoded);
    rig.record.client->onDecodedFrame(picture);
    const std::vector<webrtc::VideoFrame> frames = decoded.frames();
    QCOMPARE(int(frames.size()), 1);
    // Neither 4500 nor 150 was given to the picture itself, so both must come from the preceding
    // Decode call.
    QCOMPARE(frames[0].timestamp(), 4500u);
    QCOMPARE(frames[0].render_time_ms(), 150);
    QCOMPARE(int(frames[0].video_frame_buffer()->type()), cwrtc::VideoBufferVidrel::kVidrelType);
    QCOMPARE(frames[0].width(), 16);

    decoder.Release();
    QCOMPARE(decoder.Decode(someImage(), false, 0), WEBRTC_VIDEO_CODEC_UNINITIALIZED);
}

void HardwareVideoDecoderTest::configureFailsWithoutHardware()
{
    // This machine's Vidrel library drives no hardware.
    HardwareVideoDecoder decoder(0);
    QVERIFY(!decoder.Configure(h264Settings()));
    QCOMPARE(decoder.Decode(someImage(), false, 0), WEBRTC_VIDEO_CODEC_UNINITIALIZED);

    // This source could supply a decoder, so the refusal must come from the codec type. made
    // staying false shows that the source was not asked.
    Rig rig;
    rig.script = [](int) { return 0; };
    HardwareVideoDecoder av1(0, rig.source());
    webrtc::VideoDecoder::Settings settings = h264Settings();
    settings.set_codec_type(webrtc::kVideoCodecAV1);
    QVERIFY(!av1.Configure(settings));
    QVERIFY(!rig.record.made);
    QCOMPARE(QString::fromLatin1(av1.ImplementationName()), QStringLiteral("HardwareVideoDecoder"));
}

// The factory's arrangement: libwebrtc's fallback wrapper over the FFmpeg
// decoder and a hardware decoder that fails every frame. After the 61st
// failure the software decoder takes over; it shows pictures from the next
// key frame on.
void HardwareVideoDecoderTest::failingHardwareHandsOverToSoftware()
{
    CastwellTest::H264StreamOptions options;
    // Key frames are 0, 25, 50 and 75, so the 61st failure, on frame 60, falls between two of
    // them.
    options.frames = 90;
    options.keyFrameInterval = 25;
    const std::vector<webrtc::EncodedImage> stream = CastwellTest::encodeH264(options);
    QCOMPARE(int(stream.size()), 90);

    Rig rig;
    rig.script = [](int) { return int(vidrel::VideoDecoder::Failed); };
    // The first argument is the software fallback, the second the decoder that is tried first.
    std::unique_ptr<webrtc::VideoDecoder> decoder = webrtc::CreateVideoDecoderSoftwareFallbackWrapper(
        std::make_unique<cwrtc::H264FFmpegDecoderImpl>(), std::make_unique<HardwareVideoDecoder>(0, rig.source()));
    DecodedFrames decoded;
    QVERIFY(decoder->Configure(h264Settings()));
    decoder->RegisterDecodeCompleteCallback(&decoded);
    for (const webrtc::EncodedImage &image : stream)
        decoder->Decode(image, false, 0);

    // Frames 0 to 60 went to the hardware; after the fallback answer the wrapper sent it nothing
    // more.
    QCOMPARE(rig.record.calls, 61);
    const std::vector<webrtc::VideoFrame> frames = decoded.frames();
    // Frames 60 to 74 need key frame 50, which only the hardware saw.
    QCOMPARE(int(frames.size()), 90 - 75);
    // The first picture shown is key frame 75, with RTP time 3000 * 76 = 228000; the last is frame
    // 89, with 270000.
    QCOMPARE(frames.front().timestamp(), stream[75].Timestamp());
    QCOMPARE(frames.back().timestamp(), stream[89].Timestamp());
}

CASTWELL_TEST_MAIN(HardwareVideoDecoderTest)
#include "HardwareVideoDecoderTest.moc"
