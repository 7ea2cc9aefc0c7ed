/*
 * Records from a PulseAudio source and hands the samples on in fixed blocks. start() opens the
 * stream under the main loop's lock and then launches run(), which sleeps on the loop until the
 * read callback, a state change, the timer or stop() wakes it. Samples gather in m_pending, and
 * deliverBlocks() cuts them up with the lock released. When the default sink's monitor is
 * recorded, the stream also moves as that sink changes, and silence fills idle time. stop() must
 * join the thread before it releases the stream.
 */
#include "PulseCapture.h"

#include "PulseConnection.h"

#include "rtc_base/logging.h"

#include <pulse/pulseaudio.h>

#include <cstring>

#include <pthread.h>

namespace cwrtc {

namespace {

// Blocks of 10 ms: 48000 Hz gives 480 frames per block, 44100 Hz gives 441.
constexpr int kBlocksPerSecond = 100;
constexpr pa_usec_t kPacingPeriodUs = 10000;
// Longer than the monitor's own period, so silence never doubles real data.
constexpr auto kIdleMonitorTimeout = std::chrono::milliseconds(40);

// Moves a record stream to the monitor of a sink. Runs on the main loop's
// thread; refers to nothing but the stream's index, so a stream that is gone
// by the time the server answers only makes the move fail.
void moveToMonitorOf(pa_context *context, uint32_t streamIndex, const std::string &sink)
{
    // Called for the sink and then once more with eol set, positive at the end or negative on an
    // error, so the index is freed on that last call.
    const auto onSink = [](pa_context *c, const pa_sink_info *info, int eol, void *data) {
        auto *index = static_cast<uint32_t *>(data);
        if (eol) {
            delete index;
            return;
        }
        if (!info || !info->monitor_source_name)
            return;
        RTC_LOG(LS_INFO) << "System sound follows the default speaker to " << info->monitor_source_name;
        if (pa_operation *move = pa_context_move_source_output_by_name(c, *index, info->monitor_source_name,
                                                                       nullptr, nullptr))
            pa_operation_unref(move);
    };
    // On the heap because the answer arrives after this function has returned. Without an
    // operation no callback will come, so the index is freed below.
    auto *index = new uint32_t(streamIndex);
    pa_operation *operation = pa_context_get_sink_info_by_name(context, sink.c_str(), onSink, index);
    if (operation)
        pa_operation_unref(operation);
    else
        delete index;
}

} // namespace

PulseCapture::PulseCapture(PulseConnection &connection)
    : m_connection(connection)
{
}

PulseCapture::~PulseCapture()
{
    stop();
}

bool PulseCapture::start(const std::string &source, bool followDefaultMonitor, uint32_t rate, size_t channels,
                         Deliver deliver)
{
    // Assigning to a thread that is still joinable would end the program, so an earlier recording
    // is stopped first.
    stop();
    std::string device = source;
    if (followDefaultMonitor) {
        const std::optional<std::string> monitor = m_connection.monitorOf(std::string());
        if (!monitor) {
            RTC_LOG(LS_ERROR) << "Cannot get default audio endpoint";
            return false;
        }
        device = *monitor;
    }
    pa_threaded_mainloop *mainloop = m_connection.mainloop();
    if (!mainloop)
        return false;
    m_channels = channels;
    m_blockFrames = rate / kBlocksPerSecond;
    m_deliver = std::move(deliver);
    m_pending.clear();

    pa_threaded_mainloop_lock(mainloop);
    m_stream = m_connection.newStreamLocked("Castwell recording", rate, channels);
    if (!m_stream) {
        pa_threaded_mainloop_unlock(mainloop);
        return false;
    }
    pa_stream_set_read_callback(m_stream, &PulseConnection::wakeLoop, mainloop);
    pa_buffer_attr attributes;
    // All bits set means the server's default for each field. Only fragsize is chosen: 480 frames
    // of two channels make 1920 bytes, one block per fragment.
    std::memset(&attributes, 0xff, sizeof attributes);
    attributes.fragsize = static_cast<uint32_t>(m_blockFrames * channels * sizeof(int16_t));
    const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_AUTO_TIMING_UPDATE
                                                      | PA_STREAM_INTERPOLATE_TIMING);
    const bool ready = pa_stream_connect_record(m_stream, device.empty() ? nullptr : device.c_str(), &attributes, flags) >= 0
        && m_connection.waitUntilReadyLocked(m_stream);
    if (!ready) {
        RTC_LOG(LS_ERROR) << "Cannot record from " << (device.empty() ? std::string("the default source") : device);
        PulseConnection::releaseStreamLocked(m_stream);
        pa_threaded_mainloop_unlock(mainloop);
        return false;
    }
    RTC_LOG(LS_INFO) << "Recording from " << pa_stream_get_device_name(m_stream);
    if (followDefaultMonitor) {
        // The index exists only once the stream is connected. The listener captures plain values,
        // not this object.
        const uint32_t index = pa_stream_get_index(m_stream);
        pa_context *context = m_connection.context();
        m_connection.setDefaultSinkListener(
            [context, index](const std::string &sink) { moveToMonitorOf(context, index, sink); });
    }
    m_paced = followDefaultMonitor;
    // Idle time counts from here, so a monitor that is silent from the start still yields silence
    // after 40 ms.
    m_lastData = std::chrono::steady_clock::now();
    if (m_paced)
        startPacingLocked();
    // Set before the thread exists, or run() could find it false and leave at once.
    m_running = true;
    pa_threaded_mainloop_unlock(mainloop);
    m_thread = std::thread([this] { run(); });
    return true;
}

