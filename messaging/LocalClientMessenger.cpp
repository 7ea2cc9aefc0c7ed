/*
 * Connects to the receiver by trying one path after another, then carries messages over the path
 * that won. The chain starts in initialize; each step starts work that ends in a signal, and the
 * slot for that signal either picks the path or calls nextConnectionStep again. m_connectionStep
 * holds the step to run next, not the one in progress, and many slots tell from it what is
 * running. m_connectionType stays NoConnection until a path is chosen and decides where send puts
 * a message. Slots of the socket first check that the signal comes from the current m_webSocket,
 * so a replaced socket cannot affect its successor.
 */
#include "LocalClientMessenger.h"

#include "AppConfigurationManager.h"
#include "BonjourServiceManager.h"
#include "MeetingIDFactory.h"
#include "MessageFrame.h"
#include "ProtocolKeywords.h"
#include "RefusalLog.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkProxy>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

namespace orvel {

namespace {

// An id of any other length skips the direct attempt and goes to DNS-SD.
constexpr int LocalMeetingIdLength = 10;

QString urlHost(const QString &host)
{
    // An IPv6 literal needs brackets in a URL.
    const bool ipv6Literal = host.contains(QLatin1Char(':')) && !host.startsWith(QLatin1Char('['));
    // Without brackets the port would run into the address: ::1 with port 8443 would read
    // ::1:8443, whereas this gives [::1]:8443. Names, IPv4 addresses and hosts already in brackets
    // pass unchanged.
    return ipv6Literal ? QLatin1Char('[') + host + QLatin1Char(']') : host;
}

} // namespace

LocalClientMessenger::LocalClientMessenger(QObject *parent)
    : ClientMessenger(parent)
    , m_socketTimer(new QTimer)
{
    // One timer serves every attempt; connectWebSocket starts it afresh for each socket.
    m_socketTimer->setInterval(AttemptTimeoutMs);
    m_socketTimer->setSingleShot(true);
    // A coarse timer may fire up to 5 % late, which adds up over the chain.
    m_socketTimer->setTimerType(Qt::PreciseTimer);
    connect(m_socketTimer, &QTimer::timeout, this, &LocalClientMessenger::onSocketTimeout);

    // Like the timer, it has no parent, so the destructor must free it through dispose.
    m_serviceManager = new BonjourServiceManager(AppConfigurationManager::instance()->resolveRegisterType(), nullptr);
    connect(m_serviceManager, &BonjourServiceManager::errorResolvingService, this,
            &LocalClientMessenger::onErrorResolvingService);
    connect(m_serviceManager, &BonjourServiceManager::resolvedService, this, &LocalClientMessenger::onResolvedService);
}

LocalClientMessenger::~LocalClientMessenger()
{
    m_connectionStep = DirectStep;
    m_socketTimer->stop();
    // insideSignalOf is evaluated as an argument, so it runs before dispose disconnects the object
    // and sender() stops naming it. Null members are accepted by both calls.
    dispose(m_socketTimer, insideSignalOf(m_socketTimer));
    dispose(m_webSocket, insideSignalOf(m_webSocket));
    dispose(m_xmppMessenger, insideSignalOf(m_xmppMessenger));
    dispose(m_serviceManager, insideSignalOf(m_serviceManager));
}

bool LocalClientMessenger::insideSignalOf(const QObject *object) const
{
    // sender() is null outside a slot called by a signal, so a plain function call gives false and
    // the object may be deleted at once.
    return object && sender() == object;
}

void LocalClientMessenger::dispose(QObject *object, bool insideItsSignal)
{
    if (!object)
        return;
    // Cuts the object's own signals first, so nothing it emits while it is closing or waiting for
    // deletion can reach a slot here.
    object->disconnect();
    if (!insideItsSignal) {
        delete object;
        return;
    }
    // Not with this messenger as a parent: ~QObject would delete it at once.
    object->setParent(nullptr);
    object->deleteLater();
}

bool LocalClientMessenger::initialize(const QJsonObject &params)
{
    // A chain restarted without a logout begins with no attempt of the last
    // one left over; a leftover socket would make the new chain ignore its
    // DNS-SD answer and end without a word.
    m_socketTimer->stop();
    dropWebSocket();
    // Kept because the XMPP login, which needs them, may come only after a DNS-SD lookup and a
    // socket attempt have failed.
    m_params = params;
    m_connectionStep = DirectStep;
    // The first step starts inside this call. The true returned below says that the chain was
    // started, not that a connection exists.
    nextConnectionStep();
    return true;
}

bool LocalClientMessenger::logout()
{
    // Also removes the XMPP relays, so the end of that session is not reported as a disconnection
    // or an error.
    logoutXMPP();
    // A running attempt timer would otherwise fire after the logout and start
    // the chain again on its own.
    m_socketTimer->stop();
    if (m_webSocket) {
        QWebSocket *socket = m_webSocket;
        // From here on send and the socket's slots see no socket, even if closing it leads to
        // further calls.
        m_webSocket = nullptr;
        const bool insideItsSignal = insideSignalOf(socket);
        // Disconnected before the close, so that onDisconnected does not treat a requested logout
        // as the receiver leaving. The close is an orderly one, where dropWebSocket aborts.
        socket->disconnect();
        socket->close(QWebSocketProtocol::CloseCodeNormal, QString());
        dispose(socket, insideItsSignal);
    }
    // Back to idle. The meeting id, the login parameters and the XMPP messenger object are kept
    // for a later initialize.
    m_connectionStep = DirectStep;
    m_connectionType = NoConnection;
    return true;
}

bool LocalClientMessenger::send(const QJsonValue &message)
{
    bool accepted = false;
    // While nothing is chosen yet, both paths carry the message.
    if (m_connectionType != WebSocketConnection && m_xmppMessenger)
        accepted = m_xmppMessenger->send(message);
    // The socket call stands left of the || so that it runs even when XMPP has already accepted
    // the message; the other way round, the second path would be skipped. The result is true when
    // at least one path took the message.
    if (m_connectionType != XmppConnection && m_webSocket)
        accepted = m_webSocket->sendBinaryMessage(MessageFrame::payload(message)) > 0 || accepted;
    return accepted;
}

bool LocalClientMessenger::requestReceiverJid(const QString &meetingId)
{
    // False until the chain has reached the XMPP login for the first time, since loginXMPP creates
    // the messenger. The two lobby calls below follow the same rule.
    return m_xmppMessenger && m_xmppMessenger->requestReceiverJid(meetingId);
}

bool LocalClientMessenger::joinLobby(const QString &meetingId, const QString &branding, const QString &name)
{
    return m_xmppMessenger && m_xmppMessenger->joinLobby(meetingId, branding, name);
}

bool LocalClientMessenger::exitLobby(const QString &meetingId)
{
    return m_xmppMessenger && m_xmppMessenger->exitLobby(meetingId);
}

void LocalClientMessenger::setMeetingId(const QString &meetingId)
{
    // Set this before initialize: the direct and DNS-SD steps read it. If it changes while a
    // lookup is pending, the answer for the old id is ignored by isAwaitingResolution.
    m_meetingId = meetingId;
}

void LocalClientMessenger::setPin(const QString &pin)
{
    m_pin = pin;
}

QString LocalClientMessenger::peerAddress()
{
    return m_webSocket ? m_webSocket->peerAddress().toString() : QString();
}

// Each case but the last real one advances m_connectionStep before it starts its work, because a
// failure signal calls this method again and must find the following step. While a direct attempt
// runs, for example, the value is already DnsSdStep.
void LocalClientMessenger::nextConnectionStep()
{
    QString address;
    switch (m_connectionStep) {
    case DirectStep:
        m_connectionStep = DnsSdStep;
        // The length alone decides. An id of 8 characters goes on at once through the recursive
        // call, which finds DnsSdStep already set.
        if (m_meetingId.size() != LocalMeetingIdLength) {
            nextConnectionStep();
            break;
        }
        address = MeetingIDFactory::addressFromMeetingId(m_meetingId);
        if (QHostAddress(address) == QHostAddress(QHostAddress::AnyIPv4)) {
            // An id that is no address decodes to 0.0.0.0, which on Linux
            // reaches this machine: never dialled.
            qWarning() << "Local meeting id is no receiver address:" << m_meetingId;
            m_connectionStep = DirectStep;
            Q_EMIT connectToLocalMeetingError();
            break;
        }
        connectWebSocket(address, DirectPort, m_meetingId);
        break;
    case DnsSdStep:
        // During the lookup, and during the attempt that follows a successful one, the step is
        // XmppLoginStep. A failed lookup or attempt therefore leads straight to the login.
        m_connectionStep = XmppLoginStep;
        if (m_serviceManager)
            m_serviceManager->resolveService(m_meetingId);
        else
            nextConnectionStep();
        break;
    case XmppLoginStep:
        // The chain now waits for onJidReceived, which calls back here to begin with the
        // advertised services.
        m_connectionStep = AdvertisedServiceStep;
        loginXMPP(m_params);
        break;
    // The step is left as it is, so each failed service leads back here for the next one, until
    // tryNextAdvertisedService sets FinishedStep.
    case AdvertisedServiceStep:
        tryNextAdvertisedService();
        break;
    default:
        qDebug() << "There is No connection step for" << m_connectionStep;
        break;
    }
}

void LocalClientMessenger::connectWebSocket(const QString &host, quint16 port, const QString &receiverName)
{
    // There is at most one socket at a time. This is also where a timed-out socket that was left
    // open to connect late loses its chance.
    dropWebSocket();

    m_webSocket = new QWebSocket(QString(), QWebSocketProtocol::Version13, nullptr);
    // Overrides any proxy set for the application, so the socket goes to the receiver directly.
    m_webSocket->setProxy(QNetworkProxy::NoProxy);
    // Both limits are needed, because one message may be split over several frames. Each is 16 *
    // 1024 * 1024 = 16777216 bytes.
    m_webSocket->setMaxAllowedIncomingFrameSize(MaxIncomingMessageSize);
    m_webSocket->setMaxAllowedIncomingMessageSize(MaxIncomingMessageSize);
    // Reset before the socket is opened, so its first signals are judged by the state of this
    // attempt and not by that of the one before.
    m_attemptConnected = false;
    m_attemptFailed = false;
    m_attemptReceiver = receiverName;

    const QString url = QStringLiteral("wss://") + urlHost(host) + QLatin1Char(':') + QString::number(port);

    connect(m_webSocket, &QWebSocket::connected, this, &LocalClientMessenger::onConnected);
    connect(m_webSocket, &QWebSocket::disconnected, this, &LocalClientMessenger::onDisconnected);
    connect(m_webSocket, &QWebSocket::binaryMessageReceived, this, &LocalClientMessenger::onBinaryMessageReceived);
    connect(m_webSocket, &QWebSocket::textMessageReceived, this, &LocalClientMessenger::onTextMessageReceived);
    connect(m_webSocket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this,
            &LocalClientMessenger::socketError);
    connect(m_webSocket, &QWebSocket::sslErrors, this, &LocalClientMessenger::onSslErrors);

    // Receivers present self-signed certificates, so the handshake verifies
    // nothing; the certificate is checked against its pin once connected.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::SecureProtocols);
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_webSocket->setSslConfiguration(tls);

    qDebug() << "trying to connect to... " << url;
    // Started before open, so a failure reported while open is still running finds the timer
    // active and can stop it.
    m_socketTimer->start();
    m_webSocket->open(QUrl(url));
}

void LocalClientMessenger::failAttempt()
{
    // Set before the chain moves on. One failed attempt can report a disconnection, an error and a
    // time-out, and the callers test this flag so that only the first of them advances the chain.
    m_attemptFailed = true;
    switch (m_connectionStep) {
    // The direct step has already advanced the value, so DnsSdStep here means that a direct
    // attempt was running.
    case DnsSdStep:
        // The direct attempt of a 10-digit id was the only one; nothing
        // connecting later may revive it after the error.
        m_connectionStep = DirectStep;
        dropWebSocket();
        Q_EMIT connectToLocalMeetingError();
        break;
    case FinishedStep:
        break;
    // The step already names what follows: the XMPP login after a DNS-SD attempt, or the next
    // service after an advertised one. The failed socket is kept until another attempt replaces
    // it.
    default:
        nextConnectionStep();
        break;
    }
}

void LocalClientMessenger::dropWebSocket()
{
    if (!m_webSocket)
        return;
    // This often runs inside one of the socket's own signals.
    QWebSocket *socket = m_webSocket;
    m_webSocket = nullptr;
    const bool insideItsSignal = insideSignalOf(socket);
    // Disconnected before the abort, whose disconnected signal would otherwise come back as a
    // failure of the attempt. insideSignalOf had to be asked before this line.
    socket->disconnect();
    socket->abort();
    dispose(socket, insideItsSignal);
}

// Meaningful only inside a slot called by a socket's signal; called from elsewhere, it returns
// false.
bool LocalClientMessenger::isCurrentAttempt() const
{
    return m_webSocket && sender() == m_webSocket;
}

bool LocalClientMessenger::peerCertificateAccepted()
{
    if (m_attemptReceiver.isEmpty())
        return true;
    const QSslCertificate certificate = m_webSocket->sslConfiguration().peerCertificate();
    // A first contact and a match both accept the receiver. Only a mismatch leaves the switch, to
    // be logged with both fingerprints and refused.
    switch (m_pins.check(m_attemptReceiver, certificate)) {
    case ReceiverCertificatePins::Verdict::FirstContact:
        qInfo() << "Pinned the certificate of receiver" << m_attemptReceiver << "with SHA-256"
                << ReceiverCertificatePins::fingerprint(certificate);
        return true;
    case ReceiverCertificatePins::Verdict::Matches:
        return true;
    case ReceiverCertificatePins::Verdict::Mismatch:
        break;
    }
    qWarning() << "Receiver" << m_attemptReceiver << "presented a certificate with SHA-256"
               << ReceiverCertificatePins::fingerprint(certificate) << "but"
               << m_pins.pinnedFingerprint(m_attemptReceiver) << "is pinned; closing the connection";
    return false;
}

void LocalClientMessenger::loginXMPP(const QJsonObject &params)
{
    // The messenger outlives a logout and is reused by the next login.
    if (!m_xmppMessenger)
        m_xmppMessenger = new XMPPClientMessenger(this);
    // logoutXMPP removes the relays, so a reused messenger may need them again. The check is there
    // because relays connected twice would emit every relayed signal twice.
    if (!m_xmppMessenger->signalsWired())
        connectXMPPRelays();
    // A login that cannot even start ends the chain here, as there is no further path to fall back
    // to.
    if (!m_xmppMessenger->initialize(params, false)) {
        m_connectionStep = DirectStep;
        Q_EMIT loginFail();
    }
}

void LocalClientMessenger::connectXMPPRelays()
{
    // Every connection below names this object as its receiver or context, the lambdas included.
    // That is what lets the single disconnect(this) in logoutXMPP remove them all.
    XMPPClientMessenger *messenger = m_xmppMessenger;
    connect(messenger, &XMPPClientMessenger::connected, this, [this] {
        qDebug() << "XMPPClientMessenger::connected";
        Q_EMIT connectedToXMPP();
    });
    connect(messenger, &XMPPClientMessenger::disconnected, this, [this] {
        qDebug() << "XMPPClientMessenger::disconnected";
        m_connectionStep = DirectStep;
        Q_EMIT disconnectedFromXMPP();
    });
    connect(messenger, &XMPPClientMessenger::loginFail, this, [this] {
        qDebug() << "XMPPClientMessenger::loginFail";
        m_connectionStep = DirectStep;
        Q_EMIT loginFail();
    });
    connect(messenger, &XMPPClientMessenger::receiverJidReceived, this, &LocalClientMessenger::onJidReceived);
    connect(messenger, &XMPPClientMessenger::lobbyJoinedReceived, this, &LocalClientMessenger::onLobbyJoinedReceived);
    connect(messenger, &XMPPClientMessenger::lobbyExitedReceived, this, &LocalClientMessenger::onLobbyExitedReceived);
    connect(messenger, &XMPPClientMessenger::droppedFromLobbyReceived, this,
            &LocalClientMessenger::onDroppedFromLobbyReceived);
    connect(messenger, &XMPPClientMessenger::meetingErrorReceived, this,
            &LocalClientMessenger::onMeetingErrorReceived);
    connect(messenger, &XMPPClientMessenger::xmppError, this, &LocalClientMessenger::onXMPPErrorReceived);
    connect(messenger, &XMPPClientMessenger::received, this, &LocalClientMessenger::received);
    // Negotiation messages join the ordinary ones in one signal, so listeners need not tell the
    // two sources apart.
    connect(messenger, &XMPPClientMessenger::negotiate, this, &LocalClientMessenger::received);
}

void LocalClientMessenger::logoutXMPP()
{
    if (!m_xmppMessenger)
        return;
    // The relays go before the logout, so that the disconnection it causes neither resets
    // m_connectionStep nor reaches listeners.
    m_xmppMessenger->disconnect(this);
    if (m_xmppMessenger->logout())
        qDebug() << "Logout from XMPP server successfully";
    else
        qWarning() << "Error: an error ocurr when try to logout from XMPP server";
}

void LocalClientMessenger::tryNextAdvertisedService()
{
    // Reached when the receiver advertised nothing or when every service has failed. Only now is
    // XMPP chosen and the stored answer announced with status 0; if a WebSocket wins first,
    // connectedToWebSocket is emitted instead.
    if (m_services.isEmpty()) {
        m_connectionStep = FinishedStep;
        m_connectionType = XmppConnection;
        qDebug() << "Connecting using XMPP";
        Q_EMIT receiverJidReceived(m_jidMeetingId, m_meetingUuid, m_branding, m_receiverJid, 0, m_lobbySize,
                                   m_xmppMessenger ? m_xmppMessenger->xmppClient()->jid() : QString());
        return;
    }
    // Taking the entry out of the list means each one is tried once. With two services, a failure
    // of the first leads back here for the second, and a failure of that one finds the list empty
    // and settles on XMPP.
    const ServiceDefinition service = m_services.takeFirst();
    // The receiver's certificate is pinned under its XMPP identity, which the
    // meetings service vouched for.
    connectWebSocket(service.address().toString(), service.port(), m_receiverJid);
}

void LocalClientMessenger::onJidReceived(const QString &meetingId, const QString &meetingUuid, const QString &branding,
                                         const QString &receiverJid, int status,
                                         const QList<ServiceDefinition> &services, int lobbySize)
{
    // A refused request ends the chain without trying any service, and the status is passed on at
    // once.
    if (status != 0) {
        m_connectionStep = DirectStep;
        Q_EMIT receiverJidReceived(meetingId, meetingUuid, branding, receiverJid, status, lobbySize,
                                   m_xmppMessenger->xmppClient()->jid());
        return;
    }
    // A good answer is stored rather than announced, because the services are tried first and each
    // attempt ends in a later signal.
    m_services = services;
    m_lobbySize = lobbySize;
    m_jidMeetingId = meetingId;
    m_meetingUuid = meetingUuid;
    m_branding = branding;
    m_receiverJid = receiverJid;
    nextConnectionStep();
}

void LocalClientMessenger::onXMPPErrorReceived(XMPPMessenger::XMPPErrorCode error)
{
    if (m_connectionStep == FinishedStep && m_connectionType != XmppConnection)
        return; // the WebSocket is in use
    // For every error handled below, the chain counts as ended, and its next run begins at the
    // direct step.
    m_connectionStep = DirectStep;
    qDebug() << "XMPPClientMessenger::xmppError" << error;
    switch (error) {
    case XMPPMessenger::SslError:
        // The server's certificate did not verify: the login cannot succeed,
        // and is ended here so that its later failure is not reported twice.
        qWarning() << "The XMPP server's certificate is not trusted; the login ends";
        logoutXMPP();
        Q_EMIT loginFail();
        break;
    case XMPPMessenger::ReceiverJidError:
        Q_EMIT requestReceiverJIDError();
        break;
    case XMPPMessenger::JoinLobbyError:
        Q_EMIT joinLobbyError();
        break;
    case XMPPMessenger::ExitLobbyError:
        Q_EMIT exitLobbyError();
        break;
    // Any other code is reported as the loss of the XMPP connection.
    default:
        Q_EMIT disconnectedFromXMPP();
        break;
    }
}

void LocalClientMessenger::onLobbyJoinedReceived(const QString &meetingId)
{
    Q_EMIT lobbyJoinedReceived(meetingId);
}

void LocalClientMessenger::onLobbyExitedReceived(const QString &meetingId)
{
    Q_EMIT lobbyExitedReceived(meetingId);
}

void LocalClientMessenger::onDroppedFromLobbyReceived(const QString &meetingId, const QString &method)
{
    Q_EMIT droppedFromLobbyReceived(meetingId, method);
}

void LocalClientMessenger::onMeetingErrorReceived(int errorCode, const QString &errorType, const QString &errorMessage)
{
    Q_EMIT meetingErrorReceived(errorCode, errorType, errorMessage);
}

void LocalClientMessenger::onSocketTimeout()
{
    // A connected attempt needs no time limit, and one already counted as failed must not advance
    // the chain a second time.
    if (!m_webSocket || m_attemptConnected || m_attemptFailed)
        return;
    qWarning() << "WebSocket timeout reached, aborting connection";
    // The socket stays: if it still connects before another path is chosen,
    // onConnected decides.
    failAttempt();
}

void LocalClientMessenger::socketError(QAbstractSocket::SocketError error)
{
    if (!isCurrentAttempt())
        return;
    qWarning() << "WebSocket error:" << error << m_webSocket->errorString();
    if (m_attemptConnected || m_attemptFailed)
        return; // an open connection reports its end through onDisconnected
    // Stopped before failAttempt, which may open the next socket and start the timer for it;
    // stopping afterwards would leave that new attempt without a time limit.
    m_socketTimer->stop();
    failAttempt();
}

void LocalClientMessenger::onConnected()
{
    if (!isCurrentAttempt())
        return;
    qDebug() << "WebSocket Connected";
    qDebug() << "Using:" << m_connectionStep << " and using m_connectionType:" << m_connectionType;
    // Set before the certificate check, since from here on the end of the socket is no longer a
    // failed attempt.
    m_attemptConnected = true;

    if (!peerCertificateAccepted()) {
        // True for a socket that connected after its time-out. The chain has moved on by then, so
        // a refused certificate just drops the socket and the later step carries on without an
        // identity error.
        const bool failureHandled = m_attemptFailed;
        // Both fingerprints are read before dropWebSocket, which clears m_webSocket.
        const QString presented = QString::fromLatin1(
            ReceiverCertificatePins::fingerprint(m_webSocket->sslConfiguration().peerCertificate()));
        const QString pinned = QString::fromLatin1(m_pins.pinnedFingerprint(m_attemptReceiver));
        m_socketTimer->stop();
        dropWebSocket();
        if (failureHandled)
            return;
        // Another receiver, or this one with a new identity: no further step
        // of the chain may stand in for it.
        m_attemptFailed = true;
        m_connectionStep = DirectStep;
        Q_EMIT receiverIdentityChanged(m_attemptReceiver, pinned, presented);
        return;
    }

    // XMPP was already chosen, so this late socket changes nothing: the type stays as it is, and
    // send keeps using XMPP alone.
    if (m_connectionType == XmppConnection) {
        qWarning() << "WebSocket connected but XMPP connection in progress. Disctaring WebSocket connection process.";
        return;
    }
    // A late socket can win while the XMPP login is still running. If a DNS-SD attempt times out
    // at 500 ms and connects at 800 ms, the step is AdvertisedServiceStep and the type
    // NoConnection. The login is ended here, so its answer cannot start further attempts against
    // the chosen socket.
    logoutXMPP();
    m_socketTimer->stop();
    if (m_connectionStep != FinishedStep) {
        m_connectionStep = FinishedStep;
        m_connectionType = WebSocketConnection;
        Q_EMIT connectedToWebSocket();
    }
}

void LocalClientMessenger::onDisconnected()
{
    if (!isCurrentAttempt())
        return;
    qDebug() << "Local Socket disconnected";
    if (!m_attemptConnected) {
        // Qt reports a refused or failed attempt as a disconnection (before
        // the error); that is the attempt's failure, not the receiver leaving.
        if (!m_attemptFailed) {
            m_socketTimer->stop();
            failAttempt();
        }
        return;
    }
    m_socketTimer->stop();
    if (m_connectionStep != FinishedStep || m_connectionType == WebSocketConnection) {
        // Resets the state before the signals go out, so a listener that calls initialize in
        // response starts from an idle messenger. This runs inside the socket's own signal, so
        // dispose defers its deletion.
        logout();
        // The loss is first reported as an ordinary message, so code that reads only received
        // learns of it too; the transport signal follows.
        Q_EMIT received(QJsonObject{{xmpp::iq::keywords::envelope::subject,
                                     xmpp::iq::keywords::disconnectNotice::receiverDisconnect}});
        Q_EMIT disconnectedFromWebSocket();
    } else {
        qWarning() << "Trying to disconnect a WebSocket when the connection is done via XMPP";
    }
}

void LocalClientMessenger::onBinaryMessageReceived(const QByteArray &message)
{
    if (!isCurrentAttempt())
        return;
    QJsonObject object;
    QString error;
    if (!MessageFrame::read(message, &object, &error)) {
        if (RefusalLog::firstOfKind(QStringLiteral("malformed binary frame")))
            qWarning() << "Dropped a binary frame that is no JSON object:" << message.size() << "bytes," << error;
        // A bad frame costs only itself: the connection stays open and later frames are still
        // read.
        return;
    }
    Q_EMIT received(object);
}

void LocalClientMessenger::onTextMessageReceived(const QString &message)
{
    if (!isCurrentAttempt())
        return;
    if (RefusalLog::firstOfKind(QStringLiteral("text frame")))
        qWarning() << "Dropped a text frame of" << message.size() << "characters; messages travel in binary frames";
}

void LocalClientMessenger::onSslErrors(const QList<QSslError> &errors)
{
    // Errors are only logged here; whether the receiver is accepted is decided in onConnected, by
    // its pinned certificate.
    for (const QSslError &error : errors)
        qDebug() << error.errorString();
}

void LocalClientMessenger::onErrorResolvingService(const QString &service)
{
    qDebug() << "Service" << service;
    if (!isAwaitingResolution(service))
        return;
    // The step is XmppLoginStep at this point, so an unresolved name leads to the XMPP login.
    nextConnectionStep();
}

void LocalClientMessenger::onResolvedService(const QString &service, const QString &hostName, int port)
{
    qDebug() << "Service" << service;
    if (!isAwaitingResolution(service))
        return;
    // The service name equals the meeting id here, so the certificate is pinned under the id and
    // not under the host name it resolved to.
    connectWebSocket(hostName, quint16(port), service);
}

// XmppLoginStep alone does not prove that a lookup is pending, because the attempt after a
// successful lookup has the same step. The absent socket tells the two apart, so a second answer
// for the same service is ignored as well.
bool LocalClientMessenger::isAwaitingResolution(const QString &service) const
{
    // A late answer (after a logout or a restarted chain) must not start an
    // attempt of its own.
    return m_connectionStep == XmppLoginStep && !m_webSocket && service == m_meetingId;
}

} // namespace orvel
