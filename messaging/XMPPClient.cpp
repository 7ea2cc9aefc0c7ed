/*
 * Runs one XMPP session: the first valid login() builds the library client and its IQ managers,
 * and later logins reuse them. Requests to the meetings service are recorded by id in
 * m_pendingRequests and watched by timers; an answer, a refusal or a timeout removes the entry,
 * and whichever comes first decides the signal. The remaining IQs go through dispatch(), which
 * filters them by type and emits them again. m_state, guarded by m_mutex, goes from Disconnected
 * over Connecting to Connected and back, and stanzas are sent only while it is Connected.
 */
#include "XMPPClient.h"

#include "ExitLobbyIq.h"
#include "JoinLobbyIq.h"
#include "ProxyUtils.h"

#include "AcceptCallManager.h"
#include "AcceptFileManager.h"
#include "ActiveDisplayCameraStatusManager.h"
#include "AddDeviceConfirmationManager.h"
#include "AddDeviceRequestManager.h"
#include "AddMediaManager.h"
#include "AirplayRotateManager.h"
#include "BackMediaManager.h"
#include "BecomeActiveDisplayManager.h"
#include "BecomeActiveDisplayResponseManager.h"
#include "BeginRemoteControlResponseManager.h"
#include "CallUpManager.h"
#include "CameraActivatedManager.h"
#include "CancelDownloadManager.h"
#include "CancelMediaManager.h"
#include "CancelReceiveFileManager.h"
#include "CancelSendFileManager.h"
#include "ClearDrawingsManager.h"
#include "ConnectToKavoraNotificationManager.h"
#include "ConnectToMeetingManager.h"
#include "ConnectedToMeetingManager.h"
#include "ConnectionRefusedManager.h"
#include "CreateMeetingManager.h"
#include "DisconnectFromMeetingManager.h"
#include "DownloadMediaManager.h"
#include "DroppedFromLobbyManager.h"
#include "EnableFileSharingManager.h"
#include "EndRemoteControlResponseManager.h"
#include "ForwardMediaManager.h"
#include "GetDeviceInfoRequestManager.h"
#include "HangUpManager.h"
#include "LobbyExitedManager.h"
#include "LobbyJoinedManager.h"
#include "MediaAddedManager.h"
#include "MediaErrorManager.h"
#include "MediaListManager.h"
#include "MediaStreamLabelManager.h"
#include "MeetingCreatedManager.h"
#include "MeetingErrorManager.h"
#include "MeetingTerminatedManager.h"
#include "MuteMediaManager.h"
#include "MuteMicManager.h"
#include "MuteScreenManager.h"
#include "PauseMediaManager.h"
#include "PlayMediaManager.h"
#include "PresentationManager.h"
#include "PresentationModeManager.h"
#include "RebootManager.h"
#include "ReceiverJidManager.h"
#include "RejectFileManager.h"
#include "RemoteControlFinishedManager.h"
#include "RemoveMediaManager.h"
#include "RequestReceiverJidManager.h"
#include "ResultCapabilitiesManager.h"
#include "SendFileManager.h"
#include "SetConnectionStatusManager.h"
#include "SetDeviceInfoRequestManager.h"
#include "SetScreenSizeManager.h"
#include "SetTeacherManager.h"
#include "ShareFileManager.h"
#include "ShareFileCancelManager.h"
#include "ShareFileDownloadedManager.h"
#include "ShareFileResponseManager.h"
#include "ShowActiveDisplayManager.h"
#include "StopMediaManager.h"
#include "TerminateMeetingManager.h"
#include "TrackUuidManager.h"
#include "UpdateManager.h"
#include "WebrtcNegotiationManager.h"

#include <QMutexLocker>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QSslConfiguration>

#include <QXmppConfiguration.h>
#include <QXmppLogger.h>
#include <QXmppMessage.h>
#include <QXmppPresence.h>
#include <QXmppUtils.h>

#ifndef CASTWELL_MEETINGS_SERVICE_LABEL
// Applies only when the build defines no label of its own.
#define CASTWELL_MEETINGS_SERVICE_LABEL "kavora"
#endif

namespace xmpp {

namespace {

// The meetings service is the server's component
// "meetings." + label + ".service." + domain; the label is a deployment
// setting (CASTWELL_MEETINGS_SERVICE_LABEL).
constexpr char kMeetingsServiceLabel[] = CASTWELL_MEETINGS_SERVICE_LABEL;
// Goes out with the receiver look-up in requestReceiverJid(); joinLobby() and exitLobby() pass no
// version.
constexpr char kApiVersion[] = "1.0";

// The cast changes no number, so IQType must keep the values of QXmppIq::Type; if the two enums
// drifted apart, a result could be reported as an error.
XMPPClient::IQType typeOf(const QXmppIq &iq)
{
    return static_cast<XMPPClient::IQType>(iq.type());
}

// The error types as they travel in the stanza's "type" attribute.
QString errorTypeName(QXmppStanza::Error::Type type)
{
    // There is no default case, so a compiler that checks enum switches points out a type the
    // library adds. A value outside the enum gets past the switch and gives the null string below.
    switch (type) {
    case QXmppStanza::Error::Cancel:
        return QStringLiteral("cancel");
    case QXmppStanza::Error::Continue:
        return QStringLiteral("continue");
    case QXmppStanza::Error::Modify:
        return QStringLiteral("modify");
    case QXmppStanza::Error::Auth:
        return QStringLiteral("auth");
    case QXmppStanza::Error::Wait:
        return QStringLiteral("wait");
    }
    return QString();
}

} // namespace

// Prepares only the timers and the metatypes. The client and the managers do not exist until
// login() creates them, which is why other methods test m_client first.
XMPPClient::XMPPClient(QObject *parent)
    : QObject(parent)
{
    // Signals of this class carry these enums; a queued connection can copy an argument only if
    // its type is registered.
    qRegisterMetaType<xmpp::XMPPClient::IQType>();
    qRegisterMetaType<xmpp::XMPPClient::MeetingStatus>();
    // One timer for each kind of request that is watched. Single shot means that one start gives
    // at most one timeout.
    for (QTimer *timer : {&m_receiverJidTimer, &m_joinLobbyTimer, &m_exitLobbyTimer}) {
        timer->setInterval(RequestTimeoutMs);
        timer->setSingleShot(true);
        // A coarse timer may fire up to 5 % late; the wait is a promise to the user.
        timer->setTimerType(Qt::PreciseTimer);
    }
}

// Without a client there is nothing to release: the managers are created in the same step of
// login() as the client.
XMPPClient::~XMPPClient()
{
    if (!m_client)
        return;
    // Taking the client down may still emit signals; cut off first, they cannot reach the slots of
    // an object that is being destroyed.
    m_client->disconnect(this);
    // The library client owns its registered extensions; removing one deletes it.
    QList<QXmppClientExtension *> owned = managers();
    // Removal runs in the reverse order of registration. The list was copied beforehand, and its
    // pointers are not used again after this loop.
    for (auto it = owned.crbegin(); it != owned.crend(); ++it)
        m_client->removeExtension(*it);
    delete m_client;
}

// Starts a login and returns before it is decided. True means only that the attempt has begun: the
// outcome comes later as connected() or loginFail(). False means that nothing was started, and no
// signal follows for this call.
bool XMPPClient::login(const QString &host, const int &port, const QString &user, const QString &domain,
                       const QString &resource, const QString &password)
{
    // Tested before m_state is touched, so a call with bad arguments leaves the state as it was.
    // The warning does not say which value was bad and prints none of them, which keeps the
    // password out of the log.
    if (host.isEmpty() || user.isEmpty() || domain.isEmpty() || resource.isEmpty() || password.isEmpty()
        || port <= 0) {
        qWarning() << "Impossible to start login process."
                   << "Some value is empty or invalid";
        return false;
    }

    // Requests to the service are addressed to this JID, and isFromService() compares the senders
    // of answers and notices with it.
    m_serviceJid = QStringLiteral("meetings.") + QLatin1String(kMeetingsServiceLabel)
        + QStringLiteral(".service.") + domain;
    qDebug() << "XMPP Service:" << m_serviceJid;

    {
        // Test and change happen under one lock, so two calls cannot both find Disconnected and
        // start a connection each. The block ends before the client is used, because the client's
        // signals lead to slots that take the same mutex.
        QMutexLocker lock(&m_mutex);
        if (m_state != Disconnected) {
            qWarning() << "Trying to make a login when not disconnected."
                       << "Current state: " << m_state;
            return false;
        }
        m_state = Connecting;
    }

    // Done once in the life of this object. Repeating it for a second login would connect the
    // slots again and leave the first client and its managers without an owner.
    if (!m_client) {
        // The managers must exist before addExtensions() and makeConnections(), which both read
        // the member pointers set here.
        createManagers();
        qDebug() << "creating new QXmppClient";
        m_client = new QXmppClient;
        // The stream carries the SASL exchange and the program's tokens: the
        // library's own logger stays silent, and its messages go nowhere.
        m_silentLogger = new QXmppLogger(m_client);
        m_silentLogger->setLoggingType(QXmppLogger::NoLogging);
        // The logger is a child of the client and goes with it. It is set before the connection
        // starts, so the stream is not logged even during the first login.
        m_client->setLogger(m_silentLogger);
        addExtensions();
        makeConnections();
    }

    // Built afresh for each login, so nothing of an earlier account, proxy or certificate list
    // carries over.
    QXmppConfiguration configuration;
    configuration.setHost(host);
    configuration.setPort(port);
    configuration.setDomain(domain);
    configuration.setUser(user);
    configuration.setResource(resource);
    configuration.setPassword(password);
    // A lost connection stays down until login() is called again. A reconnection by the library
    // would bring up a session without passing through Connecting, the state that onDisconnected()
    // needs to tell a failed login from a lost session.
    configuration.setAutoReconnectionEnabled(false);
    // The server must offer TLS and present a certificate that verifies for
    // the domain; a failure ends the login.
    configuration.setStreamSecurityMode(QXmppConfiguration::TLSRequired);
    configuration.setIgnoreSslErrors(false);
    // Setting a list replaces the default one, so the system's certificates are put in front of
    // the extra ones; with the extra ones alone, servers certified by a public authority would
    // fail verification.
    if (!m_extraCaCertificates.isEmpty())
        configuration.setCaCertificates(QSslConfiguration::systemCaCertificates() + m_extraCaCertificates);

    const int proxyType = orvel::ProxyUtils::savedProxyType();
    // Only these two proxy types are looked up here; with another type the configuration keeps its
    // default proxy setting.
    if (proxyType == orvel::ProxyUtils::ProxyAutoConfiguration || proxyType == orvel::ProxyUtils::SystemProxy) {
        const QList<QNetworkProxy> proxies = QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery());
        // The first proxy offered is used and the rest are not tried. The saved user and password
        // replace whatever the look-up put into it, also when they are empty.
        if (!proxies.isEmpty()) {
            QNetworkProxy proxy = proxies.first();
            proxy.setUser(orvel::ProxyUtils::savedProxyUser());
            proxy.setPassword(orvel::ProxyUtils::savedProxyPassword());
            configuration.setNetworkProxy(proxy);
        }
    }

