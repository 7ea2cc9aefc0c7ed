#include "BuiltinVideoEncoderFactory.h"

#include "RealtimeModeEncoder.h"

#include "media/base/codec.h"
#include "modules/video_coding/codecs/h264/include/h264.h"
#include "media/base/media_constants.h"
#include "modules/video_coding/codecs/vp8/include/vp8.h"

#include "absl/strings/match.h"

#include <QDebug>

std::vector<webrtc::SdpVideoFormat> BuiltinVideoEncoderFactory::GetSupportedFormats() const
{
    std::vector<webrtc::SdpVideoFormat> formats{webrtc::SdpVideoFormat(
        cricket::kVp8CodecName, {},
        {webrtc::ScalabilityMode::kL1T1, webrtc::ScalabilityMode::kL1T2, webrtc::ScalabilityMode::kL1T3})};
    for (const webrtc::SdpVideoFormat &format : webrtc::SupportedH264Codecs(true))
        formats.push_back(format);
    return formats;
}

std::unique_ptr<webrtc::VideoEncoder>
BuiltinVideoEncoderFactory::CreateVideoEncoder(const webrtc::SdpVideoFormat &format)
{
    if (!format.IsCodecInList(GetSupportedFormats())) {
        qDebug() << Q_FUNC_INFO << "Unable to create encoder with unsupported format";
        return nullptr;
    }
    if (absl::EqualsIgnoreCase(format.name, cricket::kVp8CodecName))
        return webrtc::VP8Encoder::Create();
    if (absl::EqualsIgnoreCase(format.name, cricket::kH264CodecName))
        return std::make_unique<RealtimeModeEncoder>(webrtc::H264Encoder::Create(cricket::VideoCodec(format)));
    return nullptr;
}
