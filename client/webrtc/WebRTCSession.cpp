/*
 * Runs the media call of one session and turns what happens in it into session status, video
 * sources, statistics and signals. A call begins in init() on the initiator's side or in
 * onCallUpReceived() on the other; both go through createCall(), which binds it to the session's
 * signalling and connects it. From then on onCallStateChanged() drives the status. m_call is null
 * before the first call and after removeCall(), hence the checks in the methods that use it. The
 * track switches and data-channel senders act on the call held at that moment and keep nothing for
 * a later one.
 */
#include "WebRTCSession.h"

#include "CWRTCSignalingImp.h"
#include "CallEngine.h"
#include "DataChannelMessage.h"
#include "DataChannelRecordReader.h"
#include "SessionKinds.h"
#include "SourceManager.h"
#include "SystemCursor.h"
#include "TouchbackGate.h"
#include "WebRTCSignaling.h"

#include "ClientMessenger.h"
#include "Globals.h"
#include "ProtocolKeywords.h"
#include "SettingsManager.h"
#include "ShapeModel.h"
#include "PenModel.h"

#include <cwrtc/CWRtc.h>
#include <cwrtc/TrackConfig.h>
#include <cwrtc/VideoSource.h>

#include <QPointer>
#include <QtDebug>

#include <algorithm>