    // The presence is what the client announces once the session is up.
    m_client->connectToServer(configuration, QXmppPresence(QXmppPresence::Available));
    return true;
}

// Ends a session or a login under way. True means that the disconnect was asked for;
// disconnected() follows when onDisconnected() runs.
bool XMPPClient::logout()
{
    if (!m_client)
        return false;
    {
        QMutexLocker lock(&m_mutex);
        // A login still under way is ended too: left alone it would come
        // online after the caller gave it up, and stay online unused.
        if (m_state != Connected && m_state != Connecting) {
            qWarning() << "Trying to disconnect when not in connected state."
                       << "Current state: " << m_state;
            return false;
        }
        // Set before the client is told to disconnect, so that onDisconnected() reports
        // disconnected() rather than loginFail(), even when a login is being cut short.
        m_state = Disconnecting;
    }
    // Requests still open are dropped without an error signal: the timers no longer fire, and an
    // answer that arrives late finds no entry in m_pendingRequests.
    m_receiverJidTimer.stop();
    m_joinLobbyTimer.stop();
    m_exitLobbyTimer.stop();
    m_pendingRequests.clear();
    m_client->disconnectFromServer();
    return true;
}

// The own address, taken from the client's configuration. Empty, with a warning, unless m_state is
// Connected.
QString XMPPClient::jid()
{
    // The state is copied under the lock and used after it is released, so the mutex is not held
    // during logging or a call into the client.
    int state;
    {
        QMutexLocker lock(&m_mutex);
        state = m_state;
    }
    if (state != Connected || !m_client) {
        qWarning() << "Impossible to get jid when user is not connected."
                   << "Current state: " << state;
        return {};
    }
    return m_client->configuration().jid();
}

// The one way out for requests and acknowledgements. While a login is still under way it refuses,
// so nothing is queued for later: a caller that gets false has to send again after connected().
bool XMPPClient::sendPacket(const QXmppStanza &stanza)
{
    int state;
    {
        QMutexLocker lock(&m_mutex);
        state = m_state;
    }
    if (state != Connected || !m_client) {
        qWarning() << "Impossible to send a packet when user is not connected."
                   << "Current state: " << state;
        return false;
    }
    // The client's own result decides from here on: the state seen above is a snapshot, and the
    // connection may have dropped since.
    return m_client->sendPacket(stanza);
}

// The state this class keeps, one of Disconnected, Connecting, Connected and Disconnecting. It
// changes in login(), logout(), onConnected() and onDisconnected().
int XMPPClient::state() const
{
    QMutexLocker lock(&m_mutex);
    return m_state;
}

// Asks the library, not m_state, so the two can differ for a moment, for instance between the loss
// of the socket and the call of onDisconnected().
bool XMPPClient::isConnected() const
{
    return m_client && m_client->isConnected();
}

// Asks the service which receiver belongs to a meeting. A reply arrives as receiverJidReceived();
// a refusal, a meeting error or silence as requestReceiverJidError().
bool XMPPClient::requestReceiverJid(const QString &meetingId)
{
    iq::RequestReceiverJidIq request(meetingId, QLatin1String(kApiVersion));
    return sendRequest(request, ReceiverJid);
}

// Success arrives as lobbyJoinedReceived(). Failure has two forms: joinLobbyError() when no answer
// came in time, meetingErrorReceived() when the service refused.
bool XMPPClient::joinLobby(const QString &meetingId, const QString &branding, const QString &name)
{
    iq::JoinLobbyIq request(meetingId, branding, name);
    return sendRequest(request, JoinLobby);
}

// Success arrives as lobbyExitedReceived(); a refusal, a meeting error and a timeout all arrive as
// exitLobbyError().
bool XMPPClient::exitLobby(const QString &meetingId)
{
    iq::ExitLobbyIq request(QString{});
    request.setMeetingId(meetingId);
    return sendRequest(request, ExitLobby);
}

QString XMPPClient::serviceJid() const
{
    return m_serviceJid;
}

// Read when login() builds its configuration, so a change made during a session takes effect at
// the next login. An empty list leaves the library's default certificates in use.
void XMPPClient::setExtraCaCertificates(const QList<QSslCertificate> &certificates)
{
    m_extraCaCertificates = certificates;
}

// Applies to all three timers at once. Qt restarts a running timer when its interval changes, so a
// wait under way begins again with the new length.
void XMPPClient::setRequestTimeout(int milliseconds)
{
    for (QTimer *timer : {&m_receiverJidTimer, &m_joinLobbyTimer, &m_exitLobbyTimer})
        timer->setInterval(milliseconds);
}

// Exact, case-sensitive comparison: "ongoing" gives Ongoing, while "Ongoing", an empty text or a
// word unknown here gives OtherStatus.
XMPPClient::MeetingStatus XMPPClient::meetingStatus(const QString &status)
{
    if (status == QLatin1String("ongoing"))
        return Ongoing;
    if (status == QLatin1String("terminated"))
        return Terminated;
    if (status == QLatin1String("expired"))
        return Expired;
    if (status == QLatin1String("offline"))
        return Offline;
    return OtherStatus;
}

// --- Meetings-service requests ---

bool XMPPClient::sendRequest(QXmppIq &request, RequestKind kind)
{
    // Must run on this object's thread: the timers belong to it, and m_mutex covers m_state but
    // not m_pendingRequests. Without a connection jid() gives an empty sender, and sendPacket()
    // below refuses the stanza.
    request.setFrom(jid());
    request.setTo(m_serviceJid);
    const QString id = request.id();
    // Recorded before the packet leaves, because takePending() drops an answer whose id it does
    // not know.
    m_pendingRequests.insert(id, kind);

    // Only the latest request of a kind is watched by its timer.
    QTimer &timer = timerFor(kind);
    // Without this each request would add one more handler to the timer, and a single timeout
    // would run them all. The earlier request of the same kind loses its timeout but keeps its
    // entry, so a late answer to it still counts. With a 5000 ms timeout, a second request sent
    // 3000 ms after the first is given up 8000 ms after the first.
    disconnect(&timer, &QTimer::timeout, this, nullptr);
    connect(&timer, &QTimer::timeout, this, [this, id, kind] { onRequestTimeout(id, kind); });
    timer.start();

    // Tells whether the stanza was handed over, not whether the service accepted it.
    return sendPacket(request);
}

// Kinds without a timer of their own share the one of the receiver look-up. Code that stops a
// timer must therefore test the kind first, as reportRefusal() and onMeetingErrorIqReceived() do.
QTimer &XMPPClient::timerFor(RequestKind kind)
{
    switch (kind) {
    case JoinLobby:
        return m_joinLobbyTimer;
    case ExitLobby:
        return m_exitLobbyTimer;
    default:
        return m_receiverJidTimer;
    }
}

void XMPPClient::onRequestTimeout(const QString &id, RequestKind kind)
{
    // The removal doubles as the test: 0 means that an answer or a refusal has already settled
    // this id, and nothing is reported. When it succeeds, an answer that comes later finds no
    // entry, so one request cannot end in both an error and a success.
    if (m_pendingRequests.remove(id) == 0)
        return;
    qWarning() << "The meetings service did not answer request" << id << "of kind" << kind;
    emitRequestError(kind);
}

