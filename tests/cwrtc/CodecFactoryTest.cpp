/*
 * Checks which video and audio formats the codec factories offer, which codecs they can then
 * create, and how encoder settings are changed for screen content. Format lists are compared by
 * name, with order and duplicates counting. The video decoder factory depends on call order: it
 * creates nothing until its formats have been asked for. The screen tuning is tested without a
 * real codec, by wrapping an encoder that copies out the settings it receives.
 */
#include "CodecFactory.h"
#include "ScreenContentEncoder.h"
#include "WindowsVideoDecoderFactory.h"
#include "WindowsVideoEncoderFactory.h"

#include "TestMain.h"

#include "api/video_codecs/video_codec.h"
#include "api/video_codecs/video_decoder.h"
#include "api/video_codecs/video_encoder.h"
#include "modules/video_coding/include/video_error_codes.h"

using cwrtc::CodecFactory;

namespace {

// Keeps order and duplicates, so a comparison also checks how often a format is listed.
QStringList names(const std::vector<webrtc::SdpVideoFormat> &formats)
{
    QStringList result;
    for (const webrtc::SdpVideoFormat &format : formats)
        result.append(QString::fromStdString(format.name));
    return result;
}

QStringList repeated(const QString &name, int count)
{
    QStringList result;
    for (int i = 0; i < count; ++i)
        result.append(name);
    return result;
}

// Keeps the settings it is initialised with.
class RecordingEncoder : public webrtc::VideoEncoder
{
public:
    // The encoder is moved into the wrapper under test and can no longer be reached, so it reports
    // through these pointers. It does not own them; both targets must outlive it.
    RecordingEncoder(webrtc::VideoCodec *seen, int *cores)
        : m_seen(seen)
        , m_cores(cores)
    {
    }
    // Copies the codec settings by value, so the test can read them after the call has returned.
    int InitEncode(const webrtc::VideoCodec *codec, const Settings &settings) override
    {
        *m_seen = *codec;
        *m_cores = settings.number_of_cores;
        return WEBRTC_VIDEO_CODEC_OK;
    }
    int32_t RegisterEncodeCompleteCallback(webrtc::EncodedImageCallback *) override { return WEBRTC_VIDEO_CODEC_OK; }
    int32_t Release() override { return WEBRTC_VIDEO_CODEC_OK; }
    // Accepts frames without producing any output; only InitEncode matters here.
    int32_t Encode(const webrtc::VideoFrame &, const std::vector<webrtc::VideoFrameType> *) override
    {
        return WEBRTC_VIDEO_CODEC_OK;
    }
    void SetRates(const RateControlParameters &) override {}

private:
    webrtc::VideoCodec *const m_seen;
    int *const m_cores;
};

} // namespace

// Lets the mode be used as a test data column and fetched with QFETCH.
Q_DECLARE_METATYPE(webrtc::VideoCodecMode)

class CodecFactoryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decoderFormatsSoftwareThenHardware();
    void decoderChoice_data();
    void decoderChoice();
    void nothingIsDecodedBeforeTheFormatsAreAsked();
    void encoderFormatsHaveNoVp9();
    void screenContentTuning_data();
    void screenContentTuning();
    void audioCodecSet();
};

// Software: libwebrtc's VP8 and six H.264 formats; hardware: H.264 and VP8
// (VP9 only with hardware that decodes it, which this machine has not).
void CodecFactoryTest::decoderFormatsSoftwareThenHardware()
{
    cwrtc::WindowsVideoDecoderFactory factory;
    const std::vector<webrtc::SdpVideoFormat> formats = factory.GetSupportedFormats();
    // The two lists are joined without removing duplicates: one VP8 and eight H264 entries, then
    // one more H264 and one more VP8, eleven in all.
    const QStringList expected = QStringList{QStringLiteral("VP8")} + repeated(QStringLiteral("H264"), 8)
        + QStringList{QStringLiteral("H264"), QStringLiteral("VP8")};
    QCOMPARE(names(formats), expected);
    // The last entry is the hardware VP8, listed without parameters.
    QVERIFY(formats.back().parameters.empty());
    // Index 1 is the first H264 entry, right after the software VP8.
    QCOMPARE(formats[1].parameters.at("packetization-mode"), std::string("1"));
}

