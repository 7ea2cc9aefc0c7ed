#pragma once

// Private to the media engine; no libwebrtc types.

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace cwrtc {

// When each frame of a shared screen passed each step between the X
// server's damage report and the hand-over of its packets to the pacer, so
// that a bench can place every part of a frame's latency. Off unless a bench
// starts it; a step costs one relaxed load then.
// Frames are known by their capture time (the frame's timestamp_us, the
// engine's monotonic clock in microseconds). Thread safe.
class FrameStageLog
{
public:
    enum Stage {
        DamageSeen, // the capture thread woke for the damage this frame shows
        CaptureStarted,
        Captured, // the screen's pixels are in memory
        Converted, // to I420, handed to the engine
        EncodeStarted,
        Encoded, // the encoder's output reached the engine
        Packetized, // its packets are queued for sending
        StageCount
    };

    struct Entry
    {
        int64_t captureUs = 0;
        // What the tagger read from the captured pixels (the bench's time code).
        int64_t tag = -1;
        // Monotonic microseconds per stage, -1 where not passed.
        int64_t atUs[StageCount] = {-1, -1, -1, -1, -1, -1, -1};
    };

    // Reads a number from a captured frame's ARGB pixels (-1: none).
    using Tagger = std::function<int64_t(const uint8_t *argb, int stride, int width, int height)>;

    static FrameStageLog &instance();

    void start(Tagger tagger);
    void stop();
    bool isEnabled() const { return m_enabled.load(std::memory_order_relaxed); }

    void record(int64_t captureUs, Stage stage, int64_t atUs);
    void tag(int64_t captureUs, const uint8_t *argb, int stride, int width, int height);
    // The frames recorded since start or the last take, oldest first.
    std::vector<Entry> take();

private:
    Entry &entryFor(int64_t captureUs);

    std::atomic<bool> m_enabled{false};
    std::mutex m_lock;
    Tagger m_tagger;
    std::vector<Entry> m_entries;
};

} // namespace cwrtc
