/*
 * Runs the FFmpeg-based H.264 decoder on streams encoded on the spot and on stored seed packets,
 * and checks result codes, delivered pictures, log lines and event counts. A decoder needs both
 * Configure and a registered callback before Decode accepts a packet. Pictures reach the
 * DecodedFrames collector through that callback before Decode returns, so the tests count them
 * straight away. Each test makes its own decoders, while the histogram is shared by the whole
 * process.
 */
#include "decoder/H264FFmpegDecoderImpl.h"

#include "DecodedFrames.h"
#include "H264Stream.h"

#include "LogCapture.h"
#include "TestMain.h"

#include "api/video/i420_buffer.h"
#include "modules/video_coding/include/video_error_codes.h"
#include "system_wrappers/include/metrics.h"

#include <QFile>

#include <random>

using cwrtc::H264FFmpegDecoderImpl;
using CastwellTest::DecodedFrames;

namespace {

// Has to match the name the decoder reports under letter for letter: for an unknown name NumEvents
// just gives 0.
const char kEventHistogram[] = "WebRTC.Video.H264FFmpegDecoderImpl.Event";

// The default size does not limit what is decoded: the seed tests below use it and still expect
// pictures of 8192x4320.
webrtc::VideoDecoder::Settings settings(webrtc::VideoCodecType type, int width = 640, int height = 480)
{
    webrtc::VideoDecoder::Settings result;
    result.set_codec_type(type);
    result.set_max_render_resolution({width, height});
    return result;
}

// The packets of one of the decoder fuzzer's seeds (its light or its heavy
// ones): each a 16-bit big-endian length and that many bytes.
std::vector<webrtc::EncodedImage> fuzzSeedPackets(const QString &name)
{
    // The light folder is tried first, the heavy one only if the name is not there. A file that
    // cannot be opened gives an empty list, so callers check the list before they trust a result
    // of no pictures.
    QFile file(QStringLiteral(H264_FUZZ_SEED_DIR "/") + name);
    if (!file.exists())
        file.setFileName(QStringLiteral(H264_FUZZ_HEAVY_SEED_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    std::vector<webrtc::EncodedImage> packets;
    // Ends when fewer than two bytes are left for a length, so a single stray byte at the end is
    // dropped.
    for (int offset = 0; offset + 2 <= data.size();) {
        // The casts to uchar keep bytes from 0x80 up from turning negative: 0x01 0x90 reads as
        // 400. A length that runs past the end is cut to what is there: in a file of 10 bytes, 400
        // at offset 0 becomes 10 - 0 - 2 = 8.
        const int length = qMin((uchar(data[offset]) << 8) | uchar(data[offset + 1]), data.size() - offset - 2);
        const auto *begin = reinterpret_cast<const uint8_t *>(data.constData() + offset + 2);
        // The size is read before the new packet is in the list, so the second argument runs 3000,
        // 6000, 9000.
        packets.push_back(CastwellTest::encodedImage(std::vector<uint8_t>(begin, begin + length),
                                                     uint32_t(3000 * (packets.size() + 1))));
        offset += 2 + length;
    }
    return packets;
}

// Averages the brightness of the picture proper. Rows lie StrideY bytes apart, which can be more
// than the width, so the padding at the end of a row is stepped over and not counted.
double meanLuma(const webrtc::VideoFrame &frame)
{
    const rtc::scoped_refptr<webrtc::I420BufferInterface> i420 = frame.video_frame_buffer()->ToI420();
    double sum = 0;
    for (int y = 0; y < i420->height(); ++y)
        for (int x = 0; x < i420->width(); ++x)
            sum += i420->DataY()[y * i420->StrideY() + x];
    return sum / (double(i420->width()) * i420->height());
}

} // namespace

class H264FFmpegDecoderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void decodesEveryFrameAtItsOwnSize_data();
    void decodesEveryFrameAtItsOwnSize();
    void parameterSetsAloneGiveNoPicture();
    void corruptInputIsAnErrorAndTheDecoderStaysUsable_data();
    void corruptInputIsAnErrorAndTheDecoderStaysUsable();
    void refusesOtherCodecsAndCountsOneError();
    void decodeBeforeItIsReadyIsRefused();
    void picturesBeyondTheLargestReceivableSizeAreRefused_data();
    void picturesBeyondTheLargestReceivableSizeAreRefused();
    void heldPicturesStayWithinTheBudget_data();
    void heldPicturesStayWithinTheBudget();
};

void H264FFmpegDecoderTest::initTestCase()
{
    // Counting histogram samples must be switched on before the first one.
    webrtc::metrics::Enable();
}

void H264FFmpegDecoderTest::decodesEveryFrameAtItsOwnSize_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("frames");
    QTest::newRow("640x360") << 640 << 360 << 12;
    // 1080 lines are not a multiple of the decoder's alignment: the buffer is
    // taller than the picture delivered.
    QTest::newRow("1920x1080") << 1920 << 1080 << 3;
    // Neither side is a multiple of the 16-pixel macroblock: 174 is 10 * 16 + 14 and 98 is 6 * 16
    // + 2. The coded picture is therefore 176x112 and has to be cropped.
    QTest::newRow("odd 174x98") << 174 << 98 << 4;
}