void PulseCapture::stop()
{
    pa_threaded_mainloop *mainloop = m_connection.mainloop();
    if (!mainloop)
        return;
    // First the listener, so no further sink change starts a move; then the thread, which uses the
    // stream; last the timer and the stream, under the lock. Must not be called from the deliver
    // function, as the thread would join itself.
    m_connection.setDefaultSinkListener(nullptr);
    m_connection.stopStreamThread(m_running, m_thread);
    pa_threaded_mainloop_lock(mainloop);
    stopPacingLocked();
    PulseConnection::releaseStreamLocked(m_stream);
    pa_threaded_mainloop_unlock(mainloop);
}

void PulseCapture::run()
{
    pthread_setname_np(pthread_self(), "PulseCapture");
    pa_threaded_mainloop *mainloop = m_connection.mainloop();
    pa_threaded_mainloop_lock(mainloop);
    while (m_running) {
        if (pa_stream_get_state(m_stream) != PA_STREAM_READY) {
            RTC_LOG(LS_WARNING) << "The recording stream ended";
            break;
        }
        const size_t readable = pa_stream_readable_size(m_stream);
        if (readable == 0 || readable == static_cast<size_t>(-1)) {
            if (m_paced && std::chrono::steady_clock::now() - m_lastData >= kIdleMonitorTimeout) {
                appendSilenceForIdleMonitorLocked();
                pa_threaded_mainloop_unlock(mainloop);
                deliverBlocks();
                pa_threaded_mainloop_lock(mainloop);
                continue;
            }
            // Gives up the lock while asleep. Any signal on the loop ends the wait, so the
            // conditions are tested anew.
            pa_threaded_mainloop_wait(mainloop);
            continue;
        }
        m_lastData = std::chrono::steady_clock::now();
        const void *data = nullptr;
        size_t bytes = 0;
        if (pa_stream_peek(m_stream, &data, &bytes) < 0)
            break;
        // An empty buffer must not be dropped, so this goes back to waiting.
        if (bytes == 0) {
            pa_threaded_mainloop_wait(mainloop);
            continue;
        }
        const size_t samples = bytes / sizeof(int16_t);
        if (data) {
            const auto *begin = static_cast<const int16_t *>(data);
            m_pending.insert(m_pending.end(), begin, begin + samples);
        } else {
            // A hole in the stream: what was lost is silence to the far side.
            m_pending.insert(m_pending.end(), samples, 0);
        }
        // The peeked memory is valid only until the drop, hence the copy above.
        pa_stream_drop(m_stream);
        m_delayMs = PulseConnection::latencyMsLocked(m_stream);
        pa_threaded_mainloop_unlock(mainloop);
        deliverBlocks();
        pa_threaded_mainloop_lock(mainloop);
    }
    pa_threaded_mainloop_unlock(mainloop);
}

void PulseCapture::deliverBlocks()
{
    const size_t blockSamples = m_blockFrames * m_channels;
    size_t offset = 0;
    while (m_pending.size() - offset >= blockSamples) {
        m_deliver(m_pending.data() + offset, m_blockFrames, m_delayMs);
        offset += blockSamples;
    }
    // One erase after the loop moves the remainder once. With 960 samples per block, 2100 pending
    // samples give two blocks and leave 180.
    m_pending.erase(m_pending.begin(), m_pending.begin() + static_cast<std::ptrdiff_t>(offset));
}

void PulseCapture::appendSilenceForIdleMonitorLocked()
{
    const auto now = std::chrono::steady_clock::now();
    const auto idleMs = std::chrono::duration_cast<std::chrono::milliseconds>(now - m_lastData).count();
    // Whole blocks only: 47 ms idle gives 4 blocks, and m_lastData moves on by 40 ms, so the other
    // 7 ms count towards the next round.
    const size_t blocks = static_cast<size_t>(idleMs) * kBlocksPerSecond / 1000;
    m_pending.insert(m_pending.end(), blocks * m_blockFrames * m_channels, 0);
    m_lastData += std::chrono::milliseconds(blocks * 1000 / kBlocksPerSecond);
}

void PulseCapture::startPacingLocked()
{
    pa_mainloop_api *api = pa_threaded_mainloop_get_api(m_connection.mainloop());
    const auto onTimer = [](pa_mainloop_api *a, pa_time_event *event, const struct timeval *, void *loop) {
        pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop *>(loop), 0);
        struct timeval next;
        // The timer fires once per arming, so it re-arms itself. Late ticks do not matter, as the
        // amount of silence comes from the clock.
        a->time_restart(event, pa_timeval_add(pa_gettimeofday(&next), kPacingPeriodUs));
    };
    struct timeval first;
    m_pacingTimer = api->time_new(api, pa_timeval_add(pa_gettimeofday(&first), kPacingPeriodUs), onTimer,
                                  m_connection.mainloop());
}

void PulseCapture::stopPacingLocked()
{
    if (!m_pacingTimer)
        return;
    pa_mainloop_api *api = pa_threaded_mainloop_get_api(m_connection.mainloop());
    api->time_free(m_pacingTimer);
    m_pacingTimer = nullptr;
}

} // namespace cwrtc
