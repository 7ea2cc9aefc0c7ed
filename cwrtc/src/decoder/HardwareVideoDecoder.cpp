/*
 * Adapts a Vidrel decoder to libwebrtc's decoder interface. Configure() builds and initializes the
 * decoder with this object as its client, Decode() feeds it, and pictures come back through
 * onDecodedFrame(), which passes them to the registered callback. The frame times travel beside
 * the data in atomics, since the two paths may run on different threads. Two counters, cleared
 * only by a successful decode, decide when Decode() asks for the software fallback.
 */
#include "HardwareVideoDecoder.h"

#include "VideoBufferVidrel.h"

#include "api/video/video_frame.h"
#include "modules/video_coding/include/video_error_codes.h"
#include "vidrel/DecoderFactory.h"
#include "vidrel/EncodedVideoFrame.h"

#include <QDebug>

#include <limits>

namespace cwrtc {

HardwareVideoDecoder::HardwareVideoDecoder(int configValue, DecoderSource source)
    : m_source(source ? std::move(source) : DecoderSource(&vidrel::DecoderFactory::createVideoDecoder))
    , m_configValue(configValue)
{
}

HardwareVideoDecoder::~HardwareVideoDecoder()
{
    // The decoder was given this object as its client, so it is stopped while the members its
    // callbacks use still exist.
    Release();
}

const char *HardwareVideoDecoder::ImplementationName() const
{
    return "HardwareVideoDecoder";
}

bool HardwareVideoDecoder::Configure(const Settings &settings)
{
    qDebug() << Q_FUNC_INFO << "Hardware video decoder";
    vidrel::VideoDecoder::Config config;
    switch (settings.codec_type()) {
    case webrtc::kVideoCodecH264:
        config.codec = vidrel::VideoCodec::H264;
        break;
    case webrtc::kVideoCodecVP8:
        config.codec = vidrel::VideoCodec::VP8;
        break;
    case webrtc::kVideoCodecVP9:
        config.codec = vidrel::VideoCodec::VP9;
        break;
    default:
        return false;
    }
    const webrtc::RenderResolution resolution = settings.max_render_resolution();
    // Without a valid maximum resolution both sides are passed as 0.
    config.width = resolution.Valid() ? resolution.Width() : 0;
    config.height = resolution.Valid() ? resolution.Height() : 0;
    config.configValue = m_configValue;

    // An unsupported codec has already returned above, leaving an earlier decoder in place; from
    // here on the old one is gone even if creation fails.
    Release();
    m_decoder = m_source(config, this);
    if (!m_decoder) {
        qDebug() << Q_FUNC_INFO << "m_decoder is null";
        return false;
    }
    return m_decoder->initialize(config, this) == vidrel::VideoDecoder::Ok;
}

int32_t HardwareVideoDecoder::Decode(const webrtc::EncodedImage &input, bool, int64_t renderTimeMs)
{
    if (!m_decoder)
        return WEBRTC_VIDEO_CODEC_UNINITIALIZED;
    if (!input.GetEncodedData() || !input.data() || input.size() == 0)
        return WEBRTC_VIDEO_CODEC_ERR_PARAMETER;
    if (input.size() > size_t(std::numeric_limits<int>::max()))
        return WEBRTC_VIDEO_CODEC_ERROR;

    // Stored before decode(), because onDecodedFrame() reads both and may run before that call
    // returns.
    m_timestamp = input.Timestamp();
    m_renderTimeMs = renderTimeMs;
    const auto frame = std::make_shared<vidrel::EncodedVideoFrame>(input.data(), input.size(), renderTimeMs * 1000,
                                                                   int(input._encodedWidth),
                                                                   int(input._encodedHeight), false);

    int result = m_decoder->decode(frame);
    // The retry count carries over between frames. From zero, a frame refused throughout is tried
    // three times and leaves the count at 3; the next refused frame is tried once and makes it 4.
    while (result == vidrel::VideoDecoder::TryAgain && m_retryCount < kMaxImmediateRetries) {
        ++m_retryCount;
        result = m_decoder->decode(frame);
    }

    int32_t answer = WEBRTC_VIDEO_CODEC_OK;
    switch (result) {
    case vidrel::VideoDecoder::Ok:
    case vidrel::VideoDecoder::OkNoPicture:
    case vidrel::VideoDecoder::OkPictureLater:
        m_errorCount = 0;
        m_retryCount = 0;
        break;
    case vidrel::VideoDecoder::TryAgain:
        ++m_retryCount;
        break;
    default:
        ++m_errorCount;
        answer = WEBRTC_VIDEO_CODEC_ERROR;
        break;
    }
    // Errors trip this on the 61st without a success between. With refusals alone it is the 59th
    // frame, as the first adds 3 and later ones 1 each.
    if (m_errorCount > kFallbackThreshold || m_retryCount > kFallbackThreshold) {
        qDebug() << Q_FUNC_INFO << "Force fallback to software decoder";
        return WEBRTC_VIDEO_CODEC_FALLBACK_SOFTWARE;
    }
    return answer;
}

int32_t HardwareVideoDecoder::RegisterDecodeCompleteCallback(webrtc::DecodedImageCallback *callback)
{
    m_callback = callback;
    return WEBRTC_VIDEO_CODEC_OK;
}

int32_t HardwareVideoDecoder::Release()
{
    if (m_decoder) {
        qDebug() << Q_FUNC_INFO << "Hardware video decoder";
        m_decoder->stop();
        m_decoder.reset();
    }
    return WEBRTC_VIDEO_CODEC_OK;
}

void HardwareVideoDecoder::onDecodedFrame(const std::shared_ptr<vidrel::VideoDataFrame> &frame)
{
    // Loaded once, so the pointer checked is the one called even if another is registered
    // meanwhile.
    webrtc::DecodedImageCallback *callback = m_callback;
    if (!callback || !frame)
        return;
    webrtc::VideoFrame decoded = webrtc::VideoFrame::Builder()
                                     .set_video_frame_buffer(rtc::make_ref_counted<VideoBufferVidrel>(frame))
                                     .set_timestamp_rtp(uint32_t(m_timestamp.load()))
                                     .set_timestamp_ms(m_renderTimeMs)
                                     .set_rotation(webrtc::kVideoRotation_0)
                                     .build();
    callback->Decoded(decoded);
}

// Changes neither counter: Decode() counts failures from decode()'s results alone.
void HardwareVideoDecoder::onDecoderError(int)
{
}

} // namespace cwrtc