// Gives each kind its own signal, without the reason for the failure; what is known of it has been
// logged by the caller.
void XMPPClient::emitRequestError(RequestKind kind)
{
    switch (kind) {
    case CreateMeeting:
        emit createMeetingError();
        break;
    case TerminateMeeting:
        emit terminateMeetingError();
        break;
    case ReceiverJid:
        emit requestReceiverJidError();
        break;
    case JoinLobby:
        emit joinLobbyError();
        break;
    case ExitLobby:
        emit exitLobbyError();
        break;
    }
}

// The server stamps "from" on every stanza it routes, so the bare JID tells
// whether the meetings service itself sent it.
bool XMPPClient::isFromService(const QXmppStanza &stanza) const
{
    // The emptiness test matters before the first login: a stanza without a sender would otherwise
    // equal the unset service JID. A resource after the slash is cut off before comparing, and
    // case is ignored because domain names have none.
    return !m_serviceJid.isEmpty()
        && QXmppUtils::jidToBareJid(stanza.from()).compare(m_serviceJid, Qt::CaseInsensitive) == 0;
}

// An answer settles the pending request of its id, but only when the
// meetings service sent it: any account could send an IQ with a guessed id.
int XMPPClient::takePending(const QXmppIq &answer)
{
    // -1 stands for no entry: an id that was never sent, one already settled or timed out, or one
    // that logout() cleared.
    const int kind = m_pendingRequests.value(answer.id(), -1);
    if (kind < 0)
        return -1;
    // The entry stays in place here, so an answer forged by another account cannot use up the
    // request, and the real one can still settle it.
    if (!isFromService(answer)) {
        qWarning() << "Ignoring an answer to meetings-service request" << answer.id() << "from" << answer.from();
        return -1;
    }
    // Each request is settled once; a second answer with the same id gets -1 above.
    m_pendingRequests.remove(answer.id());
    return kind;
}

bool XMPPClient::takePendingAnswer(const QXmppIq &answer)
{
    // True is returned only for an answer the caller may report as a success. Unknown ids, wrong
    // senders and errors all give false, and for an error the signal has already been emitted
    // here.
    const int kind = takePending(answer);
    if (kind < 0)
        return false;
    // The entry is gone by now, so the timeout cannot report the same request a second time.
    if (answer.type() == QXmppIq::Error) {
        // Often the service's echo of the request itself: no answer, a refusal.
        reportRefusal(static_cast<RequestKind>(kind), answer.error());
        return false;
    }
    return true;
}

void XMPPClient::reportRefusal(RequestKind kind, const QXmppStanza::Error &error)
{
    // timerFor() would return the receiver look-up's timer for the other kinds; without this test,
    // a refused meeting creation would end the watch over a look-up still under way.
    if (kind == ReceiverJid || kind == JoinLobby || kind == ExitLobby)
        timerFor(kind).stop();
    qWarning() << "The meetings service refused request of kind" << kind << "with error" << error.code()
               << errorTypeName(error.type());
    // A refused join leaves with the service's code, type and text, while the other kinds end
    // below in their plain error signal. For instance a refusal of type Cancel is passed on with
    // the type text "cancel".
    if (kind == JoinLobby) {
        // The lobby's own refusal, which the meeting layer tells apart from
        // a service that did not answer (joinLobbyError).
        emit meetingErrorReceived(Error, error.code(), errorTypeName(error.type()), error.text());
        return;
    }
    emitRequestError(kind);
}

// For notices the service sends unasked: they have no pending request to match, so the sender is
// the only test.
bool XMPPClient::acceptServicePush(const QXmppIq &push)
{
    if (isFromService(push))
        return true;
    qWarning() << "Ignoring a meetings-service notice from" << push.from();
    return false;
}

// Handlers of service answers follow one pattern: takePendingAnswer() checks the sender and the id
// and deals with errors, and only a true result leads to the success signal.
void XMPPClient::onCreateMeetingIqReceived(iq::CreateMeetingIq createMeetingIq)
{
    if (takePendingAnswer(createMeetingIq))
        emit createMeetingReceived(typeOf(createMeetingIq));
}

// Whichever answer carries the request's id first settles it, whatever its class; a later one with
// that id, from this handler or another, is dropped.
void XMPPClient::onMeetingCreatedIqReceived(iq::MeetingCreatedIq meetingCreatedIq)
{
    if (takePendingAnswer(meetingCreatedIq))
        emit meetingCreatedReceived(typeOf(meetingCreatedIq), meetingCreatedIq.meetingId(), meetingCreatedIq.mucJid());
}

// The type is passed along with the meeting id, but it cannot be Error here, since
// takePendingAnswer() has turned errors away.
void XMPPClient::onTerminateMeetingIqReceived(iq::TerminateMeetingIq terminateMeetingIq)
{
    if (takePendingAnswer(terminateMeetingIq))
        emit terminateMeetingReceived(typeOf(terminateMeetingIq), terminateMeetingIq.meetingId());
}

void XMPPClient::onMeetingTerminatedIqReceived(iq::MeetingTerminatedIq meetingTerminatedIq)
{
    if (takePendingAnswer(meetingTerminatedIq))
        emit meetingTerminatedReceived(typeOf(meetingTerminatedIq), meetingTerminatedIq.meetingId());
}

// The timer is left running here. When it fires, onRequestTimeout() finds the entry gone and stays
// silent.
void XMPPClient::onRequestReceiverJidIqReceived(iq::RequestReceiverJidIq requestReceiverJidIq)
{
    if (takePendingAnswer(requestReceiverJidIq))
        emit requestReceiverJidReceived(typeOf(requestReceiverJidIq), requestReceiverJidIq.meetingId());
}

// The answer that carries the result of the look-up. The status word is translated by
// meetingStatus(), so listeners deal with the enum and not with the service's text.
void XMPPClient::onReceiverJidIqReceived(iq::ReceiverJidIq receiverJidIq)
{
    if (!takePendingAnswer(receiverJidIq))
        return;
    // Stopped only after the answer is accepted: an IQ with a foreign id or sender must not end
    // the wait for the real one.
    m_receiverJidTimer.stop();
    emit receiverJidReceived(typeOf(receiverJidIq), receiverJidIq.meetingId(), receiverJidIq.meetingUniqueId(),
                             receiverJidIq.branding(), receiverJidIq.receiverJid(),
                             meetingStatus(receiverJidIq.status()), receiverJidIq.services(),
                             receiverJidIq.lobbySize());
}

// Reports a join the service confirmed. Refused joins do not get this far: they leave through
// reportRefusal() or onMeetingErrorIqReceived().
void XMPPClient::onLobbyJoinedIqReceived(iq::LobbyJoinedIq lobbyJoinedIq)
{
    if (!takePendingAnswer(lobbyJoinedIq))
        return;
    m_joinLobbyTimer.stop();
    emit lobbyJoinedReceived(typeOf(lobbyJoinedIq), lobbyJoinedIq.meetingId());
}

// As with the join, the timer stops only for an answer that settled a request of this client.
void XMPPClient::onLobbyExitedIqReceived(iq::LobbyExitedIq lobbyExitedIq)
{
    if (!takePendingAnswer(lobbyExitedIq))
        return;
    m_exitLobbyTimer.stop();
    emit lobbyExitedReceived(typeOf(lobbyExitedIq), lobbyExitedIq.meetingId());
}

// Nobody asks to be dropped, so no request is looked up and no timer is involved; only the sender
// is checked.
void XMPPClient::onDroppedFromLobbyIqReceived(iq::DroppedFromLobbyIq droppedFromLobbyIq)
{
    if (acceptServicePush(droppedFromLobbyIq))
        emit droppedFromLobbyReceived(typeOf(droppedFromLobbyIq), droppedFromLobbyIq.meetingId(),
                                      droppedFromLobbyIq.method());
}

// A meeting error is a notice of the service, or the answer to one of its
// requests: then it settles that request, and only a lobby join hears it as
// a meeting error (the receiver look-up has no lobby to speak of yet).
void XMPPClient::onMeetingErrorIqReceived(iq::MeetingErrorIq meetingErrorIq)
{
    // Checked first, since below an error without a pending request is still passed on: without
    // this line any account could raise a meeting error.
    if (!acceptServicePush(meetingErrorIq))
        return;
    // From here the kind tells two cases apart: -1 is a notice that belongs to no open request,
    // and any other value is the request this error has just settled.
    const int kind = takePending(meetingErrorIq);
    if (kind == ReceiverJid || kind == JoinLobby || kind == ExitLobby)
        timerFor(static_cast<RequestKind>(kind)).stop();
    // An error for a receiver look-up, for instance, ends as requestReceiverJidError(). A lobby
    // join and a plain notice, kind -1, go on to the signal below with all the details.
    if (kind >= 0 && kind != JoinLobby) {
        qWarning() << "The meetings service answered request of kind" << kind << "with meeting error"
                   << meetingErrorIq.errorCode() << meetingErrorIq.errorType();
        emitRequestError(static_cast<RequestKind>(kind));
        return;
    }
    emit meetingErrorReceived(typeOf(meetingErrorIq), meetingErrorIq.errorCode(), meetingErrorIq.errorType(),
                              meetingErrorIq.meetingMessage());
}

