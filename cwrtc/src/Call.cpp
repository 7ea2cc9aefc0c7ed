/*
 * Runs one call by joining three parts: the peer that holds the connection, the signalling object
 * that talks to the remote party, and the data channel manager that moves files. Peer signals go
 * out as signalling messages, and received messages come back in after a check of the call id.
 * Track changes and hang-up are queued on an action worker and released by a short timer, while a
 * received hang-up closes the peer directly. The call's state follows the peer's, and files are
 * tracked by id from their announcement until removed.
 */
#include <cwrtc/Call.h>

#include <cwrtc/SignalingInterface.h>
#include <cwrtc/VideoSource.h>

#include "ActionWorker.h"
#include "CapturerOptions.h"
#include "DataChannelManager.h"
#include "Peer.h"
#include "PeerConfig.h"
#include "Sink.h"
#include "TrackAction.h"

#include "modules/desktop_capture/desktop_capturer.h"

#include <QDebug>
#include <QMetaEnum>

namespace cwrtc {

namespace {

// Each queued addition restarts this wait, so tracks added at 0 ms and 100 ms are released
// together at about 250 ms. hangUp uses the same delay.
constexpr int kActionDelayMs = 150;
constexpr int kRemoteStatsIntervalMs = 1000;

const char kNoSignaling[] = "Not SignalingInterface implementation setted.";
const char kNoPeer[] = "Peer connection is NULL";
const char kNoManager[] = "DataChannelManager is NULL";
const char kNoWorker[] = "ActionWorker is NULL";
const char kNotForMe[] = "The message is not for me. Discarding it";

// Builds a capturer just to read the current list. A capturer that cannot be made, or a list that
// cannot be read, counts as the source being absent.
bool listsSource(bool windows, int id)
{
    const webrtc::DesktopCaptureOptions options = createCapturerOptions();
    const std::unique_ptr<webrtc::DesktopCapturer> capturer = windows
        ? webrtc::DesktopCapturer::CreateWindowCapturer(options)
        : webrtc::DesktopCapturer::CreateScreenCapturer(options);
    webrtc::DesktopCapturer::SourceList sources;
    if (!capturer || !capturer->GetSourceList(&sources))
        return false;
    for (const auto &source : sources) {
        if (source.id == webrtc::DesktopCapturer::SourceId(id))
            return true;
    }
    return false;
}

} // namespace

Call::Call(const QUuid &callId, const IceServers &iceServers, QObject *parent)
    : QObject(parent)
    , m_callId(callId)
{
    // The peer is a QObject child, yet the destructor deletes it by hand to fix the moment it
    // goes.
    m_peer = new Peer(PeerConfig(), iceServers, this);
    connect(m_peer, &Peer::stateChanged, this, &Call::onPeerStateChanged);
    connect(m_peer, &Peer::sdpCreated, this, &Call::onSdpCreated);
    connect(m_peer, &Peer::iceAdded, this, &Call::onIceAdded);
    connect(m_peer, &Peer::remoteTrackAdded, this, &Call::onRemoteTrackAdded);
    connect(m_peer, &Peer::remoteTrackRemoved, this, &Call::onRemoteTrackRemoved);
    connect(m_peer, &Peer::localTrackAdded, this, &Call::onLocalTrackAdded);
    connect(m_peer, &Peer::localTrackRemoved, this, &Call::onLocalTrackRemoved);
    connect(m_peer, &Peer::localReportCompleted, this, &Call::onLocalReportCompleted);
    connect(m_peer, &Peer::remoteReportCompleted, this, &Call::onRemoteReportCompleted);
    connect(m_peer, &Peer::dataChannelAdded, this, &Call::onDataChannelAdded);
    connect(m_peer, &Peer::signalingChanged, this, &Call::signalingChanged);
    connect(m_peer, &Peer::trackError, this, &Call::trackError);
    connect(m_peer, &Peer::resolutionChanged, this, &Call::resolutionChanged);

    // This one has no parent, so the destructor alone ends its life.
    m_dataChannelManager = new DataChannelManager();
    connect(m_dataChannelManager, &DataChannelManager::message, this, &Call::dataChannelMessage);
    connect(m_dataChannelManager, &DataChannelManager::rawData, this, &Call::dataChannelRawData);
    connect(m_dataChannelManager, &DataChannelManager::error, this, &Call::onDataChannelError);
    connect(m_dataChannelManager, &DataChannelManager::sendFileCompleted, this, &Call::sendFileCompleted);
    connect(m_dataChannelManager, &DataChannelManager::sendFileProgress, this, &Call::sendFileProgress);
    connect(m_dataChannelManager, &DataChannelManager::sendFileCanceled, this, &Call::sendFileCanceled);
    connect(m_dataChannelManager, &DataChannelManager::receiveFileCompleted, this, &Call::receiveFileCompleted);
    connect(m_dataChannelManager, &DataChannelManager::receiveFileProgress, this, &Call::receiveFileProgress);
    connect(m_dataChannelManager, &DataChannelManager::receiveFileCanceled, this, &Call::receiveFileCanceled);
    connect(m_dataChannelManager, &DataChannelManager::fileReceived, this, &Call::onFileReceived);

    // Registering the name lets the enum travel as an argument through queued signal connections.
    qRegisterMetaType<Call::DataChannelError>("DataChannelError");
    m_actionTimer.setSingleShot(true);
    connect(&m_actionTimer, &QTimer::timeout, this, &Call::doActions);

    m_actionWorker = ActionWorker::create(true);
    // The worker gets its peer before any action can be queued, since adding tracks comes after
    // construction.
    m_actionWorker->setPeer(m_peer);

    connect(&m_remoteStatsTimer, &QTimer::timeout, this, &Call::getRemoteStatsTimer);
    // Remote statistics are asked for every second from construction until destruction, whatever
    // state the call is in.
    m_remoteStatsTimer.start(kRemoteStatsIntervalMs);
}

Call::~Call()
{
    // The worker goes first because it acts on the peer deleted below. Its queue is emptied before
    // the wake, so the wake does not release track changes that were still waiting.
    if (m_actionWorker) {
        m_actionWorker->clear();
        m_actionWorker->wake();
        ActionWorker::destroy(m_actionWorker);
        m_actionWorker = nullptr;
    }
    // Signalling is cut before the peer closes, so nothing the closing peer reports is sent out
    // and no received message reaches a half-destroyed call.
    setSignaling(nullptr);
    closePeer();
    if (m_dataChannelManager) {
        m_dataChannelManager->disconnect();
        // Deleted at once rather than later: it waits for its threads, and
        // the engine's threads must still run when it does.
        delete m_dataChannelManager;
        m_dataChannelManager = nullptr;
    }
    if (m_peer) {
        // The signals are cut before the delete, so the peer cannot call back into this object
        // while it is being destroyed.
        m_peer->disconnect();
        // The peer's libwebrtc objects go now, while the engine's threads run.
        delete m_peer;
        m_peer = nullptr;
    }
    m_remoteStatsTimer.disconnect();
    m_remoteStatsTimer.stop();
}

QUuid Call::callId() const
{
    return m_callId;
}

Call::State Call::state() const
{
    return m_state;
}

QString Call::stateName(State state)
{
    // A value outside the enum has no key and gives an empty string.
    return QString::fromLatin1(QMetaEnum::fromType<State>().valueToKey(state));
}

void Call::setState(State state)
{
    if (m_state == state)
        return;
    // The new state is stored before the signal, so a slot that asks for it reads the new value.
    // Nothing in this method touches the call after the signal, as the registry gives up its
    // reference on Disconnected.
    m_state = state;
    Q_EMIT stateChanged();
}

bool Call::isForMe(const QUuid &callId) const
{
    // Received messages carry a call id, so several calls can listen to one signalling object and
    // each acts on its own messages.
    if (callId == m_callId)
        return true;
    qWarning() << kNotForMe;
    return false;
}

// --- Signalling --------------------------------------------------------------

void Call::setSignaling(SignalingInterface *signaling)
{
    // The old object must be disconnected while the member still points to it. The first
    // assignment has no old object, so it logs the warning and goes on; passing null leaves the
    // call without signalling.
    disconnectSignaling();
    m_signaling = signaling;
    connectSignaling();
}

void Call::disconnectSignaling()
{
    if (!m_signaling) {
        qWarning() << kNoSignaling;
        return;
    }
    // The null signal and slot are wildcards: they cut all connections from this signalling object
    // to this call and leave its other listeners alone.
    disconnect(m_signaling, nullptr, this, nullptr);
}

void Call::connectSignaling()
{
    if (!m_signaling) {
        qWarning() << kNoSignaling;
        return;
    }
    connect(m_signaling, &SignalingInterface::iceReceived, this, &Call::onIceReceived);
    connect(m_signaling, &SignalingInterface::sdpReceived, this, &Call::onSdpReceived);
    connect(m_signaling, &SignalingInterface::hangUpReceived, this, &Call::onHangUpReceived);
    connect(m_signaling, &SignalingInterface::acceptCallReceived, this, &Call::onAcceptCallReceived);
    connect(m_signaling, &SignalingInterface::trackUuidReceived, this, &Call::onTrackUuidReceived);
    connect(m_signaling, &SignalingInterface::acceptFileReceived, this, &Call::onAcceptFileReceived);
    connect(m_signaling, &SignalingInterface::rejectFileReceived, this, &Call::onRejectFileReceived);
    connect(m_signaling, &SignalingInterface::cancelSendFileReceived, this, &Call::onCancelSendFileReceived);
    connect(m_signaling, &SignalingInterface::cancelReceiveFileReceived, this, &Call::onCancelReceiveFileReceived);
}

void Call::callUp()
{
    if (!m_signaling) {
        qWarning() << kNoSignaling;
        return;
    }
    m_signaling->sendCallUp(m_callId);
}

void Call::acceptCall()
{
    if (!m_signaling) {
        qWarning() << kNoSignaling;
        return;
    }
    m_signaling->sendAcceptCall(m_callId);
}

void Call::onAcceptCallReceived(QUuid callId)
{
    if (!isForMe(callId))
        return;
    if (!m_peer) {
        qWarning() << kNoPeer;
        return;
    }
    // The side that called opens the data channel, and only once the other side has accepted;
    // acceptCall itself just sends the message.
    m_peer->createDataChannel();
}

void Call::onSdpCreated(QString type, QString sdp)
{
    if (!m_signaling) {
        qWarning() << kNoSignaling;
        return;
    }
    m_signaling->sendSdp(m_callId, type, sdp);
}

void Call::onIceAdded(QString sdp_mid, int sdp_mline_index, QString sdp)
{
    if (!m_signaling) {
        qWarning() << kNoSignaling;
        return;
    }
    // The line index and the mid change places here: the peer reports the mid first, signalling
    // takes the index first. onIceReceived swaps them back.
    m_signaling->sendIce(m_callId, sdp_mline_index, sdp_mid, sdp);
}

void Call::onIceReceived(QUuid callId, int sdpMLineIndex, QString sdpMid, QString ice)
{
    if (!isForMe(callId))
        return;
    if (!m_peer) {
        qWarning() << kNoPeer;
        return;
    }
    m_peer->onIceReceived(sdpMid, sdpMLineIndex, ice);
}

void Call::onSdpReceived(QUuid callId, QString type, QString sdp)
{
    if (!isForMe(callId))
        return;
    if (!m_peer) {
        qWarning() << kNoPeer;
        return;
    }
    m_peer->onSdpReceived(type, sdp);
}

void Call::onTrackUuidReceived(QUuid callId, QString id, QString uuid, QString mediaStreamId)
{
    if (!isForMe(callId))
        return;
    if (!m_peer) {
        qWarning() << kNoPeer;
        return;
    }
    m_peer->onTrackUuidReceived(id, uuid, mediaStreamId);
}

// --- State and hang-up ---------------------------------------------------------

void Call::onPeerStateChanged()
{
    if (!m_peer) {
        qWarning() << kNoPeer;
        return;
    }
    // The names do not map one to one. A peer that is Disconnected or Failed makes the call
    // Failed, while only a Closed peer makes it Disconnected, the state on which the registry
    // drops the call.
    switch (m_peer->state()) {
    case Peer::Idle:
        setState(Idle);
        break;
    case Peer::New:
        setState(Created);
        break;
    // Logged without a change of state, so the call keeps whatever it had before.
    case Peer::Completed:
        qWarning() << "We never should receive this state change";
        break;
    case Peer::Connecting:
        setState(Connecting);
        break;
    case Peer::Connected:
        setState(Connected);
        break;
    case Peer::Disconnected:
    case Peer::Failed:
        setState(Failed);
        break;
    case Peer::Closed:
        setState(Disconnected);
        break;
    }
}

void Call::hangUp()
{
    // The remote party is told first and in any state, so a failed or idle call is ended on the
    // far side too. A repeated hangUp sends the message again.
    if (m_signaling)
        m_signaling->sendHangUp(m_callId);
    if (!m_peer) {
        qWarning() << kNoPeer;
        setState(Disconnected);
        return;
    }
    if (m_state == Created || m_state == Connecting || m_state == Connected) {
        // The close joins the same queue as the track changes and restarts their timer, so changes
        // still waiting are released with it. The call stays Disconnecting until the peer reports
        // Closed.
        m_actionTimer.stop();
        if (m_actionWorker)
            m_actionWorker->add(new TrackAction(TrackAction::Close, TrackConfig(), QString()));
        m_actionTimer.start(kActionDelayMs);
        setState(Disconnecting);
        return;
    }
    qDebug() << Q_FUNC_INFO << "Not adding CLOSE action as call is not active."
             << "Current state:" << stateName(m_state);
    // In Disconnecting a close is already under way and the peer's own report will finish it; Idle
    // and Failed have nothing to wait for and end here.
    if (m_state != Disconnecting)
        setState(Disconnected);
}

void Call::onHangUpReceived(QUuid callId)
{
    if (!isForMe(callId))
        return;
    closePeer();
}

void Call::closePeer()
{
    // The manager lets go of the channel before the peer that supplied it is closed.
    if (m_dataChannelManager)
        m_dataChannelManager->SetDataChannel(nullptr);
    if (!m_peer) {
        qWarning() << kNoPeer;
        setState(Disconnected);
        return;
    }
    if (m_state == Created || m_state == Connecting || m_state == Connected) {
        // Set before the close, because the peer may report Closed from within that call; setting
        // it afterwards would overwrite Disconnected with Disconnecting.
        setState(Disconnecting);
        m_peer->close();
        return;
    }
    qDebug() << "No close peer because it is not in a call or it was closed previously. Current state:"
             << stateName(m_state);
    // If hangUp came first, the state is Disconnecting and its queued Close does the work, so
    // nothing is forced here.
    if (m_state != Disconnecting)
        setState(Disconnected);
}

// --- Tracks --------------------------------------------------------------------

bool Call::isShareable(const TrackConfig &config)
{
    // Screens and windows can vanish between the user's choice and this call, so their ids are
    // looked up again. Other track types pass unchecked.
    if (config.type() == TrackConfig::Screen)
        return listsSource(false, config.screenId());
    if (config.type() == TrackConfig::Window)
        return listsSource(true, config.windowId());
    return true;
}

void Call::queueTrackActions(const QList<TrackConfig> &configs, int type, bool logEach)
{
    m_actionTimer.stop();
    // Added tracks carry the call id as their stream id, which groups them in one media stream;
    // for a removal it stays empty.
    const QString streamId = type == TrackAction::Add ? m_callId.toString() : QString();
    for (const TrackConfig &config : configs) {
        if (logEach)
            qDebug() << "track: " << config.id() << config.type();
        // Adding only queues the action; the worker is woken when the timer fires. A removal 50 ms
        // after an addition sets the wait to zero, so both are released at about 50 ms instead of
        // 150.
        m_actionWorker->add(new TrackAction(type, config, streamId));
    }
    // Additions wait for a burst of changes to settle into one offer; a
    // withdrawn track stops at once, since what the user stopped must not
    // reach the far end for another interval (the changes made in the same
    // turn of the event loop still go together).
    m_actionTimer.start(type == TrackAction::Remove ? 0 : kActionDelayMs);
}

void Call::addTracks(const QList<TrackConfig> &configs)
{
    if (!m_peer || !m_actionWorker) {
        qWarning() << (m_peer ? kNoWorker : kNoPeer);
        return;
    }
    // The whole list is checked before anything is queued, so the request is all or nothing: if
    // the second of three windows is gone, none is added and trackError is emitted once.
    for (const TrackConfig &config : configs) {
        if (!isShareable(config)) {
            Q_EMIT trackError();
            return;
        }
    }
    queueTrackActions(configs, TrackAction::Add, true);
}

void Call::addTrack(const TrackConfig &config)
{
    if (!m_peer || !m_actionWorker) {
        qWarning() << (m_peer ? kNoWorker : kNoPeer);
        return;
    }
    if (!isShareable(config)) {
        Q_EMIT trackError();
        return;
    }
    queueTrackActions({config}, TrackAction::Add, false);
}

void Call::removeTracks(const QList<TrackConfig> &configs)
{
    if (!m_peer || !m_actionWorker) {
        qWarning() << (m_peer ? kNoWorker : kNoPeer);
        return;
    }
    // No source check here, unlike for additions: a shared window may already be closed and its
    // track must still be removable.
    queueTrackActions(configs, TrackAction::Remove, true);
}

void Call::removeTrack(const TrackConfig &config)
{
    if (!m_peer || !m_actionWorker) {
        qWarning() << (m_peer ? kNoWorker : kNoPeer);
        return;
    }
    queueTrackActions({config}, TrackAction::Remove, false);
}

void Call::doActions()
{
    // Runs in the timer's slot and merely wakes the worker, which holds the queued actions.
    if (m_actionWorker)
        m_actionWorker->wake();
}

void Call::addSink(const TrackConfig &config, VideoSource *source)
{
    // A null source is passed on as a null sink instead of being dereferenced.
    addSink(config, source ? source->sink() : nullptr);
}

void Call::removeSink(const TrackConfig &config, VideoSource *source)
{
    removeSink(config, source ? source->sink() : nullptr);
}

void Call::addSink(const TrackConfig &config, rtc::VideoSinkInterface<webrtc::VideoFrame> *sink)
{
    if (!m_peer) {
        qWarning() << kNoPeer;
        return;
    }
    m_peer->addSink(config, sink);
}

void Call::removeSink(const TrackConfig &config, rtc::VideoSinkInterface<webrtc::VideoFrame> *sink)
{
    if (!m_peer) {
        qWarning() << kNoPeer;
        return;
    }
    m_peer->removeSink(config, sink);
}

void Call::detachCameraTracks()
{
    if (!m_peer) {
        qWarning() << kNoPeer;
        return;
    }
    // The first half of a camera switch; the registry calls reattachCameraTracks once the new
    // device is set.
    m_peer->detachCameraTracks();
}

void Call::reattachCameraTracks()
{
    if (!m_peer) {
        qWarning() << kNoPeer;
        return;
    }
    m_peer->reattachCameraTracks();
}

void Call::onLocalTrackAdded(QString id, QString uuid, QString mediaStreamId)
{
    if (!m_signaling) {
        qWarning() << kNoSignaling;
        return;
    }
    // The remote party is sent the track's uuid before localTrackAdded goes out, the signal on
    // which the registry counts this call as a user of the screen or camera.
    m_signaling->sendTrackUuid(m_callId, id, uuid, mediaStreamId);
    Q_EMIT localTrackAdded(id);
}

void Call::onLocalTrackRemoved(QString id, QString uuid)
{
    Q_UNUSED(uuid)
    Q_EMIT localTrackRemoved(id);
}

void Call::onRemoteTrackAdded(QString id, QString trackType)
{
    // Statistics are requested at once for the new track, which otherwise could wait up to a
    // second for the next timer tick.
    Q_UNUSED(trackType)
    if (m_peer)
        m_peer->requestRemoteStats();
    Q_EMIT remoteTrackAdded(id);
}

void Call::onRemoteTrackRemoved(QString id, QString trackType)
{
    Q_UNUSED(trackType)
    Q_EMIT remoteTrackRemoved(id);
}

// --- Statistics ------------------------------------------------------------------

void Call::requestLocalStats()
{
    if (!m_peer) {
        qWarning() << kNoPeer;
        return;
    }
    m_peer->requestLocalStats();
}

void Call::getRemoteStatsTimer()
{
    if (!m_peer) {
        qWarning() << kNoPeer;
        return;
    }
    m_peer->requestRemoteStats();
}

void Call::onLocalReportCompleted(QString descriptor, QString report)
{
    // The report and its descriptor are stored before the signal, so both members are current when
    // the slots run.
    m_localReport = report;
    m_localDescriptor = descriptor;
    Q_EMIT localReportCompleted(descriptor, report);
}

void Call::onRemoteReportCompleted(QString descriptor, QString report)
{
    m_remoteReport = report;
    m_remoteDescriptor = descriptor;
    Q_EMIT remoteReportCompleted(descriptor, report);
}

// --- Data channel and files ------------------------------------------------------

void Call::onDataChannelAdded()
{
    if (!m_dataChannelManager) {
        qWarning() << kNoManager;
        return;
    }
    if (!m_peer) {
        qWarning() << kNoPeer;
        return;
    }
    // The signal carries no channel, so it is fetched from the peer; closePeer later takes it away
    // again by setting null.
    m_dataChannelManager->SetDataChannel(m_peer->dataChannel());
}

void Call::onDataChannelError()
{
    if (!m_dataChannelManager) {
        qWarning() << kNoManager;
        return;
    }
    const int code = m_dataChannelManager->lastError();
    qDebug() << "Data channel error:" << code;
    // The range check keeps the cast within the enum; a code outside it is logged and not passed
    // on.
    if (code >= NoError && code <= UnknownError)
        Q_EMIT dataChannelError(DataChannelError(code));
}

void Call::sendData(const QByteArray &data)
{
    if (!m_dataChannelManager) {
        qWarning() << kNoManager;
        return;
    }
    m_dataChannelManager->sendRawData(data);
}

void Call::setDownloadName(const QString &name)
{
    if (!m_dataChannelManager) {
        qWarning() << kNoManager;
        return;
    }
    m_dataChannelManager->setDownloadName(name);
}

void Call::setDownloadPath(const QString &path)
{
    if (!m_dataChannelManager) {
        qWarning() << kNoManager;
        return;
    }
    m_dataChannelManager->setDownloadPath(path);
}

QUuid Call::sendFile(const QUrl &fileUrl, const QUuid &fileId)
{
    if (!m_signaling) {
        qWarning() << kNoSignaling;
        return QUuid();
    }
    qDebug() << "Map of files size: " << m_files.size() << ". Inserting new file " << fileId;
    // Sending starts with an announcement: the url is stored under the id and no data moves until
    // onAcceptFileReceived finds it here. Inserting an id again replaces its url.
    m_files.insert(fileId, fileUrl);
    qDebug() << "Map of files current size: " << m_files.size();
    m_signaling->sendSendFile(m_callId, fileId);
    return fileId;
}

void Call::removeFile(const QUuid &fileId)
{
    qDebug() << "Files map size: " << m_files.size() << ", removing one element.";
    // The map holds both sent and received files and the set marks the received ones, so an id has
    // to leave both together.
    m_files.remove(fileId);
    m_receivedFiles.remove(fileId);
    qDebug() << "New files map size: " << m_files.size();
}

void Call::onAcceptFileReceived(QUuid callId, QUuid fileId)
{
    if (!isForMe(callId))
        return;
    // Being in the map is not enough, as received files are there too; the set rules out sending a
    // file back to the party it came from.
    if (!m_files.contains(fileId) || m_receivedFiles.contains(fileId)) {
        qWarning() << "Receive an accept message from a file that we didn't send. Discarding it";
        return;
    }
    if (!m_dataChannelManager) {
        qWarning() << kNoManager;
        // With no manager the transfer cannot start, so the file is forgotten and the remote
        // party, which is waiting for data, gets a cancel.
        removeFile(fileId);
        if (m_signaling)
            m_signaling->sendCancelSendFile(m_callId, fileId);
        return;
    }
    m_dataChannelManager->sendFile(fileId, m_files.value(fileId));
}

void Call::onRejectFileReceived(QUuid callId, QUuid fileId)
{
    if (!isForMe(callId))
        return;
    if (!m_files.contains(fileId)) {
        qWarning() << "Receive a reject message from a file that we didn't send. Discarding it";
        return;
    }
    removeFile(fileId);
    Q_EMIT sendFileRejected(fileId);
}

void Call::acceptFile(const QUuid &callId, const QUuid &fileId, const QString &downloadName)
{
    if (!m_signaling) {
        qWarning() << kNoSignaling;
        return;
    }
    if (!isForMe(callId))
        return;
    // The manager must expect the file before the acceptance is sent, since the sender may begin
    // as soon as it gets that message.
    if (m_dataChannelManager)
        m_dataChannelManager->acceptReceiving(fileId, downloadName);
    m_signaling->sendAcceptFile(m_callId, fileId);
}

void Call::onFileReceived(QUuid fileId, QUrl fileUrl)
{
    qDebug() << "Files map size: " << m_files.size() << ", inserting new element.";
    m_files.insert(fileId, fileUrl);
    // Marked as received, so that a later cancel is addressed to its sender and an acceptance for
    // this id is turned away.
    m_receivedFiles.insert(fileId);
    qDebug() << "New files map size: " << m_files.size();
    Q_EMIT fileReceived(fileId, fileUrl);
}

void Call::cancelSendFile(const QUuid &fileId)
{
    if (!fileId.isNull() && !m_files.contains(fileId)) {
        qWarning() << "Trying to cancel the sending for a file that we are not sending";
        return;
    }
    // A null id means all files. The ids are copied first because the map may be cleared below.
    const QList<QUuid> ids = fileId.isNull() ? m_files.keys() : QList<QUuid>{fileId};
    // Collected now for the same reason: the set is emptied before the manager is told which
    // receptions to stop. With A sent and B received, a null id sends one message for each, clears
    // both containers, then calls cancelSending with the null id and cancelReceiving with B.
    QList<QUuid> received;
    for (const QUuid &id : ids) {
        if (m_receivedFiles.contains(id))
            received.append(id);
    }
    if (m_signaling) {
        for (const QUuid &id : ids) {
            if (fileId.isNull())
                qDebug() << "Cancelling all the files";
            // A received file is stopped by asking its sender to stop.
            if (m_receivedFiles.contains(id))
                m_signaling->sendCancelReceiveFile(m_callId, id);
            else
                m_signaling->sendCancelSendFile(m_callId, id);
        }
        if (fileId.isNull()) {
            qDebug() << "Map of files size: " << m_files.size() << ". Clearing.";
            m_files.clear();
            m_receivedFiles.clear();
        } else {
            qDebug() << "Map of files size: " << m_files.size() << ". Removing file " << fileId;
            m_files.remove(fileId);
            m_receivedFiles.remove(fileId);
        }
        qDebug() << "Map of files current size: " << m_files.size();
    }
    if (!m_dataChannelManager) {
        qWarning() << kNoManager;
        return;
    }
    // The manager gets the id as it was given, null included, rather than one call for each file.
    m_dataChannelManager->cancelSending(fileId);
    for (const QUuid &id : qAsConst(received))
        m_dataChannelManager->cancelReceiving(id);
}

void Call::onCancelReceiveFileReceived(QUuid callId, QUuid fileId)
{
    if (!isForMe(callId))
        return;
    if (!m_files.contains(fileId)) {
        qWarning() << "Receive an accept message from a file that we didn't send it. Discarding it";
        return;
    }
    // The remote party no longer wants a file from this side, so the entry goes and the manager
    // stops sending; no message is returned.
    removeFile(fileId);
    if (m_dataChannelManager)
        m_dataChannelManager->cancelSending(fileId);
}

void Call::onCancelSendFileReceived(QUuid callId, QUuid fileId)
{
    if (!isForMe(callId))
        return;
    // The sender may stop before its first chunk arrived: the accepted file
    // is not in the file map yet, but the manager expects it.
    if (m_dataChannelManager)
        m_dataChannelManager->cancelReceiving(fileId);
    // For a file cancelled before it began to arrive, the manager has been told above and this
    // warning is the expected end.
    if (!m_files.contains(fileId)) {
        qWarning() << "Receive an accept message from a file that we didn't send it. Discarding it";
        return;
    }
    removeFile(fileId);
}

} // namespace cwrtc