void H264FFmpegDecoderTest::decodesEveryFrameAtItsOwnSize()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, frames);
    CastwellTest::H264StreamOptions options;
    options.width = width;
    options.height = height;
    options.frames = frames;
    // Coding is lossy, so the check below accepts a mean between 170 and 190.
    options.luma = 180;
    const std::vector<webrtc::EncodedImage> stream = CastwellTest::encodeH264(options);
    // One packet for each frame is what lets pictures and packets be compared by index further
    // down.
    QCOMPARE(int(stream.size()), frames);

    H264FFmpegDecoderImpl decoder;
    DecodedFrames decoded;
    QVERIFY(decoder.Configure(settings(webrtc::kVideoCodecH264, width, height)));
    decoder.RegisterDecodeCompleteCallback(&decoded);
    for (const webrtc::EncodedImage &image : stream)
        QCOMPARE(decoder.Decode(image, false, 0), WEBRTC_VIDEO_CODEC_OK);

    const std::vector<webrtc::VideoFrame> pictures = decoded.frames();
    // Counted right after the last Decode and without a flush, so a decoder that held pictures
    // back for reordering would fail here.
    QCOMPARE(int(pictures.size()), frames);
    for (size_t i = 0; i < pictures.size(); ++i) {
        QCOMPARE(pictures[i].width(), width);
        QCOMPARE(pictures[i].height(), height);
        // The timestamp ties a picture to its packet; a swapped or repeated picture would show
        // here, as the flat grey looks the same in all of them.
        QCOMPARE(pictures[i].timestamp(), stream[i].Timestamp());
        // The planes point where the picture is: a flat grey stays that grey.
        QVERIFY2(qAbs(meanLuma(pictures[i]) - 180) < 10, qPrintable(QString::number(meanLuma(pictures[i]))));
    }
    QCOMPARE(QString::fromLatin1(decoder.ImplementationName()), QStringLiteral("FFmpeg"));
}

void H264FFmpegDecoderTest::parameterSetsAloneGiveNoPicture()
{
    const std::vector<webrtc::EncodedImage> stream = CastwellTest::encodeH264({});
    const std::vector<std::vector<uint8_t>> units = CastwellTest::splitNalUnits(stream.at(0));
    QVERIFY(units.size() >= 3);
    // A start code is 00 00 01 or 00 00 00 01. If the third byte is 1 the unit header is at index
    // 3, otherwise at 4. Its low five bits are the unit type: 0x67 & 0x1f is 7.
    QCOMPARE(units[0][units[0][2] == 1 ? 3 : 4] & 0x1f, 7); // SPS first

    H264FFmpegDecoderImpl decoder;
    DecodedFrames decoded;
    QVERIFY(decoder.Configure(settings(webrtc::kVideoCodecH264)));
    decoder.RegisterDecodeCompleteCallback(&decoded);
    // FFmpeg refuses the packet or asks for more input; either way no picture.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^avcodec_(send_packet|receive_frame) error: ")));
    QCOMPARE(decoder.Decode(CastwellTest::encodedImage(units[0]), false, 0), WEBRTC_VIDEO_CODEC_ERROR);
    QVERIFY(decoded.frames().empty());
    // The failed packet must not spoil the decoder: the whole key frame, which brings its
    // parameter sets along, gives exactly one picture.
    QCOMPARE(decoder.Decode(stream.at(0), false, 0), WEBRTC_VIDEO_CODEC_OK);
    QCOMPARE(int(decoded.frames().size()), 1);
}

