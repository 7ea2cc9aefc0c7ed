#pragma once

// A libwebrtc decoder over the Vidrel library's hardware decoder. Private to
// the media engine (includes libwebrtc).

#include "api/video_codecs/video_decoder.h"
#include "vidrel/VideoDecoder.h"
#include "vidrel/VideoDecoderClient.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

namespace cwrtc {

// Hands H.264, VP8 and VP9 frames to the hardware and delivers its pictures
// as Vidrel-backed frames, without a copy. When the hardware keeps failing or
// keeps asking to try again, it asks libwebrtc's fallback wrapper for the
// software decoder. Called on libwebrtc's decoding thread; pictures may come
// on a thread of the Vidrel decoder's own.
class HardwareVideoDecoder : public webrtc::VideoDecoder, public vidrel::VideoDecoderClient
{
public:
    // Results since the last success after which the software decoder takes over.
    static constexpr int64_t kFallbackThreshold = 60;
    // How often a frame is handed over again when the hardware asks to try again.
    static constexpr int64_t kMaxImmediateRetries = 2;

    // Where Vidrel decoders come from; the Vidrel factory unless told otherwise.
    using DecoderSource = std::function<std::unique_ptr<vidrel::VideoDecoder>(const vidrel::VideoDecoder::Config &,
                                                                              vidrel::VideoDecoderClient *)>;

    explicit HardwareVideoDecoder(int configValue, DecoderSource source = {});
    ~HardwareVideoDecoder() override;

    bool Configure(const Settings &settings) override;
    int32_t Decode(const webrtc::EncodedImage &input, bool missingFrames, int64_t renderTimeMs) override;
    int32_t RegisterDecodeCompleteCallback(webrtc::DecodedImageCallback *callback) override;
    int32_t Release() override;
    const char *ImplementationName() const override;

    void onDecodedFrame(const std::shared_ptr<vidrel::VideoDataFrame> &frame) override;
    void onDecoderError(int result) override;

private:
    std::atomic<webrtc::DecodedImageCallback *> m_callback{nullptr};
    std::unique_ptr<vidrel::VideoDecoder> m_decoder;
    const DecoderSource m_source;
    const int m_configValue;
    std::atomic<int64_t> m_timestamp{0};
    std::atomic<int64_t> m_renderTimeMs{0};
    int64_t m_errorCount = 0;
    int64_t m_retryCount = 0;
};

} // namespace cwrtc