namespace orvel {

namespace keywords = xmpp::iq::keywords;

namespace {

constexpr int kStatsIntervalMs = 1000;
constexpr int kResolutionDebounceMs = 200;

// The description of a received video track, by its kind; a kind the
// receiver does not send gives an empty description.
cwrtc::TrackConfig remoteTrackConfig(const QString &id)
{
    if (id == SessionKinds::camera)
        return cwrtc::TrackConfig(cwrtc::TrackConfig::Camera, id);
    if (id == SessionKinds::screen)
        return cwrtc::TrackConfig(cwrtc::TrackConfig::Screen, id);
    if (id == SessionKinds::screenAD)
        return cwrtc::TrackConfig(cwrtc::TrackConfig::ScreenForward, id);
    if (id == SessionKinds::cameraAD)
        return cwrtc::TrackConfig(cwrtc::TrackConfig::CameraForward, id);
    return cwrtc::TrackConfig();
}

} // namespace

WebRTCSession::WebRTCSession(const QJsonObject &node, QObject *parent)
    : WebRTCSession(node, ClientMessenger::instance(), CallEngine::defaultEngine(), nullptr, parent)
{
    // The injector holds an X connection of its own: opened only when
    // touch-back is first admitted, so that the participants' sessions, which
    // never inject, hold none (an X server takes a few hundred clients).
    m_cursorFactory = &SystemCursor::create;
}

WebRTCSession::WebRTCSession(const QJsonObject &node, ClientMessenger *messenger, CallEngine *engine,
                             std::unique_ptr<SystemCursor> cursor, QObject *parent)
    : Session(node, parent)
    , m_engine(engine)
    , m_cursor(std::move(cursor))
{
    qDebug() << Q_FUNC_INFO << node;
    m_localUid = node.value(keywords::envelope::uid).toString();
    // A lobby node carries the receiver's address in its adminReceiver field. For other nodes the
    // keyword itself serves as the address, which is what isReceiverCall() later compares with.
    m_remoteUid = node.value(keywords::node::deviceType).toString() == SessionKinds::lobby
        ? node.value(keywords::envelope::adminReceiver).toString()
        : keywords::envelope::adminReceiver;

    // Made without a parent, so the destructor deletes it by hand, after the surviving calls have
    // been unbound from it.
    m_signaling = new WebRTCSignaling(m_localUid, m_remoteUid, messenger);
    connect(m_signaling, &WebRTCSignaling::mediaStreamLabel, this, &WebRTCSession::onMediaStreamLabelReceived);
    if (CWRTCSignalingImp *imp = m_signaling->signalingImp()) {
        // These two need the session: a call-up arrives before there is a call to take it, and a
        // file offer has to be checked against the downloads this client expects.
        connect(imp, &CWRTCSignalingImp::callUpReceived, this, &WebRTCSession::onCallUpReceived);
        connect(imp, &CWRTCSignalingImp::sendFileReceived, this, &WebRTCSession::onSendFileReceived);
    }

    m_statsTimer.setInterval(kStatsIntervalMs);
    connect(&m_statsTimer, &QTimer::timeout, this, &WebRTCSession::onStatsTimerTimeout);
    m_resolutionTimer.setSingleShot(true);
    m_resolutionTimer.setInterval(kResolutionDebounceMs);
    connect(&m_resolutionTimer, &QTimer::timeout, this, &WebRTCSession::onResolutionChangeTimeout);
}

WebRTCSession::~WebRTCSession()
{
    // The engine's registry may hold a call of this session until it
    // disconnects; its signalling goes with the session.
    for (const QWeakPointer<cwrtc::Call> &bound : qAsConst(m_boundCalls)) {
        // Calls are held weakly here, so one that is gone yields null. This has to come before the
        // signalling is deleted, or a surviving call would be left bound to a deleted object.
        if (const QSharedPointer<cwrtc::Call> call = bound.toStrongRef())
            call->setSignaling(nullptr);
    }
    disconnect(m_signaling, nullptr, this, nullptr);
    delete m_signaling;
    m_signaling = nullptr;
    m_cursor.reset();
    if (m_call) {
        // Before removeCall(), because detaching goes through m_call, which removeCall() resets.
        detachSourcesFromCall();
        removeCall();
    }
    m_sources.clear();
    m_resolutionTimer.stop();
    disconnect(&m_resolutionTimer, nullptr, this, nullptr);
}

void WebRTCSession::setInitiator(const bool &initiator)
{
    m_initiator = initiator;
}

void WebRTCSession::setSourceManager(SourceManager *sourceManager)
{
    // With none set, setOutputEnabled() resolves to off and touchbackAdmitted() reports that the
    // primary screen is not captured.
    m_sourceManager = sourceManager;
}

void WebRTCSession::setLocalUid(const QString &localUid)
{
    if (!m_signaling)
        return;
    m_localUid = localUid;
    m_signaling->setLocalUid(localUid);
}

void WebRTCSession::setRemoteUid(const QString &remoteUid)
{
    if (!m_signaling)
        return;
    // isReceiverCall() reads this copy, so a change here can also alter how lost calls, file
    // offers and touch-back are treated.
    m_remoteUid = remoteUid;
    m_signaling->setRemoteUid(remoteUid);
}

void WebRTCSession::setStats(bool stats)
{
    if (stats == m_stats)
        return;
    m_stats = stats;
    if (stats) {
        m_statsTimer.start(kStatsIntervalMs);
    } else {
        m_statsTimer.stop();
        // The next look starts from fresh reports, without tracks that have gone since.
        m_statistics.clear();
    }
    emit statsChanged();
}

// --- The call -----------------------------------------------------------------

void WebRTCSession::init()
{
    if (!m_signaling || !m_signaling->signalingImp()) {
        qWarning() << Q_FUNC_INFO << "WebRTCSignaling is null or CwrtcSignaling is null. Close the session";
        setStatus(SessionClosed);
        return;
    }
    if (!m_initiator)
        return;
    // A null id asks createCall() for a fresh one. callUp() runs after the signalling and the
    // connections are in place, so the states it causes reach this session.
    if (createCall(QUuid()))
        m_call->callUp();
}

void WebRTCSession::onCallUpReceived(const QUuid &callId)
{
    // The caller's id is kept so that both ends name the call alike. A null one has to stop here,
    // since createCall() would replace it with a random id the caller doesn't know.
    if (callId.isNull()) {
        qWarning() << Q_FUNC_INFO << "Received call id is null!!";
        return;
    }
    if (createCall(callId))
        m_call->acceptCall();
}

// Returns true with m_call set, bound to the signalling and connected. If the engine gives no
// call, the result is false and m_call is null, even if a call was held before.
bool WebRTCSession::createCall(QUuid callId)
{
    if (!m_signaling) {
        qWarning() << Q_FUNC_INFO << "Messenger doesn't exist.";
        return false;
    }
    if (callId.isNull())
        callId = QUuid::createUuid();
    // A call held before (the far end called again) is hung up, and its
    // connections dropped: its later states must not end the new call.
    if (m_call) {
        // The local pointer keeps the old call alive between removeCall(), which drops the
        // session's reference, and closeCall(), which needs the object.
        const QSharedPointer<cwrtc::Call> previous = m_call;
        removeCall();
        if (m_engine)
            m_engine->closeCall(previous);
    }
    m_call = m_engine ? m_engine->createCall(callId) : QSharedPointer<cwrtc::Call>();
    if (!m_call) {
        qWarning() << Q_FUNC_INFO << "couldn´t create call!!";
        return false;
    }
    m_call->setSignaling(m_signaling->signalingImp());
    // Forgets calls that no longer exist, so the list grows with the calls still alive and not
    // with every call the session has made.
    m_boundCalls.erase(std::remove_if(m_boundCalls.begin(), m_boundCalls.end(),
                                      [](const QWeakPointer<cwrtc::Call> &bound) { return bound.isNull(); }),
                       m_boundCalls.end());
    m_boundCalls.append(m_call);
    // The path is set on the call, so each new call starts with the media folder, whatever was set
    // on the one before.
    setDownloadPath(QUrl::fromLocalFile(Globals::instance()->mediaDir().absolutePath()));
    makeCallConnections();
    return true;
}

void WebRTCSession::makeCallConnections()
{
    if (!m_call) {
        qWarning() << Q_FUNC_INFO << "call is not created!!!";
        return;
    }
    // Each connection, the lambdas included, has this session as receiver or context, so the
    // single disconnect() in removeCall() undoes them all. Running this twice for one call would
    // deliver its signals twice.
    cwrtc::Call *call = m_call.data();
    connect(call, &cwrtc::Call::stateChanged, this, &WebRTCSession::onCallStateChanged);
    connect(call, &cwrtc::Call::localTrackAdded, this, &WebRTCSession::onLocalTrackAdded);
    connect(call, &cwrtc::Call::localTrackRemoved, this, &WebRTCSession::onLocalTrackRemoved);
    connect(call, &cwrtc::Call::remoteTrackAdded, this, &WebRTCSession::onRemoteTrackAdded);
    connect(call, &cwrtc::Call::remoteTrackRemoved, this, &WebRTCSession::onRemoteTrackRemoved);
    connect(call, &cwrtc::Call::trackError, this, &WebRTCSession::trackError);
    connect(call, &cwrtc::Call::localReportCompleted, this, &WebRTCSession::onLocalReportCompleted);
    connect(call, &cwrtc::Call::remoteReportCompleted, this, &WebRTCSession::onRemoteReportCompleted);
    connect(call, &cwrtc::Call::resolutionChanged, this, &WebRTCSession::onResolutionChanged);
    connect(call, &cwrtc::Call::dataChannelRawData, this, &WebRTCSession::onDataChannelRawData);
    connect(call, &cwrtc::Call::dataChannelMessage, this, &WebRTCSession::dataChannelMessage);
    connect(call, &cwrtc::Call::dataChannelError, this, &WebRTCSession::dataChannelError);
    connect(call, &cwrtc::Call::sendFileCompleted, this, &WebRTCSession::sendFileCompleted);
    connect(call, &cwrtc::Call::sendFileCanceled, this, &WebRTCSession::sendFileCanceled);
    connect(call, &cwrtc::Call::sendFileProgress, this, &WebRTCSession::sendFileProgress);
    connect(call, &cwrtc::Call::sendFileRejected, this, &WebRTCSession::sendFileRejected);
    // The stored name is kept until the end is reported, so that whoever
    // follows the end can still tell where the file went.
    connect(call, &cwrtc::Call::receiveFileCompleted, this, [this](QUuid fileId) {
        emit receiveFileCompleted(fileId);
        m_storedNames.remove(fileId);
    });
    connect(call, &cwrtc::Call::receiveFileCanceled, this, [this](QUuid fileId) {
        emit receiveFileCanceled(fileId);
        m_storedNames.remove(fileId);
    });
    connect(call, &cwrtc::Call::receiveFileProgress, this,
            [this](QUuid fileId, uint sentBytes, uint totalBytes, const QString &fileName) {
                // A report without a name must not wipe the one stored earlier. The name stays
                // here; the session's own signal carries just the id and the byte counts.
                if (!fileName.isEmpty())
                    m_storedNames.insert(fileId, fileName);
                emit receiveFileProgress(fileId, sentBytes, totalBytes);
            });
}

// Lets go of the call without hanging it up; a caller that wants it ended keeps its own pointer
// and closes it afterwards. The engine may hold it further, now unheard by this session.
void WebRTCSession::removeCall()
{
    if (!m_call) {
        qWarning() << Q_FUNC_INFO << "call is not created!!!";
        return;
    }
    disconnect(m_call.data(), nullptr, this, nullptr);
    m_call.reset();
}

cwrtc::Call::State WebRTCSession::callState() const
{
    if (!m_call)
        return cwrtc::Call::Idle;
    return m_engine ? m_engine->stateOf(*m_call) : m_call->state();
}

bool WebRTCSession::isReceiverCall() const
{
    // A lobby session's remote uid is the receiver's real address and not the keyword, so its type
    // is tested as well.
    return type() == SessionTypeLobby || m_remoteUid == keywords::envelope::adminReceiver;
}

void WebRTCSession::onCallStateChanged()
{
    if (!m_call) {
        qWarning() << Q_FUNC_INFO << "The Call doesn't exist.";
        return;
    }
    const cwrtc::Call::State state = callState();
    qDebug() << Q_FUNC_INFO << "state:" << state;
    switch (state) {
    case cwrtc::Call::Idle:
        setStatus(SessionIdle);
        break;
    case cwrtc::Call::Created:
        setStatus(SessionInitialized);
        break;
    case cwrtc::Call::Connecting:
        setStatus(SessionConnecting);
        break;
    case cwrtc::Call::Connected:
        setStatus(SessionConnected);
        break;
    case cwrtc::Call::Disconnecting:
        setStatus(SessionDisconnecting);
        break;
    case cwrtc::Call::Disconnected:
        if (endedUnasked()) {
            endLostCall();
            break;
        }
        removeCall();
        // A call that drops without passing Disconnecting (a lost peer)
        // would leave the session Connected, which cannot go to
        // Disconnected directly: the connection would never learn that the
        // call is gone.
        if (status() != SessionDisconnected)
            setStatus(SessionDisconnecting);
        setStatus(SessionDisconnected);
        break;
    case cwrtc::Call::Failed:
        setStatus(SessionFailed);
        break;
    case cwrtc::Call::Closed:
        setStatus(SessionClosed);
        break;
    }
}

// A call closed on request, or by the far end's hang-up, passes
// Disconnecting first; one the engine gave up goes down from where it was.
bool WebRTCSession::endedUnasked() const
{
    // For example, a receiver call that drops while the session is Connected counts as lost. After
    // close() has set Disconnecting the same drop is the expected end, and a call to anyone else
    // is not treated as lost in any state.
    const SessionStatus current = status();
    return isReceiverCall() && current != SessionDisconnecting && current != SessionDisconnected
        && current != SessionClosed;
}

void WebRTCSession::endLostCall()
{
    qWarning() << Q_FUNC_INFO << "The call to the receiver ended without a hang-up.";
    // Held locally, because removeCall() drops m_call and hangUp() still needs the object. The
    // connections are cut before hangUp(), so states it may report can't bring control back into
    // onCallStateChanged().
    const QSharedPointer<cwrtc::Call> call = m_call;
    removeCall();
    // The call is down already: this only tells the receiver.
    call->hangUp();
    // A listener to callLost may delete the session or close it. The guard is tested before
    // status(), since that would be called on an object that may be gone.
    const QPointer<WebRTCSession> alive(this);
    Q_EMIT callLost();
    if (!alive || status() == SessionDisconnected)
        return;
    setStatus(SessionDisconnecting);
    setStatus(SessionDisconnected);
}

void WebRTCSession::close()
{
    const SessionStatus current = status();
    if (current == SessionDisconnected || current == SessionDisconnecting) {
        qWarning() << Q_FUNC_INFO << "The session is already closed or in process of being closed.";
        // A session listed as disconnected may still have started a call
        // (the status table refuses every state the call reports from
        // there): the engine must not keep it.
        if (current == SessionDisconnected)
            hangUpHeldCall();
        return;
    }
    if (current == SessionIdle) {
        Session::close();
        return;
    }
    // Set before the call is closed: on a receiver call, endedUnasked() takes a Disconnected state
    // for a loss unless the session is already on its way down.
    setStatus(SessionDisconnecting);
    removeSources();
    // With a call and an engine the session reaches Disconnected later, when the call reports that
    // it has ended. If one of them is missing, no such report is awaited and the status is set at
    // once.
    if (m_call && m_engine)
        m_engine->closeCall(m_call);
    else
        setStatus(SessionDisconnected);
}

// The engine may keep the call (and its tracks) after this session lets go of
// it; the video sources die with the session, so no track may still feed them.
void WebRTCSession::detachSourcesFromCall()
{
    // Expects m_call to be set. The key is the track id, so the description matches the one given
    // to addSink(); values that aren't video sources are skipped, and the map itself is left as it
    // is.
    for (auto it = m_sources.cbegin(); it != m_sources.cend(); ++it) {
        if (auto *source = qobject_cast<cwrtc::VideoSource *>(it.value()))
            m_call->removeSink(remoteTrackConfig(it.key()), source);
    }
}

void WebRTCSession::hangUpHeldCall()
{
    if (!m_call)
        return;
    // The same order as in createCall(): the session stops listening before the engine closes the
    // call, so the states that follow don't touch the status. The local pointer keeps the call
    // alive until then.
    const QSharedPointer<cwrtc::Call> call = m_call;
    removeSources();
    detachSourcesFromCall();
    removeCall();
    if (m_engine)
        m_engine->closeCall(call);
}

// --- Switches -----------------------------------------------------------------

void WebRTCSession::setOutputEnabled(const bool &enabled)
{
    // Sound goes out just when the source manager shares audio too: a request for true while
    // shareAudio() is false is passed on as false. A request for false goes through unchanged.
    Session::setOutputEnabled(enabled && m_sourceManager && m_sourceManager->shareAudio());
}

void WebRTCSession::makingPresenter()
{
    setIsAD(true);
    if (!m_call)
        qDebug() << Q_FUNC_INFO << "The Call doesn't exist.";
}

void WebRTCSession::removingPresenter()
{
    setIsAD(false);
}

void WebRTCSession::enableTrack(QList<cwrtc::TrackConfig> tracks, const bool &enable)
{
    // Without a call the request is dropped, not remembered, so it has to be repeated once a call
    // exists.
    if (!m_call) {
        qWarning() << Q_FUNC_INFO << "Call is not created.";
        return;
    }
    if (enable)
        m_call->addTracks(tracks);
    else
        m_call->removeTracks(tracks);
}

void WebRTCSession::enableTrack(const cwrtc::TrackConfig &track, const bool &enable)
{
    qDebug() << Q_FUNC_INFO << enable;
    if (!m_call) {
        qWarning() << Q_FUNC_INFO << "Call is not created.";
        return;
    }
    if (enable)
        m_call->addTrack(track);
    else
        m_call->removeTrack(track);
}

void WebRTCSession::enableScreenTrack(const bool &enable, int screenId)
{
    qDebug() << Q_FUNC_INFO << enable;
    cwrtc::TrackConfig track(cwrtc::TrackConfig::Screen, SessionKinds::screen);
    track.setScreenId(screenId);
    enableTrack(track, enable);
}

void WebRTCSession::enableWindowTrack(const bool &enable, int windowId)
{
    qDebug() << Q_FUNC_INFO << enable << windowId;
    // A shared window uses the track id of a shared screen; the type and the window id tell them
    // apart.
    cwrtc::TrackConfig track(cwrtc::TrackConfig::Window, SessionKinds::screen);
    track.setWindowId(windowId);
    enableTrack(track, enable);
}

void WebRTCSession::enableCameraTrack(const bool &enable)
{
    qDebug() << Q_FUNC_INFO << enable;
    enableTrack(cwrtc::TrackConfig(cwrtc::TrackConfig::Camera, SessionKinds::camera), enable);
}

void WebRTCSession::enableScreenPresenterTrack(const bool &enable)
{
    qDebug() << Q_FUNC_INFO << enable;
    enableTrack(cwrtc::TrackConfig(cwrtc::TrackConfig::ScreenForward, SessionKinds::screenAD), enable);
}

void WebRTCSession::enableCameraPresenterTrack(const bool &enable)
{
    qDebug() << Q_FUNC_INFO << enable;
    enableTrack(cwrtc::TrackConfig(cwrtc::TrackConfig::CameraForward, SessionKinds::cameraAD), enable);
}

void WebRTCSession::enableAudioTrack(const bool &enable)
{
    qDebug() << Q_FUNC_INFO << enable;
    enableTrack(cwrtc::TrackConfig(cwrtc::TrackConfig::Audio, SessionKinds::audio), enable);
}

void WebRTCSession::enableAudioLoopBackTrack(const bool &enable)
{
    qDebug() << Q_FUNC_INFO << enable;
    enableTrack(cwrtc::TrackConfig(cwrtc::TrackConfig::AudioLoopback, QStringLiteral("audioloopback")), enable);
}

void WebRTCSession::setCameraDevice(const QString &deviceName)
{
    // Goes to the process-wide engine, so the choice isn't limited to this session. The first
    // device of that name is taken; an unknown name leaves the device as it was.
    const QList<cwrtc::VideoDevice> devices = cwrtc::CWRtc::instance()->cameraDevices();
    for (const cwrtc::VideoDevice &device : devices) {
        if (device.name() == deviceName) {
            cwrtc::CWRtc::instance()->setCameraDevice(device);
            return;
        }
    }
}

void WebRTCSession::setScaledSize(const QSize &size)
{
    m_scaledSize = size;
}

void WebRTCSession::setScreenSize(const QSize &size)
{
    m_screenSize = size;
}

// --- Files --------------------------------------------------------------------

void WebRTCSession::setDownloadPath(const QUrl &path)
{
    if (!m_call) {
        qWarning() << Q_FUNC_INFO << "The Call doesn't exist.";
        return;
    }
    m_call->setDownloadPath(path.isLocalFile() ? path.toLocalFile() : path.toString());
}

void WebRTCSession::setDownloadName(const QString &fileName)
{
    if (!m_call) {
        qWarning() << Q_FUNC_INFO << "The Call doesn't exist.";
        return;
    }
    qDebug() << "Download name" << fileName;
    m_call->setDownloadName(fileName);
}

void WebRTCSession::sendFileEvent(const QUrl &filePath, const QString &fileId)
{
    if (!m_call) {
        qWarning() << Q_FUNC_INFO << "Call is not created.";
        return;
    }
    m_call->sendFile(filePath, QUuid(fileId));
}

void WebRTCSession::cancelSendFile(const QUuid &fileId)
{
    if (!m_call) {
        qWarning() << Q_FUNC_INFO << "Call is not created.";
        return;
    }
    m_call->cancelSendFile(fileId);
}

void WebRTCSession::expectDownload(const QUuid &fileId, const QString &downloadName)
{
    // The entry has to be there before the offer comes, or the offer is refused. Null is left out:
    // an offer whose file id can't be parsed arrives with a null id and would match it. The same
    // id given again replaces the name.
    if (!fileId.isNull())
        m_expectedDownloads.insert(fileId, downloadName);
}

void WebRTCSession::onSendFileReceived(const QUuid &callId, const QUuid &fileId)
{
    if (!m_call) {
        qWarning() << Q_FUNC_INFO << "The Call doesn't exist.";
        return;
    }
    // An offer can belong to a call that has since been replaced; it is dropped without a reply.
    if (callId != m_call->callId()) {
        qWarning() << Q_FUNC_INFO << "The message is not for me. Discarding it";
        return;
    }
    // Only the receiver hands out files, and only the ones this client
    // asked for: anything else would let a peer write into this computer's
    // folders unasked.
    if (isReceiverCall() && m_expectedDownloads.contains(fileId)) {
        // take() removes the entry, so an expectation admits one offer: a second one with the same
        // file id is refused unless expectDownload() was called again.
        m_call->acceptFile(callId, fileId, m_expectedDownloads.take(fileId));
        return;
    }
    qWarning() << Q_FUNC_INFO << "Refusing a file this client did not ask for:" << fileId;
    if (m_signaling && m_signaling->signalingImp())
        m_signaling->signalingImp()->sendRejectFile(callId, fileId);
}

// --- Tracks, resolution, statistics, labels --------------------------------------

QObject *WebRTCSession::getSource(const QString &label)
{
    if (label.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "Cannot get source with empty label";
        return nullptr;
    }
    if (m_sources.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "Any source in the session";
        return nullptr;
    }
    return Session::getSource(label);
}

void WebRTCSession::onLocalTrackAdded(const QString &id)
{
    emit localTrackAdded(id);
}

void WebRTCSession::onLocalTrackRemoved(const QString &id)
{
    Q_UNUSED(id)
}

void WebRTCSession::onRemoteTrackAdded(const QString &id)
{
    if (!m_call) {
        qWarning() << Q_FUNC_INFO << "The Call doesn't exist.";
        return;
    }
    // onRemoteTrackRemoved() leaves the source in the map, so a track that comes back under the
    // same id feeds the same object, and whoever holds a pointer to it can keep it.
    auto *source = qobject_cast<cwrtc::VideoSource *>(m_sources.value(id));
    if (!source) {
        source = new cwrtc::VideoSource(this);
        m_sources.insert(id, source);
    }
    m_call->addSink(remoteTrackConfig(id), source);
    emit sourceAdded(id);
}

void WebRTCSession::onRemoteTrackRemoved(const QString &id)
{
    if (!m_call) {
        qWarning() << Q_FUNC_INFO << "The Call doesn't exist.";
        return;
    }
    auto *source = qobject_cast<cwrtc::VideoSource *>(m_sources.value(id));
    if (!source) {
        qWarning() << Q_FUNC_INFO << id << "not exists";
        return;
    }
    source->flush();
    m_call->removeSink(remoteTrackConfig(id), source);
    emit sourceRemoved(id);
}

void WebRTCSession::onLocalReportCompleted(const QString &descriptor, const QString &report)
{
    // Local reports come on request, from onStatsTimerTimeout(), and one may still arrive after
    // statistics were switched off; the check keeps it out of the cleared model. The signal goes
    // out either way.
    if (m_stats)
        m_statistics.setReport(descriptor, true, report);
    emit localReportCompleted(descriptor, report);
}

void WebRTCSession::onRemoteReportCompleted(const QString &descriptor, const QString &report)
{
    // The engine reports what it receives every second on its own; kept only while someone looks.
    if (m_stats)
        m_statistics.setReport(descriptor, false, report);
}

void WebRTCSession::onResolutionChanged(const QSize &size)
{
    m_pendingResolution = size;
    // Starting a running timer restarts it. Changes at 0, 100 and 150 ms lead to one setSize() at
    // 350 ms, with the last size.
    m_resolutionTimer.start();
}

void WebRTCSession::onResolutionChangeTimeout()
{
    setSize(m_pendingResolution);
}

void WebRTCSession::onStatsTimerTimeout()
{
    // The timer runs whether or not there is a call, so statistics switched on early work for a
    // call that comes later. The answer arrives in onLocalReportCompleted().
    if (m_call)
        m_call->requestLocalStats();
}

void WebRTCSession::onMediaStreamLabelReceived(const QJsonObject &message)
{
    // isForMe() has checked source and dest; here "from" must also be this session's uid(), so
    // labels that belong to another participant are not stored.
    if (message.value(keywords::envelope::from).toString() != uid())
        return;
    qDebug() << Q_FUNC_INFO << message;
    const QString stream = message.value(keywords::node::stream).toString();
    const QString label = message.value(keywords::negotiation::label).toString();
    if (stream == keywords::node::screenLabel) {
        m_screenLabel = label;
    } else if (stream == keywords::node::cameraLabel) {
        m_cameraLabel = label;
    } else if (stream == keywords::node::audioLabel) {
        m_audioLabel = label;
    } else {
        return;
    }
    // The stream name doubles as the key in the node. An unknown one has returned above, so a
    // message can't add keys beyond these three.
    m_node.insert(stream, label);
}

// --- Data-channel records ---------------------------------------------------------

void WebRTCSession::sendRecord(const QByteArray &record, const char *sender)
{
    if (!m_call) {
        qWarning() << sender << "The Call doesn't exist.";
        return;
    }
    m_call->sendData(record);
}

void WebRTCSession::sendKeyboardRecords(const QList<QByteArray> &records)
{
    if (!m_call) {
        qWarning() << Q_FUNC_INFO << "The Call doesn't exist.";
        return;
    }
    for (const QByteArray &record : records)
        m_call->sendData(record);
}

void WebRTCSession::sendMouseEvent(bool accepted, int button, int buttons, int modifiers, bool wasHeld, int x, int y)
{
    DataChannelMessage::Mouse mouse;
    mouse.accepted = accepted;
    mouse.button = button;
    mouse.buttons = buttons;
    mouse.modifiers = modifiers;
    mouse.wasHeld = wasHeld;
    mouse.x = x;
    mouse.y = y;
    sendRecord(DataChannelMessage::encode(mouse), Q_FUNC_INFO);
}

void WebRTCSession::sendWheelEvent(bool accepted, const QPoint &angleDelta, int buttons, int modifiers,
                                   const QPoint &pixelDelta, int x, int y)
{
    DataChannelMessage::Wheel wheel;
    wheel.accepted = accepted;
    wheel.angleDelta = angleDelta;
    wheel.buttons = buttons;
    wheel.modifiers = modifiers;
    wheel.pixelDelta = pixelDelta;
    wheel.x = x;
    wheel.y = y;
    sendRecord(DataChannelMessage::encode(wheel), Q_FUNC_INFO);
}

void WebRTCSession::sendKeyboardPressEvent(const QString &key, uint modifiers, bool isUnicode)
{
    sendKeyboardRecords(DataChannelMessage::encodeKeys(key, DataChannelKeyPress, modifiers, isUnicode));
}

void WebRTCSession::sendKeyboardReleaseEvent(const QString &key, uint modifiers, bool isUnicode)
{
    sendKeyboardRecords(DataChannelMessage::encodeKeys(key, DataChannelKeyRelease, modifiers, isUnicode));
}

void WebRTCSession::sendKeyboardTextEvent(const QString &key)
{
    sendKeyboardRecords(DataChannelMessage::encodeText(key));
}

void WebRTCSession::sendQtKeyboardPressEvent(Qt::Key key, uint modifiers)
{
    DataChannelMessage::Keyboard keyboard;
    keyboard.action = DataChannelKeyPress;
    // The Qt key code goes out as a number, 0x41 for Qt::Key_A, and makes one record;
    // sendKeyboardPressEvent() leaves it to encodeKeys() to turn a text into records.
    keyboard.key = quint32(key);
    keyboard.modifiers = modifiers;
    sendKeyboardRecords({DataChannelMessage::encode(keyboard)});
}

void WebRTCSession::sendQtKeyboardReleaseEvent(Qt::Key key, uint modifiers)
{
    DataChannelMessage::Keyboard keyboard;
    keyboard.action = DataChannelKeyRelease;
    keyboard.key = quint32(key);
    keyboard.modifiers = modifiers;
    sendKeyboardRecords({DataChannelMessage::encode(keyboard)});
}

void WebRTCSession::notifyShapeAdded(const ShapeModel *shape, double scaleX, double scaleY)
{
    Q_UNUSED(scaleX)
    Q_UNUSED(scaleY)
    if (status() != SessionConnected) {
        qWarning() << "Session" << name() << "is not in the Connected state, current state:" << stateName(status());
        return;
    }
    // No value means that there is no pen to send for this shape, and it is left out without a log
    // line.
    const std::optional<DataChannelMessage::Pen> pen = DataChannelMessage::penFrom(shape);
    if (!pen)
        return;
    sendCreatePenEvent(*pen);
}

void WebRTCSession::sendCreatePenEvent(const DataChannelMessage::Pen &pen)
{
    sendRecord(DataChannelMessage::encode(pen), Q_FUNC_INFO);
}

void WebRTCSession::onRemoteControlPacket(const DataChannelMessage::RemoteControl &packet)
{
    if (m_call)
        m_call->sendData(DataChannelMessage::encode(packet));
}

bool WebRTCSession::touchbackAdmitted() const
{
    // The conditions are read afresh each time, because the setting, the shared source and the
    // screen switch can change while the call runs.
    TouchbackGate::Conditions conditions;
    conditions.touchbackEnabled = SettingsManager::instance()->enableTouchback();
    conditions.receiverCall = isReceiverCall();
    conditions.sharingScreen = screenEnabled();
    conditions.primaryScreen = m_sourceManager && m_sourceManager->primaryScreenCapture();
    return TouchbackGate::admits(conditions);
}

void WebRTCSession::onDataChannelRawData(const QByteArray &data)
{
    // Once made, the injector is kept even when touch-back is no longer admitted, so its presence
    // doesn't tell whether a record may act; the reader is given that check separately. Until one
    // is made the reader gets a null cursor.
    if (!m_cursor && m_cursorFactory && touchbackAdmitted())
        m_cursor = m_cursorFactory();
    DataChannelRecordReader::Input input;
    input.cursor = m_cursor.get();
    input.touchbackAdmitted = [this] { return touchbackAdmitted(); };
    input.scaledSize = m_scaledSize;
    input.screenSize = m_screenSize;
    std::unique_ptr<PenModel> stroke = DataChannelRecordReader::read(data, input);
    if (!stroke)
        return;
    // While the signal runs the stroke is this session's child: a listener
    // that keeps it takes it out (setParent), one that hands it on or drops
    // it may delete it. Whatever is still the session's afterwards (only
    // watched, or forwarded to nobody) nobody took, and goes now.
    PenModel *received = stroke.release();
    // From here the parent owns the stroke. The unique_ptr had to release it, or both would delete
    // it.
    received->setParent(this);
    const QPointer<PenModel> left(received);
    emit shapeReceived(received);
    // The pointer is null if a listener deleted the stroke, and the parent differs if one took it;
    // in neither case is it deleted here.
    if (left && left->parent() == this)
        delete left.data();
}

} // namespace orvel
