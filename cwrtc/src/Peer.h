#pragma once

// The one libwebrtc peer connection of a call. Private to the media engine
// (includes libwebrtc).
//
// Threads: the Peer lives on the Qt main thread, but every piece of its
// negotiation state is touched only on libwebrtc's signalling thread: the
// observer callbacks run there, and the entry points called from the main
// thread or from the call's action worker hop there and wait. Its signals are
// emitted from the signalling thread and reach the call queued.

#include "PeerConfig.h"

#include "api/data_channel_interface.h"
#include "api/peer_connection_interface.h"
#include "api/rtp_transceiver_interface.h"
#include "api/scoped_refptr.h"
#include "api/video/video_frame.h"
#include "api/video/video_sink_interface.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QSize>
#include <QString>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace cricket {
class PortAllocator;
}

namespace cwrtc {

class CapturerTrackSource;
class CreateSDPObserver;
class IceServers;
class ProxyConfig;
class SetLocalDescriptionObserver;
class SetRemoteDescriptionObserver;
class StatsCollectorCallback;
struct PendingTrackTask;
struct TrackAction;
class VideoCapturerListenerImpl;

class Peer : public QObject, public webrtc::PeerConnectionObserver
{
    Q_OBJECT

public:
    enum State { Idle = 0, New, Completed, Connecting, Connected, Disconnected, Failed, Closed };
    Q_ENUM(State)

    // Never fails: without the engine there is no peer connection, and every
    // operation then logs "PeerConnection is NULL" and does nothing.
    Peer(const PeerConfig &config, const IceServers &iceServers, QObject *parent = nullptr);
    ~Peer() override;

    // Ends the call's media and closes the connection; idempotent.
    virtual void close();
    virtual State state() const;
    virtual void setState(const State &state);
    // The calling side's start of negotiation.
    virtual void createDataChannel();

    // One batch of the call's track actions; one offer when anything changed.
    // Called on the action worker's thread.
    void applyActions(const QList<TrackAction *> &actions);
    void onSdpReceived(const QString &type, const QString &sdp);
    void onIceReceived(const QString &sdpMid, int sdpMLineIndex, const QString &candidate);
    void onTrackUuidReceived(const QString &id, const QString &uuid, const QString &mediaStreamId);

    rtc::scoped_refptr<webrtc::DataChannelInterface> dataChannel() const;
    PeerConfig config() const;

    // True when the connection changed and an offer is due.
    bool addTrack(const TrackConfig &config, const QString &streamId);
    bool removeTrack(const TrackConfig &config);

    std::vector<rtc::scoped_refptr<webrtc::RtpSenderInterface>> senders() const;
    std::vector<rtc::scoped_refptr<webrtc::RtpReceiverInterface>> receivers() const;
    std::vector<rtc::scoped_refptr<webrtc::RtpTransceiverInterface>> transceivers() const;
    rtc::scoped_refptr<webrtc::RtpSenderInterface> senderById(const QString &id) const;
    rtc::scoped_refptr<webrtc::RtpReceiverInterface> receiverById(const QString &id) const;
    rtc::scoped_refptr<webrtc::RtpTransceiverInterface> transceiverById(const QString &id) const;
    rtc::scoped_refptr<webrtc::MediaStreamTrackInterface> remoteTrackById(const QString &id) const;
    webrtc::RTCError stopTransceiver(const rtc::scoped_refptr<webrtc::RtpTransceiverInterface> &transceiver);

    // Renderer sinks (a VideoSource's sink()) on the remote video track of a
    // kind; the change runs on the engine's worker thread, waited for at
    // most 5000 ms. Main thread.
    void addSink(const TrackConfig &config, rtc::VideoSinkInterface<webrtc::VideoFrame> *sink);
    void removeSink(const TrackConfig &config, rtc::VideoSinkInterface<webrtc::VideoFrame> *sink);
    // Around a camera device change: the camera senders drop their track,
    // then get a new one from the new device.
    void detachCameraTracks();
    void reattachCameraTracks();

