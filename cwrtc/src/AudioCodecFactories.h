#pragma once

// The audio codec set of the engine: Opus, G.722, iLBC and G.711 (RED,
// comfort noise and telephone events are added by the voice engine itself).
// Built from libwebrtc's templates because this build's built-in factories
// leave Opus out. Private to the media engine.

#include "api/audio_codecs/audio_decoder_factory.h"
#include "api/audio_codecs/audio_encoder_factory.h"

namespace cwrtc {

rtc::scoped_refptr<webrtc::AudioEncoderFactory> createAudioEncoderFactory();
rtc::scoped_refptr<webrtc::AudioDecoderFactory> createAudioDecoderFactory();

} // namespace cwrtc