// --- Library client events ---

void XMPPClient::onConnected()
{
    // Decided under the lock and acted on after it, because both disconnectFromServer() and slots
    // of connected() may lead back into methods that take the mutex.
    bool givenUp = false;
    {
        QMutexLocker lock(&m_mutex);
        // A repeated event from the library gives no second connected().
        if (m_state == Connected)
            return;
        // A logout during the login: the session that came up anyway goes.
        givenUp = m_state == Disconnecting;
        if (!givenUp)
            m_state = Connected;
    }
    if (givenUp) {
        // m_state stays Disconnecting, so the end of this session is reported as disconnected(),
        // the outcome the caller of logout() waits for.
        m_client->disconnectFromServer();
        return;
    }
    emit connected();
}

void XMPPClient::onDisconnected()
{
    // The signal is chosen under the lock and emitted after it, so a slot may call login() or
    // state() at once and find Disconnected.
    void (XMPPClient::*outcome)() = nullptr;
    {
        QMutexLocker lock(&m_mutex);
        // The state before the loss picks the signal: Connecting gives loginFail(); Connected or
        // Disconnecting gives disconnected(). If it was Disconnected already, nothing is emitted,
        // which matters because onError() and the library's own event can both lead here for one
        // loss.
        if (m_state == Connecting)
            outcome = &XMPPClient::loginFail;
        else if (m_state == Connected || m_state == Disconnecting)
            outcome = &XMPPClient::disconnected;
        m_state = Disconnected;
    }
    if (outcome)
        emit(this->*outcome)();
}

void XMPPClient::onLoggerChanged(QXmppLogger *)
{
}

// Only the text goes on; a listener learns neither the sender nor the type of the message.
void XMPPClient::onMessageReceived(const QXmppMessage &message)
{
    emit messageReceived(message.body());
}

void XMPPClient::onPresenceReceived(const QXmppPresence &)
{
}

// An IQ no manager claimed: only an error answer to a pending request matters.
void XMPPClient::onIqReceived(const QXmppIq &iq)
{
    // A result that no manager claimed settles nothing, so its request runs into the timeout
    // instead.
    if (iq.type() != QXmppIq::Error)
        return;
    // The return value is not needed: for an error this call emits the matching signal itself. No
    // manager is registered for the classes of the lobby requests, so an error echo of one can end
    // up here.
    takePendingAnswer(iq);
}

void XMPPClient::onSSLErrors(const QList<QSslError> &errors)
{
    // The errors are only reported, not overruled: login() has told the library not to ignore
    // them. One signal stands for the whole list.
    for (const QSslError &sslError : errors)
        qDebug() << "XMPP TLS error:" << sslError.errorString();
    emit sslError();
}

// For the log only. m_state is changed in onConnected() and onDisconnected(), so a state event
// from the library cannot move it.
void XMPPClient::onStateChanged(QXmppClient::State state)
{
    switch (state) {
    case QXmppClient::ConnectingState:
        qDebug() << "Connecting";
        break;
    case QXmppClient::ConnectedState:
        qDebug() << "Connected";
        break;
    default:
        qDebug() << "Disconnected";
        break;
    }
}

// Left empty, so that library messages, which can contain stream content, are not repeated in the
// program's log.
void XMPPClient::onLogMessage(QXmppLogger::MessageType, const QString &)
{
}

void XMPPClient::onError(QXmppClient::Error clientError)
{
    qDebug() << "XMPP error:" << clientError;
    switch (clientError) {
    case QXmppClient::NoError:
        break;
    case QXmppClient::SocketError:
    // Both mean that the connection is gone, so they are treated like a disconnect. If the library
    // reports the disconnect as well, the second call finds Disconnected and emits nothing.
    case QXmppClient::KeepAliveError:
        onDisconnected();
        break;
    // Reported on its own; m_state is left to onDisconnected().
    case QXmppClient::XmppStreamError:
        emit error();
        break;
    }
}

// --- Managers ---

void XMPPClient::createManagers()
{
    // The managers are made without a parent; the client becomes their owner in addExtensions(). A
    // new kind of IQ needs an entry here, one in managers() and one in makeConnections().
    m_createMeetingManager = new iq::CreateMeetingManager;
    m_meetingCreatedManager = new iq::MeetingCreatedManager;
    m_terminateMeetingManager = new iq::TerminateMeetingManager;
    m_meetingTerminatedManager = new iq::MeetingTerminatedManager;
    m_requestReceiverJidManager = new iq::RequestReceiverJidManager;
    m_receiverJidManager = new iq::ReceiverJidManager;
    m_lobbyJoinedManager = new iq::LobbyJoinedManager;
    m_lobbyExitedManager = new iq::LobbyExitedManager;
    m_droppedFromLobbyManager = new iq::DroppedFromLobbyManager;
    m_meetingErrorManager = new iq::MeetingErrorManager;
    m_connectToMeetingManager = new iq::ConnectToMeetingManager;
    m_connectionRefusedManager = new iq::ConnectionRefusedManager;
    m_connectedToMeetingManager = new iq::ConnectedToMeetingManager;
    m_connectToKavoraNotificationManager = new iq::ConnectToKavoraNotificationManager;
    m_setScreenSizeManager = new iq::SetScreenSizeManager;
    m_disconnectFromMeetingManager = new iq::DisconnectFromMeetingManager;
    m_setTeacherManager = new iq::SetTeacherManager;
    m_setConnectionStatusManager = new iq::SetConnectionStatusManager;
    m_becomeActiveDisplayManager = new iq::BecomeActiveDisplayManager;
    m_becomeActiveDisplayResponseManager = new iq::BecomeActiveDisplayResponseManager;
    m_beginRemoteControlResponseManager = new iq::BeginRemoteControlResponseManager;
    m_endRemoteControlResponseManager = new iq::EndRemoteControlResponseManager;
    m_remoteControlFinishedManager = new iq::RemoteControlFinishedManager;
    m_showActiveDisplayManager = new iq::ShowActiveDisplayManager;
    m_activeDisplayCameraStatusManager = new iq::ActiveDisplayCameraStatusManager;
    m_muteScreenManager = new iq::MuteScreenManager;
    m_muteMicManager = new iq::MuteMicManager;
    m_cameraActivatedManager = new iq::CameraActivatedManager;
    m_enableFileSharingManager = new iq::EnableFileSharingManager;
    m_shareFileManager = new iq::ShareFileManager;
    m_shareFileResponseManager = new iq::ShareFileResponseManager;
    m_shareFileDownloadedManager = new iq::ShareFileDownloadedManager;
    m_airplayRotateManager = new iq::AirplayRotateManager;
    m_webrtcNegotiationManager = new iq::WebrtcNegotiationManager;
    m_callUpManager = new iq::CallUpManager;
    m_hangUpManager = new iq::HangUpManager;
    m_acceptCallManager = new iq::AcceptCallManager;
    m_trackUuidManager = new iq::TrackUuidManager;
    m_clearDrawingsManager = new iq::ClearDrawingsManager;
    m_shareFileCancelManager = new iq::ShareFileCancelManager;
    m_mediaStreamLabelManager = new iq::MediaStreamLabelManager;
    m_sendFileManager = new iq::SendFileManager;
    m_acceptFileManager = new iq::AcceptFileManager;
    m_rejectFileManager = new iq::RejectFileManager;
    m_cancelSendFileManager = new iq::CancelSendFileManager;
    m_cancelReceiveFileManager = new iq::CancelReceiveFileManager;
    m_presentationManager = new iq::PresentationManager;
    m_presentationModeManager = new iq::PresentationModeManager;
    m_resultCapabilitiesManager = new iq::ResultCapabilitiesManager;
    m_mediaListManager = new iq::MediaListManager;
    m_addMediaManager = new iq::AddMediaManager;
    m_backMediaManager = new iq::BackMediaManager;
    m_cancelDownloadManager = new iq::CancelDownloadManager;
    m_cancelMediaManager = new iq::CancelMediaManager;
    m_downloadMediaManager = new iq::DownloadMediaManager;
    m_forwardMediaManager = new iq::ForwardMediaManager;
    m_mediaAddedManager = new iq::MediaAddedManager;
    m_mediaErrorManager = new iq::MediaErrorManager;
    m_muteMediaManager = new iq::MuteMediaManager;
    m_pauseMediaManager = new iq::PauseMediaManager;
    m_playMediaManager = new iq::PlayMediaManager;
    m_removeMediaManager = new iq::RemoveMediaManager;
    m_stopMediaManager = new iq::StopMediaManager;
    m_addDeviceRequestManager = new iq::AddDeviceRequestManager;
    m_addDeviceConfirmationManager = new iq::AddDeviceConfirmationManager;
    m_rebootManager = new iq::RebootManager;
    m_updateManager = new iq::UpdateManager;
    m_getDeviceInfoRequestManager = new iq::GetDeviceInfoRequestManager;
    m_setDeviceInfoRequestManager = new iq::SetDeviceInfoRequestManager;
}

