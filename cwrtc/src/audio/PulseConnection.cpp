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

// What an information callback collects, and the loop to wake when done.
template <typename Result>
struct Query
{
    pa_threaded_mainloop *mainloop;
    Result result{};
};

void signalLoop(pa_threaded_mainloop *mainloop)
{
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

} // namespace

PulseConnection::PulseConnection()
{
    m_mainloop = pa_threaded_mainloop_new();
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
                requestDefaultSink();
                RTC_LOG(LS_INFO) << "Connected to the PulseAudio server " << text(pa_context_get_server(m_context));
                return true;
            }
            if (!PA_CONTEXT_IS_GOOD(state))
                break;
            pa_threaded_mainloop_wait(m_mainloop);
        }
    }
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
    pa_context_set_state_callback(m_context, nullptr, nullptr);
    pa_context_set_subscribe_callback(m_context, nullptr, nullptr);
    pa_context_disconnect(m_context);
    pa_context_unref(m_context);
    m_context = nullptr;
}

bool PulseConnection::waitFor(pa_operation *operation)
{
    if (!operation)
        return false;
    pa_operation_state_t state;
    while ((state = pa_operation_get_state(operation)) == PA_OPERATION_RUNNING)
        pa_threaded_mainloop_wait(m_mainloop);
    pa_operation_unref(operation);
    return state == PA_OPERATION_DONE;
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
        if (!PA_STREAM_IS_GOOD(state)) {
            RTC_LOG(LS_ERROR) << "Stream failed: " << pa_strerror(pa_context_errno(m_context));
            return false;
        }
        pa_threaded_mainloop_wait(m_mainloop);
    }
}

std::optional<PulseConnection::ServerInfo> PulseConnection::serverInfoLocked()
{
    Query<std::optional<ServerInfo>> query{m_mainloop};
    const auto callback = [](pa_context *, const pa_server_info *info, void *data) {
        auto *q = static_cast<Query<std::optional<ServerInfo>> *>(data);
        if (info)
            q->result = ServerInfo{text(info->default_sink_name), text(info->default_source_name)};
        signalLoop(q->mainloop);
    };
    if (!waitFor(pa_context_get_server_info(m_context, callback, &query)))
        return std::nullopt;
    return query.result;
}

std::vector<PulseDeviceEntry> PulseConnection::sourcesLocked(bool monitorsToo)
{
    struct Collect
    {
        pa_threaded_mainloop *mainloop;
        bool monitorsToo;
        std::vector<PulseDeviceEntry> result;
    } collect{m_mainloop, monitorsToo, {}};
    const auto callback = [](pa_context *, const pa_source_info *info, int eol, void *data) {
        auto *c = static_cast<Collect *>(data);
        if (eol) {
            signalLoop(c->mainloop);
            return;
        }
        if (info && (c->monitorsToo || info->monitor_of_sink == PA_INVALID_INDEX))
            c->result.push_back({text(info->name), text(info->description)});
    };
    waitFor(pa_context_get_source_info_list(m_context, callback, &collect));
    return collect.result;
}

std::vector<PulseDeviceEntry> PulseConnection::sinksLocked()
{
    Query<std::vector<PulseDeviceEntry>> query{m_mainloop};
    const auto callback = [](pa_context *, const pa_sink_info *info, int eol, void *data) {
        auto *q = static_cast<Query<std::vector<PulseDeviceEntry>> *>(data);
        if (eol) {
            signalLoop(q->mainloop);
            return;
        }
        if (info)
            q->result.push_back({text(info->name), text(info->description)});
    };
    waitFor(pa_context_get_sink_info_list(m_context, callback, &query));
    return query.result;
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
    if (!ensureConnected())
        return std::nullopt;
    LoopLock lock(m_mainloop);
    const std::string sink = resolveSinkLocked(sinkName);
    if (sink.empty())
        return std::nullopt;
    Query<std::optional<std::string>> query{m_mainloop};
    const auto callback = [](pa_context *, const pa_sink_info *info, int eol, void *data) {
        auto *q = static_cast<Query<std::optional<std::string>> *>(data);
        if (eol) {
            signalLoop(q->mainloop);
            return;
        }
        if (info && info->monitor_source_name)
            q->result = text(info->monitor_source_name);
    };
    if (!waitFor(pa_context_get_sink_info_by_name(m_context, sink.c_str(), callback, &query)))
        return std::nullopt;
    return query.result;
}

std::string PulseConnection::resolveSinkLocked(const std::string &name)
{
    if (!name.empty())
        return name;
    const std::optional<ServerInfo> info = serverInfoLocked();
    return info ? info->defaultSink : std::string();
}

std::string PulseConnection::resolveSourceLocked(const std::string &name)
{
    if (!name.empty())
        return name;
    const std::optional<ServerInfo> info = serverInfoLocked();
    return info ? info->defaultSource : std::string();
}

