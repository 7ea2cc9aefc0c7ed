/*
 * Supplies the engine's default encoder factories: each virtual method builds the project's own
 * factory, and a subclass can override either one.
 */
#include "EncoderFactory.h"

#include "AudioCodecFactories.h"
#include "BuiltinVideoEncoderFactory.h"

namespace cwrtc {

std::unique_ptr<webrtc::VideoEncoderFactory> EncoderFactory::createVideoEncoderFactory()
{
    return std::make_unique<BuiltinVideoEncoderFactory>();
}

rtc::scoped_refptr<webrtc::AudioEncoderFactory> EncoderFactory::createAudioEncoderFactory()
{
    return cwrtc::createAudioEncoderFactory();
}

} // namespace cwrtc
