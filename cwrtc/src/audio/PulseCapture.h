#pragma once

// Recording from a PulseAudio source. Private to the media engine.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

struct pa_stream;
struct pa_time_event;

namespace cwrtc {

class PulseConnection;

// One record stream and the thread that hands its audio on in 10 ms blocks.
// start and stop are called from one thread at a time (the engine's worker
// thread); the deliver function runs on the capture thread, without any
// PulseAudio lock held.
class PulseCapture
{
public:
    // Interleaved 16-bit samples: framesPerChannel frames of the stream's
    // channels; delayMs is the server's latency estimate for them.
    using Deliver = std::function<void(const int16_t *samples, size_t framesPerChannel, int delayMs)>;

    explicit PulseCapture(PulseConnection &connection);
    ~PulseCapture();
    PulseCapture(const PulseCapture &) = delete;
    PulseCapture &operator=(const PulseCapture &) = delete;

    // Records from the named source (the server's default source when
    // empty). With followDefaultMonitor the source is the default sink's
    // monitor and the stream moves whenever the default sink changes.
    bool start(const std::string &source, bool followDefaultMonitor, uint32_t rate, size_t channels,
               Deliver deliver);
    void stop();
    bool isRunning() const { return m_thread.joinable(); }

private:
    void run();
    void deliverBlocks();
    void appendSilenceForIdleMonitorLocked();
    void startPacingLocked();
    void stopPacingLocked();

    PulseConnection &m_connection;
    pa_stream *m_stream = nullptr;
    std::thread m_thread;
    std::atomic<bool> m_running{false};
    Deliver m_deliver;
    size_t m_channels = 1;
    size_t m_blockFrames = 480;
    // Samples read but not yet handed on (less than one block between reads).
    std::vector<int16_t> m_pending;
    int m_delayMs = 0;
    // A sink's monitor sends nothing while nothing plays; the far side should
    // hear silence, not a gap. A 10 ms timer wakes the capture thread, which
    // then hands on silence for the time without data.
    bool m_paced = false;
    pa_time_event *m_pacingTimer = nullptr;
    std::chrono::steady_clock::time_point m_lastData;
};

} // namespace cwrtc
