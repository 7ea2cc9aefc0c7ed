/*
 * Carries one connection attempt from login to the receiver's answer, and builds the session-level
 * messages sent around it. connectWithId or connectWithPin stores the meeting id and pin and
 * starts the messenger, whose events come back as slots and leave as signals, with failures going
 * through failWith. The stored id and pin are then reused by the receiver lookup, the lobby calls,
 * the subscription and the connect request. Replies are dispatched by subject to the handlers set
 * in registerHandlers, which unpack the JSON and emit it. A single-shot timer spans the wait
 * between a connect or capabilities request and its answer.
 */
#include "SessionSignaling.h"

#include "Session.h"

#include "AppConfigurationManager.h"
#include "ClientMessenger.h"
#include "ProtocolKeywords.h"
#include "SettingsManager.h"

#include <QTimer>
#include <QVariantMap>
#include <QtDebug>

namespace orvel::client {

namespace keywords = xmpp::iq::keywords;
namespace envelope = xmpp::iq::keywords::envelope;
namespace nodeKey = xmpp::iq::keywords::node;
namespace subject = xmpp::iq::keywords::subject;

namespace {

// Read from the configuration at each use, so the value sent and the value compared in
// onReceiverJidReceived have the same origin.
QString branding()
{
    return AppConfigurationManager::instance()->branding();
}

// The bare envelope without a source. Senders whose actor may differ from the session concerned,
// or that name the session in the body, start from this one.
QJsonObject addressed(const QString &subjectName, const QString &from, const QString &to)
{
    return QJsonObject{{envelope::subject, subjectName}, {envelope::from, from}, {envelope::to, to}};
}

// A message about the session: from and source are the session, to as given.
QJsonObject aboutSession(const QString &subjectName, const Session &session, const QString &to)
{
    QJsonObject message = addressed(subjectName, session.uid(), to);
    message.insert(envelope::source, session.uid());
    return message;
}

// Serialises the whole session to read one key. A key that is absent or not a string gives an
// empty string, which is then sent as it is.
QString nodeText(const Session &session, const QString &key)
{
    return session.toJson().value(key).toString();
}

} // namespace

SessionSignaling::SessionSignaling(QObject *parent)
    : SessionSignaling(ClientMessenger::instance(), parent)
{
}

// Handlers are registered even when the messenger is null; only the transport connections are
// skipped then. registerHandlers is virtual, but called from this constructor it runs this class's
// version, not an override in a derived class.
SessionSignaling::SessionSignaling(ClientMessenger *messenger, QObject *parent)
    : Signaling(messenger, parent)
{
    m_connectionTimer = new QTimer;
    m_connectionTimer->setSingleShot(true);
    // A coarse timer may end up to 5 % early: the bound is the one given.
    m_connectionTimer->setTimerType(Qt::PreciseTimer);
    // 10000 ms unless setConnectionTimeout changes it later.
    m_connectionTimer->setInterval(ConnectionTimeoutMs);
    connect(m_connectionTimer, &QTimer::timeout, this, &SessionSignaling::onConnectToMeetingTimeout);
    connectToMessenger();
    registerHandlers();
}

SessionSignaling::~SessionSignaling()
{
    // The timer lives on until the event loop carries out the deferred deletion. Stopped and
    // disconnected first, it cannot fire into a destroyed object in the meantime.
    m_connectionTimer->stop();
    m_connectionTimer->disconnect();
    m_connectionTimer->deleteLater();
}

void SessionSignaling::connectToMessenger()
{
    // Without a messenger there are no events to listen to, and connect would only warn about a
    // null sender.
    ClientMessenger *transport = messenger();
    if (!transport)
        return;
    connect(transport, &ClientMessenger::connectedToWebSocket, this, &SessionSignaling::onConnectedToWebSocket);
    connect(transport, &ClientMessenger::connectedToXMPP, this, &SessionSignaling::onConnectedToXmpp);
    connect(transport, &ClientMessenger::receiverJidReceived, this, &SessionSignaling::onReceiverJidReceived);
    connect(transport, &ClientMessenger::connectToLocalMeetingError, this,
            &SessionSignaling::onConnectToLocalMeetingError);
    connect(transport, &ClientMessenger::requestReceiverJIDError, this, &SessionSignaling::onRequestReceiverJidError);
    connect(transport, &ClientMessenger::joinLobbyError, this, &SessionSignaling::onJoinLobbyError);
    connect(transport, &ClientMessenger::exitLobbyError, this, &SessionSignaling::onExitLobbyError);
    connect(transport, &ClientMessenger::lobbyJoinedReceived, this, &SessionSignaling::onLobbyJoinedReceived);
    connect(transport, &ClientMessenger::lobbyExitedReceived, this, &SessionSignaling::onLobbyExitedReceived);
    connect(transport, &ClientMessenger::droppedFromLobbyReceived, this,
            &SessionSignaling::onDroppedFromLobbyReceived);
    connect(transport, &ClientMessenger::meetingErrorReceived, this, &SessionSignaling::onMeetingErrorReceived);
    // Losing either transport ends in the same disconnected signal, so listeners are not told
    // which one it was.
    connect(transport, &ClientMessenger::disconnectedFromXMPP, this, &SessionSignaling::onDisconnectedFromXmpp);
    connect(transport, &ClientMessenger::disconnectedFromWebSocket, this,
            &SessionSignaling::onDisconnectedFromWebSocket);
    connect(transport, &ClientMessenger::loginFail, this, &SessionSignaling::onLoginFailed);
}

// Each subject here also has its row in SenderTable, whose accepts refuses a subject without one.
// Adding a handler therefore means adding a rule there as well.
void SessionSignaling::registerHandlers()
{
    registerHandler(keywords::localSubscription::localSubscription, &SessionSignaling::onLocalSubscription);
    registerHandler(subject::connectedToKavora, &SessionSignaling::onConnectedToKavora);
    registerHandler(subject::drawingCleared, &SessionSignaling::onDrawingCleared);
    registerHandler(subject::connectionRefused, &SessionSignaling::onConnectionRefused);
    registerHandler(keywords::presentation::presentation, &SessionSignaling::onPresentation);
    registerHandler(subject::presentationMode, &SessionSignaling::onPresentationMode);
    registerHandler(keywords::capabilities::resultCapabilities, &SessionSignaling::onResultCapabilities);
    // The three remote control replies are passed on whole; their content is left to the
    // listeners.
    registerHandler(subject::beginRemoteControlResponse,
                    [this](const QJsonObject &message) { emit beginRemoteControlResponse(message); });
    registerHandler(subject::endRemoteControlResponse,
                    [this](const QJsonObject &message) { emit endRemoteControlResponse(message); });
    registerHandler(subject::remoteControlFinished,
                    [this](const QJsonObject &message) { emit remoteControlFinished(message); });
}

void SessionSignaling::setConnectionTimeout(int milliseconds)
{
    // If the timer is already running, Qt restarts it with the new interval, so the wait begins
    // again from this call.
    m_connectionTimer->setInterval(milliseconds);
}

// --- Connecting ---------------------------------------------------------

void SessionSignaling::connectWithId(const QString &meetingId)
{
    m_meetingId = meetingId;
    // A pin kept from an earlier meeting would otherwise be sent along with the new id.
    m_pin.clear();
    login();
}

// Leaves the meeting id as it was, so connectWithId has to come first for the pin to belong to a
// meeting.
void SessionSignaling::connectWithPin(const QString &pin)
{
    m_pin = pin;
    login();
}

// Hands the messenger the server settings together with the current id and pin. The connection
// timer is not started here: it covers the later requests to the receiver, not the login.
void SessionSignaling::login()
{
    ClientMessenger *transport = messenger();
    if (!transport) {
        qWarning() << "SessionSignaling::connectWithId"
                   << "No Signaling Object!";
        return;
    }
    const AppConfigurationManager *configuration = AppConfigurationManager::instance();
    const QVariantMap login{
        {QStringLiteral("xmppServer"), configuration->xmppHost()},
        {QStringLiteral("xmppPort"), int(configuration->xmppPort())},
        {QStringLiteral("xmppNode"), configuration->xmppNode()},
        {QStringLiteral("xmppPassword"), configuration->xmppPassword()},
        {QStringLiteral("xmppDomain"), configuration->xmppDomain()},
        {QStringLiteral("xmppResource"), configuration->xmppResource()},
        {QStringLiteral("apiVersion"), configuration->restVersion()},
        {QStringLiteral("kavoraVersion"), QStringLiteral("debug")},
    };
    // Set before initialize, so the id and pin are already in place when the transport starts.
    transport->setMeetingId(m_meetingId);
    transport->setPin(m_pin);
    // A refusal at once and a login that fails later, through onLoginFailed, reach listeners as
    // the same error code.
    if (!transport->initialize(QJsonObject::fromVariantMap(login)))
        failWith(InitializationFailed);
}

// True means the request was handed over, not that a receiver was found. An empty id is reported
// through connectionError before anything is sent; without a messenger the result is just false.
bool SessionSignaling::requestReceiverJid()
{
    if (m_meetingId.isEmpty()) {
        qDebug() << "[Signaling] Fatal: Cannot request receiver identification with empty meeting id";
        failWith(BadMeetingId);
        return false;
    }
    ClientMessenger *transport = messenger();
    return transport && transport->requestReceiverJid(m_meetingId);
}

// Uses the id stored by connectWithId, and takes only the display name from the session.
void SessionSignaling::joinLobby(const Session *session)
{
    if (!session)
        return;
    if (ClientMessenger *transport = messenger())
        transport->joinLobby(m_meetingId, branding(), session->name());
}

void SessionSignaling::exitLobby()
{
    // Leaving ends the attempt: no time-out may follow it.
    stopConnectionTimer();
    if (ClientMessenger *transport = messenger())
        transport->exitLobby(m_meetingId);
}

// The meeting id and pin are kept, so connectWithPin can still start again for the same meeting.
void SessionSignaling::logout()
{
    stopConnectionTimer();
    if (ClientMessenger *transport = messenger())
        transport->logout();
}

// The timer is stopped before the signal goes out: a listener may start a new attempt from within
// it, and stopping afterwards would cancel that attempt's timer.
void SessionSignaling::failWith(SignalingError errorCode)
{
    stopConnectionTimer();
    emit connectionError(errorCode);
}

// Starting a running timer restarts it. If capabilities are requested at 0 s and connect is sent
// at 6 s with no answer between, the time-out comes at 16 s, not at 10 s.
void SessionSignaling::startConnectionTimer()
{
    m_connectionTimer->start();
}

// Harmless when the timer is idle, so callers need not know whether a request is pending.
void SessionSignaling::stopConnectionTimer()
{
    m_connectionTimer->stop();
}

// --- Senders ------------------------------------------------------------

void SessionSignaling::sendLocalSubscription(const QString &uid)
{
    // The request names no sender or addressee, and its data sits under a key of its own rather
    // than in the body; onLocalSubscription reads the answer from that same key. The pin is empty
    // when none was given.
    const QJsonObject subscription{{envelope::uid, uid},
                                   {envelope::channel, m_meetingId},
                                   {envelope::pin, m_pin},
                                   {nodeKey::flavour, branding()}};
    send(QJsonObject{{envelope::subject, keywords::localSubscription::localSubscription},
                     {nodeKey::localSubscription, subscription}});
}

void SessionSignaling::sendConnect(const Session *session)
{
    if (!session)
        return;
    // A copy of the session's JSON, so the insertion below does not reach the session.
    QJsonObject node = session->toJson();
    // The account token goes only to the receiver, only for a teacher who
    // has signed in, and never into the session's own node.
    const QString token = SettingsManager::instance()->userToken();
    // Both conditions are needed: a signed-in user who joins without a teacher status sends no
    // token, and a teacher without a token sends no credentials object at all.
    if (session->teacherStatus() != Session::TeacherStatusNone && !token.isEmpty())
        node.insert(nodeKey::teacherCredentials, QJsonObject{{nodeKey::token, token}});

    QJsonObject message = aboutSession(subject::connect, *session, session->remoteUid());
    message.insert(envelope::meetingId, m_meetingId);
    message.insert(envelope::branding, branding());
    message.insert(envelope::pin, m_pin);
    // The node is copied into the body here, so anything added to it after this line would not be
    // sent.
    message.insert(envelope::body, QJsonObject{{envelope::node, node}});
    // Started before sending, so that an answer handled during send stops a running timer. The
    // other way round, the timer would start after its answer and report a false time-out.
    startConnectionTimer();
    send(message);
}

// Asks the receiver what it supports, under the same timer as connect. The fields lie at the top
// level, not in a body, and the name comes from the settings rather than from the session.
void SessionSignaling::sendGetCapabilities(const Session *session)
{
    if (!session)
        return;
    QJsonObject message = aboutSession(keywords::capabilities::getCapabilities, *session, session->remoteUid());
    message.insert(nodeKey::kavoraVersion, nodeText(*session, nodeKey::kavoraVersion));
    message.insert(envelope::branding, branding());
    message.insert(envelope::name, SettingsManager::instance()->name());
    message.insert(nodeKey::deviceType, nodeText(*session, nodeKey::deviceType));
    message.insert(nodeKey::deviceOS, nodeText(*session, nodeKey::deviceOS));
    startConnectionTimer();
    send(message);
}

// Sends a full snapshot of the session's state, to the announcement address rather than straight
// to the receiver's uid. No timer is started, as no answer is awaited.
void SessionSignaling::sendClientInfo(const Session *session)
{
    if (!session)
        return;
    // The enum values go out as plain integers. The two muted flags are the inverse of the
    // session's enabled flags: an enabled screen is sent as mutedScreen false.
    const QJsonObject body{
        {envelope::uid, session->uid()},
        {envelope::name, session->name()},
        {nodeKey::width, session->size().width()},
        {nodeKey::height, session->size().height()},
        {nodeKey::rotate, session->rotation()},
        {nodeKey::deviceType, nodeText(*session, nodeKey::deviceType)},
        {nodeKey::deviceOS, nodeText(*session, nodeKey::deviceOS)},
        {nodeKey::teacher, int(session->teacherStatus())},
        {nodeKey::connectionStatus, int(session->status())},
        {nodeKey::receiver, nodeText(*session, nodeKey::receiver)},
        {nodeKey::activeDisplay, session->isAD()},
        {nodeKey::screenLabel, session->screenLabel()},
        {nodeKey::cameraLabel, session->cameraLabel()},
        {nodeKey::audioLabel, session->audioLabel()},
        {nodeKey::mutedScreen, !session->screenEnabled()},
        {nodeKey::mutedMic, !session->inputEnabled()},
        {nodeKey::touchbackControl, session->touchbackControl()},
    };
    QJsonObject message =
        aboutSession(subject::clientInfo, *session, announcementAddress(*session));
    message.insert(envelope::body, body);
    send(message);
}

void SessionSignaling::sendActiveDisplayChange(const Session *target, const Session *from)
{
    if (!target)
        return;
    // With from null, or equal to target, the session acts on itself. If T acts on S, the message
    // has from T but source and target S, and goes to S's remote uid.
    const Session *actor = from ? from : target;
    QJsonObject message = addressed(subject::activeDisplayChange, actor->uid(), target->remoteUid());
    message.insert(envelope::source, target->uid());
    message.insert(envelope::target, target->uid());
    // A session acting on itself says whether it presents; another one
    // asks the target to present.
    message.insert(nodeKey::activate, actor == target ? target->isAD() : true);
    send(message);
}

// Serves both for leaving and for removing someone else. from is the one who acts and source the
// one who leaves; the rule for this subject in SenderTable compares exactly these two.
void SessionSignaling::sendDisconnect(const Session *target, const Session *from)
{
    if (!target)
        return;
    // Leaving ends any attempt still waiting for its answer.
    stopConnectionTimer();
    const Session *actor = from ? from : target;
    QJsonObject message = addressed(subject::disconnect, actor->uid(), target->remoteUid());
    message.insert(envelope::source, target->uid());
    message.insert(envelope::dest, target->remoteUid());
    message.insert(envelope::target, target->remoteUid());
    send(message);
}

void SessionSignaling::sendActiveCamera(const Session *session)
{
    if (!session)
        return;
    QJsonObject message = aboutSession(subject::activeCamera, *session, session->remoteUid());
    message.insert(envelope::body, QJsonObject{{nodeKey::onoff, session->camEnabled()}});
    send(message);
}

// Has no source: the uid in the body says whose screen it is, and SenderTable::participantOf looks
// there for this subject. The mute value is the inverse of screenEnabled.
void SessionSignaling::sendMuteScreen(const Session *session)
{
    if (!session)
        return;
    QJsonObject message = addressed(subject::muteScreen, session->uid(), announcementAddress(*session));
    message.insert(envelope::body,
                   QJsonObject{{envelope::uid, session->uid()}, {nodeKey::mute, !session->screenEnabled()}});
    send(message);
}

// The only sender here that looks at the result of send; a failure is logged and not reported to
// the caller.
void SessionSignaling::sendPresentation(const Session *session, const QString &message, const QString &presentationId,
                                        const QString &quality)
{
    if (!session)
        return;
    const QVariantMap body{{keywords::presentation::message, message},
                           {keywords::presentation::presentationId, presentationId},
                           {keywords::presentation::quality, quality}};
    const QVariantMap presentation{{envelope::subject, keywords::presentation::presentation},
                                   {envelope::from, session->uid()},
                                   {envelope::to, session->remoteUid()},
                                   {envelope::body, body}};
    if (!send(QJsonObject::fromVariantMap(presentation)))
        qWarning() << Q_FUNC_INFO << "Failed to send presentation message.";
}

// Height and width go at the top level here, while sendClientInfo puts them in the body.
void SessionSignaling::sendScreenSize(const Session *session)
{
    if (!session)
        return;
    QJsonObject message =
        aboutSession(subject::screenSize, *session, announcementAddress(*session));
    message.insert(nodeKey::height, session->size().height());
    message.insert(nodeKey::width, session->size().width());
    send(message);
}

// Tells the receiver whether this session views the active display; the receiver is named as
// target and dest as well as in the address.
void SessionSignaling::sendViewActiveDisplay(const Session *session)
{
    if (!session)
        return;
    QJsonObject message =
        aboutSession(subject::viewActiveDisplay, *session, session->remoteUid());
    message.insert(envelope::target, session->remoteUid());
    message.insert(envelope::dest, session->remoteUid());
    message.insert(nodeKey::view, session->viewAD());
    send(message);
}

// Both sessions are needed: the origin gives the sender, the address and the node, the target only
// its uid. On arrival onDrawingCleared reads just the sender and that target uid.
void SessionSignaling::sendDrawingCleared(const Session *origin, const Session *target)
{
    if (!origin || !target)
        return;
    QJsonObject message = addressed(subject::drawingCleared, origin->uid(), announcementAddress(*origin));
    message.insert(envelope::body, QJsonObject{{envelope::node, origin->toJson()}, {envelope::target, target->uid()}});
    send(message);
}

// The envelope is the whole request. The answer comes back later as beginRemoteControlResponse,
// and no timer guards the wait.
void SessionSignaling::sendBeginRemoteControl(const Session *session)
{
    if (!session)
        return;
    send(aboutSession(subject::beginRemoteControl, *session, session->remoteUid()));
}

void SessionSignaling::sendEndRemoteControl(const Session *session)
{
    if (!session)
        return;
    send(aboutSession(subject::endRemoteControl, *session, session->remoteUid()));
}

// --- Messenger events ---------------------------------------------------

void SessionSignaling::onConnectedToWebSocket()
{
    emit connecting(WebSocket);
}

void SessionSignaling::onConnectedToXmpp()
{
    emit connecting(Xmpp);
}

// Decides whether the meeting that was looked up can be joined. Branding is compared before the
// status, so an ongoing meeting (status 0) of another branding still fails; an empty branding in
// the answer skips the comparison.
void SessionSignaling::onReceiverJidReceived(const QString &meetingId, const QString &meetingUuid,
                                             const QString &reportedBranding, const QString &receiverJid, int status,
                                             int lobbySize, const QString &clientJid)
{
    qDebug() << "[Signaling] Request JID response with status" << status;
    const QString expected = branding();
    if (!reportedBranding.isEmpty() && reportedBranding != expected) {
        qDebug() << Q_FUNC_INFO << "Error connecting to meeting" << meetingId << "- Meeting branding is:"
                 << reportedBranding << "- Expected branding is:" << expected;
        failWith(BadStateOfReceiver);
        return;
    }
    // The meeting's state: 0 ongoing, 1 terminated, 2 expired, 3 offline,
    // 4 other.
    switch (status) {
    case 0:
        // The arguments are in another order than in this slot: the client JID follows the
        // receiver JID, and the meeting's uuid comes last.
        emit xmppMeetingAvailable(receiverJid, clientJid, lobbySize, meetingUuid);
        return;
    case 1:
    case 2:
    case 3:
    case 4:
        failWith(BadStateOfReceiver);
        return;
    // Fails like the known closed states; only the log line tells an unknown status apart.
    default:
        qDebug() << "[Signaling] Unknown state of receiver";
        failWith(BadStateOfReceiver);
        return;
    }
}

void SessionSignaling::onConnectToLocalMeetingError()
{
    failWith(BadMeetingId);
}

void SessionSignaling::onRequestReceiverJidError()
{
    failWith(BadStateOfReceiver);
}

void SessionSignaling::onJoinLobbyError()
{
    failWith(ConnectionTimeout);
}

void SessionSignaling::onExitLobbyError()
{
    failWith(ExitLobbyFailed);
}

void SessionSignaling::onLobbyJoinedReceived(const QString &meetingId)
{
    emit lobbyJoined(meetingId);
}

void SessionSignaling::onLobbyExitedReceived(const QString &meetingId)
{
    emit lobbyExited(meetingId);
}

void SessionSignaling::onDroppedFromLobbyReceived(const QString &meetingId, const QString &method)
{
    emit lobbyDropped(meetingId, method);
}

void SessionSignaling::onMeetingErrorReceived(int errorCode, const QString &errorType, const QString &errorMessage)
{
    emit meetingErrorReceived(errorCode, errorType, errorMessage);
}

void SessionSignaling::onDisconnectedFromXmpp()
{
    emit disconnected();
}

void SessionSignaling::onDisconnectedFromWebSocket()
{
    emit disconnected();
}

void SessionSignaling::onLoginFailed()
{
    failWith(InitializationFailed);
}

// Emits directly instead of going through failWith, since a single-shot timer is already stopped
// when it fires.
void SessionSignaling::onConnectToMeetingTimeout()
{
    qWarning() << "Connection to meeting Timeout...";
    emit connectionError(ConnectionTimeout);
}

// --- Replies ------------------------------------------------------------

void SessionSignaling::onLocalSubscription(const QJsonObject &message)
{
    // Emitted whatever the state says, so listeners have to judge it themselves. If the object or
    // the key is missing, the state is an empty string.
    emit websocketConnected(
        message.value(nodeKey::localSubscription).toObject().value(nodeKey::state).toString());
}

// Ends the wait begun by sendConnect. The timer is stopped before the signal, so a request made by
// a listener keeps the timer it starts.
void SessionSignaling::onConnectedToKavora(const QJsonObject &message)
{
    stopConnectionTimer();
    emit connected(message);
}

void SessionSignaling::onDrawingCleared(const QJsonObject &message)
{
    emit clearWhiteboard(message.value(envelope::from).toString(),
                         message.value(envelope::body).toObject().value(envelope::target).toString());
}

void SessionSignaling::onConnectionRefused(const QJsonObject &message)
{
    // A reason that is missing or not a whole number counts as MeetingFull (0). A reason of 1
    // becomes BadPin, while 42, which has no name in the enum, is passed on as 42.
    const int reason = message.value(envelope::body).toObject().value(envelope::reason).toInt(MeetingFull);
    failWith(SignalingError(reason));
}

// Missing texts arrive as empty strings and a missing shareAudio as false, so an incomplete
// message is still emitted.
void SessionSignaling::onPresentation(const QJsonObject &message)
{
    const QJsonObject body = message.value(envelope::body).toObject();
    emit presentationMessage(message.value(envelope::from).toString(),
                             body.value(keywords::presentation::message).toString(),
                             body.value(keywords::presentation::presentationId).toString(),
                             body.value(keywords::presentation::quality).toString(),
                             body.value(keywords::presentation::shareAudio).toBool(false));
}

// Without a success value in the body the mode is reported as false.
void SessionSignaling::onPresentationMode(const QJsonObject &message)
{
    emit presentationModeMessage(
        message.value(envelope::from).toString(),
        message.value(envelope::body).toObject().value(keywords::presentation::success).toBool(false));
}

// Ends the wait begun by sendGetCapabilities. A sendConnect made by a listener of this signal
// starts a fresh interval, because the old one has already been stopped.
void SessionSignaling::onResultCapabilities(const QJsonObject &message)
{
    stopConnectionTimer();
    emit capabilitiesReceived(message);
}

} // namespace orvel::client
