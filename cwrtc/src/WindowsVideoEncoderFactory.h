#pragma once

// The program's video encoder factory. Private to the media engine.

#include "BuiltinVideoEncoderFactory.h"

#include <memory>

namespace cwrtc {

// libwebrtc's encoders: VP8 and H.264, no VP9.
class WindowsVideoEncoderFactory : public webrtc::VideoEncoderFactory
{
public:
    WindowsVideoEncoderFactory();

    std::vector<webrtc::SdpVideoFormat> GetSupportedFormats() const override;
    CodecSupport QueryCodecSupport(const webrtc::SdpVideoFormat &format,
                                   absl::optional<std::string> scalabilityMode) const override;
    std::unique_ptr<webrtc::VideoEncoder> CreateVideoEncoder(const webrtc::SdpVideoFormat &format) override;

private:
    std::unique_ptr<BuiltinVideoEncoderFactory> m_builtinFactory;
};

} // namespace cwrtc
