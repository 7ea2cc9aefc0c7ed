/*
 * Supplies the engine's default decoder factories: each virtual method builds the project's own
 * factory, and a subclass can override either one.
 */
#include "DecoderFactory.h"

#include "AudioCodecFactories.h"
#include "BuiltinVideoDecoderFactory.h"

namespace cwrtc {

std::unique_ptr<webrtc::VideoDecoderFactory> DecoderFactory::createVideoDecoderFactory()
{
    return std::make_unique<BuiltinVideoDecoderFactory>();
}

rtc::scoped_refptr<webrtc::AudioDecoderFactory> DecoderFactory::createAudioDecoderFactory()
{
    return cwrtc::createAudioDecoderFactory();
}

} // namespace cwrtc
