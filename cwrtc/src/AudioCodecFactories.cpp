/*
 * Supplies the two factories through which libwebrtc creates audio encoders and decoders. The
 * factory templates call static functions of each listed codec type: they collect the supported
 * formats, turn an SDP format into a configuration, and query or build the codec from it. For the
 * Opus encoder those calls land in the forwarding functions defined here; the other codecs bring
 * their own.
 */
#include "AudioCodecFactories.h"

#include "api/audio_codecs/audio_decoder_factory_template.h"
#include "api/audio_codecs/audio_encoder_factory_template.h"
#include "api/audio_codecs/g711/audio_decoder_g711.h"
#include "api/audio_codecs/g711/audio_encoder_g711.h"
#include "api/audio_codecs/g722/audio_decoder_g722.h"
#include "api/audio_codecs/g722/audio_encoder_g722.h"
#include "api/audio_codecs/ilbc/audio_decoder_ilbc.h"
#include "api/audio_codecs/ilbc/audio_encoder_ilbc.h"
#include "api/audio_codecs/opus/audio_decoder_opus.h"
#include "api/audio_codecs/opus/audio_encoder_opus.h"
#include "modules/audio_coding/codecs/opus/audio_encoder_opus.h"

// This build of libwebrtc carries the Opus encoder but not the small adaptor
// that its factory template expects; the adaptor is defined here, forwarding
// to the encoder (which names it as its friend).
namespace webrtc {

absl::optional<AudioEncoderOpusConfig> AudioEncoderOpus::SdpToConfig(const SdpAudioFormat &format)
{
    return AudioEncoderOpusImpl::SdpToConfig(format);
}

void AudioEncoderOpus::AppendSupportedEncoders(std::vector<AudioCodecSpec> *specs)
{
    AudioEncoderOpusImpl::AppendSupportedEncoders(specs);
}

AudioCodecInfo AudioEncoderOpus::QueryAudioEncoder(const AudioEncoderOpusConfig &config)
{
    return AudioEncoderOpusImpl::QueryAudioEncoder(config);
}

// The codec pair id and the field trials are accepted only to fit the template's call; they have
// no effect on the encoder.
std::unique_ptr<AudioEncoder> AudioEncoderOpus::MakeAudioEncoder(const AudioEncoderOpusConfig &config,
                                                                 int payloadType,
                                                                 absl::optional<AudioCodecPairId>,
                                                                 const FieldTrialsView *)
{
    if (!config.IsOk())
        return nullptr;
    return AudioEncoderOpusImpl::MakeAudioEncoder(config, payloadType);
}

} // namespace webrtc

namespace cwrtc {

rtc::scoped_refptr<webrtc::AudioEncoderFactory> createAudioEncoderFactory()
{
    // The order counts: formats are listed in it, and the first type that accepts an SDP format
    // builds the encoder, so Opus comes first.
    return webrtc::CreateAudioEncoderFactory<webrtc::AudioEncoderOpus, webrtc::AudioEncoderG722, webrtc::AudioEncoderIlbc,
                                             webrtc::AudioEncoderG711>();
}

rtc::scoped_refptr<webrtc::AudioDecoderFactory> createAudioDecoderFactory()
{
    // Keep these codecs in step with the encoder list, so that both directions offer the same
    // formats.
    return webrtc::CreateAudioDecoderFactory<webrtc::AudioDecoderOpus, webrtc::AudioDecoderG722,
                                             webrtc::AudioDecoderIlbc, webrtc::AudioDecoderG711>();
}

} // namespace cwrtc