void H264FFmpegDecoderTest::corruptInputIsAnErrorAndTheDecoderStaysUsable_data()
{
    QTest::addColumn<QByteArray>("input");
    // True where the front of the key frame is intact, so that FFmpeg may conceal the damage and
    // still deliver. Such rows accept success or an error, the others only an error.
    QTest::addColumn<bool>("mayDecode");

    const std::vector<webrtc::EncodedImage> stream = CastwellTest::encodeH264({});
    const QByteArray key(reinterpret_cast<const char *>(stream.at(0).data()), int(stream.at(0).size()));
    // A fixed seed gives the same noise in each run, so a failure can be repeated.
    std::mt19937 random(1234);
    QByteArray noise(4096, '\0');
    for (char &byte : noise)
        byte = char(random());
    QByteArray flipped = key;
    // Starts at the middle to leave the parameter sets in front whole, then changes every seventh
    // byte. An XOR with a value other than zero is sure to alter the byte.
    for (int i = key.size() / 2; i < key.size(); i += 7)
        flipped[i] = char(flipped[i] ^ 0x5a);
    // Keeps the start code and the beginning of the parameter set, then goes on with 0xff bytes in
    // place of the rest.
    QByteArray sps = key.left(12);
    sps.append(QByteArray(64, '\xff'));

    QTest::newRow("random bytes") << noise << false;
    // The length is needed, as the literal begins with NUL bytes and would otherwise make an empty
    // array.
    QTest::newRow("start code only") << QByteArray("\0\0\0\1", 4) << false;
    QTest::newRow("broken parameter set") << sps << false;
    QTest::newRow("key frame cut in half") << key.left(key.size() / 2) << true;
    QTest::newRow("key frame with damaged slice") << flipped << true;
}

void H264FFmpegDecoderTest::corruptInputIsAnErrorAndTheDecoderStaysUsable()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, mayDecode);
    H264FFmpegDecoderImpl decoder;
    DecodedFrames decoded;
    QVERIFY(decoder.Configure(settings(webrtc::kVideoCodecH264)));
    decoder.RegisterDecodeCompleteCallback(&decoded);

    const std::vector<uint8_t> bytes(input.begin(), input.end());
    const int32_t result = decoder.Decode(CastwellTest::encodedImage(bytes), false, 0);
    QVERIFY2(result == WEBRTC_VIDEO_CODEC_ERROR || (mayDecode && result == WEBRTC_VIDEO_CODEC_OK),
             qPrintable(QString::number(result)));
    // Result and callback must agree: a packet reported as an error has delivered nothing.
    if (result == WEBRTC_VIDEO_CODEC_ERROR)
        QVERIFY(decoded.frames().empty());

    // A clean stream afterwards decodes as usual.
    const std::vector<webrtc::EncodedImage> stream = CastwellTest::encodeH264({});
    // In rows that may decode, the damaged frame can already have delivered a picture, so the
    // clean stream is counted from here.
    const size_t before = decoded.frames().size();
    for (const webrtc::EncodedImage &image : stream)
        QCOMPARE(decoder.Decode(image, false, 0), WEBRTC_VIDEO_CODEC_OK);
    QCOMPARE(decoded.frames().size(), before + stream.size());
}

void H264FFmpegDecoderTest::refusesOtherCodecsAndCountsOneError()
{
    // The counts belong to the process, and decoders of earlier tests have added to them.
    webrtc::metrics::Reset();
    H264FFmpegDecoderImpl decoder;
    QVERIFY(!decoder.Configure(settings(webrtc::kVideoCodecVP8)));
    QVERIFY(!decoder.Configure(settings(webrtc::kVideoCodecVP9)));
    // Two refusals leave one sample of each value, so a decoder that keeps failing does not go on
    // adding to the histogram.
    QCOMPARE(webrtc::metrics::NumEvents(kEventHistogram, 0), 1);
    QCOMPARE(webrtc::metrics::NumEvents(kEventHistogram, 1), 1);
    QVERIFY(decoder.Configure(settings(webrtc::kVideoCodecH264)));
    // The earlier refusals do not bar H.264 on the same decoder, and configuring it again adds no
    // second sample.
    QCOMPARE(webrtc::metrics::NumEvents(kEventHistogram, 0), 1);
}

