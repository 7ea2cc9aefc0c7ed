#pragma once

#include "AudioMonitor.h"

#include <cstdint>
#include <mutex>

struct pa_context;
struct pa_server_info;
struct pa_sink_info;
struct pa_threaded_mainloop;

namespace orvel {

// The PulseAudio monitor: a client context on a threaded main loop,
// subscribed to server and sink events. The default speaker is the server's
// default sink, its id the sink name; volume is the average channel volume
// relative to 100%. Callbacks run on the main loop's thread and only touch
// state under the loop's lock (the id also under m_idMutex).
class AudioMonitorPulse : public AudioMonitor
{
    Q_OBJECT

public:
    explicit AudioMonitorPulse(QObject *parent = nullptr);
    ~AudioMonitorPulse() override;

    int start() override;
    void watchDefaultOutputDevice() override;
    void unwatchDefaultOutputDevice() override;
    void stop() override;
    QString defaultOutputDeviceId() const override;

private:
    static void onContextState(pa_context *context, void *self);
    static void onSubscription(pa_context *context, int event, uint32_t index, void *self);
    static void onServerInfo(pa_context *context, const pa_server_info *info, void *self);
    static void onWatchServerInfo(pa_context *context, const pa_server_info *info, void *self);
    static void onWatchSinkInfo(pa_context *context, const pa_sink_info *info, int eol, void *self);
    static void onVolumeSinkInfo(pa_context *context, const pa_sink_info *info, int eol, void *self);
    void requestWatch();

    pa_threaded_mainloop *m_mainloop = nullptr;
    pa_context *m_context = nullptr;
    bool m_ready = false;
    bool m_watchRequested = false;
    bool m_knowsDefaultSink = false;
    QString m_serverDefaultSink;
    uint32_t m_watchedIndex;
    float m_lastVolume = -1;
    bool m_lastMuted = false;
    mutable std::mutex m_idMutex;
    QString m_watchedId;
};

} // namespace orvel
