/*
 * Runs one WebRTC peer connection: it turns track changes into offers, answers remote offers by
 * itself and passes SDP and ICE candidates on as text in signals. A local description goes from
 * CreateOffer() or CreateAnswer() through onCreateSDPSuccess() and SetLocalDescription() to
 * sdpCreated, while the remote one enters through onSdpReceived(). OnSignalingChange() decides the
 * next step, and work that comes in mid-negotiation waits in m_renegotiationPending,
 * m_pendingTrackTasks or m_heldCandidates. All this state belongs to the signalling thread, so
 * calls such as addTrack() and close() run their work through onSignalingThread().
 */
#include "Peer.h"

#include <cwrtc/IceServers.h>
#include <cwrtc/Proxy.h>

#include "CapturerTrackSource.h"
#include "CreateSDPObserver.h"
#include "PendingTrackTask.h"
#include "SdpRules.h"
#include "SetLocalDescriptionObserver.h"
#include "SetRemoteDescriptionObserver.h"
#include "StatsCollectorCallback.h"
#include "TrackAction.h"
#include "VideoCapturerListenerImpl.h"
#include "WebRTCCore.h"
#include "WebRtcSettings.h"

#include "api/jsep.h"
#include "api/make_ref_counted.h"
#include "p2p/client/basic_port_allocator.h"

#include <QDebug>
#include <QUuid>

