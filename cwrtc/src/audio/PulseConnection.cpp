/*
 * Keeps one connection to the PulseAudio server and turns its asynchronous queries into calls that
 * wait for an answer. Each device operation locks the loop, connects through connectLocked() if
 * needed, starts a request and sleeps in waitForOperation() until a callback on the loop's thread
 * signals. The wait gives up the lock, which is what lets those callbacks run. withDevice() holds
 * the steps shared by the operations on one device. Separately, subscription events lead to a
 * fresh server query that tells the listener of a new default sink.
 */
#include "PulseConnection.h"

#include "rtc_base/logging.h"

#include <algorithm>
#include <cmath>

namespace cwrtc {

namespace {

constexpr char kClientName[] = "Castwell";

// The main loop's lock for one scope.
class LoopLock
{
public:
    explicit LoopLock(pa_threaded_mainloop *mainloop)
        : m_mainloop(mainloop)
    {
        pa_threaded_mainloop_lock(m_mainloop);
    }
    ~LoopLock() { pa_threaded_mainloop_unlock(m_mainloop); }
    LoopLock(const LoopLock &) = delete;
    LoopLock &operator=(const LoopLock &) = delete;

private:
    pa_threaded_mainloop *m_mainloop;
};

void signalLoop(pa_threaded_mainloop *mainloop)
{
    // With 0 the call does not wait for the woken threads to take note, so it can be used from the
    // loop's own callbacks.
    pa_threaded_mainloop_signal(mainloop, 0);
}

void onSuccess(pa_context *, int, void *mainloop)
{
    signalLoop(static_cast<pa_threaded_mainloop *>(mainloop));
}

std::string text(const char *value)
{
    return value ? std::string(value) : std::string();
}

// Waits, with the main loop locked, until the operation is done, and
// releases it; false when it is null or was cancelled.
bool waitForOperation(pa_threaded_mainloop *mainloop, pa_operation *operation)
{
    if (!operation)
        return false;
    pa_operation_state_t state;
    // A signal wakes the loop's waiters whatever it was meant for, streams included, so the state
    // is read again after each wait.
    while ((state = pa_operation_get_state(operation)) == PA_OPERATION_RUNNING)
        pa_threaded_mainloop_wait(mainloop);
    pa_operation_unref(operation);
    return state == PA_OPERATION_DONE;
}

// Runs one of the server's source or sink information queries with the main
// loop locked: start makes the query from the callback and its data, visit
// sees every entry the server lists, and the end of the list wakes the loop.
template <typename Info, typename Start, typename Visit>
void visitInfoLocked(pa_threaded_mainloop *mainloop, Start start, Visit visit)
{
    // May live on the stack because the function does not return before the operation has ended.
    struct Visitor
    {
        pa_threaded_mainloop *mainloop;
        Visit &visit;
    } visitor{mainloop, visit};
    const auto callback = [](pa_context *, const Info *info, int eol, void *data) {
        auto *v = static_cast<Visitor *>(data);
        // eol is also set, to a negative value, when the query fails, so the waiter is woken in
        // that case too.
        if (eol) {
            signalLoop(v->mainloop);
            return;
        }
        if (info)
            v->visit(*info);
    };
    // The result is dropped: a failed query leaves the callers' lists and optionals as they are.
    // The plus turns the lambda into the plain function pointer the library takes.
    waitForOperation(mainloop, start(+callback, &visitor));
}

} // namespace

// Starts only the loop's thread; the server is contacted by the first operation. On failure
// m_mainloop stays null, which the device operations test before they lock.
PulseConnection::PulseConnection()
{
    m_mainloop = pa_threaded_mainloop_new();
    if (m_mainloop)
        pa_threaded_mainloop_set_name(m_mainloop, "PulseAudio");
    if (!m_mainloop || pa_threaded_mainloop_start(m_mainloop) < 0) {
        RTC_LOG(LS_ERROR) << "Cannot start the PulseAudio main loop";
        if (m_mainloop)
            pa_threaded_mainloop_free(m_mainloop);
        m_mainloop = nullptr;
    }
}

PulseConnection::~PulseConnection()
{
    if (!m_mainloop)
        return;
    // Disconnecting needs the lock, while stopping must happen without it, since it waits for the
    // loop's thread to end. Streams have to be released before this.
    disconnect();
    pa_threaded_mainloop_stop(m_mainloop);
    pa_threaded_mainloop_free(m_mainloop);
}

bool PulseConnection::ensureConnected()
{
    if (!m_mainloop)
        return false;
    LoopLock lock(m_mainloop);
    return connectLocked();
}

void PulseConnection::disconnect()
{
    if (!m_mainloop)
        return;
    LoopLock lock(m_mainloop);
    disconnectLocked();
}

bool PulseConnection::connectLocked()
{
    // A ready context is reused. One that failed or was closed cannot be revived, so it is dropped
    // and a new one is made.
    if (m_context && pa_context_get_state(m_context) == PA_CONTEXT_READY)
        return true;
    disconnectLocked();
    m_context = pa_context_new(pa_threaded_mainloop_get_api(m_mainloop), kClientName);
    if (!m_context)
        return false;
    pa_context_set_state_callback(m_context, &PulseConnection::onContextState, this);
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
        for (;;) {
            const pa_context_state_t state = pa_context_get_state(m_context);
            if (state == PA_CONTEXT_READY) {
                m_reportedMissingServer = false;
                pa_context_set_subscribe_callback(m_context, &PulseConnection::onSubscription, this);
                pa_operation_unref(pa_context_subscribe(m_context, PA_SUBSCRIPTION_MASK_SERVER, nullptr, nullptr));
                // Records the present default sink, so that onServerInfoForListener() can tell a
                // later change from the first answer.
                requestDefaultSink();
                RTC_LOG(LS_INFO) << "Connected to the PulseAudio server " << text(pa_context_get_server(m_context));
                return true;
            }
            if (!PA_CONTEXT_IS_GOOD(state))
                break;
            pa_threaded_mainloop_wait(m_mainloop);
        }
    }
    // Logged once per outage, because each operation tries again; a successful connection resets
    // the flag. The error is read before disconnectLocked() gives up the context.
    if (!m_reportedMissingServer) {
        RTC_LOG(LS_WARNING) << "No PulseAudio server: " << pa_strerror(pa_context_errno(m_context));
        m_reportedMissingServer = true;
    }
    disconnectLocked();
    return false;
}

