/*
 * Takes a client from a meeting id or PIN to a running meeting and back to Idle. An attempt goes
 * out through the signaling object, whose answers create either a call session or a lobby session.
 * From then on the connection's status mostly follows that session's own status. Timeouts,
 * refusals, a lost call and a user leaving meet in a few teardown methods, which release the
 * session, restore Idle and report a reason where the user did not ask for the end. Those paths
 * call one another and can re-enter through signals, so the order of status, release and error
 * signal matters throughout.
 */
#include "Connection.h"

#include "AnalyticsManager.h"
#include "ClientMessenger.h"
#include "DisplayLayout.h"
#include "Limitations.h"
#include "LocalClientMessenger.h"
#include "LobbySession.h"
#include "LocalAudio.h"
#include "LocalCamera.h"
#include "Meeting.h"
#include "ReceiverCertificatePins.h"
#include "RefusalLog.h"
#include "RemoteControlController.h"
#include "RemoteControlManager.h"
#include "Session.h"
#include "SessionFactory.h"
#include "SessionsModel.h"
#include "SettingsManager.h"
#include "SourceManager.h"
#include "VersionManager.h"
#include "WebRTCSession.h"

#include <cwrtc/CWRtc.h>

#include "ShapeModel.h"

#include <QJsonArray>
#include <QSet>
#include <QStringList>
#include <QUuid>
#include <QtDebug>