bool PulseConnection::setSourceMute(const std::string &name, bool mute)
{
    if (!ensureConnected())
        return false;
    LoopLock lock(m_mainloop);
    const std::string source = resolveSourceLocked(name);
    return !source.empty()
        && waitFor(pa_context_set_source_mute_by_name(m_context, source.c_str(), mute, onSuccess, m_mainloop));
}

std::optional<bool> PulseConnection::sourceMute(const std::string &name)
{
    if (!ensureConnected())
        return std::nullopt;
    LoopLock lock(m_mainloop);
    const std::string source = resolveSourceLocked(name);
    if (source.empty())
        return std::nullopt;
    Query<std::optional<bool>> query{m_mainloop};
    const auto callback = [](pa_context *, const pa_source_info *info, int eol, void *data) {
        auto *q = static_cast<Query<std::optional<bool>> *>(data);
        if (eol) {
            signalLoop(q->mainloop);
            return;
        }
        if (info)
            q->result = info->mute != 0;
    };
    waitFor(pa_context_get_source_info_by_name(m_context, source.c_str(), callback, &query));
    return query.result;
}

bool PulseConnection::setSinkMute(const std::string &name, bool mute)
{
    if (!ensureConnected())
        return false;
    LoopLock lock(m_mainloop);
    const std::string sink = resolveSinkLocked(name);
    return !sink.empty()
        && waitFor(pa_context_set_sink_mute_by_name(m_context, sink.c_str(), mute, onSuccess, m_mainloop));
}

std::optional<bool> PulseConnection::sinkMute(const std::string &name)
{
    if (!ensureConnected())
        return std::nullopt;
    LoopLock lock(m_mainloop);
    const std::string sink = resolveSinkLocked(name);
    if (sink.empty())
        return std::nullopt;
    Query<std::optional<bool>> query{m_mainloop};
    const auto callback = [](pa_context *, const pa_sink_info *info, int eol, void *data) {
        auto *q = static_cast<Query<std::optional<bool>> *>(data);
        if (eol) {
            signalLoop(q->mainloop);
            return;
        }
        if (info)
            q->result = info->mute != 0;
    };
    waitFor(pa_context_get_sink_info_by_name(m_context, sink.c_str(), callback, &query));
    return query.result;
}

bool PulseConnection::setSinkVolume(const std::string &name, double volume)
{
    if (!ensureConnected())
        return false;
    LoopLock lock(m_mainloop);
    const std::string sink = resolveSinkLocked(name);
    if (sink.empty())
        return false;
    // The channel count comes from the sink: a volume for another count is refused.
    Query<std::optional<uint8_t>> channels{m_mainloop};
    const auto callback = [](pa_context *, const pa_sink_info *info, int eol, void *data) {
        auto *q = static_cast<Query<std::optional<uint8_t>> *>(data);
        if (eol) {
            signalLoop(q->mainloop);
            return;
        }
        if (info)
            q->result = info->volume.channels;
    };
    waitFor(pa_context_get_sink_info_by_name(m_context, sink.c_str(), callback, &channels));
    if (!channels.result)
        return false;
    const double clamped = std::clamp(volume, 0.0, 1.0);
    pa_cvolume cvolume;
    pa_cvolume_set(&cvolume, *channels.result, static_cast<pa_volume_t>(std::lround(clamped * PA_VOLUME_NORM)));
    return waitFor(pa_context_set_sink_volume_by_name(m_context, sink.c_str(), &cvolume, onSuccess, m_mainloop));
}

std::optional<double> PulseConnection::sinkVolume(const std::string &name)
{
    if (!ensureConnected())
        return std::nullopt;
    LoopLock lock(m_mainloop);
    const std::string sink = resolveSinkLocked(name);
    if (sink.empty())
        return std::nullopt;
    Query<std::optional<double>> query{m_mainloop};
    const auto callback = [](pa_context *, const pa_sink_info *info, int eol, void *data) {
        auto *q = static_cast<Query<std::optional<double>> *>(data);
        if (eol) {
            signalLoop(q->mainloop);
            return;
        }
        if (info)
            q->result = static_cast<double>(pa_cvolume_max(&info->volume)) / PA_VOLUME_NORM;
    };
    waitFor(pa_context_get_sink_info_by_name(m_context, sink.c_str(), callback, &query));
    return query.result;
}

void PulseConnection::setDefaultSinkListener(DefaultSinkListener listener)
{
    std::lock_guard<std::mutex> guard(m_listenerMutex);
    m_listener = std::move(listener);
}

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
    if (sink == self->m_lastDefaultSink)
        return;
    const bool first = self->m_lastDefaultSink.empty();
    self->m_lastDefaultSink = sink;
    if (!first && self->m_listener)
        self->m_listener(sink);
}

} // namespace cwrtc
