/*
 * Plays 16-bit audio to a PulseAudio sink in blocks that a callback fills. start connects a stream
 * under the mainloop lock and then spawns the thread that executes run; run waits until the server
 * has room for a whole block, has the callback fill it with the lock released, and writes it. stop
 * ends the thread before it releases the stream, because run uses m_stream throughout.
 */
#include "PulsePlayback.h"

#include "PulseConnection.h"

#include "rtc_base/logging.h"

#include <pulse/pulseaudio.h>

#include <cstring>

#include <pthread.h>

namespace cwrtc {

namespace {

constexpr int kBlocksPerSecond = 100;
// Queued ahead of the speaker: enough to ride out a late block, short enough
// for conversation.
constexpr int kTargetBlocks = 4;

} // namespace

PulsePlayback::PulsePlayback(PulseConnection &connection)
    : m_connection(connection)
{
}

PulsePlayback::~PulsePlayback()
{
    stop();
}

bool PulsePlayback::start(const std::string &sink, uint32_t rate, size_t channels, Fill fill)
{
    // run reads m_block and m_fill without a lock, so an earlier thread has to be gone before they
    // are replaced below.
    stop();
    pa_threaded_mainloop *mainloop = m_connection.mainloop();
    if (!mainloop)
        return false;
    // At 48000 Hz a block is 480 frames; with two channels m_block then holds 960 samples, or 1920
    // bytes.
    m_blockFrames = rate / kBlocksPerSecond;
    m_block.assign(m_blockFrames * channels, 0);
    m_fill = std::move(fill);

    pa_threaded_mainloop_lock(mainloop);
    m_stream = m_connection.newStreamLocked("Castwell playout", rate, channels);
    if (!m_stream) {
        pa_threaded_mainloop_unlock(mainloop);
        return false;
    }
    // run sleeps on this mainloop while the server has no room, so a request for more data has to
    // wake it.
    pa_stream_set_write_callback(m_stream, &PulseConnection::wakeLoop, mainloop);
    const auto blockBytes = static_cast<uint32_t>(m_block.size() * sizeof(int16_t));
    pa_buffer_attr attributes;
    // All bits set makes each field (uint32_t)-1, which PulseAudio takes as a request for its
    // default; maxlength stays that way.
    std::memset(&attributes, 0xff, sizeof attributes);
    // With blocks of 1920 bytes the target is 7680 bytes, or 40 ms, and playback begins once a
    // single block is queued.
    attributes.tlength = blockBytes * kTargetBlocks;
    attributes.minreq = blockBytes;
    attributes.prebuf = blockBytes;
    const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_AUTO_TIMING_UPDATE
                                                      | PA_STREAM_INTERPOLATE_TIMING);
    const bool ready =
        pa_stream_connect_playback(m_stream, sink.empty() ? nullptr : sink.c_str(), &attributes, flags, nullptr, nullptr) >= 0
        && m_connection.waitUntilReadyLocked(m_stream);
    if (!ready) {
        RTC_LOG(LS_ERROR) << "Cannot play to " << (sink.empty() ? std::string("the default sink") : sink);
        PulseConnection::releaseStreamLocked(m_stream);
        pa_threaded_mainloop_unlock(mainloop);
        return false;
    }
    RTC_LOG(LS_INFO) << "Playing to " << pa_stream_get_device_name(m_stream);
    // Set before the thread exists, since run leaves its loop as soon as it reads false.
    m_running = true;
    pa_threaded_mainloop_unlock(mainloop);
    m_thread = std::thread([this] { run(); });
    return true;
}

void PulsePlayback::stop()
{
    pa_threaded_mainloop *mainloop = m_connection.mainloop();
    if (!mainloop)
        return;
    m_connection.stopStreamThread(m_running, m_thread);
    pa_threaded_mainloop_lock(mainloop);
    PulseConnection::releaseStreamLocked(m_stream);
    pa_threaded_mainloop_unlock(mainloop);
}

void PulsePlayback::run()
{
    pthread_setname_np(pthread_self(), "PulsePlayback");
    pa_threaded_mainloop *mainloop = m_connection.mainloop();
    const size_t blockBytes = m_block.size() * sizeof(int16_t);
    pa_threaded_mainloop_lock(mainloop);
    while (m_running) {
        if (pa_stream_get_state(m_stream) != PA_STREAM_READY) {
            RTC_LOG(LS_WARNING) << "The playout stream ended";
            break;
        }
        const size_t writable = pa_stream_writable_size(m_stream);
        // A size of -1 reports an error. The wait gives up the lock while it sleeps, so the stream
        // state is checked afresh on the next pass.
        if (writable == static_cast<size_t>(-1) || writable < blockBytes) {
            pa_threaded_mainloop_wait(mainloop);
            continue;
        }
        const int delayMs = PulseConnection::latencyMsLocked(m_stream);
        // Filling may take a while, and PulseAudio's own thread needs this lock to serve the
        // stream.
        pa_threaded_mainloop_unlock(mainloop);
        m_fill(m_block.data(), m_blockFrames, delayMs);
        pa_threaded_mainloop_lock(mainloop);
        // m_running may have been cleared while the lock was released. With no free callback
        // pa_stream_write copies the data, so m_block can be refilled at once.
        if (m_running)
            pa_stream_write(m_stream, m_block.data(), blockBytes, nullptr, 0, PA_SEEK_RELATIVE);
    }
    pa_threaded_mainloop_unlock(mainloop);
}

} // namespace cwrtc
