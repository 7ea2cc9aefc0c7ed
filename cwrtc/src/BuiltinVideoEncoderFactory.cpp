/*
 * Offers VP8 and H.264 encoding to libwebrtc and puts a ScreenContentEncoder around each encoder
 * it makes. The announced format list is also the gate for creation, and the codec name then picks
 * both the inner encoder and the tuning its wrapper gets.
 */
#include "BuiltinVideoEncoderFactory.h"

#include "ScreenContentEncoder.h"

#include "media/base/codec.h"
#include "modules/video_coding/codecs/h264/include/h264.h"
#include "media/base/media_constants.h"
#include "modules/video_coding/codecs/vp8/include/vp8.h"

#include "absl/strings/match.h"

#include <QDebug>

namespace {

// libvpx keeps its screen-content mode (denoiser off, static threshold),
// with fewer threads; OpenH264 runs in its real-time mode.
const ScreenContentEncoder::Tuning kVp8Screens{false, 6};
const ScreenContentEncoder::Tuning kH264Screens{true, 0};

} // namespace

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
    // For H.264 the match includes profile and packetization mode, so a right name with an
    // unlisted profile gives null here.
    if (!format.IsCodecInList(GetSupportedFormats())) {
        qDebug() << Q_FUNC_INFO << "Unable to create encoder with unsupported format";
        return nullptr;
    }
    if (absl::EqualsIgnoreCase(format.name, cricket::kVp8CodecName))
        return std::make_unique<ScreenContentEncoder>(webrtc::VP8Encoder::Create(), kVp8Screens);
    // The whole format is handed over, since the H.264 encoder reads parameters from it, such as
    // the packetization mode; VP8 is created without any.
    if (absl::EqualsIgnoreCase(format.name, cricket::kH264CodecName))
        return std::make_unique<ScreenContentEncoder>(webrtc::H264Encoder::Create(cricket::VideoCodec(format)),
                                                      kH264Screens);
    return nullptr;
}
