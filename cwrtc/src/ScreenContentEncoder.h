#pragma once

// Private to the media engine (includes libwebrtc).

#include "api/video_codecs/video_encoder.h"

#include <array>
#include <memory>
#include <mutex>
#include <utility>

// Passes everything to the encoder it wraps, but when libwebrtc initialises
// it for screen sharing, with its tuning applied. Everything else libwebrtc
// does for screen content (resolution kept, no frame dropping by the
// encoder, the screenshare bit-rate floor) still applies: it does not come
// from these settings.
class ScreenContentEncoder : public webrtc::VideoEncoder
{
public:
    struct Tuning
    {
        // Real-time video mode instead of screen sharing. For OpenH264: its
        // screen-content mode takes two to three times the encode time on a
        // moving screen (1080p: about 40 ms against 17 ms a frame, more than
        // a frame interval at 30 fps, so frames queue and are late) at a
        // higher QP for the same bit rate.
        bool realtimeMode = false;
        // At most this many cores (0: as libwebrtc says). libvpx's VP8 takes
        // eight threads for 1080p on a large machine, whose row
        // synchronisation spins: on a loaded machine one screen took four
        // cores at half the frame rate.
        int maxCores = 0;
    };

    ScreenContentEncoder(std::unique_ptr<webrtc::VideoEncoder> encoder, const Tuning &tuning);

    void SetFecControllerOverride(webrtc::FecControllerOverride *fecControllerOverride) override;
    int InitEncode(const webrtc::VideoCodec *codecSettings, const webrtc::VideoEncoder::Settings &settings) override;
    int32_t RegisterEncodeCompleteCallback(webrtc::EncodedImageCallback *callback) override;
    int32_t Release() override;
    int32_t Encode(const webrtc::VideoFrame &frame, const std::vector<webrtc::VideoFrameType> *frameTypes) override;
    void SetRates(const RateControlParameters &parameters) override;
    void OnPacketLossRateUpdate(float packetLossRate) override;
    void OnRttUpdate(int64_t rttMs) override;
    void OnLossNotification(const LossNotification &lossNotification) override;
    EncoderInfo GetEncoderInfo() const override;

private:
    // Passes the encoder's output on, noting for the frame stage log when
    // it came and when the engine had packetized it.
    class StageCallback : public webrtc::EncodedImageCallback
    {
    public:
        explicit StageCallback(ScreenContentEncoder *owner)
            : m_owner(owner)
        {
        }
        webrtc::EncodedImageCallback *target = nullptr;
        Result OnEncodedImage(const webrtc::EncodedImage &image,
                              const webrtc::CodecSpecificInfo *codecSpecificInfo) override;
        void OnDroppedFrame(DropReason reason) override;

    private:
        ScreenContentEncoder *const m_owner;
    };

    void noteEncodeStarted(const webrtc::VideoFrame &frame);
    int64_t captureUsOf(uint32_t rtpTimestamp);

    const std::unique_ptr<webrtc::VideoEncoder> m_encoder;
    const Tuning m_tuning;
    StageCallback m_stageCallback{this};
    // The last frames given to the encoder: RTP timestamp -> capture time.
    std::mutex m_framesLock;
    std::array<std::pair<uint32_t, int64_t>, 16> m_frames{};
    size_t m_nextFrame = 0;
};