// The one list behind both registration and removal. A manager missing from it would receive no
// stanzas and would not be deleted with the client. The pointers are valid only after
// createManagers() has run.
QList<QXmppClientExtension *> XMPPClient::managers() const
{
    // The order counts: the library offers an incoming stanza to its extensions in the order of
    // registration until one claims it.
    return {
        m_createMeetingManager,
        m_meetingCreatedManager,
        m_terminateMeetingManager,
        m_meetingTerminatedManager,
        m_requestReceiverJidManager,
        m_receiverJidManager,
        m_lobbyJoinedManager,
        m_lobbyExitedManager,
        m_droppedFromLobbyManager,
        m_meetingErrorManager,
        m_connectToMeetingManager,
        m_connectionRefusedManager,
        m_connectedToMeetingManager,
        m_connectToKavoraNotificationManager,
        m_setScreenSizeManager,
        m_disconnectFromMeetingManager,
        m_setTeacherManager,
        m_setConnectionStatusManager,
        m_becomeActiveDisplayManager,
        m_becomeActiveDisplayResponseManager,
        m_beginRemoteControlResponseManager,
        m_endRemoteControlResponseManager,
        m_remoteControlFinishedManager,
        m_showActiveDisplayManager,
        m_activeDisplayCameraStatusManager,
        m_muteScreenManager,
        m_muteMicManager,
        m_cameraActivatedManager,
        m_enableFileSharingManager,
        m_shareFileManager,
        m_shareFileResponseManager,
        m_shareFileDownloadedManager,
        m_airplayRotateManager,
        m_webrtcNegotiationManager,
        m_callUpManager,
        m_hangUpManager,
        m_acceptCallManager,
        m_trackUuidManager,
        m_clearDrawingsManager,
        m_shareFileCancelManager,
        m_mediaStreamLabelManager,
        m_sendFileManager,
        m_acceptFileManager,
        m_rejectFileManager,
        m_cancelSendFileManager,
        m_cancelReceiveFileManager,
        m_presentationManager,
        m_presentationModeManager,
        m_resultCapabilitiesManager,
        m_mediaListManager,
        m_addMediaManager,
        m_backMediaManager,
        m_cancelDownloadManager,
        m_cancelMediaManager,
        m_downloadMediaManager,
        m_forwardMediaManager,
        m_mediaAddedManager,
        m_mediaErrorManager,
        m_muteMediaManager,
        m_pauseMediaManager,
        m_playMediaManager,
        m_removeMediaManager,
        m_stopMediaManager,
        m_addDeviceRequestManager,
        m_addDeviceConfirmationManager,
        m_rebootManager,
        m_updateManager,
        m_getDeviceInfoRequestManager,
        m_setDeviceInfoRequestManager
    };
}

void XMPPClient::addExtensions()
{
    if (!m_client) {
        qWarning() << "Impossible add extensions QXMMPClient is NULL.";
        return;
    }
    // Ownership passes to the client here, which is why the destructor removes the managers
    // through the client and does not delete them itself.
    for (QXmppClientExtension *manager : managers())
        m_client->addExtension(manager);
}

