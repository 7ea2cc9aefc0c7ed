#pragma once

// The software H.264 decoder of the engine, over FFmpeg's libavcodec. Private
// to the media engine (includes libwebrtc).

#include "api/video/i420_buffer.h"
#include "common_video/h264/h264_bitstream_parser.h"
#include "common_video/include/video_frame_buffer_pool.h"
#include "modules/video_coding/codecs/h264/include/h264.h"

#include <QtGlobal>

#include <memory>

struct AVCodecContext;
struct AVFrame;

namespace cwrtc {

// Decodes into I420 buffers lent to FFmpeg from a pool and delivers them
// without a copy. libwebrtc calls it on its decoding thread.
class H264FFmpegDecoderImpl : public webrtc::H264Decoder
{
public:
    H264FFmpegDecoderImpl();
    ~H264FFmpegDecoderImpl() override;

    bool Configure(const Settings &settings) override;
    int32_t Decode(const webrtc::EncodedImage &input, bool missingFrames, int64_t renderTimeMs) override;
    int32_t RegisterDecodeCompleteCallback(webrtc::DecodedImageCallback *callback) override;
    int32_t Release() override;
    const char *ImplementationName() const override;

private:
    struct ContextDeleter
    {
        void operator()(AVCodecContext *context) const;
    };
    struct FrameDeleter
    {
        void operator()(AVFrame *frame) const;
    };

    // A pooled buffer FFmpeg holds a picture in, and what it is counted for.
    struct Loan
    {
        H264FFmpegDecoderImpl *decoder;
        rtc::scoped_refptr<webrtc::I420Buffer> buffer;
        qint64 cost;
    };

    // FFmpeg's get_buffer2: lends a pooled I420 buffer for one picture.
    static int lendBuffer(AVCodecContext *context, AVFrame *frame, int flags);
    static void returnBuffer(void *opaque, uint8_t *data);

    void reportInit();
    void reportError();

    webrtc::VideoFrameBufferPool m_ffmpegBufferPool;
    std::unique_ptr<AVCodecContext, ContextDeleter> m_context;
    std::unique_ptr<AVFrame, FrameDeleter> m_frame;
    // What the pictures FFmpeg holds take (Loan::cost summed); FFmpeg lends
    // and returns them on the decoding thread.
    qint64 m_heldPictureBytes = 0;
    webrtc::DecodedImageCallback *m_callback = nullptr;
    bool m_reportedInit = false;
    bool m_reportedError = false;
    webrtc::H264BitstreamParser m_bitstreamParser;
};

} // namespace cwrtc
