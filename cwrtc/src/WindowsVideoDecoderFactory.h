#pragma once

// The program's video decoder factory. Private to the media engine.

#include "BuiltinVideoDecoderFactory.h"

#include <memory>
#include <mutex>

namespace cwrtc {

// Hardware decoding first, software behind it: H.264 falls back to the FFmpeg
// decoder, VP8 to libwebrtc's. libwebrtc calls it on its own threads; the
// format lists are guarded because GetSupportedFormats rewrites them.
class WindowsVideoDecoderFactory : public webrtc::VideoDecoderFactory
{
public:
    WindowsVideoDecoderFactory();

    std::vector<webrtc::SdpVideoFormat> GetSupportedFormats() const override;
    std::unique_ptr<webrtc::VideoDecoder> CreateVideoDecoder(const webrtc::SdpVideoFormat &format) override;

private:
    std::unique_ptr<BuiltinVideoDecoderFactory> m_builtinFactory;
    mutable std::mutex m_mutex;
    mutable std::vector<webrtc::SdpVideoFormat> m_softwareFormats;
    mutable std::vector<webrtc::SdpVideoFormat> m_hardwareFormats;
};

} // namespace cwrtc