void H264FFmpegDecoderTest::decodeBeforeItIsReadyIsRefused()
{
    const std::vector<webrtc::EncodedImage> stream = CastwellTest::encodeH264({});
    H264FFmpegDecoderImpl decoder;
    DecodedFrames decoded;
    decoder.RegisterDecodeCompleteCallback(&decoded);
    // Has a callback but is not configured yet; the second decoder below is the reverse case.
    QCOMPARE(decoder.Decode(stream.at(0), false, 0), WEBRTC_VIDEO_CODEC_UNINITIALIZED);

    H264FFmpegDecoderImpl unregistered;
    QVERIFY(unregistered.Configure(settings(webrtc::kVideoCodecH264)));
    // The expected warning has to be announced before the call that logs it, and the test fails if
    // it does not come.
    QTest::ignoreMessage(QtWarningMsg, "InitDecode() has been called, but a callback function has not been set "
                                       "with RegisterDecodeCompleteCallback()");
    QCOMPARE(unregistered.Decode(stream.at(0), false, 0), WEBRTC_VIDEO_CODEC_UNINITIALIZED);

    QVERIFY(decoder.Configure(settings(webrtc::kVideoCodecH264)));
    // An empty packet gets a code of its own and leaves the decoder usable, as the next line
    // shows.
    QCOMPARE(decoder.Decode(webrtc::EncodedImage(), false, 0), WEBRTC_VIDEO_CODEC_ERR_PARAMETER);
    QCOMPARE(decoder.Decode(stream.at(0), false, 0), WEBRTC_VIDEO_CODEC_OK);
    // Release takes back Configure: the packet that has just decoded is now refused as at the
    // start.
    decoder.Release();
    QCOMPARE(decoder.Decode(stream.at(0), false, 0), WEBRTC_VIDEO_CODEC_UNINITIALIZED);
    // Of all the Decode calls on this decoder one succeeded, so one picture is there.
    QCOMPARE(int(decoded.frames().size()), 1);
}

// Seeds whose parameter sets declare these sizes over the slices of a small
// picture. A few hundred bytes must not make the decoder allocate for a
// picture larger than the engine receives (each side at most 8192, at most
// 36 megapixels); the largest receivable one still decodes.
void H264FFmpegDecoderTest::picturesBeyondTheLargestReceivableSizeAreRefused_data()
{
    QTest::addColumn<QString>("seed");
    QTest::addColumn<QSize>("declared");
    QTest::addColumn<bool>("refused");
    QTest::newRow("71810 lines") << QStringLiteral("declares-1920x71810") << QSize(1920, 71810) << true;
    // One macroblock wider than 8192, yet only 131,328 pixels in all, so the limit on the side
    // alone has to catch it.
    QTest::newRow("wider than 8192") << QStringLiteral("declares-8208x16") << QSize(8208, 16) << true;
    // Both sides are within 8192, so here the area decides: 8192 * 4608 is 37,748,736 pixels. The
    // next row, 8192 * 4320, has 35,389,440 and fits.
    QTest::newRow("over 36 megapixels") << QStringLiteral("declares-8192x4608") << QSize(8192, 4608) << true;
    QTest::newRow("largest receivable") << QStringLiteral("declares-8192x4320") << QSize(8192, 4320) << false;
}

void H264FFmpegDecoderTest::picturesBeyondTheLargestReceivableSizeAreRefused()
{
    QFETCH(QString, seed);
    QFETCH(QSize, declared);
    QFETCH(bool, refused);
    const std::vector<webrtc::EncodedImage> packets = fuzzSeedPackets(seed);
    // Without this a missing seed would pass the refused rows, with no packet decoded at all.
    QVERIFY(!packets.empty());

    H264FFmpegDecoderImpl decoder;
    DecodedFrames decoded;
    QVERIFY(decoder.Configure(settings(webrtc::kVideoCodecH264)));
    decoder.RegisterDecodeCompleteCallback(&decoded);
    int delivered = 0;
    for (const webrtc::EncodedImage &packet : packets) {
        const int32_t result = decoder.Decode(packet, false, 0);
        QVERIFY2(result == WEBRTC_VIDEO_CODEC_OK || result == WEBRTC_VIDEO_CODEC_ERROR,
                 qPrintable(QString::number(result)));
        // Counts successes, not pictures; the comparison after the loop then proves that each
        // success delivered one picture and each error none.
        delivered += result == WEBRTC_VIDEO_CODEC_OK ? 1 : 0;
    }
    QCOMPARE(int(decoded.frames().size()), delivered);
    if (refused) {
        QCOMPARE(delivered, 0);
        return;
    }
    QVERIFY(delivered > 0);
    // A copy, not a reference, so that it stays valid even if frames() returns a temporary list.
    const webrtc::VideoFrame picture = decoded.frames().front();
    QCOMPARE(QSize(picture.width(), picture.height()), declared);
}