void PulseConnection::disconnectLocked()
{
    if (!m_context)
        return;
    // Callbacks go first, since disconnecting changes the context's state and would call
    // onContextState() again.
    pa_context_set_state_callback(m_context, nullptr, nullptr);
    pa_context_set_subscribe_callback(m_context, nullptr, nullptr);
    pa_context_disconnect(m_context);
    pa_context_unref(m_context);
    m_context = nullptr;
}

bool PulseConnection::waitFor(pa_operation *operation)
{
    return waitForOperation(m_mainloop, operation);
}

pa_stream *PulseConnection::newStreamLocked(const char *name, uint32_t rate, size_t channels)
{
    if (!connectLocked())
        return nullptr;
    pa_sample_spec spec;
    spec.format = PA_SAMPLE_S16LE;
    spec.rate = rate;
    spec.channels = static_cast<uint8_t>(channels);
    pa_channel_map map;
    pa_channel_map_init_auto(&map, spec.channels, PA_CHANNEL_MAP_DEFAULT);
    pa_stream *stream = pa_stream_new(m_context, name, &spec, &map);
    if (!stream) {
        RTC_LOG(LS_ERROR) << "Cannot create the stream " << name << ": " << pa_strerror(pa_context_errno(m_context));
        return nullptr;
    }
    // Wakes waitUntilReadyLocked() and later also the stream's thread, so that it notices when the
    // stream ends.
    pa_stream_set_state_callback(
        stream, [](pa_stream *, void *mainloop) { signalLoop(static_cast<pa_threaded_mainloop *>(mainloop)); },
        m_mainloop);
    return stream;
}

bool PulseConnection::waitUntilReadyLocked(pa_stream *stream)
{
    for (;;) {
        const pa_stream_state_t state = pa_stream_get_state(stream);
        if (state == PA_STREAM_READY)
            return true;
        // A stream that was never connected also counts as failed here, so the connect call must
        // come first.
        if (!PA_STREAM_IS_GOOD(state)) {
            RTC_LOG(LS_ERROR) << "Stream failed: " << pa_strerror(pa_context_errno(m_context));
            return false;
        }
        pa_threaded_mainloop_wait(m_mainloop);
    }
}

