/*
 * Turns PulseAudio's change events into the speaker and volume signals. Once the context is ready
 * it subscribes; an event only says that something changed, so it leads to a query whose reply is
 * compared with the last known state and emitted if different. A watch takes two queries, one for
 * the default sink's name and one for that sink's index, by which later events are matched.
 * Main-thread methods take the loop's lock before touching state shared with the callbacks.
 */
#include "AudioMonitorPulse.h"

#include <QCoreApplication>
#include <QDebug>

#include <pulse/pulseaudio.h>

#include <algorithm>

namespace orvel {

namespace {

// The sink's volume as a fraction of the normal volume, at most 1.
float volumeOf(const pa_sink_info &info)
{
    // An average of half PA_VOLUME_NORM gives 0.5. Amplified volumes are cut to 1, so a move from
    // 120% to 150% is not seen as a change.
    return std::min(1.0f, float(pa_cvolume_avg(&info.volume)) / float(PA_VOLUME_NORM));
}

} // namespace

AudioMonitorPulse::AudioMonitorPulse(QObject *parent)
    : AudioMonitor(parent)
    , m_watchedIndex(PA_INVALID_INDEX)
{
}

// The callbacks hold a plain pointer to this object, so the loop's thread must end before the
// members are destroyed.
AudioMonitorPulse::~AudioMonitorPulse()
{
    stop();
}

// Returns once connecting has begun; readiness arrives later in onContextState(). A second call
// while running does nothing and returns 0.
int AudioMonitorPulse::start()
{
    if (m_mainloop)
        return 0;
    m_mainloop = pa_threaded_mainloop_new();
    if (!m_mainloop)
        return -PA_ERR_INTERNAL;
    pa_threaded_mainloop_set_name(m_mainloop, "SystemAudio");
    const QByteArray name = QCoreApplication::applicationName().toUtf8();
    m_context = pa_context_new(pa_threaded_mainloop_get_api(m_mainloop), name.isEmpty() ? "Castwell" : name.constData());
    if (!m_context) {
        pa_threaded_mainloop_free(m_mainloop);
        m_mainloop = nullptr;
        return -PA_ERR_INTERNAL;
    }
    // Set before connecting, so that no state change is missed. No lock is needed yet, as the
    // loop's thread is not running.
    pa_context_set_state_callback(m_context, &AudioMonitorPulse::onContextState, this);
    // Never start a sound server of our own just to watch it.
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0
        || pa_threaded_mainloop_start(m_mainloop) < 0) {
        const int error = pa_context_errno(m_context);
        qDebug().noquote() << Q_FUNC_INFO << "no sound server:" << pa_strerror(error);
        pa_context_unref(m_context);
        m_context = nullptr;
        pa_threaded_mainloop_free(m_mainloop);
        m_mainloop = nullptr;
        // Keeps the result negative even when the context recorded no error: 0 becomes -1.
        return -std::max(error, 1);
    }
    return 0;
}

void AudioMonitorPulse::stop()
{
    if (!m_mainloop)
        return;
    unwatchDefaultOutputDevice();
    pa_threaded_mainloop_lock(m_mainloop);
    if (m_context) {
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_set_subscribe_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
    }
    // The lock must be released before stopping, which waits for the loop's thread, and that
    // thread needs the lock to finish. The context is released after the thread has ended but
    // before the loop it was built on is freed.
    pa_threaded_mainloop_unlock(m_mainloop);
    pa_threaded_mainloop_stop(m_mainloop);
    if (m_context)
        pa_context_unref(m_context);
    m_context = nullptr;
    pa_threaded_mainloop_free(m_mainloop);
    m_mainloop = nullptr;
    m_ready = false;
}

void AudioMonitorPulse::watchDefaultOutputDevice()
{
    if (!m_mainloop)
        return;
    pa_threaded_mainloop_lock(m_mainloop);
    // Remembered even when the context is not ready yet; onContextState() then issues the request
    // on connection.
    m_watchRequested = true;
    if (m_ready)
        requestWatch();
    pa_threaded_mainloop_unlock(m_mainloop);
}

void AudioMonitorPulse::unwatchDefaultOutputDevice()
{
    if (!m_mainloop)
        return;
    pa_threaded_mainloop_lock(m_mainloop);
    // Replies still under way check this flag and are dropped. The callback that stores the id
    // runs under the loop's lock, so none can set it again after the clearing below.
    m_watchRequested = false;
    m_watchedIndex = PA_INVALID_INDEX;
    m_lastVolume = -1;
    pa_threaded_mainloop_unlock(m_mainloop);
    std::lock_guard<std::mutex> lock(m_idMutex);
    m_watchedId.clear();
}

QString AudioMonitorPulse::defaultOutputDeviceId() const
{
    std::lock_guard<std::mutex> lock(m_idMutex);
    return m_watchedId;
}

// Main loop locked.
void AudioMonitorPulse::requestWatch()
{
    // Unreferencing gives up only our handle; the query goes on and its callback still runs.
    if (pa_operation *operation = pa_context_get_server_info(m_context, &AudioMonitorPulse::onWatchServerInfo, this))
        pa_operation_unref(operation);
}