void H264FFmpegDecoderTest::heldPicturesStayWithinTheBudget_data()
{
    // Seeds whose second picture skips frame numbers: FFmpeg fills the gap
    // with reference pictures of its own, up to the count the stream
    // declares, all held at once with the one being decoded.
    QTest::addColumn<QString>("seed");
    QTest::addColumn<QSize>("declared");
    QTest::addColumn<bool>("decoded");
    // Counting the declared references and the picture being decoded, the three rows that pass
    // come to 17 * 2,073,600 = 35,251,200, 14 * 8,294,400 = 116,121,600 and 3 * 35,389,440 =
    // 106,168,320 pixels.
    QTest::newRow("1920x1080, 16 references") << QStringLiteral("refs16-gap14-1920x1080") << QSize(1920, 1080) << true;
    QTest::newRow("3840x2160, 13 references") << QStringLiteral("refs13-gap11-3840x2160") << QSize(3840, 2160) << true;
    QTest::newRow("8192x4320, 2 references") << QStringLiteral("refs2-gap1-8192x4320") << QSize(8192, 4320) << true;
    // One reference picture more than the budget holds at each size.
    QTest::newRow("3840x2160, 16 references") << QStringLiteral("refs16-gap14-3840x2160") << QSize(3840, 2160)
                                              << false;
    // Counted the same way, the refused rows come to 17 * 8,294,400 = 141,004,800 and 4 *
    // 35,389,440 = 141,557,760 pixels.
    QTest::newRow("8192x4320, 3 references") << QStringLiteral("refs3-gap2-8192x4320") << QSize(8192, 4320) << false;
}

void H264FFmpegDecoderTest::heldPicturesStayWithinTheBudget()
{
    QFETCH(QString, seed);
    QFETCH(QSize, declared);
    QFETCH(bool, decoded);
    const std::vector<webrtc::EncodedImage> packets = fuzzSeedPackets(seed);
    // Fails for a missing or shortened seed, which could otherwise pass as a refused one.
    QCOMPARE(int(packets.size()), 3);

    H264FFmpegDecoderImpl decoder;
    DecodedFrames pictures;
    QVERIFY(decoder.Configure(settings(webrtc::kVideoCodecH264)));
    decoder.RegisterDecodeCompleteCallback(&pictures);
    // Has to exist before the first packet is decoded, since the refusal is looked for in the
    // lines it collects.
    CastwellTest::LogCapture log;
    int delivered = 0;
    for (const webrtc::EncodedImage &packet : packets)
        delivered += decoder.Decode(packet, false, 0) == WEBRTC_VIDEO_CODEC_OK ? 1 : 0;
    const QStringList refused = log.linesContaining(QStringLiteral("H.264 stream refused:"));
    if (decoded) {
        QCOMPARE(delivered, int(packets.size()));
        QVERIFY2(refused.isEmpty(), qPrintable(refused.join('\n')));
        for (const webrtc::VideoFrame &picture : pictures.frames())
            QCOMPARE(QSize(picture.width(), picture.height()), declared);
        return;
    }
    QCOMPARE(delivered, 0);
    // Each of the three packets fails but the refusal is logged once, so a stream that keeps
    // coming does not fill the log.
    QCOMPARE(refused.size(), 1);

    // The decoder is not left holding anything: a fresh stream decodes.
    const std::vector<webrtc::EncodedImage> stream = CastwellTest::encodeH264({});
    for (const webrtc::EncodedImage &image : stream)
        QCOMPARE(decoder.Decode(image, false, 0), WEBRTC_VIDEO_CODEC_OK);
    // The refused packets delivered nothing, so the total is just the length of the fresh stream.
    QCOMPARE(pictures.frames().size(), stream.size());
}

CASTWELL_TEST_MAIN(H264FFmpegDecoderTest)
#include "H264FFmpegDecoderTest.moc"