    // Statistics, one callback per track uuid and course; reports come back
    // as localReportCompleted and remoteReportCompleted.
    void addStatsCallback(const PeerConfig::TrackCourse &course, const TrackConfig &config);
    void removeStatsCallback(const PeerConfig::TrackCourse &course, const TrackConfig &config);
    // A report for every remote track that has a callback.
    void requestRemoteStats();
    // A report for every sender whose id (its track's uuid) has a callback;
    // "PeerConnection is NULL" without a connection.
    void requestLocalStats();
    void getStats(const rtc::scoped_refptr<webrtc::RtpReceiverInterface> &receiver,
                  const rtc::scoped_refptr<StatsCollectorCallback> &callback);
    void getStats(const rtc::scoped_refptr<webrtc::RtpSenderInterface> &sender,
                  const rtc::scoped_refptr<StatsCollectorCallback> &callback);
    // The callback of a local track by its uuid (a sender's id), or null.
    rtc::scoped_refptr<StatsCollectorCallback> localStatsCallback(const QString &uuid) const;

    // The text rules applied to every local description, with the engine's limits.
    QString preferH264(const QString &sdp) const;
    QString setMaxBitrate(const QString &sdp) const;

    static QString iceConnectionStateName(webrtc::PeerConnectionInterface::IceConnectionState state);
    static QString iceGatheringStateName(webrtc::PeerConnectionInterface::IceGatheringState state);
    static QString peerConnectionStateName(webrtc::PeerConnectionInterface::PeerConnectionState state);
    static QString signalingStateName(webrtc::PeerConnectionInterface::SignalingState state);