// Called once for each client, right after the extensions are added and before the first
// connection attempt, so no early event is missed.
void XMPPClient::makeConnections()
{
    if (!m_client) {
        qWarning() << "Impossible add extensions QXMMPClient is NULL.";
        return;
    }
    // Events of the client itself. Connected, disconnected and error drive the session state; a
    // few of the others end in slots that are empty on purpose or only write to the log.
    connect(m_client, &QXmppClient::connected, this, &XMPPClient::onConnected);
    connect(m_client, &QXmppClient::disconnected, this, &XMPPClient::onDisconnected);
    connect(m_client, &QXmppClient::loggerChanged, this, &XMPPClient::onLoggerChanged);
    connect(m_client, &QXmppClient::messageReceived, this, &XMPPClient::onMessageReceived);
    connect(m_client, &QXmppClient::presenceReceived, this, &XMPPClient::onPresenceReceived);
    connect(m_client, &QXmppClient::iqReceived, this, &XMPPClient::onIqReceived);
    connect(m_client, &QXmppClient::sslErrors, this, &XMPPClient::onSSLErrors);
    connect(m_client, &QXmppClient::stateChanged, this, &XMPPClient::onStateChanged);
    connect(m_client, &QXmppClient::logMessage, this, &XMPPClient::onLogMessage);
    connect(m_client, &QXmppClient::error, this, &XMPPClient::onError);

    // Traffic with the meetings service: these slots check the sender, and those for answers also
    // look up the pending request before they emit anything.
    connect(m_createMeetingManager, &iq::CreateMeetingManager::createMeetingIqReceived, this,
            &XMPPClient::onCreateMeetingIqReceived);
    connect(m_meetingCreatedManager, &iq::MeetingCreatedManager::meetingCreatedIqReceived, this,
            &XMPPClient::onMeetingCreatedIqReceived);
    connect(m_terminateMeetingManager, &iq::TerminateMeetingManager::terminateMeetingIqReceived, this,
            &XMPPClient::onTerminateMeetingIqReceived);
    connect(m_meetingTerminatedManager, &iq::MeetingTerminatedManager::meetingTerminatedIqReceived, this,
            &XMPPClient::onMeetingTerminatedIqReceived);
    connect(m_requestReceiverJidManager, &iq::RequestReceiverJidManager::requestReceiverJidIqReceived, this,
            &XMPPClient::onRequestReceiverJidIqReceived);
    connect(m_receiverJidManager, &iq::ReceiverJidManager::receiverJidIqReceived, this,
            &XMPPClient::onReceiverJidIqReceived);
    connect(m_lobbyJoinedManager, &iq::LobbyJoinedManager::lobbyJoinedIqReceived, this,
            &XMPPClient::onLobbyJoinedIqReceived);
    connect(m_lobbyExitedManager, &iq::LobbyExitedManager::lobbyExitedIqReceived, this,
            &XMPPClient::onLobbyExitedIqReceived);
    connect(m_droppedFromLobbyManager, &iq::DroppedFromLobbyManager::droppedFromLobbyIqReceived, this,
            &XMPPClient::onDroppedFromLobbyIqReceived);
    connect(m_meetingErrorManager, &iq::MeetingErrorManager::meetingErrorIqReceived, this,
            &XMPPClient::onMeetingErrorIqReceived);
    // From here on the slots hand their IQ to dispatch(), which looks at its type but neither at
    // its sender nor at pending requests.
    connect(m_connectToMeetingManager, &iq::ConnectToMeetingManager::connectToMeetingIqReceived, this,
            &XMPPClient::onConnectToMeetingIqReceived);
    connect(m_connectionRefusedManager, &iq::ConnectionRefusedManager::connectionRefusedIqReceived, this,
            &XMPPClient::onConnectionRefusedIqReceived);
    connect(m_connectedToMeetingManager, &iq::ConnectedToMeetingManager::connectedToMeetingIqReceived, this,
            &XMPPClient::onConnectedToMeetingIqReceived);
    connect(m_connectToKavoraNotificationManager,
            &iq::ConnectToKavoraNotificationManager::connectToKavoraNotificationIqReceived, this,
            &XMPPClient::onConnectToKavoraNotificationIqReceived);
    connect(m_setScreenSizeManager, &iq::SetScreenSizeManager::setScreenSizeIqReceived, this,
            &XMPPClient::onSetScreenSizeIqReceived);
    connect(m_disconnectFromMeetingManager, &iq::DisconnectFromMeetingManager::disconnectFromMeetingIqReceived, this,
            &XMPPClient::onDisconnectFromMeetingIqReceived);
    connect(m_setTeacherManager, &iq::SetTeacherManager::setTeacherIqReceived, this,
            &XMPPClient::onSetTeacherIqReceived);
    connect(m_setConnectionStatusManager, &iq::SetConnectionStatusManager::setConnectionStatusIqReceived, this,
            &XMPPClient::onSetConnectionStatusIqReceived);
    connect(m_becomeActiveDisplayManager, &iq::BecomeActiveDisplayManager::becomeActiveDisplayIqReceived, this,
            &XMPPClient::onBecomeActiveDisplayIqReceived);
    connect(m_becomeActiveDisplayResponseManager,
            &iq::BecomeActiveDisplayResponseManager::becomeActiveDisplayResponseIqReceived, this,
            &XMPPClient::onBecomeActiveDisplayResponseIqReceived);
    connect(m_beginRemoteControlResponseManager,
            &iq::BeginRemoteControlResponseManager::beginRemoteControlResponseIqReceived, this,
            &XMPPClient::onBeginRemoteControlResponseIqReceived);
    connect(m_endRemoteControlResponseManager,
            &iq::EndRemoteControlResponseManager::endRemoteControlResponseIqReceived, this,
            &XMPPClient::onEndRemoteControlResponseIqReceived);
    connect(m_remoteControlFinishedManager, &iq::RemoteControlFinishedManager::remoteControlFinishedIqReceived, this,
            &XMPPClient::onRemoteControlFinishedIqReceived);
    connect(m_showActiveDisplayManager, &iq::ShowActiveDisplayManager::showActiveDisplayIqReceived, this,
            &XMPPClient::onShowActiveDisplayIqReceived);
    connect(m_activeDisplayCameraStatusManager,
            &iq::ActiveDisplayCameraStatusManager::activeDisplayCameraStatusIqReceived, this,
            &XMPPClient::onActiveDisplayCameraStatusIqReceived);
    connect(m_muteScreenManager, &iq::MuteScreenManager::muteScreenIqReceived, this,
            &XMPPClient::onMuteScreenIqReceived);
    connect(m_muteMicManager, &iq::MuteMicManager::muteMicIqReceived, this, &XMPPClient::onMuteMicIqReceived);
    connect(m_cameraActivatedManager, &iq::CameraActivatedManager::cameraActivatedIqReceived, this,
            &XMPPClient::onCameraActivatedIqReceived);
    connect(m_enableFileSharingManager, &iq::EnableFileSharingManager::enableFileSharingIqReceived, this,
            &XMPPClient::onEnableFileSharingIqReceived);
    connect(m_shareFileManager, &iq::ShareFileManager::shareFileIqReceived, this, &XMPPClient::onShareFileIqReceived);
    connect(m_shareFileResponseManager, &iq::ShareFileResponseManager::shareFileResponseIqReceived, this,
            &XMPPClient::onShareFileResponseIqReceived);
    connect(m_shareFileDownloadedManager, &iq::ShareFileDownloadedManager::shareFileDownloadedIqReceived, this,
            &XMPPClient::onShareFileDownloadedIqReceived);
    connect(m_airplayRotateManager, &iq::AirplayRotateManager::airplayRotateIqReceived, this,
            &XMPPClient::onAirplayRotateIqReceived);
    connect(m_webrtcNegotiationManager, &iq::WebrtcNegotiationManager::webrtcNegotiationIqReceived, this,
            &XMPPClient::onWebrtcNegotiationIqReceived);
    connect(m_callUpManager, &iq::CallUpManager::callUpIqReceived, this, &XMPPClient::onCallUpIqReceived);
    connect(m_hangUpManager, &iq::HangUpManager::hangUpIqReceived, this, &XMPPClient::onHangUpIqReceived);
    connect(m_acceptCallManager, &iq::AcceptCallManager::acceptCallIqReceived, this,
            &XMPPClient::onAcceptCallIqReceived);
    connect(m_trackUuidManager, &iq::TrackUuidManager::trackUuidIqReceived, this, &XMPPClient::onTrackUuidIqReceived);
    connect(m_clearDrawingsManager, &iq::ClearDrawingsManager::clearDrawingsIqReceived, this,
            &XMPPClient::onClearDrawingsIqReceived);
    connect(m_shareFileCancelManager, &iq::ShareFileCancelManager::shareFileCancelIqReceived, this,
            &XMPPClient::onShareFileCancelIqReceived);
    connect(m_mediaStreamLabelManager, &iq::MediaStreamLabelManager::mediaStreamLabelIqReceived, this,
            &XMPPClient::onMediaStreamLabelIqReceived);
    connect(m_sendFileManager, &iq::SendFileManager::sendFileIqReceived, this, &XMPPClient::onSendFileIqReceived);
    connect(m_acceptFileManager, &iq::AcceptFileManager::acceptFileIqReceived, this,
            &XMPPClient::onAcceptFileIqReceived);
    connect(m_rejectFileManager, &iq::RejectFileManager::rejectFileIqReceived, this,
            &XMPPClient::onRejectFileIqReceived);
    connect(m_cancelSendFileManager, &iq::CancelSendFileManager::cancelSendFileIqReceived, this,
            &XMPPClient::onCancelSendFileIqReceived);
    connect(m_cancelReceiveFileManager, &iq::CancelReceiveFileManager::cancelReceiveFileIqReceived, this,
            &XMPPClient::onCancelReceiveFileIqReceived);
    connect(m_presentationManager, &iq::PresentationManager::presentationIqReceived, this,
            &XMPPClient::onPresentationIqReceived);
    connect(m_presentationModeManager, &iq::PresentationModeManager::presentationModeIqReceived, this,
            &XMPPClient::onPresentationModeIqReceived);
    connect(m_resultCapabilitiesManager, &iq::ResultCapabilitiesManager::resultCapabilitiesIqReceived, this,
            &XMPPClient::onResultCapabilitiesIqReceived);
    connect(m_mediaListManager, &iq::MediaListManager::mediaListIqReceived, this, &XMPPClient::onMediaListIqReceived);
    connect(m_addMediaManager, &iq::AddMediaManager::addMediaIqReceived, this, &XMPPClient::onAddMediaIqReceived);
    connect(m_backMediaManager, &iq::BackMediaManager::backMediaIqReceived, this, &XMPPClient::onBackMediaIqReceived);
    connect(m_cancelDownloadManager, &iq::CancelDownloadManager::cancelDownloadIqReceived, this,
            &XMPPClient::onCancelDownloadIqReceived);
    connect(m_cancelMediaManager, &iq::CancelMediaManager::cancelMediaIqReceived, this,
            &XMPPClient::onCancelMediaIqReceived);
    connect(m_downloadMediaManager, &iq::DownloadMediaManager::downloadMediaIqReceived, this,
            &XMPPClient::onDownloadMediaIqReceived);
    connect(m_forwardMediaManager, &iq::ForwardMediaManager::forwardMediaIqReceived, this,
            &XMPPClient::onForwardMediaIqReceived);
    connect(m_mediaAddedManager, &iq::MediaAddedManager::mediaAddedIqReceived, this,
            &XMPPClient::onMediaAddedIqReceived);
    connect(m_mediaErrorManager, &iq::MediaErrorManager::mediaErrorIqReceived, this,
            &XMPPClient::onMediaErrorIqReceived);
    connect(m_muteMediaManager, &iq::MuteMediaManager::muteMediaIqReceived, this, &XMPPClient::onMuteMediaIqReceived);
    connect(m_pauseMediaManager, &iq::PauseMediaManager::pauseMediaIqReceived, this,
            &XMPPClient::onPauseMediaIqReceived);
    connect(m_playMediaManager, &iq::PlayMediaManager::playMediaIqReceived, this, &XMPPClient::onPlayMediaIqReceived);
    connect(m_removeMediaManager, &iq::RemoveMediaManager::removeMediaIqReceived, this,
            &XMPPClient::onRemoveMediaIqReceived);
    connect(m_stopMediaManager, &iq::StopMediaManager::stopMediaIqReceived, this, &XMPPClient::onStopMediaIqReceived);
    connect(m_addDeviceRequestManager, &iq::AddDeviceRequestManager::addDeviceRequestIqReceived, this,
            &XMPPClient::onAddDeviceRequestIqReceived);
    connect(m_addDeviceConfirmationManager, &iq::AddDeviceConfirmationManager::addDeviceConfirmationIqReceived, this,
            &XMPPClient::onAddDeviceConfirmationtIqReceived);
    connect(m_rebootManager, &iq::RebootManager::rebootIqReceived, this, &XMPPClient::onRebootIqReceived);
    connect(m_updateManager, &iq::UpdateManager::updateIqReceived, this, &XMPPClient::onUpdateIqReceived);
    connect(m_getDeviceInfoRequestManager, &iq::GetDeviceInfoRequestManager::getDeviceInfoRequestIqReceived, this,
            &XMPPClient::onGetDeviceInfoRequestIqReceived);
    connect(m_setDeviceInfoRequestManager, &iq::SetDeviceInfoRequestManager::setDeviceInfoRequestIqReceived, this,
            &XMPPClient::onSetDeviceInfoRequestIqReceived);
}

// --- Typed dispatch ---

template <XMPPClient::TypeRule Rule, typename Iq>
void XMPPClient::dispatch(const Iq &iq, void (XMPPClient::*signal)(Iq))
{
    // The rule is a template argument, so each handler is compiled with only its own branch. The
    // signal's parameter must be exactly the handler's IQ class, or the call does not compile.
    const QXmppIq::Type type = iq.type();
    const bool request = type == QXmppIq::Get || type == QXmppIq::Set;
    // Get and Set pass; results and errors are dropped, so a reply to something this side sent is
    // not taken for a new command.
    if constexpr (Rule == TypeRule::RequestsOnly) {
        if (!request)
            return;
    } else if constexpr (Rule == TypeRule::ResultsOnly) {
        if (type != QXmppIq::Result)
            return;
    } else if constexpr (Rule == TypeRule::AllButResults) {
        // Get, Set and Error pass. This suits a kind whose errors are news in themselves.
        if (type == QXmppIq::Result)
            return;
    } else if constexpr (Rule == TypeRule::WarnOnError) {
        // Get, Set and Result pass. An error is logged and dropped, because it would reach the
        // listener without usable content.
        if (type == QXmppIq::Error) {
            qWarning() << "Error receiving result capabilities message.";
            return;
        }
    } else {
        // A rule added to the enum without a branch of its own stops the build here instead of
        // being treated as a command to acknowledge.
        static_assert(Rule == TypeRule::AcknowledgeThenPassOn);
        // Results and errors must not be acknowledged: two clients that did so would answer each
        // other's answers without end.
        if (!request)
            return;
        acknowledge(iq);
    }
    // Reached only by IQs that passed the rule. The whole IQ goes on, so a slot can still read its
    // sender, id and type.
    emit(this->*signal)(iq);
}