// The names are compared case-sensitively, which is why h264 is refused although H264 is accepted.
void CodecFactoryTest::decoderChoice_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("decoded");
    QTest::newRow("H.264") << QStringLiteral("H264") << true;
    QTest::newRow("VP8") << QStringLiteral("VP8") << true;
    QTest::newRow("VP9 without hardware") << QStringLiteral("VP9") << false;
    QTest::newRow("lower-case h264 is not listed") << QStringLiteral("h264") << false;
    QTest::newRow("AV1") << QStringLiteral("AV1") << false;
}

void CodecFactoryTest::decoderChoice()
{
    QFETCH(QString, name);
    QFETCH(bool, decoded);
    cwrtc::WindowsVideoDecoderFactory factory;
    // Called for its effect, not its result: without it the factory would create no decoder for
    // any row.
    factory.GetSupportedFormats();
    const std::unique_ptr<webrtc::VideoDecoder> decoder =
        factory.CreateVideoDecoder(webrtc::SdpVideoFormat(name.toStdString()));
    // An unsupported name gives a null pointer.
    QCOMPARE(decoder != nullptr, decoded);
    if (decoder) {
        // Hardware first; its Configure fails here, so the software one serves.
        webrtc::VideoDecoder::Settings settings;
        // Only the H264 and VP8 rows yield a decoder, so a choice between two types is enough.
        settings.set_codec_type(name == QLatin1String("VP8") ? webrtc::kVideoCodecVP8 : webrtc::kVideoCodecH264);
        settings.set_max_render_resolution({320, 240});
        QVERIFY(decoder->Configure(settings));
        // Read after Configure, because only then is it settled which implementation serves.
        const QString implementation = QString::fromLatin1(decoder->GetDecoderInfo().implementation_name.c_str());
        QVERIFY2(implementation.contains(name == QLatin1String("VP8") ? QStringLiteral("libvpx") : QStringLiteral("FFmpeg")),
                 qPrintable(implementation));
    }
}

// Uses the same two names that decoderChoice accepts, so the missing call to GetSupportedFormats
// is the only difference.
void CodecFactoryTest::nothingIsDecodedBeforeTheFormatsAreAsked()
{
    cwrtc::WindowsVideoDecoderFactory factory;
    QVERIFY(!factory.CreateVideoDecoder(webrtc::SdpVideoFormat("H264")));
    QVERIFY(!factory.CreateVideoDecoder(webrtc::SdpVideoFormat("VP8")));
}

void CodecFactoryTest::encoderFormatsHaveNoVp9()
{
    cwrtc::WindowsVideoEncoderFactory factory;
    const std::vector<webrtc::SdpVideoFormat> formats = factory.GetSupportedFormats();
    const QStringList expected = QStringList{QStringLiteral("VP8")} + repeated(QStringLiteral("H264"), 6);
    QCOMPARE(names(formats), expected);
    // The VP8 entry must list three scalability modes.
    QCOMPARE(formats[0].scalability_modes.size(), size_t(3));
    QVERIFY(!factory.CreateVideoEncoder(webrtc::SdpVideoFormat("VP9")));
    // Formats taken from the list itself, parameters included, must be accepted for creation.
    QVERIFY(factory.CreateVideoEncoder(formats[0]));
    QVERIFY(factory.CreateVideoEncoder(formats[1]));
}

// maxCores is an upper limit, and 0 means no limit. realtimeMode replaces the screen sharing mode
// with the realtime one. Both apply only if the codec was asked for screen sharing.
void CodecFactoryTest::screenContentTuning_data()
{
    using Mode = webrtc::VideoCodecMode;
    QTest::addColumn<bool>("realtimeMode");
    QTest::addColumn<int>("maxCores");
    QTest::addColumn<Mode>("asked");
    QTest::addColumn<int>("cores");
    QTest::addColumn<Mode>("expectedMode");
    QTest::addColumn<int>("expectedCores");
    // The mode is switched, and with a limit of 0 the 15 cores pass unchanged.
    QTest::newRow("H.264 screen") << true << 0 << Mode::kScreensharing << 15 << Mode::kRealtimeVideo << 15;
    // The mode stays and 15 cores are cut to 6. In the next row only 2 are available, and the
    // limit does not raise them.
    QTest::newRow("VP8 screen") << false << 6 << Mode::kScreensharing << 15 << Mode::kScreensharing << 6;
    QTest::newRow("VP8 screen, small machine")
        << false << 6 << Mode::kScreensharing << 2 << Mode::kScreensharing << 2;
    // The same limit of 6 is ignored because the mode is not screen sharing: 15 cores stay 15.
    QTest::newRow("camera") << true << 6 << Mode::kRealtimeVideo << 15 << Mode::kRealtimeVideo << 15;
}

