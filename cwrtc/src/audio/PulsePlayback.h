#pragma once

// Playing to a PulseAudio sink. Private to the media engine.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

struct pa_stream;

namespace cwrtc {

class PulseConnection;

// One playback stream and the thread that fills it in 10 ms blocks, paced by
// the room the server has for more. start and stop are called from one thread
// at a time (the engine's worker thread); the fill function runs on the
// playout thread, without any PulseAudio lock held.
class PulsePlayback
{
public:
    // Fills framesPerChannel interleaved 16-bit frames; delayMs is the
    // server's latency estimate for what is already queued.
    using Fill = std::function<void(int16_t *samples, size_t framesPerChannel, int delayMs)>;

    explicit PulsePlayback(PulseConnection &connection);
    ~PulsePlayback();
    PulsePlayback(const PulsePlayback &) = delete;
    PulsePlayback &operator=(const PulsePlayback &) = delete;

    // Plays to the named sink (the server's default sink when empty).
    bool start(const std::string &sink, uint32_t rate, size_t channels, Fill fill);
    void stop();
    bool isRunning() const { return m_thread.joinable(); }

private:
    void run();

    PulseConnection &m_connection;
    pa_stream *m_stream = nullptr;
    std::thread m_thread;
    std::atomic<bool> m_running{false};
    Fill m_fill;
    std::vector<int16_t> m_block;
    size_t m_blockFrames = 480;
};

} // namespace cwrtc