// A media command is answered here, before anyone acts on it: an empty IQ of
// the same class, type result, same id, addresses swapped.
template <typename Iq>
void XMPPClient::acknowledge(const Iq &request)
{
    // Starts from an empty IQ and not from a copy of the request, so the command's content is not
    // sent back.
    Iq answer;
    // Replaces the new IQ's own id: the sender matches the answer to its command by this value.
    answer.setId(request.id());
    answer.setType(QXmppIq::Result);
    answer.setFrom(request.to());
    answer.setTo(request.from());
    // The result is not used: if the acknowledgement cannot be sent, the command is still passed
    // on to the listeners.
    sendPacket(answer);
}

// This handler and those after it only pair a rule with a signal. To change which types get
// through for one kind, change its rule here; a change in dispatch() affects every kind that uses
// the rule.
void XMPPClient::onConnectToMeetingIqReceived(iq::ConnectToMeetingIq connectToMeetingIq)
{
    dispatch<TypeRule::RequestsOnly>(connectToMeetingIq, &XMPPClient::connectToMeetingIqReceived);
}

void XMPPClient::onConnectionRefusedIqReceived(iq::ConnectionRefusedIq connectionRefusedIq)
{
    dispatch<TypeRule::RequestsOnly>(connectionRefusedIq, &XMPPClient::connectionRefusedIqReceived);
}

void XMPPClient::onConnectedToMeetingIqReceived(iq::ConnectedToMeetingIq connectedToMeetingIq)
{
    dispatch<TypeRule::RequestsOnly>(connectedToMeetingIq, &XMPPClient::connectedToMeetingIqReceived);
}

void XMPPClient::onConnectToKavoraNotificationIqReceived(
    iq::ConnectToKavoraNotificationIq connectToKavoraNotificationIq)
{
    dispatch<TypeRule::RequestsOnly>(connectToKavoraNotificationIq, &XMPPClient::connectToKavoraNotificationIqReceived);
}

// Get and Set are treated alike, so a slot that needs the difference has to read the type of the
// IQ.
void XMPPClient::onSetScreenSizeIqReceived(iq::SetScreenSizeIq setScreenSizeIq)
{
    dispatch<TypeRule::RequestsOnly>(setScreenSizeIq, &XMPPClient::setScreenSizeIqReceived);
}

void XMPPClient::onDisconnectFromMeetingIqReceived(iq::DisconnectFromMeetingIq disconnectFromMeetingIq)
{
    dispatch<TypeRule::RequestsOnly>(disconnectFromMeetingIq, &XMPPClient::disconnectFromMeetingIqReceived);
}

void XMPPClient::onSetTeacherIqReceived(iq::SetTeacherIq setTeacherIq)
{
    dispatch<TypeRule::RequestsOnly>(setTeacherIq, &XMPPClient::setTeacherIqReceived);
}

void XMPPClient::onSetConnectionStatusIqReceived(iq::SetConnectionStatusIq setConnectionStatusIq)
{
    dispatch<TypeRule::RequestsOnly>(setConnectionStatusIq, &XMPPClient::setConnectionStatusIqReceived);
}

// A request and its response arrive through separate handlers, and nothing here links them; a slot
// that expects a response must keep track of it itself.
void XMPPClient::onBecomeActiveDisplayIqReceived(iq::BecomeActiveDisplayIq becomeActiveDisplayIq)
{
    dispatch<TypeRule::RequestsOnly>(becomeActiveDisplayIq, &XMPPClient::becomeActiveDisplayIqReceived);
}

// Called a response, but on the wire it is a Get or Set of its own, unlike the remote-control
// responses below. ResultsOnly would silence this handler for those.
void XMPPClient::onBecomeActiveDisplayResponseIqReceived(
    iq::BecomeActiveDisplayResponseIq becomeActiveDisplayResponseIq)
{
    dispatch<TypeRule::RequestsOnly>(becomeActiveDisplayResponseIq, &XMPPClient::becomeActiveDisplayResponseIqReceived);
}

// A true IQ result. A Get or Set with the same content is dropped, and so is an error, which means
// that a refusal sent as an error gives no signal here.
void XMPPClient::onBeginRemoteControlResponseIqReceived(iq::BeginRemoteControlResponseIq beginRemoteControlResponseIq)
{
    dispatch<TypeRule::ResultsOnly>(beginRemoteControlResponseIq, &XMPPClient::beginRemoteControlResponseIqReceived);
}

void XMPPClient::onEndRemoteControlResponseIqReceived(iq::EndRemoteControlResponseIq endRemoteControlResponseIq)
{
    dispatch<TypeRule::ResultsOnly>(endRemoteControlResponseIq, &XMPPClient::endRemoteControlResponseIqReceived);
}

// Ends what the two responses above began, yet it comes as a request and not as a result, so it
// needs the other rule.
void XMPPClient::onRemoteControlFinishedIqReceived(iq::RemoteControlFinishedIq remoteControlFinishedIq)
{
    dispatch<TypeRule::RequestsOnly>(remoteControlFinishedIq, &XMPPClient::remoteControlFinishedIqReceived);
}

void XMPPClient::onShowActiveDisplayIqReceived(iq::ShowActiveDisplayIq showActiveDisplayIq)
{
    dispatch<TypeRule::RequestsOnly>(showActiveDisplayIq, &XMPPClient::showActiveDisplayIqReceived);
}

void XMPPClient::onActiveDisplayCameraStatusIqReceived(iq::ActiveDisplayCameraStatusIq activeDisplayCameraStatusIq)
{
    dispatch<TypeRule::RequestsOnly>(activeDisplayCameraStatusIq, &XMPPClient::activeDisplayCameraStatusIqReceived);
}

void XMPPClient::onMuteScreenIqReceived(iq::MuteScreenIq muteScreenIq)
{
    dispatch<TypeRule::RequestsOnly>(muteScreenIq, &XMPPClient::muteScreenIqReceived);
}

void XMPPClient::onMuteMicIqReceived(iq::MuteMicIq muteMicIq)
{
    dispatch<TypeRule::RequestsOnly>(muteMicIq, &XMPPClient::muteMicIqReceived);
}

void XMPPClient::onCameraActivatedIqReceived(iq::CameraActivatedIq cameraActivatedIq)
{
    dispatch<TypeRule::RequestsOnly>(cameraActivatedIq, &XMPPClient::cameraActivatedIqReceived);
}

void XMPPClient::onEnableFileSharingIqReceived(iq::EnableFileSharingIq enableFileSharingIq)
{
    dispatch<TypeRule::RequestsOnly>(enableFileSharingIq, &XMPPClient::enableFileSharingIqReceived);
}

void XMPPClient::onShareFileIqReceived(iq::ShareFileIq shareFileIq)
{
    dispatch<TypeRule::RequestsOnly>(shareFileIq, &XMPPClient::shareFileIqReceived);
}

// Another response that travels as a request of its own; an IQ result of this class is dropped.
void XMPPClient::onShareFileResponseIqReceived(iq::ShareFileResponseIq shareFileResponseIq)
{
    dispatch<TypeRule::RequestsOnly>(shareFileResponseIq, &XMPPClient::shareFileResponseIqReceived);
}

void XMPPClient::onShareFileDownloadedIqReceived(iq::ShareFileDownloadedIq shareFileDownloadedIq)
{
    dispatch<TypeRule::RequestsOnly>(shareFileDownloadedIq, &XMPPClient::shareFileDownloadedIqReceived);
}

void XMPPClient::onAirplayRotateIqReceived(iq::AirplayRotateIq airplayRotateIq)
{
    dispatch<TypeRule::RequestsOnly>(airplayRotateIq, &XMPPClient::airplayRotateIqReceived);
}

void XMPPClient::onWebrtcNegotiationIqReceived(iq::WebrtcNegotiationIq webrtcNegotiationIq)
{
    dispatch<TypeRule::RequestsOnly>(webrtcNegotiationIq, &XMPPClient::webrtcNegotiationIqReceived);
}

// Calls are not tracked here: a hang-up or an acceptance is passed on even when no call came
// before it. Checking the order is left to the slots.
void XMPPClient::onCallUpIqReceived(iq::CallUpIq callUpIq)
{
    dispatch<TypeRule::RequestsOnly>(callUpIq, &XMPPClient::callUpIqReceived);
}

void XMPPClient::onHangUpIqReceived(iq::HangUpIq hangUpIq)
{
    dispatch<TypeRule::RequestsOnly>(hangUpIq, &XMPPClient::hangUpIqReceived);
}

void XMPPClient::onAcceptCallIqReceived(iq::AcceptCallIq acceptCallIq)
{
    dispatch<TypeRule::RequestsOnly>(acceptCallIq, &XMPPClient::acceptCallIqReceived);
}

