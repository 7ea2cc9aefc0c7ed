#pragma once

// The four codec factories the peer-connection factory is built with.
// Private to the media engine (includes libwebrtc).

#include "api/audio_codecs/audio_decoder_factory.h"
#include "api/audio_codecs/audio_encoder_factory.h"
#include "api/video_codecs/video_decoder_factory.h"
#include "api/video_codecs/video_encoder_factory.h"

#include <QObject>

#include <memory>

namespace cwrtc {

class DecoderFactory;
class EncoderFactory;

class CodecFactory : public QObject
{
    Q_OBJECT

public:
    explicit CodecFactory(QObject *parent = nullptr);
    ~CodecFactory() override;

    // Each hands a new factory to the caller; null when its source is missing.
    std::unique_ptr<webrtc::VideoDecoderFactory> createVideoDecoderFactory();
    std::unique_ptr<webrtc::VideoEncoderFactory> createVideoEncoderFactory();
    rtc::scoped_refptr<webrtc::AudioDecoderFactory> createAudioDecoderFactory();
    rtc::scoped_refptr<webrtc::AudioEncoderFactory> createAudioEncoderFactory();

private:
    std::unique_ptr<DecoderFactory> m_decoderFactory;
    std::unique_ptr<EncoderFactory> m_encoderFactory;
};

} // namespace cwrtc