namespace cwrtc {

namespace {

using PC = webrtc::PeerConnectionInterface;

const std::string kDataChannelLabel = "dataChannel";

QString newId()
{
    return QUuid::createUuid().toString();
}

QString fromStd(const std::string &text)
{
    return QString::fromStdString(text);
}

// Which end made a description: the signalling states that take a local
// description mirror those that take a remote one.
enum class Origin { Local, Remote };

// What to log when an offer or answer from origin may not be applied in the
// signalling state, or null when it may: an offer in stable or over its own
// end's earlier offer, an answer to the other end's offer or after its own
// end's provisional answer.
const char *refusalInState(Origin origin, webrtc::SdpType type, int state)
{
    // For a remote answer, otherOffer is kHaveLocalOffer and ownProvisionalAnswer is
    // kHaveRemotePrAnswer. In kStable such an answer is refused, as there is no offer left for it
    // to answer.
    const bool local = origin == Origin::Local;
    if (type == webrtc::SdpType::kOffer) {
        const int ownOffer = local ? PC::kHaveLocalOffer : PC::kHaveRemoteOffer;
        if (state == PC::kStable || state == ownOffer)
            return nullptr;
        return local ? "Discarding Local Offer SDP." : "Discarding Remote Offer SDP.";
    }
    const int otherOffer = local ? PC::kHaveRemoteOffer : PC::kHaveLocalOffer;
    const int ownProvisionalAnswer = local ? PC::kHaveLocalPrAnswer : PC::kHaveRemotePrAnswer;
    if (state == otherOffer || state == ownProvisionalAnswer)
        return nullptr;
    return local ? "Discarding Local Answer SDP." : "Discarding Remote Answer SDP.";
}

// The parsed description when it parses, is an offer or an answer and may be
// applied in the signalling state; otherwise logs why not and returns null.
std::unique_ptr<webrtc::SessionDescriptionInterface> acceptedDescription(Origin origin, webrtc::SdpType type,
                                                                         const QString &sdp, int signalingState)
{
    webrtc::SdpParseError error;
    std::unique_ptr<webrtc::SessionDescriptionInterface> description =
        webrtc::CreateSessionDescription(type, sdp.toStdString(), &error);
    if (!description) {
        qWarning() << "Error creating SDP in line" << fromStd(error.line) << ":" << fromStd(error.description);
        return nullptr;
    }
    // Provisional answers and rollbacks are known SDP types, so they can get past the type check
    // of the callers; they are stopped here, before the state is looked at.
    if (type != webrtc::SdpType::kOffer && type != webrtc::SdpType::kAnswer) {
        qWarning() << (origin == Origin::Local ? "Discarding Local SDP as it's not an Offer or an Answer."
                                               : "Discarding Remote SDP as it's not an Offer or an Answer.");
        return nullptr;
    }
    if (const char *refusal = refusalInState(origin, type, signalingState)) {
        qWarning() << "Call state is" << signalingState << refusal;
        return nullptr;
    }
    return description;
}

} // namespace

// Builds the connection with this Peer as its observer, then wires the three observers that report
// the results of creating and setting descriptions. No negotiation is started here.
Peer::Peer(const PeerConfig &config, const IceServers &iceServers, QObject *parent)
    : QObject(parent)
    , m_config(config)
    , m_createObserver(new CreateSDPObserver)
    , m_setLocalObserver(rtc::make_ref_counted<SetLocalDescriptionObserver>())
    , m_setRemoteObserver(rtc::make_ref_counted<SetRemoteDescriptionObserver>())
{
    PC::RTCConfiguration configuration;
    configuration.servers = toWebRtcIceServers(iceServers);
    configuration.sdp_semantics = webrtc::SdpSemantics::kUnifiedPlan;
    // A pool above zero lets libwebrtc start gathering candidates before a local description is
    // set, which shortens the first connection.
    configuration.ice_candidate_pool_size = 2;

    // The connection calls back into this object through the pointer given here, so the Peer must
    // outlive its use; the destructor closes the connection before it lets go of it.
    webrtc::PeerConnectionDependencies dependencies(this);
    dependencies.allocator = createPortAllocator(Proxy::instance()->config());
    m_peerConnection = WebRTCCore::instance()->createPeerConnection(configuration, std::move(dependencies));

    // The observers call back on the signalling thread, where the negotiation
    // state lives, so their results are handled there directly.
    connect(m_setLocalObserver.get(), &SetLocalDescriptionObserver::success, this,
            &Peer::onSetLocalDescriptionSuccess, Qt::DirectConnection);
    connect(m_setLocalObserver.get(), &SetLocalDescriptionObserver::failure, this,
            &Peer::onSetLocalDescriptionFailure, Qt::DirectConnection);
    connect(m_setRemoteObserver.get(), &SetRemoteDescriptionObserver::success, this,
            &Peer::onSetRemoteDescriptionSuccess, Qt::DirectConnection);
    connect(m_setRemoteObserver.get(), &SetRemoteDescriptionObserver::failure, this,
            &Peer::onSetRemoteDescriptionFailure, Qt::DirectConnection);
    connect(m_createObserver.get(), &CreateSDPObserver::success, this, &Peer::onCreateSDPSuccess,
            Qt::DirectConnection);
    connect(m_createObserver.get(), &CreateSDPObserver::failure, this, &Peer::onCreateSDPFailure,
            Qt::DirectConnection);
}

// Tears down in a fixed order: outgoing signals are cut first, so that closing notifies nobody,
// then the connection is closed, and the state used by callbacks is cleared on the signalling
// thread. The observers and the connection are released last.
Peer::~Peer()
{
    // This cuts only the signals the Peer sends. The observers' connections into the Peer stay
    // until the block below removes them.
    disconnect(this, nullptr, nullptr, nullptr);
    close();
    stopListeningToCapture();
    onSignalingThread([this] {
        // A connection closed on a failure kept its tracks' configurations.
        releaseWindowSources();
        // After this no observer result can reach the Peer.
        m_createObserver->disconnect(this);
        m_setLocalObserver->disconnect(this);
        m_setRemoteObserver->disconnect(this);
        // The two lists own their candidates as plain pointers. A candidate is in just one of
        // them, because applyHeldCandidates() moves it across, so nothing is deleted twice.
        qDeleteAll(m_appliedCandidates);
        qDeleteAll(m_heldCandidates);
        m_appliedCandidates.clear();
        m_heldCandidates.clear();
        clearPendingTasks();
        m_dataChannel = nullptr;
    });
    m_createObserver = nullptr;
    m_setLocalObserver = nullptr;
    m_setRemoteObserver = nullptr;
    m_peerConnection = nullptr;
}

// Returns an allocator only when a proxy is set and the core has its network objects. With null,
// libwebrtc falls back to an allocator of its own making.
std::unique_ptr<cricket::PortAllocator> Peer::createPortAllocator(const ProxyConfig &proxy) const
{
    if (proxy.type() == ProxyConfig::NoProxy)
        return nullptr;
    WebRTCCore *core = WebRTCCore::instance();
    rtc::NetworkManager *networkManager = core->networkManager();
    rtc::PacketSocketFactory *socketFactory = core->socketFactory();
    if (!networkManager || !socketFactory) {
        qWarning() << m_config.peerId()
                   << "ERROR : BasicNetworkManager or BasicPacketSocketFactory is NULL, we can not configure any proxy";
        return nullptr;
    }
    auto allocator = std::make_unique<cricket::BasicPortAllocator>(networkManager, socketFactory);
    allocator->set_proxy(proxy.agent().toStdString(), toWebRtcProxyInfo(proxy));
    return allocator;
}

// Runs work on the signalling thread and returns once it is done, which is why callers may capture
// locals by reference and read results afterwards. Calls nest freely: on that thread, or with the
// core not initialised, work runs at once in place. As the caller blocks, it must not hold a lock
// that the signalling thread may be waiting for.
void Peer::onSignalingThread(const std::function<void()> &work) const
{
    rtc::Thread *thread = WebRTCCore::instance()->status() == WebRTCCore::Initialized
        ? WebRTCCore::instance()->signalingThread()
        : nullptr;
    if (!thread || thread->IsCurrent())
        work();
    else
        thread->BlockingCall([&work] { work(); });
}

// Goes by the last state reported to OnSignalingChange() instead of asking the connection. It does
// not cover an offer still being created; see deferDuringNegotiation().
bool Peer::isStable() const
{
    return m_signalingState == PC::kStable;
}

Peer::State Peer::state() const
{
    return State(m_state.load());
}

// Emits stateChanged only for a real change, so callers may pass the current state again. The new
// value is stored before the signal, so a slot that reads state() sees it.
void Peer::setState(const State &state)
{
    const State old = this->state();
    qDebug() << "Old state: " << old << ", new state: " << state;
    if (old == state)
        return;
    m_state = state;
    Q_EMIT stateChanged();
}

// Hands out a copy made on the signalling thread, where the tracks are changed; editing the copy
// has no effect on the Peer.
PeerConfig Peer::config() const
{
    PeerConfig copy;
    onSignalingThread([&] { copy = m_config; });
    return copy;
}

// The returned reference keeps the channel object alive even if the Peer later drops or replaces
// its own. It is null until a channel was created or received.
rtc::scoped_refptr<webrtc::DataChannelInterface> Peer::dataChannel() const
{
    rtc::scoped_refptr<webrtc::DataChannelInterface> channel;
    onSignalingThread([&] { channel = m_dataChannel; });
    return channel;
}

QString Peer::preferH264(const QString &sdp) const
{
    return SdpRules::preferH264(sdp, WebRTCCore::instance()->isH264Preferred());
}

// The limit is worked out from the bitrate noted from the remote offer, the largest desktop size
// and the frame rate. For an offer of our own made from stable the first of these is 0, because
// OnSignalingChange() resets it there.
QString Peer::setMaxBitrate(const QString &sdp) const
{
    const WebRTCCore *core = WebRTCCore::instance();
    const QSize size = core->maxDesktopSize();
    const int kbps = SdpRules::videoBitrateKbps(m_remoteVideoBitrate, size, core->maxFps());
    qInfo() << Q_FUNC_INFO << "size:" << size.width() << "x" << size.height() << "bitrate:" << kbps;
    const QString result = SdpRules::setMaxBitrate(sdp, kbps);
    qWarning() << Q_FUNC_INFO << "modified:" << SdpRules::redacted(result);
    return result;
}

// --- Negotiation -------------------------------------------------------------

void Peer::createOffer()
{
    // Set before the call because CreateOffer() answers later and the signalling state stays
    // stable until the local description is set. Without the flag, a track change in that gap
    // would look free to go ahead.
    m_offerInProgress = true;
    m_peerConnection->CreateOffer(m_createObserver.get(), PC::RTCOfferAnswerOptions());
}

// Makes one offer for a whole group of changes. A false value means that nothing changed or that
// the change was queued, and a queued change gets its offer when OnSignalingChange() runs it.
void Peer::offerIfChanged(bool changed)
{
    if (changed && m_peerConnection) {
        qDebug() << "Creating offer.";
        createOffer();
    } else {
        qDebug() << "Did not create offer.";
    }
}

// Handles libwebrtc's own request for an offer. Once m_followRenegotiationNeeded is off, the
// request is ignored because the code that changed the tracks calls offerIfChanged() itself, and
// following both would make two offers for one change.
void Peer::OnRenegotiationNeeded()
{
    if (!m_peerConnection) {
        qWarning() << "PeerConnection is NULL";
        return;
    }
    if (!m_followRenegotiationNeeded)
        return;
    if (m_signalingState != PC::kStable && m_signalingState != PC::kClosed) {
        // A flag is enough: however many requests come during a negotiation, one offer made on the
        // return to stable covers them all.
        m_renegotiationPending = true;
        return;
    }
    qDebug() << "Creating offer.";
    createOffer();
}

// Advances the negotiation. Each return to stable starts at most one piece of waiting work, in
// this order: a pending renegotiation, the oldest track task, the held candidates. Two queued
// tracks that are both added therefore take two rounds: the first is added and offered, and the
// second waits until that offer has been answered.
void Peer::OnSignalingChange(PC::SignalingState state)
{
    qDebug() << "New state: " << signalingStateName(state);
    // Stored before anything else, since the steps below lead to isStable() and
    // acceptedDescription(), which judge by this value.
    m_signalingState = state;
    switch (state) {
    case PC::kStable:
        // The bitrate belongs to the remote offer just answered, so the next negotiation starts
        // from 0 again.
        m_remoteVideoBitrate = 0;
        m_localTracksChanged = false;
        // Must come before the branches below: createOffer() sets the flag again, and a reset
        // after it would wipe out the mark of the new offer.
        m_offerInProgress = false;
        if (m_renegotiationPending) {
            qDebug() << "Creating offer.";
            m_renegotiationPending = false;
            createOffer();
        } else if (!m_pendingTrackTasks.isEmpty()) {
            // takeFirst() keeps the order in which the changes were asked for and passes ownership
            // to the smart pointer, which frees the task on leaving this branch.
            const std::unique_ptr<PendingTrackTask> task(m_pendingTrackTasks.takeFirst());
            // Turned off before the track is touched, because adding or removing one makes
            // libwebrtc ask for renegotiation as well; the offer comes from offerIfChanged()
            // below.
            m_followRenegotiationNeeded = false;
            bool changed = false;
            if (task->type == PendingTrackTask::Add) {
                qDebug() << "stream_id: " << task->streamId;
                // Calls the "Now" variant, as the task has already waited its turn; it does not
                // pass through deferDuringNegotiation() again.
                changed = addTrackNow(task->track, task->streamId);
            } else {
                changed = removeTrackNow(task->track);
            }
            offerIfChanged(changed);
        } else {
            applyHeldCandidates();
        }
        break;
    case PC::kHaveRemoteOffer:
        if (m_peerConnection) {
            qDebug() << "Creating answer.";
            // The answer needs no call from the application. Its text arrives in
            // onCreateSDPSuccess(), the same path an offer takes.
            m_peerConnection->CreateAnswer(m_createObserver.get(), PC::RTCOfferAnswerOptions());
        }
        break;
    case PC::kClosed:
        // A closed connection can negotiate no more, so everything that waited for stable is
        // dropped. This also covers a close made by closeOnFailure(), which does not clear these
        // itself.
        m_followRenegotiationNeeded = false;
        m_renegotiationPending = false;
        m_offerInProgress = false;
        qDebug() << "Will clear pending track tasks. Current size: " << m_pendingTrackTasks.size();
        clearPendingTasks();
        qDebug() << "Pending track tasks size: " << m_pendingTrackTasks.size();
        break;
    default:
        break;
    }
    // Sent last, so that a directly connected slot finds the state updated and the next step
    // already started.
    Q_EMIT signalingChanged();
}

// Gives the connection the candidates that came while it was not stable, in their order of
// arrival.
void Peer::applyHeldCandidates()
{
    if (!m_peerConnection)
        return;
    for (webrtc::IceCandidateInterface *candidate : qAsConst(m_heldCandidates)) {
        if (!candidate)
            continue;
        // Ownership moves to the applied list, since AddIceCandidate() takes a plain pointer
        // without taking it over. That is why m_heldCandidates is cleared below and its items are
        // not deleted.
        m_appliedCandidates.append(candidate);
        m_peerConnection->AddIceCandidate(candidate);
    }
    m_heldCandidates.clear();
}

void Peer::clearPendingTasks()
{
    qDeleteAll(m_pendingTrackTasks);
    m_pendingTrackTasks.clear();
}

// Receives the text of a new offer or answer, applies the codec preference and then the bitrate
// limit, and sets the result as the local description. The edits have to come before
// SetLocalDescription(), so that both ends work from the same text.
void Peer::onCreateSDPSuccess(QString type, QString sdp)
{
    qDebug() << "Type: " << type;
    if (!m_peerConnection) {
        qWarning() << "PeerConnection is NULL";
        return;
    }
    const QString munged = setMaxBitrate(preferH264(sdp));
    const absl::optional<webrtc::SdpType> sdpType = webrtc::SdpTypeFromString(type.toStdString());
    if (!sdpType) {
        qWarning() << "Discarding Local SDP as it's not an Offer or an Answer.";
        return;
    }
    // The state is checked again because creating the SDP took time. If a remote offer was applied
    // meanwhile, the state is kHaveRemoteOffer and our own offer is dropped here; the connection
    // stays open.
    std::unique_ptr<webrtc::SessionDescriptionInterface> description =
        acceptedDescription(Origin::Local, *sdpType, munged, m_signalingState);
    if (!description)
        return;
    m_peerConnection->SetLocalDescription(std::move(description), m_setLocalObserver);
}

// Only now is the SDP announced, once the connection has accepted it. The text is read back from
// the connection, so the other end gets what was really applied and not the string handed in.
void Peer::onSetLocalDescriptionSuccess()
{
    if (!m_peerConnection)
        return;
    const webrtc::SessionDescriptionInterface *description = m_peerConnection->local_description();
    if (!description)
        return;
    std::string text;
    description->ToString(&text);
    Q_EMIT sdpCreated(fromStd(webrtc::SdpTypeToString(description->GetType())), fromStd(text));
}

// Closes just the connection. Unlike close() it leaves m_config and the window sources alone; the
// queue is emptied when OnSignalingChange() reports kClosed.
void Peer::closeOnFailure()
{
    if (!m_peerConnection)
        return;
    qDebug() << "Closing the peer";
    m_peerConnection->Close();
}

void Peer::onCreateSDPFailure(QString error)
{
    qWarning() << "Error creating SDP:" << error;
    closeOnFailure();
}

void Peer::onSetLocalDescriptionFailure(QString error)
{
    qWarning() << "Error setting Local description:" << error;
    closeOnFailure();
}

// Nothing to do here: for a remote offer the answer is started by OnSignalingChange() when it
// reports kHaveRemoteOffer, and a remote answer brings it to kStable.
void Peer::onSetRemoteDescriptionSuccess()
{
}

void Peer::onSetRemoteDescriptionFailure(QString error)
{
    qWarning() << "Error setting Remote description:" << error;
    closeOnFailure();
}

// Entry point for the other end's offer or answer. Unparsable text, other types and descriptions
// that do not fit the signalling state are logged and ignored without closing the connection; a
// failure while applying one does close it.
void Peer::onSdpReceived(const QString &type, const QString &sdp)
{
    onSignalingThread([&] {
        qDebug() << "Type: " << type;
        if (!m_peerConnection) {
            qWarning() << "PeerConnection is NULL";
            return;
        }
        const absl::optional<webrtc::SdpType> sdpType = webrtc::SdpTypeFromString(type.toStdString());
        if (!sdpType) {
            qWarning() << "Discarding Remote SDP of unknown type" << type;
            return;
        }
        std::unique_ptr<webrtc::SessionDescriptionInterface> description =
            acceptedDescription(Origin::Remote, *sdpType, sdp, m_signalingState);
        if (!description)
            return;
        // Noted before the description is set, because that leads to the answer, whose bitrate
        // limit is computed from this value. The value held so far is passed in along with the
        // SDP.
        if (*sdpType == webrtc::SdpType::kOffer)
            m_remoteVideoBitrate = SdpRules::remoteVideoBitrate(sdp, m_remoteVideoBitrate);
        m_peerConnection->SetRemoteDescription(std::move(description), m_setRemoteObserver);
    });
}

// Applies a batch of track changes as one unit on the signalling thread, so no callback gets in
// between, and makes one offer for all of them: three tracks added at once give one offer, not
// three.
void Peer::applyActions(const QList<TrackAction *> &actions)
{
    onSignalingThread([&] {
        m_followRenegotiationNeeded = false;
        bool changed = false;
        for (const TrackAction *action : actions) {
            if (!action)
                continue;
            switch (action->type) {
            case TrackAction::Add:
                // The call stands left of the || on purpose. With changed first, the first success
                // would short-circuit the expression and later tracks would never be added.
                changed = addTrack(action->track, action->streamId) || changed;
                break;
            case TrackAction::Remove:
                changed = removeTrack(action->track) || changed;
                break;
            case TrackAction::Close:
                close();
                break;
            default:
                break;
            }
        }
        offerIfChanged(changed);
    });
}

// --- ICE ---------------------------------------------------------------------

void Peer::OnIceCandidate(const webrtc::IceCandidateInterface *candidate)
{
    if (!candidate) {
        qWarning() << "Received a NULL IceCandidate";
        return;
    }
    std::string text;
    candidate->ToString(&text);
    // The candidate belongs to libwebrtc and is lent for this call, so its parts go out as text.
    Q_EMIT iceAdded(fromStd(candidate->sdp_mid()), candidate->sdp_mline_index(), fromStd(text));
}

void Peer::OnIceGatheringChange(PC::IceGatheringState state)
{
    qDebug() << iceGatheringStateName(state);
    // An empty mid, index -1 and an empty candidate mark the end of gathering. Whoever handles
    // iceAdded has to tell this from a real candidate.
    if (state == PC::kIceGatheringComplete)
        Q_EMIT iceAdded(QString(), -1, QString());
}

// Removed candidates are not passed on to the other end; an empty list is merely logged.
void Peer::OnIceCandidatesRemoved(const std::vector<cricket::Candidate> &candidates)
{
    if (candidates.empty())
        qWarning() << "Received an empty IceCandidates vector";
}

// Takes a candidate from the other end. While a negotiation is under way it is held, and
// OnSignalingChange() applies it on a return to stable with no other work waiting.
void Peer::onIceReceived(const QString &sdpMid, int sdpMLineIndex, const QString &candidate)
{
    onSignalingThread([&] {
        if (!m_peerConnection) {
            qWarning() << "PeerConnection is NULL";
            return;
        }
        webrtc::SdpParseError error;
        // CreateIceCandidate() returns an object that the caller owns, so each successful one must
        // end up in one of the two lists that the destructor frees.
        webrtc::IceCandidateInterface *ice =
            webrtc::CreateIceCandidate(sdpMid.toStdString(), sdpMLineIndex, candidate.toStdString(), &error);
        if (!ice) {
            qWarning() << "Error creating and IceCandidate in the line" << fromStd(error.line) << ":"
                       << fromStd(error.description);
            return;
        }
        if (isStable()) {
            m_appliedCandidates.append(ice);
            m_peerConnection->AddIceCandidate(ice);
        } else {
            qDebug() << "Storing ice we don't have a remote SDP";
            m_heldCandidates.append(ice);
        }
    });
}

// --- Connection state ----------------------------------------------------------

void Peer::OnConnectionChange(PC::PeerConnectionState state)
{
    qDebug() << peerConnectionStateName(state);
    switch (state) {
    // New counts as Connecting here; the state New is set only by OnIceConnectionChange().
    case PC::PeerConnectionState::kNew:
    case PC::PeerConnectionState::kConnecting:
        setState(Connecting);
        break;
    case PC::PeerConnectionState::kConnected:
        setState(Connected);
        break;
    case PC::PeerConnectionState::kDisconnected:
        setState(Disconnected);
        break;
    case PC::PeerConnectionState::kFailed:
        setState(Failed);
        break;
    case PC::PeerConnectionState::kClosed:
        setState(Closed);
        break;
    }
}

void Peer::OnIceConnectionChange(PC::IceConnectionState state)
{
    qDebug() << iceConnectionStateName(state);
    // Apart from kIceConnectionNew the current state is passed back, which setState() ignores. All
    // other changes come from OnConnectionChange().
    setState(state == PC::kIceConnectionNew ? New : this->state());
}

void Peer::OnIceConnectionReceivingChange(bool receiving)
{
    qDebug() << "receiving:" << receiving;
}

// --- Data channel ----------------------------------------------------------------

void Peer::createDataChannel()
{
    onSignalingThread([this] {
        if (!m_peerConnection) {
            qWarning() << "PeerConnection is NULL";
            return;
        }
        if (m_dataChannel) {
            qWarning() << "DataChannel already created";
            return;
        }
        // Null options mean libwebrtc's defaults, a reliable and ordered channel.
        auto result = m_peerConnection->CreateDataChannelOrError(kDataChannelLabel, nullptr);
        if (!result.ok()) {
            qWarning() << "Error creating data channel";
            // A failure here ends the whole call through close(), not just the channel.
            close();
            return;
        }
        // Stored before the signal, so that a slot can fetch it with dataChannel().
        m_dataChannel = result.MoveValue();
        Q_EMIT dataChannelAdded();
    });
}

// Takes the channel opened by the other end. It replaces one held before, and dataChannelAdded is
// emitted again so that users fetch the new one.
void Peer::OnDataChannel(rtc::scoped_refptr<webrtc::DataChannelInterface> channel)
{
    if (channel == m_dataChannel) {
        qDebug() << "The received DataChannel is the same as we have. Do nothing";
        return;
    }
    m_dataChannel = channel;
    Q_EMIT dataChannelAdded();
}

// Ends the call in an orderly way and may be repeated: once the state is Closed, further calls
// only log. The destructor relies on this, as it calls close() whether or not the application did.
void Peer::close()
{
    onSignalingThread([this] {
        if (!m_peerConnection) {
            qWarning() << "PeerConnection is NULL";
            return;
        }
        if (state() == Closed) {
            qDebug() << "PeerConnection was closed previously. Current state:" << state();
            return;
        }
        // Cleared before the transceivers are stopped, since stopping them makes libwebrtc ask for
        // renegotiation, and an offer must not start while the connection is going down.
        m_followRenegotiationNeeded = false;
        m_renegotiationPending = false;
        m_offerInProgress = false;
        clearPendingTasks();
        for (const auto &transceiver : m_peerConnection->GetTransceivers()) {
            if (const auto sender = transceiver->sender())
                m_peerConnection->RemoveTrackOrError(sender);
            transceiver->StopStandard();
        }
        clearStatsCallbacks();
        releaseWindowSources();
        // Emptied after the window sources are released, because a source is released by its
        // track's configuration.
        m_config.clear();
        m_peerConnection->Close();
    });
}

// --- Tracks ----------------------------------------------------------------------

bool Peer::deferDuringNegotiation(const TrackConfig &config, const QString &streamId, int type)
{
    if (isStable() && !m_offerInProgress)
        return false;
    qDebug() << "PeerConnection is on renegotiation, adding task to pending tasks";
    qDebug() << "Adding one pending task. List size: " << m_pendingTrackTasks.size();
    // The list owns the task until OnSignalingChange() takes it out or clearPendingTasks() deletes
    // it. The configuration is stored by value, so the caller's copy may go away.
    m_pendingTrackTasks.append(new PendingTrackTask{config, streamId, type});
    qDebug() << "Current list size (pending tasks): " << m_pendingTrackTasks.size();
    return true;
}

// Returns true only if the track was added now. False covers a failure as well as a queued
// request, so it must not be read as a refusal.
bool Peer::addTrack(const TrackConfig &config, const QString &streamId)
{
    bool changed = false;
    onSignalingThread([&] {
        qDebug() << "Track id: " << config.id() << ", type: " << config.type() << ", stream_id: " << streamId;
        if (!m_peerConnection) {
            qWarning() << "PeerConnection is NULL";
            return;
        }
        if (!deferDuringNegotiation(config, streamId, PendingTrackTask::Add))
            changed = addTrackNow(config, streamId);
    });
    return changed;
}

// Creates the track, attaches it to a new transceiver and records it as active. A configuration
// already stored for this id is reused for its media stream id: a track removed and added again
// keeps its stream id but gets a new uuid.
bool Peer::addTrackNow(const TrackConfig &requested, const QString &streamId)
{
    TrackConfig config = m_config.track(PeerConfig::Local, requested.id());
    if (config.isNull()) {
        config = requested;
        config.setMediaStreamId(newId());
    } else {
        // What is captured may differ from the last time under the same id, for example another
        // window, so these fields come from the request.
        config.setType(requested.type());
        config.setScreenId(requested.screenId());
        config.setWindowId(requested.windowId());
        config.setSourceId(requested.sourceId());
        config.setSourceName(requested.sourceName());
    }
    // A fresh uuid each time keeps this sender apart from an earlier one of the same track.
    // removeTrackNow() later finds the transceiver by comparing the sender's id with it.
    config.setUuid(newId());

    WebRTCCore *core = WebRTCCore::instance();
    const rtc::scoped_refptr<webrtc::MediaStreamTrackInterface> track = core->createTrack(config);
    if (!track) {
        qWarning() << "Error creating MediaStreamTrackInterface.";
        return false;
    }
    // From here on, a window track that cannot be used has to give its source back, so each
    // failure path below releases it.
    if (config.type() == TrackConfig::Window && !listenToWindowCapture(track)) {
        core->releaseWindowSource(config);
        return false;
    }
    webrtc::RtpTransceiverInit init;
    init.direction = webrtc::RtpTransceiverDirection::kSendRecv;
    // The stream id comes from the configuration, so the other end can match it with the one
    // announced in localTrackAdded; the streamId argument goes to the log only.
    init.stream_ids = {config.mediaStreamId().toStdString()};
    const auto result = m_peerConnection->AddTransceiver(track, init);
    if (!result.ok()) {
        // Nothing will be sent: announcing the track would promise media that never comes.
        qWarning() << (result.error().type() == webrtc::RTCErrorType::INVALID_PARAMETER ? "The track is null."
                                                                                         : "Unknown error.");
        if (config.type() == TrackConfig::Window) {
            stopListeningTo(track);
            core->releaseWindowSource(config);
        }
        return false;
    }
    // Marked active and stored only after the transceiver exists, so a failed attempt leaves no
    // active entry for removeTrackNow() to find.
    config.setActive(true);
    m_config.addTrack(PeerConfig::Local, config);
    addStatsCallback(PeerConfig::Local, config);
    m_localTracksChanged = true;
    // In a batch this goes out before offerIfChanged(), so the other side can be told the ids
    // ahead of the SDP that carries the track. OnTrack() needs them in that order.
    Q_EMIT localTrackAdded(config.id(), config.uuid(), config.mediaStreamId());
    qDebug() << "The Track with uuid" << config.uuid() << "has beed added to the PeerConnection with stream_id"
             << streamId;
    return true;
}

// Counterpart of addTrack() with the same meaning of the result: false if the removal failed, was
// not possible or was queued.
bool Peer::removeTrack(const TrackConfig &config)
{
    bool changed = false;
    onSignalingThread([&] {
        qDebug() << "Track id: " << config.id() << ", type: " << config.type();
        if (!m_peerConnection) {
            qWarning() << "PeerConnection is NULL";
            return;
        }
        if (!deferDuringNegotiation(config, QString(), PendingTrackTask::Remove))
            changed = removeTrackNow(config);
    });
    return changed;
}

// Stops sending a track and stops its transceiver. Only the id of the request is used; the uuid,
// type and window come from the stored entry. A track that is unknown or already inactive gives
// false, so a second removal causes no offer.
bool Peer::removeTrackNow(const TrackConfig &requested)
{
    TrackConfig stored = m_config.track(PeerConfig::Local, requested.id());
    if (stored.isNull()) {
        qWarning() << "No exist a TrackConfig for the track" << requested.id();
        return false;
    }
    if (!stored.active()) {
        qWarning() << "Track" << requested.id() << "not active. Exiting";
        return false;
    }
    const auto transceiver = transceiverById(stored.uuid());
    if (!transceiver) {
        qWarning() << "No exist a RtpTransceiverInterface with id" << stored.uuid() << "in the PeerConnection";
        return false;
    }
    // The entry stays, inactive, so that the next track of this kind reuses
    // its media stream id.
    removeStatsCallback(PeerConfig::Local, stored);
    stored.setActive(false);
    m_config.addTrack(PeerConfig::Local, stored);
    const auto sender = transceiver->sender();
    if (!sender) {
        qWarning() << "No exist a RtpSenderInterface with id" << stored.uuid() << "in the PeerConnection";
        return false;
    }
    // Fetched before the removal, because RemoveTrackOrError() clears the sender's track and
    // stopListeningTo() still needs it below.
    const rtc::scoped_refptr<webrtc::MediaStreamTrackInterface> track = sender->track();
    const webrtc::RTCError error = m_peerConnection->RemoveTrackOrError(sender);
    if (!error.ok()) {
        qWarning() << "Error removing track:" << stored.id() << "Error message:" << error.message();
        return false;
    }
    qDebug() << "Stopping RtpTransceiverInterface with id" << stored.uuid();
    // Removing the track only ends the sending. Stopping the transceiver also ends receiving on it
    // and retires its media section in the next negotiation.
    stopTransceiver(transceiver);
    if (stored.type() == TrackConfig::Window) {
        // Only this track's window: another window this call still sends
        // (a swap within one batch) keeps its listener and its source.
        stopListeningTo(track);
        WebRTCCore::instance()->releaseWindowSource(stored);
    }
    m_localTracksChanged = true;
    Q_EMIT localTrackRemoved(stored.id(), stored.uuid());
    return true;
}

// Links an incoming track to the remote configuration with the same media stream id.
// onTrackUuidReceived() stores that id, so it has to run before the SDP is applied; without a
// match the track is logged and not announced.
void Peer::OnTrack(rtc::scoped_refptr<webrtc::RtpTransceiverInterface> transceiver)
{
    const auto receiver = transceiver ? transceiver->receiver() : nullptr;
    if (!receiver) {
        qWarning() << "The RtpReceiverInterface of the transceiver is NULL";
        return;
    }
    const auto track = receiver->track();
    if (!track) {
        qWarning() << "The MediaStreamTrackInterface of the RtpReceiverInterface is NULL";
        return;
    }
    TrackConfig config;
    // A receiver can belong to several streams; the first one with a known configuration decides.
    for (const std::string &streamId : receiver->stream_ids()) {
        config = m_config.trackByMediaStreamId(PeerConfig::Remote, fromStd(streamId));
        if (!config.isNull())
            break;
    }
    if (config.isNull()) {
        qWarning() << "No exist a TrackConfig for the WebRTC Track" << fromStd(receiver->id());
        return;
    }
    config.setActive(true);
    m_config.removeTrack(PeerConfig::Remote, config.id());
    // The uuid is set to the receiver's own id, because OnRemoveTrack() looks the configuration up
    // by it and remoteTrackById() searches the receivers for it.
    config.setUuid(fromStd(receiver->id()));
    m_config.addTrack(PeerConfig::Remote, config);
    qDebug() << "Track" << config.id() << "added to the PeerConnection";
    Q_EMIT remoteTrackAdded(config.id(), fromStd(track->kind()));
}

// Undoes OnTrack(): finds the configuration by the receiver's id, stops the transceiver, drops the
// statistics callback and forgets the track. A receiver without a configuration is only logged, as
// it was not announced either.
void Peer::OnRemoveTrack(rtc::scoped_refptr<webrtc::RtpReceiverInterface> receiver)
{
    if (!receiver) {
        qWarning() << "The RtpReceiverInterface of the transceiver is NULL";
        return;
    }
    const auto track = receiver->track();
    if (!track) {
        qWarning() << "The MediaStreamTrackInterface of the RtpReceiverInterface is NULL";
        return;
    }
    const TrackConfig config = m_config.trackByUuid(PeerConfig::Remote, fromStd(receiver->id()));
    if (config.isNull()) {
        qWarning() << "No exist a TrackConfig for the WebRTC Track" << fromStd(receiver->id());
        return;
    }
    if (m_peerConnection) {
        for (const auto &transceiver : m_peerConnection->GetTransceivers()) {
            // Transceivers are compared through their receiver's id, and stopped ones are passed
            // over so that none is stopped twice.
            if (transceiver->receiver() && transceiver->receiver()->id() == receiver->id() && !transceiver->stopped()) {
                qDebug() << "Stopping the transceiver";
                transceiver->StopStandard();
            }
        }
    }
    qDebug() << "VideoTrack" << config.id() << "removed from the PeerConnection";
    removeStatsCallback(PeerConfig::Remote, config);
    // Remote entries are deleted outright, unlike local ones, which stay inactive for reuse.
    m_config.removeTrack(PeerConfig::Remote, config);
    Q_EMIT remoteTrackRemoved(config.id(), fromStd(track->kind()));
}

// Records what the other end announced about one of its tracks. A known id is updated and an
// unknown one gets a new entry; the media stream id stored here is what OnTrack() searches for.
void Peer::onTrackUuidReceived(const QString &id, const QString &uuid, const QString &mediaStreamId)
{
    onSignalingThread([&] {
        qDebug() << "Track id: " << id << ", uuid: " << uuid << ", mediaStreamId: " << mediaStreamId;
        TrackConfig config = m_config.track(PeerConfig::Remote, id);
        if (config.isNull()) {
            qDebug() << "No exist a TrackConfig for the track" << id;
            config.setId(id);
        }
        config.setUuid(uuid);
        config.setMediaStreamId(mediaStreamId);
        m_config.addTrack(PeerConfig::Remote, config);
        addStatsCallback(PeerConfig::Remote, config);
    });
}

// --- Lookups -----------------------------------------------------------------------

std::vector<rtc::scoped_refptr<webrtc::RtpSenderInterface>> Peer::senders() const
{
    // Without a connection the result is an empty list, so the lookups below find nothing and need
    // no check of their own.
    return m_peerConnection ? m_peerConnection->GetSenders()
                            : std::vector<rtc::scoped_refptr<webrtc::RtpSenderInterface>>();
}

std::vector<rtc::scoped_refptr<webrtc::RtpReceiverInterface>> Peer::receivers() const
{
    return m_peerConnection ? m_peerConnection->GetReceivers()
                            : std::vector<rtc::scoped_refptr<webrtc::RtpReceiverInterface>>();
}

std::vector<rtc::scoped_refptr<webrtc::RtpTransceiverInterface>> Peer::transceivers() const
{
    return m_peerConnection ? m_peerConnection->GetTransceivers()
                            : std::vector<rtc::scoped_refptr<webrtc::RtpTransceiverInterface>>();
}

namespace {

// Walks entries in order and returns the first whose id is wanted, logging as it goes.
template <typename Entry, typename IdOf>
rtc::scoped_refptr<Entry> findById(const std::vector<rtc::scoped_refptr<Entry>> &entries, const QString &wanted,
                                   IdOf idOf, const char *name)
{
    // A mismatch is logged as a warning but is normal: if the wanted entry is third, two warnings
    // come before the hit. Null entries are skipped, and null is returned when none fits.
    for (const auto &entry : entries) {
        if (!entry) {
            qWarning() << "The" << name << "is NULL";
            continue;
        }
        const QString id = idOf(entry);
        if (id == wanted) {
            qDebug() << "Found" << name << "with id" << id;
            return entry;
        }
        qWarning() << "The" << name << "id" << id << "is different from id" << wanted;
    }
    return nullptr;
}

} // namespace

rtc::scoped_refptr<webrtc::RtpSenderInterface> Peer::senderById(const QString &id) const
{
    return findById(
        senders(), id, [](const auto &sender) { return fromStd(sender->id()); }, "RtpSenderInterface");
}

rtc::scoped_refptr<webrtc::RtpReceiverInterface> Peer::receiverById(const QString &id) const
{
    return findById(
        receivers(), id, [](const auto &receiver) { return fromStd(receiver->id()); }, "RtpReceiverInterface");
}

// The id is that of the transceiver's sender, which for local tracks is the uuid in the
// configuration; it is not the mid. A transceiver without a sender counts as having an empty id.
rtc::scoped_refptr<webrtc::RtpTransceiverInterface> Peer::transceiverById(const QString &id) const
{
    return findById(
        transceivers(), id,
        [](const auto &transceiver) { return transceiver->sender() ? fromStd(transceiver->sender()->id()) : QString(); },
        "RtpTransceiverInterface");
}

// Expects the receiver's id, which OnTrack() stores as the uuid, and not the id of the track
// configuration.
rtc::scoped_refptr<webrtc::MediaStreamTrackInterface> Peer::remoteTrackById(const QString &id) const
{
    const auto receiver = receiverById(id);
    if (!receiver) {
        qWarning() << "No exist a RtpReceiverInterface with id" << id << "in the PeerConnection";
        return nullptr;
    }
    return receiver->track();
}

// Accepts null and reports it as INVALID_PARAMETER, so callers need no check before the call.
webrtc::RTCError Peer::stopTransceiver(const rtc::scoped_refptr<webrtc::RtpTransceiverInterface> &transceiver)
{
    return transceiver ? transceiver->StopStandard() : webrtc::RTCError(webrtc::RTCErrorType::INVALID_PARAMETER);
}

// --- Log names ---------------------------------------------------------------------

QString Peer::iceConnectionStateName(PC::IceConnectionState state)
{
    // The enum value is the index into this table, so the names must keep libwebrtc's order; the
    // same holds for the three tables below.
    static const char *const names[] = {"IceConnection_New",          "IceConnection_Checking",
                                        "IceConnection_Connected",    "IceConnection_Completed",
                                        "IceConnection_Failed",       "IceConnection_Disconnected",
                                        "IceConnection_Closed",       "IceConnection_Max"};
    // A value beyond the table is logged as a number: with eight names, 7 gives
    // "IceConnection_Max" and 8 gives "8".
    return state >= 0 && size_t(state) < std::size(names) ? QLatin1String(names[state]) : QString::number(state);
}

QString Peer::iceGatheringStateName(PC::IceGatheringState state)
{
    static const char *const names[] = {"IceGathering_New", "IceGathering_Gathering", "IceGathering_Complete"};
    return state >= 0 && size_t(state) < std::size(names) ? QLatin1String(names[state]) : QString::number(state);
}

QString Peer::peerConnectionStateName(PC::PeerConnectionState state)
{
    static const char *const names[] = {"PeerConnectionState_New",          "PeerConnectionState_Connecting",
                                        "PeerConnectionState_Connected",    "PeerConnectionState_Disconnected",
                                        "PeerConnectionState_Failed",       "PeerConnectionState_Closed"};
    // This state is a scoped enum, which does not convert to a number by itself, hence the cast
    // before it is used as an index.
    const int index = int(state);
    return index >= 0 && size_t(index) < std::size(names) ? QLatin1String(names[index]) : QString::number(index);
}

QString Peer::signalingStateName(PC::SignalingState state)
{
    static const char *const names[] = {"Signaling_Stable",          "Signaling_HaveLocalOffer",
                                        "Signaling_HaveLocalPrAnswer", "Signaling_HaveRemoteOffer",
                                        "Signaling_HaveRemotePrAnswer", "Signaling_Closed"};
    return state >= 0 && size_t(state) < std::size(names) ? QLatin1String(names[state]) : QString::number(state);
}

} // namespace cwrtc
