/*
 * Offers VP8 and H.264 decoding to libwebrtc; the format list also gates creation, so a decoder is
 * made only for a format that the list would announce.
 */
#include "BuiltinVideoDecoderFactory.h"

#include "modules/video_coding/codecs/h264/include/h264.h"
#include "media/base/media_constants.h"
#include "modules/video_coding/codecs/vp8/include/vp8.h"

#include "absl/strings/match.h"

#include <QDebug>

std::vector<webrtc::SdpVideoFormat> BuiltinVideoDecoderFactory::GetSupportedFormats() const
{
    std::vector<webrtc::SdpVideoFormat> formats{webrtc::SdpVideoFormat(cricket::kVp8CodecName)};
    for (const webrtc::SdpVideoFormat &format : webrtc::SupportedH264DecoderCodecs())
        formats.push_back(format);
    return formats;
}

std::unique_ptr<webrtc::VideoDecoder>
BuiltinVideoDecoderFactory::CreateVideoDecoder(const webrtc::SdpVideoFormat &format)
{
    // For H.264 the match covers the profile and packetization mode as well as the name, so a
    // format named H264 with an unlisted profile is refused here.
    if (!format.IsCodecInList(GetSupportedFormats())) {
        qDebug() << Q_FUNC_INFO << "Unable to create decoder with unsupported format";
        return nullptr;
    }
    if (absl::EqualsIgnoreCase(format.name, cricket::kVp8CodecName))
        return webrtc::VP8Decoder::Create();
    if (absl::EqualsIgnoreCase(format.name, cricket::kH264CodecName))
        return webrtc::H264Decoder::Create();
    return nullptr;
}