void AudioMonitorPulse::onContextState(pa_context *context, void *self)
{
    auto *monitor = static_cast<AudioMonitorPulse *>(self);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY: {
        monitor->m_ready = true;
        pa_context_set_subscribe_callback(
            context,
            [](pa_context *c, pa_subscription_event_type_t event, uint32_t index, void *data) {
                onSubscription(c, int(event), index, data);
            },
            monitor);
        // Server events report a new default sink, sink events a change of volume or mute.
        const auto mask = pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SERVER);
        if (pa_operation *operation = pa_context_subscribe(context, mask, nullptr, nullptr))
            pa_operation_unref(operation);
        // Learn the default sink, so that only later changes are reported.
        if (pa_operation *operation = pa_context_get_server_info(context, &AudioMonitorPulse::onServerInfo, monitor))
            pa_operation_unref(operation);
        if (monitor->m_watchRequested)
            monitor->requestWatch();
        break;
    }
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        monitor->m_ready = false;
        break;
    default:
        break;
    }
}

void AudioMonitorPulse::onSubscription(pa_context *context, int event, uint32_t index, void *self)
{
    auto *monitor = static_cast<AudioMonitorPulse *>(self);
    // The event packs two values: 0x17 splits into facility 0x7 (server) and type 0x10 (change).
    // Sinks that appear or vanish are ignored here, since a resulting switch of default comes as a
    // server change.
    const int facility = event & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
    const int type = event & PA_SUBSCRIPTION_EVENT_TYPE_MASK;
    if (type != PA_SUBSCRIPTION_EVENT_CHANGE)
        return;
    if (facility == PA_SUBSCRIPTION_EVENT_SERVER) {
        if (pa_operation *operation = pa_context_get_server_info(context, &AudioMonitorPulse::onServerInfo, monitor))
            pa_operation_unref(operation);
    } else if (facility == PA_SUBSCRIPTION_EVENT_SINK && index == monitor->m_watchedIndex) {
        if (pa_operation *operation =
                pa_context_get_sink_info_by_index(context, index, &AudioMonitorPulse::onVolumeSinkInfo, monitor))
            pa_operation_unref(operation);
    }
}

// The first reply only sets the baseline. A missing default sink counts as an empty name, so
// losing it is reported too. The watch stays on its old sink until it is requested again.
void AudioMonitorPulse::onServerInfo(pa_context *, const pa_server_info *info, void *self)
{
    auto *monitor = static_cast<AudioMonitorPulse *>(self);
    if (!info)
        return;
    const QString sink = QString::fromUtf8(info->default_sink_name ? info->default_sink_name : "");
    const bool first = !monitor->m_knowsDefaultSink;
    if (!first && sink == monitor->m_serverDefaultSink)
        return;
    monitor->m_knowsDefaultSink = true;
    monitor->m_serverDefaultSink = sink;
    if (!first)
        Q_EMIT monitor->defaultOutputDeviceChanged(sink);
}

void AudioMonitorPulse::onWatchServerInfo(pa_context *context, const pa_server_info *info, void *self)
{
    auto *monitor = static_cast<AudioMonitorPulse *>(self);
    // The watch may have been cancelled while the query was under way.
    if (!info || !info->default_sink_name || !monitor->m_watchRequested)
        return;
    if (pa_operation *operation = pa_context_get_sink_info_by_name(context, info->default_sink_name,
                                                                   &AudioMonitorPulse::onWatchSinkInfo, monitor))
        pa_operation_unref(operation);
}

void AudioMonitorPulse::onWatchSinkInfo(pa_context *, const pa_sink_info *info, int eol, void *self)
{
    auto *monitor = static_cast<AudioMonitorPulse *>(self);
    // A sink query calls back once with the sink and eol 0, then again with no sink to mark the
    // end; a negative eol means failure.
    if (eol != 0 || !info || !monitor->m_watchRequested)
        return;
    monitor->m_watchedIndex = info->index;
    // The state found now is where the watch begins: the sink changes when
    // a stream starts or stops on it or on its monitor (as sharing the
    // computer's sound does), and that is no news of its volume or mute.
    monitor->m_lastVolume = volumeOf(*info);
    monitor->m_lastMuted = info->mute != 0;
    const QString id = QString::fromUtf8(info->name);
    {
        // Released before the signal, so a directly connected receiver can call
        // defaultOutputDeviceId() without deadlock.
        std::lock_guard<std::mutex> lock(monitor->m_idMutex);
        monitor->m_watchedId = id;
    }
    Q_EMIT monitor->defaultOutputDeviceChanged(id);
}

void AudioMonitorPulse::onVolumeSinkInfo(pa_context *, const pa_sink_info *info, int eol, void *self)
{
    auto *monitor = static_cast<AudioMonitorPulse *>(self);
    // The watch may have moved to another sink between the query and this reply.
    if (eol != 0 || !info || info->index != monitor->m_watchedIndex)
        return;
    // Exact comparison works because both values come from the same calculation on the same
    // integers.
    const float volume = volumeOf(*info);
    const bool muted = info->mute != 0;
    // A sink also changes when it starts or stops playing; only volume and
    // mute changes are news.
    if (volume == monitor->m_lastVolume && muted == monitor->m_lastMuted)
        return;
    monitor->m_lastVolume = volume;
    monitor->m_lastMuted = muted;
    Q_EMIT monitor->audioChanged(volume, muted);
}

} // namespace orvel
