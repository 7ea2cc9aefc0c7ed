#include "H264FFmpegDecoderImpl.h"

#include "api/video/color_space.h"
#include "api/video/i420_buffer.h"
#include "api/video/video_frame.h"
#include "common_video/h264/h264_common.h"
#include "common_video/h264/sps_parser.h"
#include "common_video/include/video_frame_buffer.h"
#include "modules/video_coding/include/video_error_codes.h"
#include "system_wrappers/include/metrics.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/imgutils.h>
}

#include <QDebug>

#include <limits>

namespace cwrtc {

namespace {

// The largest picture the engine receives: each side at most 8192 and at most
// 36 megapixels in all. A stream declaring more is refused before any buffer
// is allocated for it, since a few hundred bytes of input could otherwise
// make the decoder ask for gigabytes.
constexpr int kLargestPictureSide = 8192;
constexpr qint64 kLargestPictureArea = 36'000'000;

// What the pictures FFmpeg holds at once may take: the reference pictures,
// those waiting to be output and the one being decoded. The size alone bounds
// nothing: a stream may declare 16 reference pictures at the largest size,
// and FFmpeg holds as many for the frame numbers a stream skips. Two rules
// keep within it: a sequence parameter set whose reference pictures would not
// fit is refused, and past the budget a picture is refused its buffer. It
// keeps 1920x1080 with 16 reference pictures, 3840x2160 with 13 (the levels
// meant for that size allow 5) and 8192x4320 with 2.
constexpr qint64 kHeldPicturesBudget = qint64(256) << 20;
// FFmpeg's own tables for each picture (motion vectors and reference indices
// of both lists, macroblock types and quantisers), per 16x16 macroblock. A
// picture standing in for a skipped frame number shares the pixels of another
// but has tables of its own.
constexpr qint64 kPictureTableBytesPerMacroblock = 150;
// The most reference pictures a stream may declare.
constexpr qint64 kLargestReferenceCount = 16;

qint64 i420Bytes(qint64 width, qint64 height)
{
    return width * height + 2 * ((width + 1) / 2) * ((height + 1) / 2);
}

// What one picture in a buffer of this size costs while FFmpeg holds it.
qint64 heldPictureBytes(qint64 width, qint64 height)
{
    const qint64 macroblocks = ((width + 15) / 16) * ((height + 15) / 16);
    return i420Bytes(width, height) + macroblocks * kPictureTableBytesPerMacroblock;
}

// False when a sequence parameter set in the packet declares more reference
// pictures of its size (and the one being decoded) than the budget holds.
bool declaresHoldablePictures(const uint8_t *data, size_t size)
{
    for (const webrtc::H264::NaluIndex &nalu : webrtc::H264::FindNaluIndices(data, size)) {
        if (nalu.payload_size <= webrtc::H264::kNaluTypeSize
            || webrtc::H264::ParseNaluType(data[nalu.payload_start_offset]) != webrtc::H264::NaluType::kSps)
            continue;
        const absl::optional<webrtc::SpsParser::SpsState> sps =
            webrtc::SpsParser::ParseSps(data + nalu.payload_start_offset + webrtc::H264::kNaluTypeSize,
                                        nalu.payload_size - webrtc::H264::kNaluTypeSize);
        // FFmpeg judges what does not parse, and refuses sizes past the
        // largest receivable one; the buffers it asks for are counted anyway.
        if (!sps || sps->width > uint32_t(kLargestPictureSide) || sps->height > uint32_t(kLargestPictureSide))
            continue;
        const qint64 references = qBound<qint64>(1, sps->max_num_ref_frames, kLargestReferenceCount);
        const qint64 width = (qint64(sps->width) + 15) / 16 * 16;
        const qint64 height = (qint64(sps->height) + 15) / 16 * 16;
        if ((references + 1) * heldPictureBytes(width, height) > kHeldPicturesBudget) {
            qWarning() << "H.264 stream refused: its sequence parameter set declares" << references
                       << "reference pictures of" << sps->width << "x" << sps->height << ", more than"
                       << (kHeldPicturesBudget >> 20) << "MB hold";
            return false;
        }
    }
    return true;
}

bool isReceivablePictureSize(int width, int height)
{
    return width > 0 && height > 0 && width <= kLargestPictureSide && height <= kLargestPictureSide
        && qint64(width) * height <= kLargestPictureArea;
}

// Events of the "WebRTC.Video.H264FFmpegDecoderImpl.Event" histogram.
enum DecoderEvent { EventInit = 0, EventError = 1, EventMax = 16 };

void addEvent(DecoderEvent event)
{
    RTC_HISTOGRAM_ENUMERATION("WebRTC.Video.H264FFmpegDecoderImpl.Event", event, EventMax);
}

webrtc::ColorSpace::PrimaryID primariesOf(AVColorPrimaries value)
{
    const int v = value;
    const bool known = v == 1 || (v >= 4 && v <= 12) || v == 22;
    return known ? webrtc::ColorSpace::PrimaryID(v) : webrtc::ColorSpace::PrimaryID::kUnspecified;
}

webrtc::ColorSpace::TransferID transferOf(AVColorTransferCharacteristic value)
{
    const int v = value;
    const bool known = v == 1 || (v >= 4 && v <= 18);
    return known ? webrtc::ColorSpace::TransferID(v) : webrtc::ColorSpace::TransferID::kUnspecified;
}

webrtc::ColorSpace::MatrixID matrixOf(AVColorSpace value)
{
    const int v = value;
    const bool known = v == 0 || v == 1 || (v >= 4 && v <= 11);
    return known ? webrtc::ColorSpace::MatrixID(v) : webrtc::ColorSpace::MatrixID::kUnspecified;
}

webrtc::ColorSpace::RangeID rangeOf(AVColorRange value)
{
    switch (value) {
    case AVCOL_RANGE_MPEG:
        return webrtc::ColorSpace::RangeID::kLimited;
    case AVCOL_RANGE_JPEG:
        return webrtc::ColorSpace::RangeID::kFull;
    default:
        return webrtc::ColorSpace::RangeID::kInvalid;
    }
}

webrtc::ColorSpace colorSpaceOf(const AVCodecContext &context)
{
    return webrtc::ColorSpace(primariesOf(context.color_primaries), transferOf(context.color_trc),
                              matrixOf(context.colorspace), rangeOf(context.color_range));
}

} // namespace

void H264FFmpegDecoderImpl::ContextDeleter::operator()(AVCodecContext *context) const
{
    avcodec_free_context(&context);
}

void H264FFmpegDecoderImpl::FrameDeleter::operator()(AVFrame *frame) const
{
    av_frame_free(&frame);
}

H264FFmpegDecoderImpl::H264FFmpegDecoderImpl()
    : m_ffmpegBufferPool(true)
{
}

H264FFmpegDecoderImpl::~H264FFmpegDecoderImpl()
{
    Release();
}

const char *H264FFmpegDecoderImpl::ImplementationName() const
{
    return "FFmpeg";
}

void H264FFmpegDecoderImpl::reportInit()
{
    if (m_reportedInit)
        return;
    addEvent(EventInit);
    m_reportedInit = true;
}

void H264FFmpegDecoderImpl::reportError()
{
    if (m_reportedError)
        return;
    addEvent(EventError);
    m_reportedError = true;
}

bool H264FFmpegDecoderImpl::Configure(const Settings &settings)
{
    reportInit();
    if (settings.codec_type() != webrtc::kVideoCodecH264) {
        reportError();
        return false;
    }
    if (Release() != WEBRTC_VIDEO_CODEC_OK) {
        reportError();
        return false;
    }

    m_context.reset(avcodec_alloc_context3(nullptr));
    if (!m_context) {
        reportError();
        return false;
    }
    m_context->codec_type = AVMEDIA_TYPE_VIDEO;
    m_context->codec_id = AV_CODEC_ID_H264;
    const webrtc::RenderResolution resolution = settings.max_render_resolution();
    if (resolution.Valid()) {
        m_context->coded_width = resolution.Width();
        m_context->coded_height = resolution.Height();
    }
    m_context->pix_fmt = AV_PIX_FMT_YUV420P;
    m_context->extradata = nullptr;
    m_context->extradata_size = 0;
    m_context->thread_count = 1;
    m_context->thread_type = FF_THREAD_SLICE;
    // FFmpeg then refuses larger pictures already when it reads their size,
    // before it sizes its own tables for them.
    m_context->max_pixels = kLargestPictureArea;
    m_context->get_buffer2 = &H264FFmpegDecoderImpl::lendBuffer;
    m_context->opaque = this;

    const AVCodec *codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    if (!codec) {
        qWarning() << "FFmpeg H.264 decoder not found.";
        Release();
        reportError();
        return false;
    }
    const int result = avcodec_open2(m_context.get(), codec, nullptr);
    if (result < 0) {
        qWarning() << "avcodec_open2 error: " << result;
        Release();
        reportError();
        return false;
    }
    m_frame.reset(av_frame_alloc());
    return m_frame != nullptr;
}

int32_t H264FFmpegDecoderImpl::Release()
{
    m_context.reset();
    m_frame.reset();
    return WEBRTC_VIDEO_CODEC_OK;
}

int32_t H264FFmpegDecoderImpl::RegisterDecodeCompleteCallback(webrtc::DecodedImageCallback *callback)
{
    m_callback = callback;
    return WEBRTC_VIDEO_CODEC_OK;
}

int H264FFmpegDecoderImpl::lendBuffer(AVCodecContext *context, AVFrame *frame, int)
{
    auto *decoder = static_cast<H264FFmpegDecoderImpl *>(context->opaque);
    // Pictures that are not 8-bit 4:2:0 (4:4:4, 10-bit) or reduced in size do
    // not fit the pool's I420 buffers: refuse them rather than misdecode.
    if ((context->pix_fmt != AV_PIX_FMT_YUV420P && context->pix_fmt != AV_PIX_FMT_YUVJ420P) || context->lowres != 0) {
        decoder->reportError();
        return AVERROR(EINVAL);
    }

    if (!isReceivablePictureSize(frame->width, frame->height)) {
        qWarning() << "Invalid picture size " << frame->width << "x" << frame->height;
        decoder->reportError();
        return AVERROR(EINVAL);
    }
    int width = frame->width;
    int height = frame->height;
    avcodec_align_dimensions(context, &width, &height);
    if (width <= 0 || height <= 0 || av_image_check_size(width, height, 0, nullptr) < 0) {
        qWarning() << "Invalid picture size " << width << "x" << height;
        decoder->reportError();
        return AVERROR(EINVAL);
    }

    const int totalSize = int(i420Bytes(width, height));
    const qint64 cost = heldPictureBytes(width, height);
    if (decoder->m_heldPictureBytes + cost > kHeldPicturesBudget) {
        qWarning() << "H.264 picture refused: the stream holds more pictures than" << (kHeldPicturesBudget >> 20)
                   << "MB allow";
        decoder->reportError();
        return AVERROR(ENOMEM);
    }

    rtc::scoped_refptr<webrtc::I420Buffer> buffer = decoder->m_ffmpegBufferPool.CreateI420Buffer(width, height);
    if (!buffer) {
        decoder->reportError();
        return AVERROR(ENOMEM);
    }

    frame->format = context->pix_fmt;
    frame->data[0] = buffer->MutableDataY();
    frame->linesize[0] = buffer->StrideY();
    frame->data[1] = buffer->MutableDataU();
    frame->linesize[1] = buffer->StrideU();
    frame->data[2] = buffer->MutableDataV();
    frame->linesize[2] = buffer->StrideV();

    // The loan keeps the buffer out of the pool, and counted, until FFmpeg
    // lets go.
    auto *loan = new Loan{decoder, buffer, cost};
    frame->buf[0] = av_buffer_create(frame->data[0], totalSize, &H264FFmpegDecoderImpl::returnBuffer, loan, 0);
    if (!frame->buf[0]) {
        delete loan;
        decoder->reportError();
        return AVERROR(ENOMEM);
    }
    decoder->m_heldPictureBytes += cost;
    return 0;
}

void H264FFmpegDecoderImpl::returnBuffer(void *opaque, uint8_t *)
{
    auto *loan = static_cast<Loan *>(opaque);
    loan->decoder->m_heldPictureBytes -= loan->cost;
    delete loan;
}

int32_t H264FFmpegDecoderImpl::Decode(const webrtc::EncodedImage &input, bool, int64_t)
{
    if (!m_context) {
        reportError();
        return WEBRTC_VIDEO_CODEC_UNINITIALIZED;
    }
    if (!m_callback) {
        qWarning() << "InitDecode() has been called, but a callback function has not been set with "
                      "RegisterDecodeCompleteCallback()";
        reportError();
        return WEBRTC_VIDEO_CODEC_UNINITIALIZED;
    }
    if (!input.GetEncodedData() || !input.data() || input.size() == 0) {
        reportError();
        return WEBRTC_VIDEO_CODEC_ERR_PARAMETER;
    }

    AVPacket *packet = av_packet_alloc();
    if (!packet) {
        qWarning() << "av_packet_alloc() error\n";
        return WEBRTC_VIDEO_CODEC_ERROR;
    }
    const auto freePacket = [&packet] { av_packet_free(&packet); };
    if (input.size() > size_t(std::numeric_limits<int>::max())) {
        reportError();
        freePacket();
        return WEBRTC_VIDEO_CODEC_ERROR;
    }
    if (!declaresHoldablePictures(input.data(), input.size())) {
        reportError();
        freePacket();
        return WEBRTC_VIDEO_CODEC_ERROR;
    }
    packet->data = const_cast<uint8_t *>(input.data());
    packet->size = int(input.size());

    int result = avcodec_send_packet(m_context.get(), packet);
    if (result < 0) {
        qWarning() << "avcodec_send_packet error: " << result;
        reportError();
        freePacket();
        return WEBRTC_VIDEO_CODEC_ERROR;
    }
    result = avcodec_receive_frame(m_context.get(), m_frame.get());
    if (result < 0) {
        qWarning() << "avcodec_receive_frame error: " << result;
        reportError();
        freePacket();
        return WEBRTC_VIDEO_CODEC_ERROR;
    }

    m_bitstreamParser.ParseBitstream(rtc::ArrayView<const uint8_t>(input.data(), input.size()));
    const absl::optional<int> qp = m_bitstreamParser.GetLastSliceQp();

    // Only pictures in buffers this decoder lent can be delivered without a copy.
    AVFrame *frame = m_frame.get();
    const auto *loan = frame->buf[0] ? static_cast<const Loan *>(av_buffer_get_opaque(frame->buf[0])) : nullptr;
    if (!loan) {
        reportError();
        av_frame_unref(frame);
        freePacket();
        return WEBRTC_VIDEO_CODEC_ERROR;
    }
    const rtc::scoped_refptr<webrtc::VideoFrameBuffer> pictureBuffer = loan->buffer;
    const rtc::scoped_refptr<webrtc::VideoFrameBuffer> picture = webrtc::WrapI420Buffer(
        frame->width, frame->height, frame->data[0], frame->linesize[0], frame->data[1], frame->linesize[1],
        frame->data[2], frame->linesize[2], [pictureBuffer] {});

    const webrtc::ColorSpace colorSpace =
        input.ColorSpace() ? *input.ColorSpace() : colorSpaceOf(*m_context);
    webrtc::VideoFrame decoded = webrtc::VideoFrame::Builder()
                                     .set_video_frame_buffer(picture)
                                     .set_timestamp_rtp(input.Timestamp())
                                     .set_color_space(colorSpace)
                                     .build();
    m_callback->Decoded(decoded, absl::nullopt, qp);

    av_frame_unref(frame);
    freePacket();
    return WEBRTC_VIDEO_CODEC_OK;
}

} // namespace cwrtc
