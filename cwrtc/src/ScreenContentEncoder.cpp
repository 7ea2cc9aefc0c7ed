#include "ScreenContentEncoder.h"

#include "api/video_codecs/video_codec.h"

#include <algorithm>

ScreenContentEncoder::ScreenContentEncoder(std::unique_ptr<webrtc::VideoEncoder> encoder, const Tuning &tuning)
    : m_encoder(std::move(encoder))
    , m_tuning(tuning)
{
}

void ScreenContentEncoder::SetFecControllerOverride(webrtc::FecControllerOverride *fecControllerOverride)
{
    m_encoder->SetFecControllerOverride(fecControllerOverride);
}

int ScreenContentEncoder::InitEncode(const webrtc::VideoCodec *codecSettings,
                                    const webrtc::VideoEncoder::Settings &settings)
{
    if (!codecSettings || codecSettings->mode != webrtc::VideoCodecMode::kScreensharing)
        return m_encoder->InitEncode(codecSettings, settings);
    webrtc::VideoCodec codec = *codecSettings;
    if (m_tuning.realtimeMode)
        codec.mode = webrtc::VideoCodecMode::kRealtimeVideo;
    webrtc::VideoEncoder::Settings tuned = settings;
    if (m_tuning.maxCores > 0)
        tuned.number_of_cores = std::min(tuned.number_of_cores, m_tuning.maxCores);
    return m_encoder->InitEncode(&codec, tuned);
}

int32_t ScreenContentEncoder::RegisterEncodeCompleteCallback(webrtc::EncodedImageCallback *callback)
{
    return m_encoder->RegisterEncodeCompleteCallback(callback);
}

int32_t ScreenContentEncoder::Release()
{
    return m_encoder->Release();
}

int32_t ScreenContentEncoder::Encode(const webrtc::VideoFrame &frame,
                                    const std::vector<webrtc::VideoFrameType> *frameTypes)
{
    return m_encoder->Encode(frame, frameTypes);
}

void ScreenContentEncoder::SetRates(const RateControlParameters &parameters)
{
    m_encoder->SetRates(parameters);
}

void ScreenContentEncoder::OnPacketLossRateUpdate(float packetLossRate)
{
    m_encoder->OnPacketLossRateUpdate(packetLossRate);
}

void ScreenContentEncoder::OnRttUpdate(int64_t rttMs)
{
    m_encoder->OnRttUpdate(rttMs);
}

void ScreenContentEncoder::OnLossNotification(const LossNotification &lossNotification)
{
    m_encoder->OnLossNotification(lossNotification);
}

webrtc::VideoEncoder::EncoderInfo ScreenContentEncoder::GetEncoderInfo() const
{
    return m_encoder->GetEncoderInfo();
}