    // webrtc::PeerConnectionObserver, on the signalling thread.
    void OnSignalingChange(webrtc::PeerConnectionInterface::SignalingState state) override;
    void OnDataChannel(rtc::scoped_refptr<webrtc::DataChannelInterface> channel) override;
    void OnRenegotiationNeeded() override;
    void OnIceConnectionChange(webrtc::PeerConnectionInterface::IceConnectionState state) override;
    void OnConnectionChange(webrtc::PeerConnectionInterface::PeerConnectionState state) override;
    void OnIceGatheringChange(webrtc::PeerConnectionInterface::IceGatheringState state) override;
    void OnIceCandidate(const webrtc::IceCandidateInterface *candidate) override;
    void OnIceCandidatesRemoved(const std::vector<cricket::Candidate> &candidates) override;
    void OnIceConnectionReceivingChange(bool receiving) override;
    void OnTrack(rtc::scoped_refptr<webrtc::RtpTransceiverInterface> transceiver) override;
    void OnRemoveTrack(rtc::scoped_refptr<webrtc::RtpReceiverInterface> receiver) override;

Q_SIGNALS:
    void stateChanged();
    void sdpCreated(QString type, QString sdp);
    // An empty candidate with index -1 marks the end of gathering.
    void iceAdded(QString sdp_mid, int sdp_mline_index, QString sdp);
    void remoteTrackAdded(QString id, QString trackType);
    void remoteTrackRemoved(QString id, QString trackType);
    void localTrackAdded(QString cwrtcId, QString trackId, QString webrtcId);
    void localTrackRemoved(QString cwrtcId, QString webrtcId);
    void localReportCompleted(QString descriptor, QString report);
    void remoteReportCompleted(QString descriptor, QString report);
    void dataChannelAdded();
    void signalingChanged();
    void trackError();
    void resolutionChanged(QSize size);

private Q_SLOTS:
    void onCreateSDPSuccess(QString type, QString sdp);
    void onCreateSDPFailure(QString error);
    void onSetLocalDescriptionSuccess();
    void onSetLocalDescriptionFailure(QString error);
    void onSetRemoteDescriptionSuccess();
    void onSetRemoteDescriptionFailure(QString error);

private:
    std::unique_ptr<cricket::PortAllocator> createPortAllocator(const ProxyConfig &proxy) const;
    // Runs work on the signalling thread and waits (at once when already there).
    void onSignalingThread(const std::function<void()> &work) const;
    void createOffer();
    // After track changes made with renegotiation turned off: one offer for
    // all of them, or none when nothing changed.
    void offerIfChanged(bool changed);
    void closeOnFailure();
    void applyHeldCandidates();
    void clearPendingTasks();
    bool addTrackNow(const TrackConfig &config, const QString &streamId);
    bool removeTrackNow(const TrackConfig &config);
    bool deferDuringNegotiation(const TrackConfig &config, const QString &streamId, int type);
    bool isStable() const;
    // Capture failures and size changes of a shared window surface as
    // trackError and resolutionChanged, emitted on the Peer's thread.
    bool listenToWindowCapture(const rtc::scoped_refptr<webrtc::MediaStreamTrackInterface> &track);
    // Signalling thread: this call's listener leaves the track's window
    // source, or every source it listens to.
    void stopListeningTo(const rtc::scoped_refptr<webrtc::MediaStreamTrackInterface> &track);
    void stopListeningToCapture();
    // Signalling thread: the window tracks still sent give their sources back.
    void releaseWindowSources();
    void clearStatsCallbacks();
    webrtc::RTCError videoTrackAddSink(webrtc::VideoTrackInterface *track,
                                       rtc::VideoSinkInterface<webrtc::VideoFrame> *sink);
    webrtc::RTCError videoTrackRemoveSink(webrtc::VideoTrackInterface *track,
                                          rtc::VideoSinkInterface<webrtc::VideoFrame> *sink);
    // The remote track of the config's kind for a renderer's sink; null
    // (logged) without a connection, a sink or such a track.
    rtc::scoped_refptr<webrtc::MediaStreamTrackInterface>
    remoteTrackForSink(const TrackConfig &config, rtc::VideoSinkInterface<webrtc::VideoFrame> *sink) const;
    // Gives every local camera sender the track trackFor makes for its config
    // (null to leave it without one), on the signalling thread.
    using CameraTrackFactory =
        std::function<rtc::scoped_refptr<webrtc::MediaStreamTrackInterface>(const TrackConfig &)>;
    void setCameraSenderTracks(const CameraTrackFactory &trackFor);

    PeerConfig m_config;
    rtc::scoped_refptr<webrtc::PeerConnectionInterface> m_peerConnection;
    std::atomic<int> m_state{Idle};
    bool m_followRenegotiationNeeded = true;
    bool m_renegotiationPending = false;
    bool m_localTracksChanged = false;
    int m_remoteVideoBitrate = 0;
    bool m_offerInProgress = false;
    QList<PendingTrackTask *> m_pendingTrackTasks;
    QVector<webrtc::IceCandidateInterface *> m_appliedCandidates;
    QVector<webrtc::IceCandidateInterface *> m_heldCandidates;
    rtc::scoped_refptr<CreateSDPObserver> m_createObserver;
    rtc::scoped_refptr<SetLocalDescriptionObserver> m_setLocalObserver;
    rtc::scoped_refptr<SetRemoteDescriptionObserver> m_setRemoteObserver;
    rtc::scoped_refptr<webrtc::DataChannelInterface> m_dataChannel;
    int m_signalingState = webrtc::PeerConnectionInterface::kStable;
    std::unique_ptr<VideoCapturerListenerImpl> m_capturerListener;
    QVector<rtc::scoped_refptr<CapturerTrackSource>> m_listenedSources;
    QMap<QString, rtc::scoped_refptr<StatsCollectorCallback>> m_localStatsCallbacks;
    QMap<QString, rtc::scoped_refptr<StatsCollectorCallback>> m_remoteStatsCallbacks;
};

} // namespace cwrtc