void PulseConnection::wakeLoop(pa_stream *, size_t, void *mainloop)
{
    signalLoop(static_cast<pa_threaded_mainloop *>(mainloop));
}

int PulseConnection::latencyMsLocked(pa_stream *stream)
{
    pa_usec_t latency = 0;
    int negative = 0;
    // A monitor can report a negative latency; that counts as 0. Fractions are cut off: 23700
    // microseconds give 23.
    if (pa_stream_get_latency(stream, &latency, &negative) < 0 || negative)
        return 0;
    return static_cast<int>(latency / 1000);
}

void PulseConnection::releaseStreamLocked(pa_stream *&stream)
{
    if (!stream)
        return;
    // Callbacks are removed before the disconnect, so the state change it causes signals nobody.
    // Clearing the caller's pointer makes a second call do nothing.
    pa_stream_set_read_callback(stream, nullptr, nullptr);
    pa_stream_set_write_callback(stream, nullptr, nullptr);
    pa_stream_set_state_callback(stream, nullptr, nullptr);
    pa_stream_disconnect(stream);
    pa_stream_unref(stream);
    stream = nullptr;
}

void PulseConnection::stopStreamThread(std::atomic<bool> &running, std::thread &thread)
{
    {
        LoopLock lock(m_mainloop);
        // Changed under the lock so the thread cannot test the flag, miss the signal and then
        // sleep. The join waits outside it, because the thread needs the lock to leave its wait.
        running = false;
        signalLoop(m_mainloop);
    }
    if (thread.joinable())
        thread.join();
}

std::optional<PulseConnection::ServerInfo> PulseConnection::serverInfoLocked()
{
    struct Answer
    {
        pa_threaded_mainloop *mainloop;
        std::optional<ServerInfo> info;
    } answer{m_mainloop, std::nullopt};
    const auto callback = [](pa_context *, const pa_server_info *info, void *data) {
        auto *a = static_cast<Answer *>(data);
        if (info)
            a->info = ServerInfo{text(info->default_sink_name), text(info->default_source_name)};
        signalLoop(a->mainloop);
    };
    if (!waitFor(pa_context_get_server_info(m_context, callback, &answer)))
        return std::nullopt;
    return answer.info;
}

// A query by name yields at most one entry. For an unknown name visit is not called, which the
// callers see as an empty optional.
template <typename Visit>
void PulseConnection::visitSourceLocked(const std::string &source, Visit visit)
{
    visitInfoLocked<pa_source_info>(
        m_mainloop,
        [this, &source](pa_source_info_cb_t callback, void *data) {
            return pa_context_get_source_info_by_name(m_context, source.c_str(), callback, data);
        },
        visit);
}

template <typename Visit>
void PulseConnection::visitSinkLocked(const std::string &sink, Visit visit)
{
    visitInfoLocked<pa_sink_info>(
        m_mainloop,
        [this, &sink](pa_sink_info_cb_t callback, void *data) {
            return pa_context_get_sink_info_by_name(m_context, sink.c_str(), callback, data);
        },
        visit);
}

// defaultName is a pointer to a member, which lets one function serve both kinds: with an empty
// name, sourceMute() gets defaultSource and sinkMute() gets defaultSink. The lock is already held
// when work runs, so work uses waitFor() and the Locked helpers.
template <typename Result, typename Work>
Result PulseConnection::withDevice(const std::string &name, std::string ServerInfo::*defaultName, Result fallback,
                                   Work work)
{
    if (!m_mainloop)
        return fallback;
    LoopLock lock(m_mainloop);
    if (!connectLocked())
        return fallback;
    std::string device = name;
    if (device.empty()) {
        if (const std::optional<ServerInfo> info = serverInfoLocked())
            device = (*info).*defaultName;
    }
    return device.empty() ? fallback : work(device);
}