namespace orvel::client {

namespace {

using Event = cwanalytics::CWAnalyticsEvent;

// Serves as the JSON key under which createLobbySession stores the receiver's jid in the lobby
// node.
const QString receiverUid = QStringLiteral("admin-receiver");
const QString screenTrack = QStringLiteral("screen");

QSize primaryScreenSize()
{
    return DisplayLayout::screenSize(DisplayLayout::primaryScreenId());
}

} // namespace

Connection::Connection(QObject *parent)
    : QObject(parent)
    , m_signaling()
{
    connectCollaborators();
}

// Works over the messenger the caller supplies. The wiring is the same as in the other
// constructor; connectCollaborators asks m_signaling for the messenger again to see whether it is
// the direct transport.
Connection::Connection(ClientMessenger *messenger, QObject *parent)
    : QObject(parent)
    , m_signaling(messenger)
{
    connectCollaborators();
}

// Runs once for an object, from its constructor. A second run would double the connections, so
// that slots fire twice, and would overwrite the source manager pointer that the destructor
// deletes.
void Connection::connectCollaborators()
{
    // Whether this client waits in the lobby follows its status and its
    // local session; its size, the limitations.
    connect(this, &Connection::statusChanged, this, &Connection::lobbyChanged);
    connect(this, &Connection::sessionChanged, this, &Connection::lobbyChanged);
    // Which message the window shows, for whoever reads the log afterwards.
    connect(this, &Connection::connectionError, this,
            [](SignalingError code) { qInfo() << "The attempt ended with error" << int(code); });
    // Shared instances that this object borrows: the destructor leaves them alive, whereas the
    // source manager created below has no parent and is deleted there.
    m_meeting = Meeting::instance();
    m_limitations = Limitations::instance();
    m_localCamera = LocalCamera::instance();
    m_localAudio = LocalAudio::instance();
    connect(m_localAudio, &LocalAudio::playoutDeviceChanging, this, &Connection::onPlayoutDeviceChanging);
    connect(m_localAudio, &LocalAudio::playoutDeviceChanged, this, &Connection::onPlayoutDeviceChanged);
    m_sourceManager = new SourceManager();
    m_remoteControlManager = QSharedPointer<remotecontrol::RemoteControlManager>::create();
    // The manager gets a pointer to a member of this object, so the destructor drops its reference
    // in its body, while m_signaling still exists.
    m_remoteControlManager->setSignaling(&m_signaling);
    // The limitations outlive connections: a new one starts from what the
    // current meeting allows, not only from later changes.
    m_remoteControlManager->setAllowed(m_limitations->remoteControlAllow());
    m_remoteControlController = QSharedPointer<remotecontrol::RemoteControlController>::create();
    m_remoteControlController->setManager(m_remoteControlManager);

    connect(m_limitations, &Limitations::remoteControlAllowChanged, this, &Connection::onRemoteControlAllowChanged);

    // The meeting and the signaling object both report a disconnection to the same slot. The first
    // report leaves the status at Idle, so a second one ends in no further error message.
    connect(m_meeting, &Meeting::disconnected, this, &Connection::onDisconnected);
    connect(m_meeting, &Meeting::shapeAdded, this, &Connection::onWhiteboardShapeAdded);
    connect(m_meeting, &Meeting::userConnected, this, &Connection::onUserConnected);
    connect(m_meeting, &Meeting::presentInvitation, this, &Connection::onPresentInvitation);
    connect(m_meeting, &Meeting::presentInvitationRemoved, this, &Connection::onPresentInvitationRemoved);
    connect(m_meeting, &Meeting::meRemovedFromPresenter, this, &Connection::onMeRemovedFromPresenter);
    connect(m_meeting, &Meeting::presenterInvitationReceived, this, &Connection::onPresenterInvitationReceived);
    connect(m_meeting, &Meeting::presenterInvitationRejected, this, &Connection::onPresenterInvitationRejected);
    connect(m_meeting, &Meeting::presenterChangeAD, this, &Connection::onPresenterChangeAD);
    connect(m_meeting, &Meeting::statusChanged, this, &Connection::onMeetingStatusChanged);
    connect(m_meeting, &Meeting::localOutputEnabledChanged, this, &Connection::onMeetingLocalOutputEnabledChanged);
    connect(m_meeting, &Meeting::presenterChangeFromOtherToMe, this, &Connection::onPresenterChangeFromOtherToMe);

    connect(&m_signaling, &SessionSignaling::connecting, this, &Connection::onConnecting);
    connect(&m_signaling, &SessionSignaling::xmppMeetingAvailable, this, &Connection::onXmppMeetingAvailable);
    connect(&m_signaling, &SessionSignaling::websocketConnected, this, &Connection::onWebsocketConnected);
    connect(&m_signaling, &SessionSignaling::connected, this, &Connection::onConnected);
    connect(&m_signaling, &SessionSignaling::disconnected, this, &Connection::onDisconnected);
    connect(&m_signaling, &SessionSignaling::clearWhiteboard, this, &Connection::onWhiteboardCleared);
    connect(&m_signaling, &SessionSignaling::connectionError, this, &Connection::onConnectionError);
    connect(&m_signaling, &SessionSignaling::presentationMessage, this, &Connection::onPresentationMessage);
    connect(&m_signaling, &SessionSignaling::presentationModeMessage, this, &Connection::onPresentationModeMessage);
    connect(&m_signaling, &SessionSignaling::capabilitiesReceived, this, &Connection::onCapabilitiesReceived);
    connect(&m_signaling, &SessionSignaling::beginRemoteControlResponse, this,
            &Connection::onBeginRemoteControlResponse);
    connect(&m_signaling, &SessionSignaling::endRemoteControlResponse, this, &Connection::onEndRemoteControlResponse);
    connect(&m_signaling, &SessionSignaling::remoteControlFinished, this, &Connection::onRemoteControlFinished);
    connect(&m_signaling, &SessionSignaling::lobbyJoined, this, &Connection::onLobbyJoined);
    connect(&m_signaling, &SessionSignaling::lobbyExited, this, &Connection::onLobbyExited);
    connect(&m_signaling, &SessionSignaling::lobbyDropped, this, &Connection::onLobbyDropped);
    connect(&m_signaling, &SessionSignaling::meetingErrorReceived, this, &Connection::onMeetingError);

    // The direct transport only reports a changed receiver certificate; the
    // attempt it belonged to ends here.
    if (auto *direct = qobject_cast<LocalClientMessenger *>(m_signaling.messenger()))
        connect(direct, &LocalClientMessenger::receiverIdentityChanged, this, &Connection::onReceiverIdentityChanged);
    connect(&m_joinDeadline, &JoinDeadline::expired, this, &Connection::onJoinWaitExpired);
    connect(m_localCamera, &LocalCamera::cameraDeviceChanged, this, &Connection::onCameraDeviceChanged);
    connect(m_sourceManager, &SourceManager::screenRecordingPermissionNotGranted, this,
            &Connection::screenRecordingPermissionNotGranted);
    connect(m_sourceManager, &SourceManager::selectedScreenSize, this, &Connection::onSourceManagerSelectedScreenSize);
    connect(m_sourceManager, &SourceManager::shareAudioChanged, this, &Connection::onShareAudioChanged);

    // What the settings show is what the capture runs at, also when they
    // change in the meeting.
    const SettingsManager *settings = SettingsManager::instance();
    connect(settings, &SettingsManager::highFrameRateChanged, this, &Connection::onVideoSettingsChanged);
    connect(settings, &SettingsManager::screenMaxSizeChanged, this, &Connection::onVideoSettingsChanged);
    connect(m_limitations, &Limitations::vidrelAllowChanged, this, &Connection::onVideoSettingsChanged);
    connect(settings, &SettingsManager::enableTouchbackChanged, this, &Connection::onEnableTouchbackChanged);
    connect(m_sourceManager, &SourceManager::primaryScreenCaptureChanged, this, &Connection::updateTouchbackActive);
    connect(this, &Connection::sessionChanged, this, &Connection::updateTouchbackActive);
}

void Connection::onEnableTouchbackChanged()
{
    // The room learns at once whether it may still drive this computer,
    // not only at the next join.
    const bool enabled = SettingsManager::instance()->enableTouchback();
    if (m_session) {
        // The session takes the new value even before the join is answered; the message to the
        // receiver waits until this session has joined.
        m_session->setTouchbackControl(enabled);
        if (m_joinedSession && m_joinedSession == m_session)
            m_signaling.sendClientInfo(m_session);
    }
    updateTouchbackActive();
}

// Recomputes one flag from four conditions: a session exists, the setting is on, the screen is
// shared, and what is captured is the primary screen. Sharing the primary screen with the setting
// on gives true; moving the share to a second monitor gives false. It has to run whenever one of
// these inputs changes, hence its several connections.
void Connection::updateTouchbackActive()
{
    const bool active = m_session && SettingsManager::instance()->enableTouchback() && m_session->screenEnabled()
        && m_sourceManager->primaryScreenCapture();
    // Many signals lead here without changing the result, and listeners hear about real changes
    // only.
    if (active == m_touchbackActive)
        return;
    m_touchbackActive = active;
    Q_EMIT touchbackActiveChanged();
}

Connection::~Connection()
{
    // The disconnects come before the teardown, because resetting the meeting and removing its
    // local session can emit signals that would otherwise run slots of an object being destroyed.
    disconnect(m_limitations, nullptr, this, nullptr);
    disconnect(SettingsManager::instance(), nullptr, this, nullptr);
    disconnect(m_meeting, nullptr, this, nullptr);
    disconnect(m_localCamera, nullptr, this, nullptr);
    disconnect(&m_signaling, nullptr, this, nullptr);
    if (ClientMessenger *messenger = m_signaling.messenger())
        disconnect(messenger, nullptr, this, nullptr);
    m_meeting->reset();
    m_meeting->setLocalSession(nullptr);
    // The manager and the meeting let go of the session before it is deleted below, so that
    // neither keeps a pointer to it.
    m_remoteControlManager->setSession(nullptr);
    m_remoteControlController->setManager({});
    if (m_session) {
        // Without this, a status change during the session's destruction could reach
        // onStatusChanged and start a second release.
        disconnect(m_session, nullptr, this, nullptr);
        delete m_session.data();
    }
    // Goes after the session, which was handed this source manager when it was created.
    delete m_sourceManager;
    m_remoteControlController.reset();
    m_remoteControlManager.reset();
}

remotecontrol::RemoteControlController *Connection::remoteControlController() const
{
    return m_remoteControlController.data();
}

remotecontrol::RemoteControlManager *Connection::remoteControlManager() const
{
    return m_remoteControlManager.data();
}

void Connection::setConnectionTimeout(int milliseconds)
{
    m_signaling.setConnectionTimeout(milliseconds);
}

// Sets, in milliseconds, the bounds of the two join waits: the answer wait that onConnecting
// starts on the direct transport, and the call wait that onConnected starts once the receiver has
// answered.
void Connection::setJoinBounds(int answerMs, int callMs)
{
    m_joinDeadline.setBounds(answerMs, callMs);
}

void Connection::setStatus(Status status)
{
    // Teardown paths overlap and set Idle more than once, as fail and releaseLocalSession do;
    // listeners still hear a single change.
    if (m_status == status)
        return;
    m_status = status;
    // Runs before the signal, so a listener that starts a new attempt from statusChanged does not
    // have its fresh deadline stopped by the old change.
    followJoinWaits();
    Q_EMIT statusChanged();
}

// Holds while a lobby session exists and the status is still Connecting; it turns false as soon as
// onLobbyJoined or the session itself moves the status on.
bool Connection::inLobby() const
{
    return m_status == Connecting && isLobbySession();
}

int Connection::lobbySize() const
{
    // The limit was stored from the lobby size the meeting announced. Outside the lobby the result
    // is 0, and a negative limit is also raised to 0, so callers get no negative size.
    return inLobby() ? qMax(0, m_limitations->maxUsers()) : 0;
}

void Connection::setInvited(bool invited)
{
    if (m_invited == invited)
        return;
    m_invited = invited;
    Q_EMIT invitedChanged();
}

// The attempt.

void Connection::connectToMeeting(const QString &meetingId)
{
    // An attempt under way is left alone; a second call during it changes neither the uid nor the
    // meeting id.
    if (m_status == Connecting)
        return;
    setStatus(Connecting);
    m_leaveAsked = false;
    m_participantCeiling.startMeeting();
    RefusalLog::startMeeting();
    // A fresh uid for this attempt. The messenger and the meeting receive the same value, because
    // the receiver's lists are later compared with it to recognise this client. For a lobby,
    // onXmppMeetingAvailable replaces it.
    m_uid = QUuid::createUuid().toString();
    if (ClientMessenger *messenger = m_signaling.messenger())
        messenger->setUid(m_uid);
    m_meeting->setClientUID(m_uid);
    m_meeting->setClientName(SettingsManager::instance()->name());
    m_meeting->setId(meetingId);
    // Drops the PIN of an earlier meeting; connectToMeetingWithPin stores one when it is given.
    m_meeting->setPin(QString());
    // Comes last, so that uid, name and meeting id are in place when the first signaling answer
    // arrives.
    m_signaling.connectWithId(meetingId);
}

// Carries on with the uid, name and meeting id that connectToMeeting stored. It sets none of them
// itself, so that call must have come first.
void Connection::connectToMeetingWithPin(const QString &pin)
{
    // A wrong PIN ends in fail, which sets Idle, so another try with a new PIN passes this check.
    if (m_status == Connecting)
        return;
    setStatus(Connecting);
    m_leaveAsked = false;
    m_meeting->setPin(pin);
    m_signaling.connectWithPin(pin);
}

void Connection::onConnecting(SessionSignaling::ConnectionType type)
{
    // Kept for onJoinedMeeting, which reports the kind of transport with the meeting.
    m_connectionType = type;
    // Over XMPP the receiver's look-up has a bound and an error of its own.
    if (type == SessionSignaling::Xmpp) {
        m_signaling.requestReceiverJid();
        return;
    }
    // The clock starts before the request goes out, so that even an immediate answer finds a
    // running wait to stop.
    m_joinDeadline.start(JoinDeadline::Answer);
    m_signaling.sendLocalSubscription(m_uid);
}

void Connection::onWebsocketConnected(const QString &state)
{
    qDebug() << "Client connected by WebSocket protocol";
    qDebug() << Q_FUNC_INFO << state << "received";
    // A state this client does not know leaves the answer's bound running:
    // the attempt still ends if nothing else comes.
    static const QStringList known{QStringLiteral("ok"), QStringLiteral("wrong_meeting_id"),
                                   QStringLiteral("wrong_credentials"), QStringLiteral("wrong_flavour")};
    // Checking for the answer wait keeps a late or repeated state message from stopping the call
    // wait, which bounds a later step of the join.
    if (known.contains(state) && m_joinDeadline.running() == JoinDeadline::Answer)
        m_joinDeadline.stop();
    if (state == QLatin1String("ok"))
        createLocalSession(true);
    else if (state == QLatin1String("wrong_meeting_id"))
        fail(BadMeetingId);
    else if (state == QLatin1String("wrong_credentials"))
        fail(BadPin);
    else if (state == QLatin1String("wrong_flavour"))
        fail(BadStateOfReceiver);
}

// Decides between joining directly and waiting in the lobby. A lobby size of 0 creates the call
// session at once; a size of 25 stores 25 as the user limit, which lobbySize then returns, and
// creates a lobby session.
void Connection::onXmppMeetingAvailable(const QString &receiverJid, const QString &clientJid, int lobbySize,
                                        const QString &meetingUuid)
{
    m_meetingUniqueId = meetingUuid;
    // The waiting room is a wait the user chose; it has its Leave.
    if (m_joinDeadline.running() == JoinDeadline::Answer)
        m_joinDeadline.stop();
    if (lobbySize < 1) {
        qDebug() << "Connecting to meeting";
        createLocalSession(false);
        return;
    }
    qDebug() << "[Lobby mode] Connecting to meeting";
    // The defaults go in first, so that the announced size set on the next line is the one that
    // remains.
    m_limitations->applyLobbyDefaults();
    m_limitations->setMaxUsers(lobbySize);
    m_receiverJid = receiverJid;
    // In the lobby this client goes by its jid instead of the generated uid. Messenger and meeting
    // must learn it before createLobbySession, because localNode copies m_uid into the session's
    // node.
    m_uid = clientJid;
    if (ClientMessenger *messenger = m_signaling.messenger())
        messenger->setUid(m_uid);
    m_meeting->setClientUID(m_uid);
    createLobbySession();
}

// Describes this client as both kinds of session start out: muted, not presenting, still
// connecting. It reads m_uid and the settings at the time of the call, so the uid must be final by
// then. Callers then insert keys of their own, and inserting an existing key such as "teacher"
// replaces the value given here.
QJsonObject Connection::localNode() const
{
    const QSize screen = primaryScreenSize();
    return QJsonObject{
        {QStringLiteral("uid"), m_uid},
        {QStringLiteral("name"), SettingsManager::instance()->name()},
        {QStringLiteral("width"), screen.width()},
        {QStringLiteral("height"), screen.height()},
        // This client runs on Linux, a value the protocol knows.
        {QStringLiteral("deviceOS"), QStringLiteral("linux")},
        {QStringLiteral("deviceType"), QStringLiteral("desktop")},
        {QStringLiteral("receiver"), false},
        {QStringLiteral("activeDisplay"), false},
        {QStringLiteral("kavoraVersion"), VersionManager::instance()->currentVersion()},
        {QStringLiteral("screenLabel"), QStringLiteral("screen")},
        {QStringLiteral("cameraLabel"), QStringLiteral("camera")},
        {QStringLiteral("audioLabel"), QStringLiteral("audio")},
        {QStringLiteral("mutedScreen"), true},
        {QStringLiteral("mutedMic"), true},
        {QStringLiteral("touchback-control"), SettingsManager::instance()->enableTouchback()},
        {QStringLiteral("viewingActiveDisplay"), false},
        {QStringLiteral("presentation"), false},
        {QStringLiteral("teacher"), 0},
        {QStringLiteral("connection-status"), int(Session::SessionConnecting)},
    };
}

// Creates the session that will carry the call and sends the first join message. The meeting is
// not given the session yet and sessionChanged is not emitted; both wait for the receiver's answer
// in onConnected.
void Connection::createLocalSession(bool webSocket)
{
    // A repeated "ok" or meeting announcement must not create a second session beside the first.
    if (m_session)
        return;
    QJsonObject node = localNode();
    node.insert(QStringLiteral("webSocket"), webSocket);
    // A stored user token makes this client join as a teacher, which leads to the capabilities
    // question below.
    node.insert(QStringLiteral("teacher"), SettingsManager::instance()->userToken().isEmpty() ? 0 : 1);

    auto *session = new WebRTCSession(node, this);
    m_session = session;
    connect(session, &Session::statusChanged, this, &Connection::onStatusChanged);
    connect(session, &Session::screenEnabledChanged, this, &Connection::onScreenEnabledChanged);
    connect(session, &Session::screenEnabledChanged, this, &Connection::updateTouchbackActive);
    connect(session, &Session::camEnabledChanged, this, &Connection::onCamEnabledChanged);
    connect(session, &Session::outputEnabledChanged, this, &Connection::onOutputEnabledChanged);
    connect(session, &Session::shapeReceived, this, &Connection::onShapeReceived);
    connect(session, &Session::whiteboardShapeAdded, this, &Connection::onWhiteboardShapeAdded);
    connect(session, &Session::sizeChanged, this, &Connection::onSizeChanged);
    connect(session, &Session::viewADChanged, this, &Connection::onViewADChanged);
    connect(session, &Session::splitViewChanged, this, &Connection::onSplitViewChanged);
    connect(session, &WebRTCSession::localTrackAdded, this, &Connection::onLocalTrackAdded);
    connect(session, &WebRTCSession::trackError, this, &Connection::onTrackError);
    connect(session, &WebRTCSession::callLost, this, &Connection::onCallLost);
    session->setSourceManager(m_sourceManager);
    session->setInitiator(true);
    m_remoteControlManager->setSession(session);

    // A teacher first asks whether the receiver accepts teachers, and "connect" follows from
    // onCapabilitiesReceived. Other clients send "connect" right away.
    if (session->teacherStatus() != Session::TeacherStatusNone) {
        // Noted before the question is sent, so that the answer can be matched to this session
        // however soon it comes.
        m_capabilitiesAskedFor = session;
        m_signaling.sendGetCapabilities(session);
    } else {
        m_signaling.sendConnect(session);
    }
}

// Puts a waiting session in place of the call session. Unlike createLocalSession it registers the
// session with the meeting and emits sessionChanged at once, because the lobby view depends on it
// before any join is answered.
void Connection::createLobbySession()
{
    if (!SettingsManager::instance()->userToken().isEmpty()) {
        qDebug() << "[Lobby mode] Cannot connect to a lobby session as a teacher";
        fail(LoginAsTeacherModeratorModeEnabled);
        // The failure has already released the session and set Idle; what this call still adds is
        // chiefly the reset of the meeting.
        leaveMeeting();
        return;
    }
    if (m_session)
        m_session->close();

    QJsonObject node = localNode();
    // These inserts replace the general values of localNode: a lobby client is no teacher and has
    // a device type of its own. The receiver's jid is added so that the session knows whom it
    // waits for.
    node.insert(QStringLiteral("teacher"), 0);
    node.insert(receiverUid, m_receiverJid);
    node.insert(QStringLiteral("deviceType"), QStringLiteral("lobby"));

    auto *session = new LobbySession(node, this);
    m_session = session;
    m_meeting->setLocalSession(session);
    connect(session, &Session::statusChanged, this, &Connection::onStatusChanged);
    connect(session, &WebRTCSession::localTrackAdded, this, &Connection::onLocalTrackAdded);
    connect(session, &WebRTCSession::trackError, this, &Connection::onTrackError);
    connect(session, &Session::screenEnabledChanged, this, &Connection::onScreenEnabledChanged);
    connect(session, &Session::screenEnabledChanged, this, &Connection::updateTouchbackActive);
    connect(session, &Session::outputEnabledChanged, this, &Connection::onOutputEnabledChanged);
    connect(session, &Session::whiteboardShapeAdded, this, &Connection::onWhiteboardShapeAdded);
    connect(session, &Session::sizeChanged, this, &Connection::onSizeChanged);
    connect(session, &Session::splitViewChanged, this, &Connection::onSplitViewChanged);
    session->setSourceManager(m_sourceManager);
    session->setInitiator(true);
    m_signaling.joinLobby(session);
    Q_EMIT sessionChanged();
}

void Connection::onCapabilitiesReceived(const QJsonObject &message)
{
    // Only the answer to this session's own question leads to "connect".
    if (!m_session || m_capabilitiesAskedFor != m_session) {
        qDebug() << Q_FUNC_INFO << "Ignoring capabilities that were not asked for";
        return;
    }
    // Cleared at once, so a repeated answer is ignored and "connect" is not sent twice.
    m_capabilitiesAskedFor = nullptr;
    const bool allowed = message.value(QStringLiteral("loginAsTeacherAllow")).toBool();
    const bool moderatorMode = message.value(QStringLiteral("moderatorMode")).toBool();
    // A teacher gets in when teachers are allowed and moderator mode is off. Allowed with
    // moderator mode on fails with the moderator error. Not allowed fails as not supported, and so
    // does a message without the key, since a missing value reads as false.
    if (m_session->teacherStatus() == Session::TeacherStatusNone || (allowed && !moderatorMode)) {
        m_signaling.sendConnect(m_session);
        return;
    }
    fail(allowed ? LoginAsTeacherModeratorModeEnabled : LoginAsTeacherNotSupported);
    // The session is gone after the failure; this call resets the meeting that the attempt had
    // filled in.
    leaveMeeting();
}

void Connection::onConnected(const QJsonObject &message)
{
    // An answer that arrives after the session was released finds nothing to join and is dropped.
    auto *local = qobject_cast<WebRTCSession *>(m_session.data());
    if (!local)
        return;
    // The key is optional: without it, the id that came with the XMPP announcement stays.
    if (message.contains(QStringLiteral("meeting-unique-id")))
        m_meetingUniqueId = message.value(QStringLiteral("meeting-unique-id")).toString();
    // The limits come before the participant list, because adding participants consults the user
    // ceiling and whether calls are allowed.
    m_limitations->updateFromMessage(message);
    m_participantCeiling.setMaxUsers(m_limitations->maxUsers());
    Q_EMIT limitationsChanged();

    const QJsonArray nodes =
        message.value(QStringLiteral("body")).toObject().value(QStringLiteral("nodes")).toArray();
    // A repeated answer updates the meeting; the local session joined and
    // called the receiver already, and the participants it listed before
    // keep their sessions and calls.
    if (m_joinedSession == local) {
        addListedParticipants(nodes, false);
        return;
    }
    // From here on, an end that nobody here asked for counts as a lost meeting: endedByOtherSide
    // compares this session with m_session.
    m_joinedSession = local;
    // The receiver has answered, so the bound now covers the call itself; setStatus stops it when
    // Connected or Idle is reached.
    m_joinDeadline.start(JoinDeadline::Call);
    addListedParticipants(nodes, true);

    // Frame rate, desktop size and camera are set before init, so that the call starts with them.
    // The limits read above may just have changed the frame rate.
    applyVideoSettings();
    local->setCameraDevice(m_localCamera->cameraDevice());
    local->init();
    m_meeting->setLocalSession(local);
    Q_EMIT sessionChanged();
}

// Turns the receiver's node list into sessions. It needs a current m_session, which onConnected
// has checked. With callThem false, as for a repeated answer, participants new to the list still
// get a session but are not called from here.
void Connection::addListedParticipants(const QJsonArray &nodes, bool callThem)
{
    QSet<QString> listed;
    for (const QJsonValue &value : nodes) {
        const QJsonObject node = value.toObject();
        const QString uid = node.value(QStringLiteral("uid")).toString();
        // The receiver may list this client too; it is the local session,
        // never a participant this client would call.
        if (uid.isEmpty() || uid == m_session->uid() || m_meeting->sessions()->sessionByUid(uid)
            || !admitsParticipant(node))
            continue;
        // A uid listed twice would leave a session nobody could remove.
        if (listed.contains(uid))
            continue;
        // Guards against duplicates within this one list; participants known from earlier are
        // caught by the lookup in the meeting's sessions.
        listed.insert(uid);
        Session *participant = SessionFactory::instance()->createSession(node);
        participant->setStatus(Session::SessionConnected);
        m_meeting->addSession(participant);
        if (node.value(QStringLiteral("receiver")).toBool()) {
            // The receiver gets a session but no call here, because the local session is the one
            // that calls it.
            m_meeting->setReceiver(participant);
            continue;
        }
        auto *call = qobject_cast<WebRTCSession *>(participant);
        if (callThem && call && m_limitations->voIPAllow()) {
            call->setLocalUid(m_session->uid());
            call->setRemoteUid(uid);
            // The newcomer calls those it finds in the list, while onUserConnected makes those
            // already present wait for the newcomer. The two values must stay opposite, or both
            // sides of a pair would call, or neither.
            call->setInitiator(true);
            call->init();
        }
    }
}

// Adds a participant who joins after this client. A receiver's node is skipped, since the receiver
// is taken from the list in addListedParticipants.
void Connection::onUserConnected(const QJsonObject &node)
{
    if (node.value(QStringLiteral("receiver")).toBool() || !admitsParticipant(node))
        return;
    // A participant is its uid: announced again (a repeated "connect", or a
    // "connect" for one the list already gave), it keeps its one session and
    // call, and only its name may have changed. A second session would stay
    // behind as a ghost after the participant's one "disconnect".
    const QString uid = node.value(QStringLiteral("uid")).toString();
    // A node without a uid could not be found again later, and this client's own uid would lead it
    // to call itself.
    if (uid.isEmpty() || (m_session && uid == m_session->uid()))
        return;
    SessionsModel *sessions = m_meeting->sessions();
    if (Session *known = sessions->sessionByUid(uid)) {
        const QString name = node.value(QStringLiteral("name")).toString();
        // The name is changed through the model and not on the session directly, so the row has to
        // be looked up first. An empty name leaves the old one standing.
        const int row = sessions->sessions().indexOf(known);
        if (!name.isEmpty())
            sessions->setData(sessions->index(row), name, SessionsModel::NameRole);
        return;
    }
    Session *participant = SessionFactory::instance()->createSession(node);
    m_meeting->addSession(participant);
    auto *call = qobject_cast<WebRTCSession *>(participant);
    if (call && m_session && m_limitations->voIPAllow()) {
        call->setLocalUid(m_session->uid());
        call->setRemoteUid(node.value(QStringLiteral("uid")).toString());
        // The participant who just joined starts the call, having this client in its list; this
        // side waits for it.
        call->setInitiator(false);
        call->init();
    }
}

// The receiver's own node is not a participant: the first one listed is
// always taken.
bool Connection::admitsParticipant(const QJsonObject &node)
{
    const bool receiver = node.value(QStringLiteral("receiver")).toBool();
    if (receiver && !m_meeting->receiver())
        return true;
    // The receiver has a row in the model too, so it is taken out of the count: five rows
    // including the receiver mean four participants held. The ceiling judges the newcomer by that
    // number and its uid.
    int held = m_meeting->sessions()->rowCount();
    if (m_meeting->receiver())
        --held;
    return m_participantCeiling.admits(held, node.value(QStringLiteral("uid")).toString());
}

void Connection::applyVideoSettings()
{
    const SettingsManager *settings = SettingsManager::instance();
    // The higher rate needs both the meeting's permission and the user's setting. With the setting
    // on but the permission missing the result is 15, and when the permission arrives,
    // onVideoSettingsChanged raises it to 30.
    const bool highFrameRate = m_limitations->vidrelAllow() && settings->highFrameRate();
    const int frameRate = highFrameRate ? 30 : 15;
    cwrtc::CWRtc::instance()->setMaxFps(frameRate);
    // The library is given the value on each run, but listeners are told only when the rate
    // differs from the last one.
    if (frameRate != m_captureFrameRate) {
        m_captureFrameRate = frameRate;
        Q_EMIT captureFrameRateChanged();
    }
    // Any screen size setting other than 720p gives the 1920 by 1080 bound.
    const bool at720p = settings->screenMaxSize() == SettingsManager::K720p;
    cwrtc::CWRtc::instance()->setMaxDesktopSize(at720p ? QSize(1280, 720) : QSize(1920, 1080));
}

// Tracks made from now on follow the new values; a screen shared now keeps
// the rate it started with until it is shared again.
void Connection::onVideoSettingsChanged()
{
    applyVideoSettings();
}

// The status follows the local session's.

void Connection::onStatusChanged()
{
    // A signal that arrives after the session was let go has no status left to follow.
    if (!m_session)
        return;
    switch (m_session->status()) {
    case Session::SessionIdle:
        setStatus(Idle);
        break;
    case Session::SessionDisconnected: {
        // Asked before the release, which clears m_session and would make the answer false. The
        // error itself goes out after the release, so that its listeners find the status at Idle.
        const bool lost = endedByOtherSide();
        setStatus(Disconnected);
        releaseLocalSession();
        if (lost)
            Q_EMIT connectionError(MeetingLost);
        break;
    }
    case Session::SessionConnecting:
        setStatus(Connecting);
        break;
    case Session::SessionConnected: {
        if (!m_limitations->lobbyMode())
            m_signaling.sendScreenSize(m_session);
        setStatus(Connected);
        rememberReceiverName();
        // Listeners of the Connected status run inside setStatus and may have ended the meeting,
        // so the session is checked again before use.
        if (!m_session)
            break;
        // A client that presents does not view the active display. Any other client views it if
        // somebody presents, and the receiver is told which of the two applies.
        Session *presenter = m_meeting->presenter();
        if (presenter == m_session) {
            m_session->setViewAD(false);
        } else {
            m_session->setViewAD(presenter != nullptr);
            m_signaling.sendViewActiveDisplay(m_session);
        }
        break;
    }
    case Session::SessionDisconnecting:
        setStatus(Disconnecting);
        break;
    case Session::SessionInitialized:
        setStatus(Initialized);
        break;
    case Session::SessionFailed:
    case Session::SessionClosed: {
        // Taken before leaveMeeting sets m_leaveAsked. Closing the session there can bring this
        // method up again, and that nested pass then sees a leaving that was asked for and reports
        // no second loss.
        const bool lost = endedByOtherSide();
        setStatus(m_session->status() == Session::SessionFailed ? Failed : Closed);
        leaveMeeting();
        if (lost)
            Q_EMIT connectionError(MeetingLost);
        break;
    }
    }
}

// The local session of a joined meeting ends while nobody here asked to
// leave: the receiver hung up, or the call failed.
bool Connection::endedByOtherSide() const
{
    // A session that has not joined yet does not count: its failure is an unfinished attempt, not
    // a lost meeting. The flag is cleared when an attempt starts and set by leaveMeeting.
    return !m_leaveAsked && m_session && m_joinedSession == m_session;
}

bool Connection::isLobbySession() const
{
    return m_session && m_session->type() == Session::SessionTypeLobby;
}

// Gives up the local session and undoes what it changed on this computer. It does not close the
// session, and it may run without one, as when fail ends an attempt early.
void Connection::releaseLocalSession()
{
    // A lobby session gets no logout from here; endLobby sends its own before leaving.
    if (m_session && !isLobbySession())
        m_signaling.logout();
    m_meeting->clearPresenter();
    m_meeting->setLocalSession(nullptr);
    // The flag records that sound was on before the meeting turned it off, so it is switched back
    // on here. Clearing the flag keeps the next release from overriding what the user chooses
    // meanwhile.
    if (m_meeting->localOutputWasEnabled()) {
        if (!m_localAudio->outputEnabled()) {
            m_localAudio->setOutputEnabled(true);
            Q_EMIT localOutputEnabledChanged();
            Q_EMIT m_meeting->localOutputEnabledChanged();
        }
        m_meeting->setLocalOutputWasEnabled(false);
    }
    m_remoteControlManager->setSession(nullptr);
    if (m_session) {
        // The member is cleared before sessionChanged, so that listeners already see no session.
        // Deletion is deferred because this often runs inside a signal of that same session.
        Session *session = m_session;
        disconnect(session, nullptr, this, nullptr);
        m_session = nullptr;
        session->deleteLater();
        Q_EMIT sessionChanged();
    }
    setStatus(Idle);
}

void Connection::leaveMeeting()
{
    // Set before anything else, so that status changes caused by the steps below are taken as the
    // user's leaving and not as a lost meeting.
    m_leaveAsked = true;
    // What this computer sends stops before the receiver hears anything.
    if (m_session && m_meeting)
        m_meeting->stopLocalPresentation();
    // Leaving while still waiting to be let in leaves the lobby too.
    if ((m_status == Connected || m_status == Connecting) && isLobbySession())
        m_signaling.exitLobby();
    else
        m_signaling.sendDisconnect(m_session);

    // Ends whichever role this client has: an open invitation is turned down, a split view is
    // left, otherwise a presentation stops. This precedes the close, while the session is still
    // there to send through.
    if (m_invited)
        rejectInvitation();
    else if (!m_meeting || m_meeting->status() == Meeting::MeetingSplitView)
        leaveSplitView();
    else
        stopPresent();

    if (m_session) {
        // No status is set in this branch: the closing session reports its own end, and
        // onStatusChanged does the rest.
        m_session->close();
    } else if (m_status != Idle) {
        // An attempt with no local session yet has no call whose end would
        // end it: it ends here, through Disconnected like any leaving, so
        // that a closing client hears its end too.
        setStatus(Disconnected);
        m_signaling.logout();
        setStatus(Idle);
    }
    // Comes last, because the steps above still read the meeting's state, such as its split view.
    m_meeting->reset();
}

// Failures.

void Connection::fail(int errorCode)
{
    // Idle first, so that whoever hears the error sees the attempt ended;
    // the logout also stops the connection timer.
    setStatus(Idle);
    m_signaling.logout();
    // Also covers an attempt that failed with a session already in place, whose later signals must
    // no longer reach this object.
    releaseLocalSession();
    // The parameter is a plain number so that codes from the signaling object can be passed as
    // well as those named here; the cast hands the number on unchanged.
    Q_EMIT connectionError(static_cast<SignalingError>(errorCode));
}

// The call carried the meeting: without it the meeting ends the way a
// leaving does, the receiver told, and the window says why.
void Connection::onCallLost()
{
    qWarning() << Q_FUNC_INFO << "The call to the receiver is lost: leaving the meeting.";
    // Marks the leaving as asked for, so the closing session does not add MeetingLost to the
    // CallLost reported below.
    leaveMeeting();
    Q_EMIT connectionError(CallLost);
}

void Connection::onReceiverIdentityChanged(const QString &receiverName, const QString &pinnedFingerprint,
                                           const QString &presentedFingerprint)
{
    // With the attempt already over there is nothing to end, and a late report would only disturb
    // the user.
    if (m_status == Idle)
        return;
    // Follows the order of fail, but ends in a signal of its own that carries the receiver's name
    // and both fingerprints in short form for comparison.
    setStatus(Idle);
    m_signaling.logout();
    releaseLocalSession();
    Q_EMIT receiverIdentityChanged(receiverName, ReceiverCertificatePins::shortForm(pinnedFingerprint),
                                   ReceiverCertificatePins::shortForm(presentedFingerprint));
}

// The remembered receivers are listed by what they call themselves.
void Connection::rememberReceiverName()
{
    // The name is stored under the meeting id. It depends on the receiver having been listed, so
    // without one nothing is changed.
    if (const Session *receiver = m_meeting->receiver())
        SettingsManager::instance()->setRememberedReceiverName(m_meeting->id(), receiver->name());
}

// Called from setStatus on each change. Idle means the attempt is over and Connected that it
// succeeded; in the states between, such as Initialized, the wait goes on.
void Connection::followJoinWaits()
{
    if (m_status == Idle || m_status == Connected)
        m_joinDeadline.stop();
}

void Connection::onJoinWaitExpired(JoinDeadline::Wait wait)
{
    // The attempt may have ended just as the wait ran out, and then there is nothing to fail.
    if (m_status == Idle)
        return;
    if (wait == JoinDeadline::Answer) {
        qWarning() << "The receiver did not answer the join within" << m_joinDeadline.bound(wait)
                   << "ms; the attempt ends";
        fail(ReceiverNotAnswering);
        return;
    }
    qWarning() << "The call to the receiver did not connect within" << m_joinDeadline.bound(wait)
               << "ms; leaving the meeting";
    // The receiver counts this client in: it is told that it left.
    m_signaling.sendDisconnect(m_session);
    // Must follow the disconnect message, because it logs out and releases the session that
    // message refers to.
    fail(CallNotAnswered);
}

void Connection::onConnectionError(SessionSignaling::SignalingError errorCode)
{
    if (errorCode == SessionSignaling::ExitLobbyFailed)
        qDebug() << "[Lobby mode] There was an error trying to disconnect from lobby";
    // Signaling errors end the attempt whatever their kind; a failed lobby exit merely gets an
    // extra log line.
    fail(errorCode);
}

void Connection::onLobbyJoined(const QString &meetingId)
{
    qDebug() << "[Lobby mode]: Connected to lobby" << meetingId;
    // Being let into the lobby counts as Connected here, which also stops a join wait that might
    // still run.
    setStatus(Connected);
}

// Common end of the lobby paths. It forgets a half-accepted invitation and its stream id, so that
// neither carries over into the next meeting.
void Connection::endLobby()
{
    m_signaling.logout();
    m_acceptingInvitation = false;
    m_streamId.clear();
    leaveMeeting();
    // Makes sure of Idle even if the closing session has not reported its end yet; otherwise it
    // changes nothing.
    setStatus(Idle);
}

void Connection::onLobbyExited(const QString &meetingId)
{
    qDebug() << Q_FUNC_INFO << meetingId;
    endLobby();
}

void Connection::onLobbyDropped(const QString &meetingId, const QString &method)
{
    qDebug() << Q_FUNC_INFO << meetingId << method;
    // Read before endLobby sets Idle. If the user had already left, the status is Idle here and no
    // error is shown.
    const bool attempting = m_status != Idle;
    endLobby();
    // Taken out of the lobby is an end the user did not ask for: it is said.
    if (attempting)
        Q_EMIT connectionError(DroppedFromLobby);
}

void Connection::onMeetingError(int errorCode, const QString &errorType, const QString &errorMessage)
{
    qDebug() << "[Lobby mode]: Cannot join lobby" << errorCode << errorType << errorMessage;
    endLobby();
    // Both parts must match: code 500 with type "wait" reports a full meeting, while 500 with
    // another type, or another code, reports that the lobby cannot be joined.
    const bool full = errorCode == 500 && errorType == QLatin1String("wait");
    Q_EMIT connectionError(full ? MeetingFull : JoinLobbyNotAvailable);
}

void Connection::onDisconnected()
{
    // A join or a meeting ended without the user asking: it is said, once.
    // A leaving already under way (Disconnecting) is the user's own.
    const bool lost = m_status == Connecting || m_status == Connected || m_status == Initialized;
    m_acceptingInvitation = false;
    m_streamId.clear();
    // The loss was judged above from the status before this call. As leaveMeeting marks the end as
    // asked for, onStatusChanged does not report it a second time.
    leaveMeeting();
    setStatus(Idle);
    if (lost)
        Q_EMIT connectionError(MeetingLost);
}

// Usage analytics of the meeting.

void Connection::onJoinedMeeting()
{
    // The meeting is registered before the event is sent, so that the join event falls within a
    // tracked meeting; onExitedMeeting ends the tracking.
    AnalyticsManager::instance()->trackMeeting(m_meetingUniqueId, m_limitations->lobbyMode(),
                                               m_limitations->moderatorMode(), m_connectionType);
    AnalyticsManager::instance()->sendEvent(Event::JoinMeeting);
}

void Connection::onExitedMeeting()
{
    AnalyticsManager::instance()->untrackMeeting();
}

} // namespace orvel::client
