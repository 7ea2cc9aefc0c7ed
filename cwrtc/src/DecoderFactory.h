#pragma once

// Source of the engine's decoder factories. Private to the media engine.

#include "api/audio_codecs/audio_decoder_factory.h"
#include "api/video_codecs/video_decoder_factory.h"

#include <memory>

namespace cwrtc {

class DecoderFactory
{
public:
    virtual ~DecoderFactory() = default;
    // libwebrtc's VP8 and H.264 decoders.
    virtual std::unique_ptr<webrtc::VideoDecoderFactory> createVideoDecoderFactory();
    // Opus, G.722, iLBC and G.711.
    virtual rtc::scoped_refptr<webrtc::AudioDecoderFactory> createAudioDecoderFactory();
};

} // namespace cwrtc