std::vector<PulseDeviceEntry> PulseConnection::sourcesLocked(bool monitorsToo)
{
    std::vector<PulseDeviceEntry> sources;
    visitInfoLocked<pa_source_info>(
        m_mainloop,
        [this](pa_source_info_cb_t callback, void *data) {
            return pa_context_get_source_info_list(m_context, callback, data);
        },
        [&](const pa_source_info &info) {
            if (monitorsToo || info.monitor_of_sink == PA_INVALID_INDEX)
                sources.push_back({text(info.name), text(info.description)});
        });
    return sources;
}

std::vector<PulseDeviceEntry> PulseConnection::sinksLocked()
{
    std::vector<PulseDeviceEntry> sinks;
    visitInfoLocked<pa_sink_info>(
        m_mainloop,
        [this](pa_sink_info_cb_t callback, void *data) {
            return pa_context_get_sink_info_list(m_context, callback, data);
        },
        [&](const pa_sink_info &info) { sinks.push_back({text(info.name), text(info.description)}); });
    return sinks;
}

std::vector<PulseDeviceEntry> PulseConnection::microphones()
{
    if (!ensureConnected())
        return {};
    LoopLock lock(m_mainloop);
    return sourcesLocked(false);
}

std::vector<PulseDeviceEntry> PulseConnection::speakers()
{
    if (!ensureConnected())
        return {};
    LoopLock lock(m_mainloop);
    return sinksLocked();
}

std::optional<PulseDeviceEntry> PulseConnection::defaultMicrophone()
{
    if (!ensureConnected())
        return std::nullopt;
    LoopLock lock(m_mainloop);
    // The server gives only the default's name, so the full list is searched for its description.
    // No match, for instance when the device has just gone, gives an empty result.
    const std::optional<ServerInfo> info = serverInfoLocked();
    if (!info || info->defaultSource.empty())
        return std::nullopt;
    // The default may be a monitor when the machine has no microphone.
    for (const PulseDeviceEntry &entry : sourcesLocked(true)) {
        if (entry.name == info->defaultSource)
            return entry;
    }
    return std::nullopt;
}

std::optional<PulseDeviceEntry> PulseConnection::defaultSpeaker()
{
    if (!ensureConnected())
        return std::nullopt;
    LoopLock lock(m_mainloop);
    const std::optional<ServerInfo> info = serverInfoLocked();
    if (!info || info->defaultSink.empty())
        return std::nullopt;
    for (const PulseDeviceEntry &entry : sinksLocked()) {
        if (entry.name == info->defaultSink)
            return entry;
    }
    return std::nullopt;
}

std::optional<std::string> PulseConnection::monitorOf(const std::string &sinkName)
{
    // Empty without a server, for an unknown sink and for a sink that names no monitor.
    return withDevice(sinkName, &ServerInfo::defaultSink, std::optional<std::string>(), [this](const std::string &sink) {
        std::optional<std::string> monitor;
        visitSinkLocked(sink, [&](const pa_sink_info &info) {
            if (info.monitor_source_name)
                monitor = info.monitor_source_name;
        });
        return monitor;
    });
}

bool PulseConnection::setSourceMute(const std::string &name, bool mute)
{
    return withDevice(name, &ServerInfo::defaultSource, false, [this, mute](const std::string &source) {
        return waitFor(pa_context_set_source_mute_by_name(m_context, source.c_str(), mute, onSuccess, m_mainloop));
    });
}

std::optional<bool> PulseConnection::sourceMute(const std::string &name)
{
    return withDevice(name, &ServerInfo::defaultSource, std::optional<bool>(), [this](const std::string &source) {
        std::optional<bool> mute;
        visitSourceLocked(source, [&](const pa_source_info &info) { mute = info.mute != 0; });
        return mute;
    });
}

bool PulseConnection::setSinkMute(const std::string &name, bool mute)
{
    return withDevice(name, &ServerInfo::defaultSink, false, [this, mute](const std::string &sink) {
        return waitFor(pa_context_set_sink_mute_by_name(m_context, sink.c_str(), mute, onSuccess, m_mainloop));
    });
}

std::optional<bool> PulseConnection::sinkMute(const std::string &name)
{
    return withDevice(name, &ServerInfo::defaultSink, std::optional<bool>(), [this](const std::string &sink) {
        std::optional<bool> mute;
        visitSinkLocked(sink, [&](const pa_sink_info &info) { mute = info.mute != 0; });
        return mute;
    });
}

