/*
 * Tells libwebrtc which video formats can be decoded and builds a decoder for a chosen one.
 * GetSupportedFormats rebuilds a software and a hardware list, and CreateVideoDecoder looks the
 * format up in both, so the query has to come first. A format on both lists gets a hardware
 * decoder backed by a software one. A mutex guards the lists.
 */
#include "WindowsVideoDecoderFactory.h"

#include "decoder/H264FFmpegDecoderImpl.h"
#include "decoder/HardwareVideoDecoder.h"

#include "api/video_codecs/video_decoder_software_fallback_wrapper.h"
#include "vidrel/DecoderFactory.h"
#include "vidrel/VideoDecoderClient.h"

#include <QDebug>

#include <algorithm>

namespace cwrtc {

namespace {

const std::string kH264 = "H264";
const std::string kVp8 = "VP8";
const std::string kVp9 = "VP9";

// Compares names only, case-sensitively: H264 entries with different profile parameters count as
// the same format.
bool isListed(const webrtc::SdpVideoFormat &format, const std::vector<webrtc::SdpVideoFormat> &list)
{
    return std::any_of(list.begin(), list.end(), [&](const auto &entry) { return entry.name == format.name; });
}

class SilentClient : public vidrel::VideoDecoderClient
{
public:
    void onDecodedFrame(const std::shared_ptr<vidrel::VideoDataFrame> &) override {}
    void onDecoderError(int) override {}
};

// VP9 has no software decoder behind it here, so it is offered only when the
// hardware really decodes it; H.264 and VP8 always have the software path.
bool hardwareDecodesVp9()
{
    // Declared before the probe, which is given its address, so that it is destroyed after it.
    SilentClient client;
    vidrel::VideoDecoder::Config config;
    config.codec = vidrel::VideoCodec::VP9;
    std::unique_ptr<vidrel::VideoDecoder> probe = vidrel::DecoderFactory::createVideoDecoder(config, &client);
    if (!probe)
        return false;
    const bool usable = probe->initialize(config, &client) == vidrel::VideoDecoder::Ok;
    probe->stop();
    return usable;
}

} // namespace

WindowsVideoDecoderFactory::WindowsVideoDecoderFactory()
    : m_builtinFactory(std::make_unique<BuiltinVideoDecoderFactory>())
{
}

std::vector<webrtc::SdpVideoFormat> WindowsVideoDecoderFactory::GetSupportedFormats() const
{
    // Held through the hardware probe too, so a concurrent CreateVideoDecoder waits instead of
    // seeing half-filled lists.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_softwareFormats.clear();
    m_hardwareFormats.clear();

    bool hasH264 = false;
    for (const webrtc::SdpVideoFormat &format : m_builtinFactory->GetSupportedFormats()) {
        if (format.name == kVp9)
            continue;
        hasH264 = hasH264 || format.name == kH264;
        m_softwareFormats.push_back(format);
    }
    // H264 can be added even if the builtin factory lacks it, because CreateVideoDecoder uses
    // H264FFmpegDecoderImpl for it.
    if (!hasH264)
        m_softwareFormats.push_back(webrtc::SdpVideoFormat(kH264));

    m_hardwareFormats = {webrtc::SdpVideoFormat(kH264), webrtc::SdpVideoFormat(kVp8)};
    if (hardwareDecodesVp9())
        m_hardwareFormats.push_back(webrtc::SdpVideoFormat(kVp9));

    // Names on both lists appear twice. If the builtin factory offers only VP8 and the VP9 probe
    // succeeds, the result is VP8, H264, H264, VP8, VP9.
    std::vector<webrtc::SdpVideoFormat> result = m_softwareFormats;
    result.insert(result.end(), m_hardwareFormats.begin(), m_hardwareFormats.end());
    for (const webrtc::SdpVideoFormat &format : result)
        qDebug() << "Supported decoder with format " << QString::fromStdString(format.ToString());
    return result;
}

std::unique_ptr<webrtc::VideoDecoder>
WindowsVideoDecoderFactory::CreateVideoDecoder(const webrtc::SdpVideoFormat &format)
{
    std::unique_ptr<webrtc::VideoDecoder> software;
    std::unique_ptr<webrtc::VideoDecoder> hardware;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (isListed(format, m_softwareFormats)) {
            qDebug() << "Creating sw decoder with format " << QString::fromStdString(format.ToString());
            if (format.name == kH264)
                software = std::make_unique<H264FFmpegDecoderImpl>();
            else
                software = m_builtinFactory->CreateVideoDecoder(format);
        }
        if (isListed(format, m_hardwareFormats)) {
            qDebug() << "Creating hw decoder with format " << QString::fromStdString(format.ToString());
            hardware = std::make_unique<HardwareVideoDecoder>(0);
        }
    }
    // The wrapper takes ownership of both decoders and switches to the software one when the
    // hardware one fails.
    if (software && hardware)
        return webrtc::CreateVideoDecoderSoftwareFallbackWrapper(std::move(software), std::move(hardware));
    // At most one decoder exists here: VP9 yields the bare hardware decoder, and a name on neither
    // list yields null.
    return software ? std::move(software) : std::move(hardware);
}

} // namespace cwrtc
