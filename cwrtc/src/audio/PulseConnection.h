#pragma once

// The audio device module's connection to the PulseAudio server. Private to
// the media engine.

#include <pulse/pulseaudio.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace cwrtc {

// A source or sink as the server names it: name is the server's key for
// the device (stable across restarts), description the text shown to people.
struct PulseDeviceEntry
{
    std::string name;
    std::string description;
};

// One threaded main loop and one context. Every public operation may be
// called from any thread: each takes the main loop's lock and waits for the
// server's answer. A missing server is not an error for the caller: the
// operations answer empty results and the next one tries to connect again.
class PulseConnection
{
public:
    // Called on the main loop's thread, with its lock held, whenever the
    // server's default sink changes; the argument is the new sink's name.
    using DefaultSinkListener = std::function<void(const std::string &)>;

    PulseConnection();
    ~PulseConnection();
    PulseConnection(const PulseConnection &) = delete;
    PulseConnection &operator=(const PulseConnection &) = delete;

    // Connects unless connected; false when no server answers. Never starts
    // a server of its own.
    bool ensureConnected();
    void disconnect();

    // Sources without the sinks' monitors (the microphones), and sinks, in
    // the server's order.
    std::vector<PulseDeviceEntry> microphones();
    std::vector<PulseDeviceEntry> speakers();
    std::optional<PulseDeviceEntry> defaultMicrophone();
    std::optional<PulseDeviceEntry> defaultSpeaker();
    // The monitor source of a sink (of the default sink when sinkName is empty).
    std::optional<std::string> monitorOf(const std::string &sinkName);

    // Device controls; an empty name is the server's default device.
    bool setSourceMute(const std::string &name, bool mute);
    std::optional<bool> sourceMute(const std::string &name);
    bool setSinkMute(const std::string &name, bool mute);
    std::optional<bool> sinkMute(const std::string &name);
    // Whether the sink's mute is the server's own (software) mute, which
    // also silences what its monitor records; hardware mute leaves the
    // monitor its sound. Empty without the sink.
    std::optional<bool> sinkMutesInSoftware(const std::string &name);
    // The server's default sink's name; empty without a server.
    std::string defaultSinkName();
    // Volume as a fraction of the sink's nominal volume (0.0 to 1.0).
    bool setSinkVolume(const std::string &name, double volume);
    std::optional<double> sinkVolume(const std::string &name);

    void setDefaultSinkListener(DefaultSinkListener listener);

    // For the streams: the loop, its lock and the context.
    pa_threaded_mainloop *mainloop() const { return m_mainloop; }
    pa_context *context() const { return m_context; }
    // Waits, with the main loop locked, until the operation is done. Takes
    // ownership of it; false when it is null or was cancelled.
    bool waitFor(pa_operation *operation);
    // With the main loop locked: a new 16-bit stream whose state changes
    // wake the loop's waiters, and the wait until it is ready (false when it
    // failed). Null without a server.
    pa_stream *newStreamLocked(const char *name, uint32_t rate, size_t channels);
    bool waitUntilReadyLocked(pa_stream *stream);
    // A stream's read or write callback that wakes the loop's waiters; its
    // data is the main loop.
    static void wakeLoop(pa_stream *stream, size_t bytes, void *mainloop);
    // With the main loop locked: the stream's latency estimate in whole
    // milliseconds, 0 when the server has none yet.
    static int latencyMsLocked(pa_stream *stream);
    // With the main loop locked: drops the stream's callbacks, disconnects
    // and releases it, and clears the pointer. Nothing when it is null.
    static void releaseStreamLocked(pa_stream *&stream);
    // Ends a stream's thread: clears running and wakes the thread with the
    // main loop locked, then joins it (unlocked).
    void stopStreamThread(std::atomic<bool> &running, std::thread &thread);

private:
    struct ServerInfo
    {
        std::string defaultSink;
        std::string defaultSource;
    };

    bool connectLocked();
    void disconnectLocked();
    std::optional<ServerInfo> serverInfoLocked();
    std::vector<PulseDeviceEntry> sourcesLocked(bool monitorsToo);
    std::vector<PulseDeviceEntry> sinksLocked();
    // The information of the source or sink of that name, to visit.
    template <typename Visit>
    void visitSourceLocked(const std::string &source, Visit visit);
    template <typename Visit>
    void visitSinkLocked(const std::string &sink, Visit visit);
    // Connects and runs work(device) with the main loop locked, for the
    // named device or, when name is empty, the server's default one of that
    // kind; fallback without a server or a device.
    template <typename Result, typename Work>
    Result withDevice(const std::string &name, std::string ServerInfo::*defaultName, Result fallback, Work work);
    void requestDefaultSink();

    static void onContextState(pa_context *context, void *self);
    static void onSubscription(pa_context *context, pa_subscription_event_type_t type, uint32_t index, void *self);
    static void onServerInfoForListener(pa_context *context, const pa_server_info *info, void *self);

    pa_threaded_mainloop *m_mainloop = nullptr;
    pa_context *m_context = nullptr;
    // Guards m_listener and m_lastDefaultSink against the loop's thread.
    std::mutex m_listenerMutex;
    DefaultSinkListener m_listener;
    std::string m_lastDefaultSink;
    bool m_reportedMissingServer = false;
};

} // namespace cwrtc