std::optional<bool> PulseConnection::sinkMutesInSoftware(const std::string &name)
{
    return withDevice(name, &ServerInfo::defaultSink, std::optional<bool>(), [this](const std::string &sink) {
        std::optional<bool> software;
        // The flag marks a mute control in hardware; a sink without it is muted by the server.
        visitSinkLocked(sink, [&](const pa_sink_info &info) { software = !(info.flags & PA_SINK_HW_MUTE_CTRL); });
        return software;
    });
}

std::string PulseConnection::defaultSinkName()
{
    return withDevice(std::string(), &ServerInfo::defaultSink, std::string(),
                      [](const std::string &sink) { return sink; });
}

bool PulseConnection::setSinkVolume(const std::string &name, double volume)
{
    return withDevice(name, &ServerInfo::defaultSink, false, [this, volume](const std::string &sink) {
        // The channel count comes from the sink: a volume for another count is refused.
        std::optional<uint8_t> channels;
        visitSinkLocked(sink, [&](const pa_sink_info &info) { channels = info.volume.channels; });
        if (!channels)
            return false;
        // Values above 1.0 are cut, so this never amplifies beyond nominal. Each channel gets the
        // same level, which removes any balance between them. With a nominal value of 65536, 0.5
        // becomes 32768.
        const double clamped = std::clamp(volume, 0.0, 1.0);
        pa_cvolume cvolume;
        pa_cvolume_set(&cvolume, *channels, static_cast<pa_volume_t>(std::lround(clamped * PA_VOLUME_NORM)));
        return waitFor(pa_context_set_sink_volume_by_name(m_context, sink.c_str(), &cvolume, onSuccess, m_mainloop));
    });
}

std::optional<double> PulseConnection::sinkVolume(const std::string &name)
{
    return withDevice(name, &ServerInfo::defaultSink, std::optional<double>(), [this](const std::string &sink) {
        std::optional<double> volume;
        visitSinkLocked(sink, [&](const pa_sink_info &info) {
            // The loudest channel counts: 30% and 60% give 0.6. The result can exceed 1.0 when the
            // sink is set above its nominal volume; 98304 gives 1.5.
            volume = static_cast<double>(pa_cvolume_max(&info.volume)) / PA_VOLUME_NORM;
        });
        return volume;
    });
}

void PulseConnection::setDefaultSinkListener(DefaultSinkListener listener)
{
    // A separate mutex, so this works with or without the loop's lock held. The listener runs
    // under it too: once this returns, the old listener is no longer running. A listener must not
    // call this itself.
    std::lock_guard<std::mutex> guard(m_listenerMutex);
    m_listener = std::move(listener);
}

// Does not wait for the answer, because onSubscription() calls it on the loop's own thread, where
// a wait would block the loop that has to deliver it.
void PulseConnection::requestDefaultSink()
{
    if (pa_operation *operation =
            pa_context_get_server_info(m_context, &PulseConnection::onServerInfoForListener, this))
        pa_operation_unref(operation);
}

void PulseConnection::onContextState(pa_context *, void *self)
{
    signalLoop(static_cast<PulseConnection *>(self)->m_mainloop);
}

void PulseConnection::onSubscription(pa_context *, pa_subscription_event_type_t type, uint32_t, void *self)
{
    // The mask strips the kind of change. The event does not say what is different, so the server
    // is asked.
    if ((type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK) == PA_SUBSCRIPTION_EVENT_SERVER)
        static_cast<PulseConnection *>(self)->requestDefaultSink();
}

void PulseConnection::onServerInfoForListener(pa_context *, const pa_server_info *info, void *data)
{
    auto *self = static_cast<PulseConnection *>(data);
    if (!info || !info->default_sink_name)
        return;
    const std::string sink = info->default_sink_name;
    std::lock_guard<std::mutex> guard(self->m_listenerMutex);
    // Other server changes, such as a new default source, end here.
    if (sink == self->m_lastDefaultSink)
        return;
    // The first name is only recorded. If the server reports speakers and later headset, the
    // listener is called once, with headset. The name is kept even without a listener, so one set
    // later hears of new changes only.
    const bool first = self->m_lastDefaultSink.empty();
    self->m_lastDefaultSink = sink;
    if (!first && self->m_listener)
        self->m_listener(sink);
}

} // namespace cwrtc
