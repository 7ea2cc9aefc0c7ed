#pragma once

// Source of the engine's encoder factories. Private to the media engine.

#include "api/audio_codecs/audio_encoder_factory.h"
#include "api/video_codecs/video_encoder_factory.h"

#include <memory>

namespace cwrtc {

class EncoderFactory
{
public:
    virtual ~EncoderFactory() = default;
    // libwebrtc's VP8 and H.264 encoders.
    virtual std::unique_ptr<webrtc::VideoEncoderFactory> createVideoEncoderFactory();
    // Opus, G.722, iLBC and G.711.
    virtual rtc::scoped_refptr<webrtc::AudioEncoderFactory> createAudioEncoderFactory();
};

} // namespace cwrtc
