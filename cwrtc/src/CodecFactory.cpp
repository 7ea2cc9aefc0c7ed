/*
 * Gives WebRTC its audio and video codec factories by forwarding each request to a Windows decoder
 * or encoder factory, both built in the constructor and owned here.
 */
#include "CodecFactory.h"

#include "WindowsDecoderFactory.h"
#include "WindowsEncoderFactory.h"

#include <QDebug>

namespace cwrtc {

CodecFactory::CodecFactory(QObject *parent)
    : QObject(parent)
    , m_decoderFactory(std::make_unique<WindowsDecoderFactory>())
    , m_encoderFactory(std::make_unique<WindowsEncoderFactory>())
{
}

// Resets the decoder side before the encoder side explicitly, so the order does not depend on how
// the members are declared.
CodecFactory::~CodecFactory()
{
    if (m_decoderFactory) {
        qDebug() << "Delete m_decoderFactory";
        m_decoderFactory.reset();
    }
    if (m_encoderFactory) {
        qDebug() << "Delete m_encoderFactory";
        m_encoderFactory.reset();
    }
}

// The caller owns the returned factory. Null means that there is no decoder factory to ask, so
// callers need to check the result.
std::unique_ptr<webrtc::VideoDecoderFactory> CodecFactory::createVideoDecoderFactory()
{
    if (!m_decoderFactory) {
        qDebug() << "Cannot create video decoder factory";
        return nullptr;
    }
    return m_decoderFactory->createVideoDecoderFactory();
}

std::unique_ptr<webrtc::VideoEncoderFactory> CodecFactory::createVideoEncoderFactory()
{
    if (!m_encoderFactory) {
        qDebug() << "Cannot create video encoder factory";
        return nullptr;
    }
    return m_encoderFactory->createVideoEncoderFactory();
}

// Unlike the video factories, the audio ones are reference counted and may be shared by several
// holders.
rtc::scoped_refptr<webrtc::AudioDecoderFactory> CodecFactory::createAudioDecoderFactory()
{
    if (!m_decoderFactory)
        return nullptr;
    return m_decoderFactory->createAudioDecoderFactory();
}

rtc::scoped_refptr<webrtc::AudioEncoderFactory> CodecFactory::createAudioEncoderFactory()
{
    if (!m_encoderFactory) {
        qDebug() << "Cannot create audio encoder factory";
        return nullptr;
    }
    return m_encoderFactory->createAudioEncoderFactory();
}

} // namespace cwrtc
