/*
 * Adjusts an encoder's start-up settings for screen sharing and times frames on their way through
 * it. Encode() notes each frame's RTP timestamp and capture time; when the encoded image comes
 * out, the stage callback uses the RTP timestamp to find the capture time, under which the log
 * files its stages. The timing work is done only while the log is enabled.
 */
#include "ScreenContentEncoder.h"

#include "FrameStageLog.h"

#include "api/video_codecs/video_codec.h"
#include "rtc_base/time_utils.h"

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
    // Camera video and null settings pass through untouched.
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
    // The target is set before the encoder can call back. A null callback is registered as null,
    // not as the wrapper, which would have no target to forward to.
    m_stageCallback.target = callback;
    return m_encoder->RegisterEncodeCompleteCallback(callback ? &m_stageCallback : nullptr);
}

int32_t ScreenContentEncoder::Release()
{
    return m_encoder->Release();
}

int32_t ScreenContentEncoder::Encode(const webrtc::VideoFrame &frame,
                                    const std::vector<webrtc::VideoFrameType> *frameTypes)
{
    // Noted before encoding, since an encoder may deliver its output from within Encode() and the
    // look-up must already find the frame.
    noteEncodeStarted(frame);
    return m_encoder->Encode(frame, frameTypes);
}

void ScreenContentEncoder::noteEncodeStarted(const webrtc::VideoFrame &frame)
{
    cwrtc::FrameStageLog &log = cwrtc::FrameStageLog::instance();
    if (!log.isEnabled())
        return;
    log.record(frame.timestamp_us(), cwrtc::FrameStageLog::EncodeStarted, rtc::TimeMicros());
    std::lock_guard<std::mutex> locker(m_framesLock);
    m_frames[m_nextFrame] = {frame.timestamp(), frame.timestamp_us()};
    // A ring of 16: after slot 15 comes slot 0, so the oldest frame is overwritten.
    m_nextFrame = (m_nextFrame + 1) % m_frames.size();
}

int64_t ScreenContentEncoder::captureUsOf(uint32_t rtpTimestamp)
{
    std::lock_guard<std::mutex> locker(m_framesLock);
    for (const auto &frame : m_frames) {
        // A capture time of 0 marks an unused slot; without that test, RTP timestamp 0 would match
        // one. A frame already overwritten gives -1.
        if (frame.first == rtpTimestamp && frame.second != 0)
            return frame.second;
    }
    return -1;
}

webrtc::EncodedImageCallback::Result ScreenContentEncoder::StageCallback::OnEncodedImage(
    const webrtc::EncodedImage &image, const webrtc::CodecSpecificInfo *codecSpecificInfo)
{
    cwrtc::FrameStageLog &log = cwrtc::FrameStageLog::instance();
    // Looked up once, so both stages below are filed under the same frame; -1 skips them.
    const int64_t captureUs = log.isEnabled() ? m_owner->captureUsOf(image.Timestamp()) : -1;
    if (captureUs >= 0)
        log.record(captureUs, cwrtc::FrameStageLog::Encoded, rtc::TimeMicros());
    const Result result = target->OnEncodedImage(image, codecSpecificInfo);
    // The target has returned by now, so the time between the two records is what it spent on the
    // image.
    if (captureUs >= 0)
        log.record(captureUs, cwrtc::FrameStageLog::Packetized, rtc::TimeMicros());
    return result;
}

void ScreenContentEncoder::StageCallback::OnDroppedFrame(DropReason reason)
{
    target->OnDroppedFrame(reason);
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