// The encoders are wrapped so: for a screen, the mode and core count the
// tuning says, and the rest of the settings as libwebrtc gave them.
void CodecFactoryTest::screenContentTuning()
{
    QFETCH(bool, realtimeMode);
    QFETCH(int, maxCores);
    QFETCH(webrtc::VideoCodecMode, asked);
    QFETCH(int, cores);
    QFETCH(webrtc::VideoCodecMode, expectedMode);
    QFETCH(int, expectedCores);
    // Declared before the encoder that writes to it, so it is destroyed later.
    webrtc::VideoCodec seen;
    int seenCores = 0;
    ScreenContentEncoder encoder(std::make_unique<RecordingEncoder>(&seen, &seenCores),
                                 ScreenContentEncoder::Tuning{realtimeMode, maxCores});
    webrtc::VideoCodec codec;
    // The same in each row, the VP8 ones included: the outcome follows from the mode and the
    // tuning, not from the codec type.
    codec.codecType = webrtc::kVideoCodecH264;
    codec.mode = asked;
    codec.width = 1920;
    codec.height = 1080;
    codec.maxFramerate = 30;
    codec.startBitrate = 1200;
    codec.SetFrameDropEnabled(false);
    // The second argument is the core count that the tuning may lower. The 1200 here is the
    // maximum payload size and has nothing to do with the start bitrate above.
    const webrtc::VideoEncoder::Settings settings(webrtc::VideoEncoder::Capabilities(false), cores, 1200);
    QCOMPARE(encoder.InitEncode(&codec, settings), WEBRTC_VIDEO_CODEC_OK);
    QCOMPARE(int(seen.mode), int(expectedMode));
    QCOMPARE(seenCores, expectedCores);
    QCOMPARE(QSize(seen.width, seen.height), QSize(1920, 1080));
    QCOMPARE(seen.maxFramerate, 30u);
    QCOMPARE(seen.startBitrate, 1200u);
    QCOMPARE(seen.GetFrameDropEnabled(), false);
    QCOMPARE(int(seen.codecType), int(webrtc::kVideoCodecH264));
}

void CodecFactoryTest::audioCodecSet()
{
    CodecFactory codecs;
    QVERIFY(codecs.createVideoDecoderFactory());
    QVERIFY(codecs.createVideoEncoderFactory());
    const auto decoders = codecs.createAudioDecoderFactory();
    const auto encoders = codecs.createAudioEncoderFactory();
    QVERIFY(decoders && encoders);
    QStringList encoderNames;
    for (const webrtc::AudioCodecSpec &spec : encoders->GetSupportedEncoders())
        encoderNames.append(QString::fromStdString(spec.format.name));
    // The order counts as well as the names. The extra parentheses keep the commas inside the
    // braces from splitting the macro's arguments.
    QCOMPARE(encoderNames, (QStringList{QStringLiteral("opus"), QStringLiteral("G722"), QStringLiteral("ILBC"),
                                        QStringLiteral("PCMU"), QStringLiteral("PCMA")}));
    // 111 is the payload type. Opus is described in SDP with a 48000 Hz clock and two channels, so
    // the format is asked for in that form.
    QVERIFY(encoders->MakeAudioEncoder(111, webrtc::SdpAudioFormat("opus", 48000, 2), absl::nullopt));
    QVERIFY(decoders->IsSupportedDecoder(webrtc::SdpAudioFormat("opus", 48000, 2)));
}

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
CASTWELL_TEST_MAIN(CodecFactoryTest)
#include "CodecFactoryTest.moc"
