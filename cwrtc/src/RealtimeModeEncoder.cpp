/*
 * Wraps a video encoder and makes it start in real-time video mode, whatever mode the settings ask
 * for. InitEncode() is the only call that alters anything; frames, rates, network feedback and the
 * completion callback go straight through, and the results come back unchanged. The wrapped
 * encoder thus delivers its output directly to the registered callback.
 */
#include "RealtimeModeEncoder.h"

#include "api/video_codecs/video_codec.h"

// Takes ownership. The encoder must not be null, as the other methods use it without a check.
RealtimeModeEncoder::RealtimeModeEncoder(std::unique_ptr<webrtc::VideoEncoder> encoder)
    : m_encoder(std::move(encoder))
{
}

void RealtimeModeEncoder::SetFecControllerOverride(webrtc::FecControllerOverride *fecControllerOverride)
{
    m_encoder->SetFecControllerOverride(fecControllerOverride);
}

int RealtimeModeEncoder::InitEncode(const webrtc::VideoCodec *codecSettings,
                                    const webrtc::VideoEncoder::Settings &settings)
{
    // With no settings there is nothing to copy, so the wrapped encoder gets the null and decides
    // the result.
    if (!codecSettings)
        return m_encoder->InitEncode(codecSettings, settings);
    // The caller's settings are const, so the mode is changed in a copy that lives only for this
    // call.
    webrtc::VideoCodec codec = *codecSettings;
    codec.mode = webrtc::VideoCodecMode::kRealtimeVideo;
    return m_encoder->InitEncode(&codec, settings);
}

int32_t RealtimeModeEncoder::RegisterEncodeCompleteCallback(webrtc::EncodedImageCallback *callback)
{
    return m_encoder->RegisterEncodeCompleteCallback(callback);
}

int32_t RealtimeModeEncoder::Release()
{
    return m_encoder->Release();
}

int32_t RealtimeModeEncoder::Encode(const webrtc::VideoFrame &frame,
                                    const std::vector<webrtc::VideoFrameType> *frameTypes)
{
    return m_encoder->Encode(frame, frameTypes);
}

void RealtimeModeEncoder::SetRates(const RateControlParameters &parameters)
{
    m_encoder->SetRates(parameters);
}

void RealtimeModeEncoder::OnPacketLossRateUpdate(float packetLossRate)
{
    m_encoder->OnPacketLossRateUpdate(packetLossRate);
}

void RealtimeModeEncoder::OnRttUpdate(int64_t rttMs)
{
    m_encoder->OnRttUpdate(rttMs);
}

void RealtimeModeEncoder::OnLossNotification(const LossNotification &lossNotification)
{
    m_encoder->OnLossNotification(lossNotification);
}

webrtc::VideoEncoder::EncoderInfo RealtimeModeEncoder::GetEncoderInfo() const
{
    return m_encoder->GetEncoderInfo();
}
