#pragma once

// libwebrtc's own VP8 and (OpenH264) H.264 encoders. Private to the media engine.

#include "api/video_codecs/video_encoder_factory.h"

class BuiltinVideoEncoderFactory : public webrtc::VideoEncoderFactory
{
public:
    // VP8 (L1T1, L1T2, L1T3), then libwebrtc's H.264 formats with their scalability modes.
    std::vector<webrtc::SdpVideoFormat> GetSupportedFormats() const override;
    // Null for a format outside GetSupportedFormats (names compared without case).
    std::unique_ptr<webrtc::VideoEncoder> CreateVideoEncoder(const webrtc::SdpVideoFormat &format) override;
};
