/*
 * Forwards each request for formats, codec support or an encoder to the one
 * BuiltinVideoEncoderFactory it owns, so what is advertised and what can be created come from the
 * same source.
 */
#include "WindowsVideoEncoderFactory.h"

#include "api/video_codecs/video_encoder.h"

#include <QDebug>

namespace cwrtc {

WindowsVideoEncoderFactory::WindowsVideoEncoderFactory()
    : m_builtinFactory(std::make_unique<BuiltinVideoEncoderFactory>())
{
}

std::vector<webrtc::SdpVideoFormat> WindowsVideoEncoderFactory::GetSupportedFormats() const
{
    return m_builtinFactory->GetSupportedFormats();
}

webrtc::VideoEncoderFactory::CodecSupport
WindowsVideoEncoderFactory::QueryCodecSupport(const webrtc::SdpVideoFormat &format,
                                              absl::optional<std::string> scalabilityMode) const
{
    return m_builtinFactory->QueryCodecSupport(format, scalabilityMode);
}

std::unique_ptr<webrtc::VideoEncoder>
WindowsVideoEncoderFactory::CreateVideoEncoder(const webrtc::SdpVideoFormat &format)
{
    // Logged before the delegate runs, so the requested codec shows up even if creation fails.
    qDebug() << QString::fromStdString(format.name);
    return m_builtinFactory->CreateVideoEncoder(format);
}

} // namespace cwrtc
