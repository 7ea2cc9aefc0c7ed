// The Peer's renderer sinks, camera track swaps and capture listener.

#include "Peer.h"

#include "AsyncWithTimeout.h"
#include "CapturerTrackSource.h"
#include "VideoCapturerListenerImpl.h"
#include "WebRTCCore.h"

#include <QDebug>

namespace cwrtc {

namespace {

using SinkChange = std::function<void(webrtc::VideoTrackInterface *, rtc::VideoSinkInterface<webrtc::VideoFrame> *)>;

// Runs the change on the engine's worker thread, where libwebrtc keeps a
// track's sinks, and waits for it at most 5000 ms. A change that has not
// started by then never runs.
webrtc::RTCError changeSinkOnWorker(webrtc::VideoTrackInterface *track,
                                    rtc::VideoSinkInterface<webrtc::VideoFrame> *sink, const SinkChange &change,
                                    const char *what)
{
    // Also the path for a track that is not video, since the callers' dynamic_cast then gives
    // null.
    if (!track) {
        qWarning() << "VideoTrack is NULL (dynamic_cast failed)";
        return webrtc::RTCError(webrtc::RTCErrorType::INVALID_PARAMETER);
    }
    WebRTCCore *core = WebRTCCore::instance();
    // The thread is asked for only once the core is initialised; in any other state the change is
    // refused with INTERNAL_ERROR.
    rtc::Thread *worker = core->status() == WebRTCCore::Initialized ? core->workerThread() : nullptr;
    if (!worker) {
        qWarning() << "Worker thread is NULL";
        return webrtc::RTCError(webrtc::RTCErrorType::INTERNAL_ERROR);
    }
    qDebug() << what;
    // The task carries this reference, so the track lives as long as the task does, even if the
    // wait ends first. The sink is a bare pointer whose lifetime stays with the caller.
    const rtc::scoped_refptr<webrtc::VideoTrackInterface> keep(track);
    return asyncWithTimeout(
        worker,
        [keep, sink, change] {
            change(keep.get(), sink);
            return webrtc::RTCError::OK();
        },
        kWebRtcWaitMs, webrtc::RTCError(webrtc::RTCErrorType::INTERNAL_ERROR));
}

} // namespace

webrtc::RTCError Peer::videoTrackAddSink(webrtc::VideoTrackInterface *track,
                                         rtc::VideoSinkInterface<webrtc::VideoFrame> *sink)
{
    return changeSinkOnWorker(
        track, sink,
        [](webrtc::VideoTrackInterface *t, rtc::VideoSinkInterface<webrtc::VideoFrame> *s) {
            // Adding a sink that is already attached updates its wants instead of attaching it
            // twice. Default wants set no limit of their own on resolution.
            t->AddOrUpdateSink(s, rtc::VideoSinkWants());
        },
        "Adding Sink to the VideoTrack");
}

webrtc::RTCError Peer::videoTrackRemoveSink(webrtc::VideoTrackInterface *track,
                                            rtc::VideoSinkInterface<webrtc::VideoFrame> *sink)
{
    return changeSinkOnWorker(
        track, sink,
        [](webrtc::VideoTrackInterface *t, rtc::VideoSinkInterface<webrtc::VideoFrame> *s) { t->RemoveSink(s); },
        "Removing Sink from the VideoTrack");
}

// Resolves a configuration to the live remote track. Only the kind name of the argument counts:
// the uuid comes from the stored Remote entry, so a caller may pass an outdated configuration.
// Each failure is logged here and gives null, which is why addSink() and removeSink() stay silent
// about a null track.
rtc::scoped_refptr<webrtc::MediaStreamTrackInterface>
Peer::remoteTrackForSink(const TrackConfig &config, rtc::VideoSinkInterface<webrtc::VideoFrame> *sink) const
{
    qDebug() << "Track id: " << config.id() << ", type: " << config.type();
    if (!m_peerConnection) {
        qWarning() << "PeerConnection is NULL";
        return nullptr;
    }
    if (!sink) {
        qWarning() << "Sink is NULL";
        return nullptr;
    }
    rtc::scoped_refptr<webrtc::MediaStreamTrackInterface> track;
    // The configuration and the receivers are read together on the signalling thread. The counted
    // reference keeps the track alive after leaving it.
    onSignalingThread([&] {
        const TrackConfig stored = m_config.track(PeerConfig::Remote, config.id());
        if (stored.isNull()) {
            qWarning() << "No exist a TrackConfig for the track" << config.id();
            return;
        }
        track = remoteTrackById(stored.uuid());
        if (!track) {
            qWarning() << "No exist a MediaStreamTrackInterface with id" << stored.mediaStreamId()
                       << "in the RtpReceiverInterfaces";
        }
    });
    return track;
}

void Peer::addSink(const TrackConfig &config, rtc::VideoSinkInterface<webrtc::VideoFrame> *sink)
{
    // Two threads take part in turn: the signalling thread finds the track, then the worker
    // attaches the sink.
    const auto track = remoteTrackForSink(config, sink);
    if (track && !videoTrackAddSink(dynamic_cast<webrtc::VideoTrackInterface *>(track.get()), sink).ok())
        qWarning() << "videoTrackAddSink() error";
}

void Peer::removeSink(const TrackConfig &config, rtc::VideoSinkInterface<webrtc::VideoFrame> *sink)
{
    // The track is looked up again by kind name, so the sink can be detached only while the Remote
    // entry and its receiver still exist. Remove sinks before dropping the configuration.
    const auto track = remoteTrackForSink(config, sink);
    if (track && !videoTrackRemoveSink(dynamic_cast<webrtc::VideoTrackInterface *>(track.get()), sink).ok())
        qWarning() << "videoTrackRemoveSink() error";
}

// Gives each local camera sender the track that trackFor returns for its configuration. Other
// kinds and configurations without a sender are logged and skipped, and the rest still get their
// turn. The factory runs on the signalling thread and is captured by reference, so it must last
// until the call is done.
void Peer::setCameraSenderTracks(const CameraTrackFactory &trackFor)
{
    onSignalingThread([this, &trackFor] {
        if (!m_peerConnection) {
            qWarning() << "PeerConnection is NULL";
            return;
        }
        for (const TrackConfig &config : m_config.tracks(PeerConfig::Local)) {
            if (config.type() != TrackConfig::Camera) {
                qWarning() << "TrackConfig" << config.id() << "is not a Camera TrackConfig";
                continue;
            }
            const auto sender = senderById(config.uuid());
            if (!sender) {
                qWarning() << "RtpSenderInterface is NULL";
                continue;
            }
            // Swapping the track leaves the sender in place, so no new negotiation is needed. A
            // null track makes it send nothing.
            sender->SetTrack(trackFor(config).get());
        }
    });
}

void Peer::detachCameraTracks()
{
    setCameraSenderTracks(
        [](const TrackConfig &) { return rtc::scoped_refptr<webrtc::MediaStreamTrackInterface>(); });
}

void Peer::reattachCameraTracks()
{
    setCameraSenderTracks([](const TrackConfig &config) { return WebRTCCore::instance()->createTrack(config); });
}

// The result tells whether the engine had a thread to run on, not whether a listener was attached:
// a track without a capturer source still gives true.
bool Peer::listenToWindowCapture(const rtc::scoped_refptr<webrtc::MediaStreamTrackInterface> &track)
{
    WebRTCCore *core = WebRTCCore::instance();
    rtc::Thread *thread = core->status() == WebRTCCore::Initialized ? core->signalingThread() : nullptr;
    if (!thread) {
        qWarning() << Q_FUNC_INFO << "workerThread is NULL";
        return false;
    }
    // One listener serves all captured tracks. It is made on first use, so its signals are
    // connected once however many tracks follow.
    if (!m_capturerListener) {
        m_capturerListener = std::make_unique<VideoCapturerListenerImpl>();
        // Reported on the capture thread, which must not run the Peer's
        // receivers: the reports are posted to the Peer's own thread (and
        // dropped with the Peer if it goes before they are handled).
        connect(m_capturerListener.get(), &VideoCapturerListenerImpl::capturerError, this, &Peer::trackError,
                Qt::QueuedConnection);
        connect(m_capturerListener.get(), &VideoCapturerListenerImpl::resolutionChanged, this,
                &Peer::resolutionChanged, Qt::QueuedConnection);
    }
    asyncWithTimeout(
        thread,
        [this, track] {
            auto *video = dynamic_cast<webrtc::VideoTrackInterface *>(track.get());
            // Null for a track that is not video or whose source is not a CapturerTrackSource;
            // such a track is left alone.
            CapturerTrackSource *source = video ? CapturerTrackSource::fromTrackSource(video->GetSource()) : nullptr;
            if (!source)
                return;
            source->SetListener(m_capturerListener.get());
            // Remembered so that stopListeningToCapture() can detach the listener later. Listening
            // twice to one source lists it twice, which removeAll() in stopListeningTo() undoes in
            // one go.
            m_listenedSources.append(rtc::scoped_refptr<CapturerTrackSource>(source));
        },
        kWebRtcWaitMs);
    return true;
}

// Works on the calling thread, while the other users of m_listenedSources go through the
// signalling thread, so call it from there.
void Peer::stopListeningTo(const rtc::scoped_refptr<webrtc::MediaStreamTrackInterface> &track)
{
    auto *video = dynamic_cast<webrtc::VideoTrackInterface *>(track.get());
    CapturerTrackSource *source = video ? CapturerTrackSource::fromTrackSource(video->GetSource()) : nullptr;
    if (!source)
        return;
    source->clearListener(m_capturerListener.get());
    m_listenedSources.removeAll(rtc::scoped_refptr<CapturerTrackSource>(source));
}

void Peer::releaseWindowSources()
{
    WebRTCCore *core = WebRTCCore::instance();
    for (const TrackConfig &config : m_config.tracks(PeerConfig::Local)) {
        // Only window tracks marked active are released; inactive ones and other kinds are
        // skipped.
        if (config.type() == TrackConfig::Window && config.active())
            core->releaseWindowSource(config);
    }
}

void Peer::stopListeningToCapture()
{
    onSignalingThread([this] {
        // Sources can outlive this list through other references, so each is told to drop the
        // listener before the list is emptied.
        for (const auto &source : qAsConst(m_listenedSources))
            source->clearListener(m_capturerListener.get());
        m_listenedSources.clear();
    });
}

} // namespace cwrtc
