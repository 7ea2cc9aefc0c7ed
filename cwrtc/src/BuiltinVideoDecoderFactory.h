#pragma once

// libwebrtc's own VP8 and H.264 decoders. Private to the media engine.

#include "api/video_codecs/video_decoder_factory.h"

class BuiltinVideoDecoderFactory : public webrtc::VideoDecoderFactory
{
public:
    // VP8, then libwebrtc's H.264 decoder formats.
    std::vector<webrtc::SdpVideoFormat> GetSupportedFormats() const override;
    // Null for a format outside GetSupportedFormats (names compared without case).
    std::unique_ptr<webrtc::VideoDecoder> CreateVideoDecoder(const webrtc::SdpVideoFormat &format) override;
};
