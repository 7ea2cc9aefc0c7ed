/*
 * Makes a real H.264 stream in memory from flat synthetic pictures, and has helpers that cut such
 * a stream into units or wrap raw bytes as an encoded image. encodeH264 takes an encoder through
 * its whole life in one call: create, InitEncode, SetRates, register the callback, one Encode per
 * picture, Release. Its output arrives at a Collector on the stack, whose vector becomes the
 * return value. splitNalUnits and encodedImage work on bytes alone and need no encoder.
 */
#include "H264Stream.h"

#include "BuiltinVideoEncoderFactory.h"

#include "api/video/i420_buffer.h"
#include "api/video/video_frame.h"
#include "api/video_codecs/video_encoder.h"
#include "media/base/media_constants.h"
#include "modules/video_coding/include/video_codec_interface.h"

#include <cstring>
#include <stdexcept>

namespace CastwellTest {

namespace {

class Collector : public webrtc::EncodedImageCallback
{
public:
    std::vector<webrtc::EncodedImage> images;

    Result OnEncodedImage(const webrtc::EncodedImage &image, const webrtc::CodecSpecificInfo *) override
    {
        webrtc::EncodedImage copy = image;
        // Copying an EncodedImage shares its data buffer, which an encoder may reuse for the next
        // picture, so the copy gets a buffer of its own.
        copy.SetEncodedData(webrtc::EncodedImageBuffer::Create(image.data(), image.size()));
        images.push_back(copy);
        return Result(Result::OK);
    }
};

} // namespace

std::vector<webrtc::EncodedImage> encodeH264(const H264StreamOptions &options)
{
    BuiltinVideoEncoderFactory factory;
    webrtc::SdpVideoFormat format(cricket::kH264CodecName,
                                  {{"packetization-mode", "1"}, {"profile-level-id", "42e01f"},
                                   {"level-asymmetry-allowed", "1"}});
    std::unique_ptr<webrtc::VideoEncoder> encoder = factory.CreateVideoEncoder(format);
    if (!encoder)
        throw std::runtime_error("no H.264 encoder");

    webrtc::VideoCodec codec;
    codec.codecType = webrtc::kVideoCodecH264;
    codec.width = uint16_t(options.width);
    codec.height = uint16_t(options.height);
    codec.maxFramerate = 30;
    codec.startBitrate = 1000;
    codec.minBitrate = 100;
    codec.maxBitrate = 4000;
    codec.qpMax = 56;
    codec.mode = webrtc::VideoCodecMode::kRealtimeVideo;
    *codec.H264() = webrtc::VideoEncoder::GetDefaultH264Settings();
    // No loss notification, one core, and at most 1200 bytes of payload per packet.
    const webrtc::VideoEncoder::Settings settings(webrtc::VideoEncoder::Capabilities(false), 1, 1200);
    if (encoder->InitEncode(&codec, settings) != WEBRTC_VIDEO_CODEC_OK)
        throw std::runtime_error("H.264 encoder refused the settings");
    webrtc::VideoBitrateAllocation allocation;
    // Counted in bits per second, while the codec fields above are in kilobits: 2000000 lies
    // between minBitrate 100 and maxBitrate 4000.
    allocation.SetBitrate(0, 0, 2000000);
    encoder->SetRates(webrtc::VideoEncoder::RateControlParameters(allocation, 30.0));

    Collector collector;
    encoder->RegisterEncodeCompleteCallback(&collector);
    for (int i = 0; i < options.frames; ++i) {
        rtc::scoped_refptr<webrtc::I420Buffer> buffer = webrtc::I420Buffer::Create(options.width, options.height);
        // Rows are stride bytes long, which may be more than the width, so the size comes from the
        // stride.
        std::memset(buffer->MutableDataY(), options.luma, size_t(buffer->StrideY()) * options.height);
        // U runs from 128 to 135 and starts again every 8 frames.
        std::memset(buffer->MutableDataU(), 128 + (i % 8), size_t(buffer->StrideU()) * buffer->ChromaHeight());
        std::memset(buffer->MutableDataV(), 128, size_t(buffer->StrideV()) * buffer->ChromaHeight());
        // A moving bar, so delta frames carry something.
        for (int y = 0; y < options.height; ++y)
            buffer->MutableDataY()[y * buffer->StrideY() + (i * 7) % options.width] = 16;
        // 3000 ticks of the 90 kHz RTP clock and 33333 microseconds are both one frame at 30 per
        // second. RTP time begins at 3000, capture time at 0.
        const webrtc::VideoFrame frame = webrtc::VideoFrame::Builder()
                                             .set_video_frame_buffer(buffer)
                                             .set_timestamp_rtp(uint32_t(3000 * (i + 1)))
                                             .set_timestamp_us(int64_t(33333) * i)
                                             .build();
        // An interval of 25 makes frames 0, 25, 50 and 75 key frames. An interval of 0 is caught
        // before the modulo, which would divide by zero.
        const bool key = i == 0 || (options.keyFrameInterval > 0 && i % options.keyFrameInterval == 0);
        const std::vector<webrtc::VideoFrameType> types{key ? webrtc::VideoFrameType::kVideoFrameKey
                                                            : webrtc::VideoFrameType::kVideoFrameDelta};
        encoder->Encode(frame, &types);
    }
    // The encoder holds a bare pointer to collector, which is destroyed before it, so encoding
    // ends here.
    encoder->Release();
    return collector.images;
}

// Records where the start codes are, then cuts from each to the next; the last unit runs to the
// end. Bytes before the first start code are dropped, and an image without one gives an empty
// list.
std::vector<std::vector<uint8_t>> splitNalUnits(const webrtc::EncodedImage &image)
{
    const uint8_t *data = image.data();
    const size_t size = image.size();
    std::vector<size_t> starts;
    // Written as a sum because size - 3 would wrap round for images under three bytes.
    for (size_t i = 0; i + 3 <= size; ++i) {
        if (data[i] == 0 && data[i + 1] == 0 && data[i + 2] == 1) {
            // A zero in front makes it the four byte form, which belongs to the unit. In 0 0 0 1
            // 0x65 the match is at i = 1 and the start recorded is 0.
            starts.push_back(i > 0 && data[i - 1] == 0 ? i - 1 : i);
            i += 2;
        }
    }
    std::vector<std::vector<uint8_t>> units;
    for (size_t n = 0; n < starts.size(); ++n) {
        const size_t end = n + 1 < starts.size() ? starts[n + 1] : size;
        units.emplace_back(data + starts[n], data + end);
    }
    return units;
}

// The bytes are copied, so the vector need not outlive the image.
webrtc::EncodedImage encodedImage(const std::vector<uint8_t> &bytes, uint32_t rtpTimestamp)
{
    webrtc::EncodedImage image;
    image.SetEncodedData(webrtc::EncodedImageBuffer::Create(bytes.data(), bytes.size()));
    image.SetTimestamp(rtpTimestamp);
    return image;
}

} // namespace CastwellTest