void XMPPClient::onTrackUuidIqReceived(iq::TrackUuidIq trackUuidIq)
{
    dispatch<TypeRule::RequestsOnly>(trackUuidIq, &XMPPClient::trackUuidIqReceived);
}

void XMPPClient::onClearDrawingsIqReceived(iq::ClearDrawingsIq clearDrawingsIq)
{
    dispatch<TypeRule::RequestsOnly>(clearDrawingsIq, &XMPPClient::clearDrawingsIqReceived);
}

void XMPPClient::onShareFileCancelIqReceived(iq::ShareFileCancelIq shareFileCancelIq)
{
    dispatch<TypeRule::RequestsOnly>(shareFileCancelIq, &XMPPClient::shareFileCancelIqReceived);
}

void XMPPClient::onMediaStreamLabelIqReceived(iq::MediaStreamLabelIq mediaStreamLabelIq)
{
    dispatch<TypeRule::RequestsOnly>(mediaStreamLabelIq, &XMPPClient::mediaStreamLabelIqReceived);
}

// As with calls, no record of a transfer is kept: acceptance, rejection and the two cancellations
// are passed on whether or not an offer was seen.
void XMPPClient::onSendFileIqReceived(iq::SendFileIq sendFileIq)
{
    dispatch<TypeRule::RequestsOnly>(sendFileIq, &XMPPClient::sendFileIqReceived);
}

void XMPPClient::onAcceptFileIqReceived(iq::AcceptFileIq acceptFileIq)
{
    dispatch<TypeRule::RequestsOnly>(acceptFileIq, &XMPPClient::acceptFileIqReceived);
}

void XMPPClient::onRejectFileIqReceived(iq::RejectFileIq rejectFileIq)
{
    dispatch<TypeRule::RequestsOnly>(rejectFileIq, &XMPPClient::rejectFileIqReceived);
}

void XMPPClient::onCancelSendFileIqReceived(iq::CancelSendFileIq cancelSendFileIq)
{
    dispatch<TypeRule::RequestsOnly>(cancelSendFileIq, &XMPPClient::cancelSendFileIqReceived);
}

void XMPPClient::onCancelReceiveFileIqReceived(iq::CancelReceiveFileIq cancelReceiveFileIq)
{
    dispatch<TypeRule::RequestsOnly>(cancelReceiveFileIq, &XMPPClient::cancelReceiveFileIqReceived);
}

void XMPPClient::onPresentationIqReceived(iq::PresentationIq presentationIq)
{
    dispatch<TypeRule::RequestsOnly>(presentationIq, &XMPPClient::presentationIqReceived);
}

void XMPPClient::onPresentationModeIqReceived(iq::PresentationModeIq presentationModeIq)
{
    dispatch<TypeRule::RequestsOnly>(presentationModeIq, &XMPPClient::presentationModeIqReceived);
}

// The one kind that uses WarnOnError: the capabilities may come as a result, which RequestsOnly
// would drop, or as a request, which ResultsOnly would drop.
void XMPPClient::onResultCapabilitiesIqReceived(iq::ResultCapabilitiesIq resultCapabilitiesIq)
{
    dispatch<TypeRule::WarnOnError>(resultCapabilitiesIq, &XMPPClient::resultCapabilitiesIqReceived);
}

// The peer has its answer before a listener sees the list, so the answer confirms receipt and not
// that the list was put to use.
void XMPPClient::onMediaListIqReceived(iq::MediaListIq mediaListIq)
{
    dispatch<TypeRule::AcknowledgeThenPassOn>(mediaListIq, &XMPPClient::mediaListIqReceived);
}

// Unlike the media commands around it, this one is not acknowledged here; it is only passed on.
void XMPPClient::onAddMediaIqReceived(iq::AddMediaIq addMediaIq)
{
    dispatch<TypeRule::RequestsOnly>(addMediaIq, &XMPPClient::addMediaIqReceived);
}

// If a listener fails to carry out this command, the peer cannot learn it from the
// acknowledgement, which has left by then; a failure needs a message of its own.
void XMPPClient::onBackMediaIqReceived(iq::BackMediaIq backMediaIq)
{
    dispatch<TypeRule::AcknowledgeThenPassOn>(backMediaIq, &XMPPClient::backMediaIqReceived);
}

void XMPPClient::onCancelDownloadIqReceived(iq::CancelDownloadIq cancelDownloadIq)
{
    dispatch<TypeRule::AcknowledgeThenPassOn>(cancelDownloadIq, &XMPPClient::cancelDownloadIqReceived);
}

void XMPPClient::onCancelMediaIqReceived(iq::CancelMediaIq cancelMediaIq)
{
    dispatch<TypeRule::AcknowledgeThenPassOn>(cancelMediaIq, &XMPPClient::cancelMediaIqReceived);
}

void XMPPClient::onDownloadMediaIqReceived(iq::DownloadMediaIq downloadMediaIq)
{
    dispatch<TypeRule::AcknowledgeThenPassOn>(downloadMediaIq, &XMPPClient::downloadMediaIqReceived);
}

void XMPPClient::onForwardMediaIqReceived(iq::ForwardMediaIq forwardMediaIq)
{
    dispatch<TypeRule::AcknowledgeThenPassOn>(forwardMediaIq, &XMPPClient::forwardMediaIqReceived);
}

// Takes only results, so it does not acknowledge anything: a result is itself an answer.
void XMPPClient::onMediaAddedIqReceived(iq::MediaAddedIq mediaAddedIq)
{
    dispatch<TypeRule::ResultsOnly>(mediaAddedIq, &XMPPClient::mediaAddedIqReceived);
}

// A media error may come as an IQ error or as a request with the error as its content; both are
// passed on. Only a plain result is dropped, since it reports no failure.
void XMPPClient::onMediaErrorIqReceived(iq::MediaErrorIq mediaErrorIq)
{
    dispatch<TypeRule::AllButResults>(mediaErrorIq, &XMPPClient::mediaErrorIqReceived);
}

void XMPPClient::onMuteMediaIqReceived(iq::MuteMediaIq muteMediaIq)
{
    dispatch<TypeRule::AcknowledgeThenPassOn>(muteMediaIq, &XMPPClient::muteMediaIqReceived);
}

void XMPPClient::onPauseMediaIqReceived(iq::PauseMediaIq pauseMediaIq)
{
    dispatch<TypeRule::AcknowledgeThenPassOn>(pauseMediaIq, &XMPPClient::pauseMediaIqReceived);
}

void XMPPClient::onPlayMediaIqReceived(iq::PlayMediaIq playMediaIq)
{
    dispatch<TypeRule::AcknowledgeThenPassOn>(playMediaIq, &XMPPClient::playMediaIqReceived);
}

// A command sent twice is acknowledged and passed on twice; ids are not remembered, so a slot must
// cope with removing something already gone.
void XMPPClient::onRemoveMediaIqReceived(iq::RemoveMediaIq removeMediaIq)
{
    dispatch<TypeRule::AcknowledgeThenPassOn>(removeMediaIq, &XMPPClient::removeMediaIqReceived);
}

void XMPPClient::onStopMediaIqReceived(iq::StopMediaIq stopMediaIq)
{
    dispatch<TypeRule::AcknowledgeThenPassOn>(stopMediaIq, &XMPPClient::stopMediaIqReceived);
}

// Device requests from here to the end are passed on without an acknowledgement, so any reply has
// to come from the code behind the signal.
void XMPPClient::onAddDeviceRequestIqReceived(iq::AddDeviceRequestIq addDeviceRequestIq)
{
    dispatch<TypeRule::RequestsOnly>(addDeviceRequestIq, &XMPPClient::addDeviceRequestIqReceived);
}

// The slot's name has an extra "t" after "Confirmation"; makeConnections() uses the same spelling,
// so a rename must cover both.
void XMPPClient::onAddDeviceConfirmationtIqReceived(iq::AddDeviceConfirmationIq addDeviceConfirmationIq)
{
    dispatch<TypeRule::RequestsOnly>(addDeviceConfirmationIq, &XMPPClient::addDeviceConfirmationIqReceived);
}

// Nothing is restarted here: the signal is the whole effect, and without a listener the request is
// lost silently.
void XMPPClient::onRebootIqReceived(iq::RebootIq rebootIq)
{
    dispatch<TypeRule::RequestsOnly>(rebootIq, &XMPPClient::rebootIqReceived);
}

void XMPPClient::onUpdateIqReceived(iq::UpdateIq updateIq)
{
    dispatch<TypeRule::RequestsOnly>(updateIq, &XMPPClient::updateIqReceived);
}

void XMPPClient::onGetDeviceInfoRequestIqReceived(iq::GetDeviceInfoRequestIq getDeviceInfoRequestIq)
{
    dispatch<TypeRule::RequestsOnly>(getDeviceInfoRequestIq, &XMPPClient::getDeviceInfoRequestIqReceived);
}

void XMPPClient::onSetDeviceInfoRequestIqReceived(iq::SetDeviceInfoRequestIq setDeviceInfoRequestIq)
{
    dispatch<TypeRule::RequestsOnly>(setDeviceInfoRequestIq, &XMPPClient::setDeviceInfoRequestIqReceived);
}

} // namespace xmpp
