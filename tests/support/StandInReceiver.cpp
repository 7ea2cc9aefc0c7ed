/*
 * Plays a receiver that clients reach over a secure WebSocket, or through a channel the test
 * supplies. Incoming JSON objects are recorded, announced by a signal and then passed to answer(),
 * which picks a reply by subject and by the script in m_steps. reply() finally sends it in the way
 * m_behaviour dictates, including wrongly or not at all. listen() closes whatever was open before,
 * so a receiver can be moved to another address or restarted with a different behaviour.
 */
#include "StandInReceiver.h"

#include "ProtocolKeywords.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocket>
#include <QWebSocketServer>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace CastwellTest {

namespace {

namespace keywords = xmpp::iq::keywords;

// The probe stops listening on return, so the caller can bind the same address and port next.
bool isFree(const QHostAddress &address, quint16 port)
{
    QTcpServer probe;
    return probe.listen(address, port);
}

} // namespace

// The words a script may use, compared as plain strings. answer() and its helpers test for silent,
// refused, refuse, forward, added and answer-only. Another word leaves the subject's usual reply
// in place: connect scripted as misaddressed still gets the connected answer here.
const QString StandInReceiver::AnswerState = QStringLiteral("state");
const QString StandInReceiver::AnswerConnected = QStringLiteral("connected");
const QString StandInReceiver::AnswerRefused = QStringLiteral("refused");
const QString StandInReceiver::AnswerCapabilities = QStringLiteral("capabilities");
const QString StandInReceiver::AnswerAccept = QStringLiteral("accept");
const QString StandInReceiver::AnswerMisaddressed = QStringLiteral("misaddressed");
const QString StandInReceiver::AnswerGrant = QStringLiteral("grant");
const QString StandInReceiver::AnswerRefuse = QStringLiteral("refuse");
const QString StandInReceiver::AnswerOnly = QStringLiteral("answer-only");
const QString StandInReceiver::AnswerAdded = QStringLiteral("added");
const QString StandInReceiver::AnswerReject = QStringLiteral("reject");
const QString StandInReceiver::AnswerSilent = QStringLiteral("silent");
const QString StandInReceiver::AnswerForward = QStringLiteral("forward");

StandInReceiver::StandInReceiver(QObject *parent)
    : QObject(parent)
    , m_subscriptionState(keywords::localSubscription::ok)
{
}

StandInReceiver::~StandInReceiver()
{
    close();
}

// Takes effect at the next listen(), where the TLS configuration is built. An invalid identity is
// replaced there by a generated one.
void StandInReceiver::setIdentity(const ThrowAwayCertificate &identity)
{
    m_identity = identity;
}

ThrowAwayCertificate StandInReceiver::identity() const
{
    return m_identity;
}

// listen() reads this to decide what kind of socket to open, so Refuse and StallTls need a new
// listen(). The ways of answering are looked up for each reply and can be switched while clients
// are connected.
void StandInReceiver::setBehaviour(Behaviour behaviour)
{
    m_behaviour = behaviour;
}

StandInReceiver::Behaviour StandInReceiver::behaviour() const
{
    return m_behaviour;
}

void StandInReceiver::setSubscriptionState(const QString &state)
{
    m_subscriptionState = state;
}

void StandInReceiver::setAnswer(const QString &subject, const QString &answer, const QJsonObject &parameters)
{
    // An empty answer removes the step, so the subject falls back to its default in answerTo().
    if (answer.isEmpty())
        m_steps.remove(subject);
    else
        m_steps.insert(subject, Step{answer, parameters});
    // The subscription state lives in its own member, so a scripted state is copied there, with ok
    // when the parameters name none. Removing the step later does not restore the former state;
    // reset() does.
    if (subject == keywords::localSubscription::localSubscription && answer == AnswerState)
        m_subscriptionState = parameters.value(keywords::node::state).toString(keywords::localSubscription::ok);
}

// A scripted step wins over the defaults. A subject with neither gives a null string, which does
// not by itself mean silence: answer() still confirms the end of remote control. For call-up and
// sending a file answer() sends nothing, so their default only matters to whoever asks this
// method.
QString StandInReceiver::answerTo(const QString &subject) const
{
    const auto step = m_steps.constFind(subject);
    if (step != m_steps.constEnd())
        return step->answer;
    if (subject == keywords::localSubscription::localSubscription)
        return AnswerState;
    if (subject == keywords::subject::connect)
        return AnswerConnected;
    if (subject == keywords::capabilities::getCapabilities)
        return AnswerCapabilities;
    if (subject == keywords::subject::callUp)
        return AnswerAccept;
    if (subject == keywords::subject::activeDisplayChange)
        return AnswerGrant;
    if (subject == keywords::subject::beginRemoteControl)
        return AnswerAccept;
    if (subject == keywords::subject::sendFile)
        return AnswerAccept;
    return QString();
}

// A subject without a step yields an empty object, so each reader's own fallback value applies.
QJsonObject StandInReceiver::answerParameters(const QString &subject) const
{
    return m_steps.value(subject).parameters;
}

// Clears the script and the records only. The listening socket, connected clients, behaviour,
// identity, outgoing function and connection counts stay as they are.
void StandInReceiver::reset()
{
    m_steps.clear();
    m_subscriptionState = keywords::localSubscription::ok;
    m_frames.clear();
    m_messages.clear();
}

// Port 0 lets the kernel choose; the real number is then read back into m_port. Refuse opens
// nothing and thus keeps the port exactly as given.
bool StandInReceiver::listen(const QHostAddress &address, quint16 port)
{
    close();
    m_address = address;
    m_port = port;

    switch (m_behaviour) {
    case Behaviour::Refuse:
        // Nothing listens; the kernel answers every connection attempt with a reset.
        if (!isFree(address, port)) {
            m_errorString = QStringLiteral("something else listens there");
            return false;
        }
        return true;
    case Behaviour::StallTls:
        // A plain TCP server completes the connection but never speaks TLS, so a client gets stuck
        // in its handshake instead of being refused.
        m_tcpServer = new QTcpServer(this);
        connect(m_tcpServer, &QTcpServer::newConnection, this, &StandInReceiver::onNewTcpConnection);
        if (!m_tcpServer->listen(address, port)) {
            m_errorString = m_tcpServer->errorString();
            return false;
        }
        m_port = m_tcpServer->serverPort();
        return true;
    default:
        break;
    }

    // A generated identity is kept, so clients see the same certificate after a further listen().
    if (!m_identity.isValid()) {
        m_identity = ThrowAwayCertificate::generate();
        if (!m_identity.isValid()) {
            m_errorString = m_identity.errorString();
            return false;
        }
    }
    m_server = new QWebSocketServer(QStringLiteral("stand-in receiver"), QWebSocketServer::SecureMode, this);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(m_identity.certificate());
    tls.setPrivateKey(m_identity.privateKey());
    // Clients are not asked for a certificate of their own.
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_server->setSslConfiguration(tls);
    connect(m_server, &QWebSocketServer::newConnection, this, &StandInReceiver::onNewConnection);
    if (!m_server->listen(address, port)) {
        m_errorString = m_server->errorString();
        return false;
    }
    m_port = m_server->serverPort();
    // This has to follow listen(), since there is no descriptor before it, and precede the first
    // accepted connection, which inherits the option.
    sendWithoutDelay(m_server->socketDescriptor());
    return true;
}

// A display answers each message at once, as a whole: with Nagle's rule on,
// a reply written in two parts (TLS record, WebSocket frame) waits for the
// client's delayed acknowledgement, some 40 ms a message. Linux hands the
// listening socket's TCP_NODELAY to every connection it accepts; the
// WebSocket server gives no other way to its sockets.
void StandInReceiver::sendWithoutDelay(qintptr socket)
{
    const int on = 1;
    if (socket < 0 || setsockopt(int(socket), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) != 0)
        qWarning("stand-in receiver: TCP_NODELAY not set on its listening socket");
}

// Makes up to 64 tries, each with a new address. The upper bounds are exclusive: the second and
// last octets lie in 1 to 254, the third in 0 to 255. Draws of 5, 7 and 9 give 127.5.7.9. A
// private address lets a test use a fixed port even if that port is taken on 127.0.0.1.
bool StandInReceiver::listenOnFreeLoopback(quint16 port)
{
    for (int attempt = 0; attempt < 64; ++attempt) {
        // 127.0.0.0/8 is loopback on Linux as a whole; keep clear of 127.0.0.x.
        const quint32 host = (127u << 24) | (QRandomGenerator::global()->bounded(1u, 255u) << 16)
            | (QRandomGenerator::global()->bounded(0u, 256u) << 8) | QRandomGenerator::global()->bounded(1u, 255u);
        if (isFree(QHostAddress(host), port) && listen(QHostAddress(host), port))
            return true;
    }
    // A reason left by listen() says more than the general message, so it is kept.
    if (m_errorString.isEmpty())
        m_errorString = QStringLiteral("no free loopback address for port %1").arg(port);
    return false;
}

void StandInReceiver::close()
{
    for (QWebSocket *client : qAsConst(m_clients)) {
        // Disconnecting first keeps abort() from running onClientDisconnected(), which would
        // remove entries from the list being iterated. For the same reason clientDisconnected() is
        // not emitted for these clients. deleteLater() allows close() to be called from a slot of
        // the socket itself.
        client->disconnect(this);
        client->abort();
        client->deleteLater();
    }
    m_clients.clear();
    for (QTcpSocket *socket : qAsConst(m_stalledSockets)) {
        socket->abort();
        socket->deleteLater();
    }
    m_stalledSockets.clear();
    if (m_server) {
        m_server->close();
        m_server->deleteLater();
        m_server = nullptr;
    }
    if (m_tcpServer) {
        m_tcpServer->close();
        m_tcpServer->deleteLater();
        m_tcpServer = nullptr;
    }
}

QString StandInReceiver::errorString() const
{
    return m_errorString;
}

QHostAddress StandInReceiver::address() const
{
    return m_address;
}

quint16 StandInReceiver::port() const
{
    return m_port;
}

QString StandInReceiver::sessionId() const
{
    return QStringLiteral("%1").arg(m_address.toIPv4Address(), 10, 10, QLatin1Char('0'));
}

// Holds text frames too, as UTF-8, and binary frames that are not JSON. messages() has only the
// parsed objects.
QList<QByteArray> StandInReceiver::frames() const
{
    return m_frames;
}

QList<QJsonObject> StandInReceiver::messages() const
{
    return m_messages;
}

// Counts accepted WebSocket connections, including those closed since; neither close() nor reset()
// sets it back. Connections in StallTls mode are counted separately in tcpConnectionCount().
int StandInReceiver::connectionCount() const
{
    return m_connectionCount;
}

int StandInReceiver::tcpConnectionCount() const
{
    return m_tcpConnectionCount;
}

// Once set, sendMessage() and the replies go through this function instead of a WebSocket.
// sendBinary() and sendText() still use the socket.
void StandInReceiver::setOutgoing(std::function<bool(const QJsonObject &)> outgoing)
{
    m_outgoing = std::move(outgoing);
}

// Entry for messages that arrive by another channel than the WebSocket. Nothing is added to
// frames(), and the answer needs setOutgoing(), because there is no sending socket to reply to.
void StandInReceiver::receiveMessage(const QJsonObject &message)
{
    m_messages.append(message);
    Q_EMIT messageReceived(message);
    answer(message);
}

// Sends unprompted messages, so m_behaviour is not consulted: even a Silent receiver sends these.
// Without an outgoing function they go to the client that connected last.
bool StandInReceiver::sendMessage(const QJsonObject &message)
{
    if (m_outgoing)
        return m_outgoing(message);
    return sendBinary(QJsonDocument(message).toJson(QJsonDocument::Compact));
}

bool StandInReceiver::sendBinary(const QByteArray &frame)
{
    return m_latestClient && m_latestClient->sendBinaryMessage(frame) == frame.size();
}

bool StandInReceiver::sendText(const QString &frame)
{
    return m_latestClient && m_latestClient->sendTextMessage(frame) > 0;
}

// Closes with a WebSocket closing handshake while the server goes on listening, so clients can
// connect again.
void StandInReceiver::disconnectClients()
{
    for (QWebSocket *client : qAsConst(m_clients))
        client->close();
}

void StandInReceiver::onNewConnection()
{
    // Several connections may be waiting when the signal arrives, so the queue is emptied each
    // time.
    while (QWebSocket *client = m_server->nextPendingConnection()) {
        ++m_connectionCount;
        // The socket starts as a child of the server. Taking it over here keeps it from being
        // destroyed along with the server, as its lifetime is managed through m_clients.
        client->setParent(this);
        m_clients.append(client);
        m_latestClient = client;
        connect(client, &QWebSocket::binaryMessageReceived, this, &StandInReceiver::onBinaryMessageReceived);
        connect(client, &QWebSocket::textMessageReceived, this, &StandInReceiver::onTextMessageReceived);
        connect(client, &QWebSocket::disconnected, this, &StandInReceiver::onClientDisconnected);
        Q_EMIT clientConnected();
        if (m_behaviour == Behaviour::CloseAfterUpgrade)
            client->close();
    }
}

void StandInReceiver::onNewTcpConnection()
{
    while (QTcpSocket *socket = m_tcpServer->nextPendingConnection()) {
        // Kept open and never read: the client's TLS hello stays unanswered.
        ++m_tcpConnectionCount;
        m_stalledSockets.append(socket);
    }
}

// The frame is recorded before parsing, so malformed input can still be inspected. Anything other
// than a JSON object, an array included, ends here without an answer.
void StandInReceiver::onBinaryMessageReceived(const QByteArray &frame)
{
    m_frames.append(frame);
    Q_EMIT frameReceived(frame);
    const QJsonDocument document = QJsonDocument::fromJson(frame);
    if (!document.isObject())
        return;
    m_messages.append(document.object());
    // The signal comes before the answer, so a directly connected slot can still call setAnswer()
    // and influence the reply to this very message.
    Q_EMIT messageReceived(document.object());
    answer(document.object());
}

// Text frames are recorded but never parsed, so they get no answer.
void StandInReceiver::onTextMessageReceived(const QString &frame)
{
    m_frames.append(frame.toUtf8());
    Q_EMIT frameReceived(frame.toUtf8());
}

void StandInReceiver::onClientDisconnected()
{
    auto *client = qobject_cast<QWebSocket *>(sender());
    m_clients.removeAll(client);
    // The socket is still emitting its signal at this point, so it may only be deleted later.
    if (client)
        client->deleteLater();
    Q_EMIT clientDisconnected();
}

// Must run synchronously inside the socket's slot, because reply() finds the client through
// sender(). Silent suppresses the signals as well as the reply. Subjects without a branch are
// ignored, and so are viewing the active display and adding media unless they are scripted as
// forward or added.
void StandInReceiver::answer(const QJsonObject &message)
{
    const QString subject = message.value(keywords::envelope::subject).toString();
    const QString how = answerTo(subject);
    if (how == AnswerSilent)
        return;
    if (subject == keywords::localSubscription::localSubscription) {
        reply(subscriptionAnswer());
    } else if (subject == keywords::subject::connect) {
        reply(how == AnswerRefused ? refusal(message) : connectAnswer(message));
    } else if (subject == keywords::capabilities::getCapabilities) {
        reply(capabilitiesAnswer(message));
    } else if (subject == keywords::subject::activeDisplayChange) {
        replyAll(activeDisplayAnswer(message));
    } else if (subject == keywords::subject::beginRemoteControl) {
        // Every answer except refuse grants control. The reply is sent before the signal, so the
        // client gets its response ahead of anything a directly connected slot sends.
        const bool granted = how != AnswerRefuse;
        reply(remoteControlAnswer(message, keywords::subject::beginRemoteControlResponse, granted));
        if (granted)
            Q_EMIT remoteControlGranted(message.value(keywords::envelope::source).toString());
    } else if (subject == keywords::subject::endRemoteControl) {
        reply(remoteControlAnswer(message, keywords::subject::endRemoteControlResponse, true));
        Q_EMIT remoteControlEnded(message.value(keywords::envelope::source).toString());
    } else if (subject == keywords::subject::viewActiveDisplay && how == AnswerForward) {
        // No reply is sent for this subject; handling the request is left to whoever receives the
        // signal.
        Q_EMIT presenterViewRequested(message.value(keywords::envelope::source).toString(),
                                      message.value(keywords::node::view).toBool());
    } else if (subject == keywords::mediaSubject::addMedia && how == AnswerAdded) {
        reply(mediaAddedAnswer(message));
    }
}

QJsonObject StandInReceiver::remoteControlAnswer(const QJsonObject &request, const QString &subject,
                                                 bool success) const
{
    using namespace keywords;
    // The client takes the answer only when "to" and "source" both name it.
    const QString asker = request.value(envelope::source).toString();
    return {{envelope::subject, subject},
            {envelope::from, envelope::adminReceiver},
            {envelope::to, asker},
            {envelope::source, asker},
            {envelope::body, QJsonObject{{presentation::success, success}}}};
}

QJsonObject StandInReceiver::mediaAddedAnswer(const QJsonObject &request) const
{
    using namespace keywords;
    // The answer repeats the id found inside the request's media object, so the client can match
    // the two. A value absent from the request is undefined, and its key is then left out of the
    // answer.
    return {{envelope::subject, mediaSubject::mediaAdded},
            {envelope::from, envelope::adminReceiver},
            {envelope::source, envelope::adminReceiver},
            {envelope::to, request.value(envelope::from)},
            {media::mediaId, request.value(media::media).toObject().value(media::id)}};
}

void StandInReceiver::replyAll(const QList<QJsonObject> &messages)
{
    for (const QJsonObject &message : messages)
        reply(message);
}

void StandInReceiver::reply(const QJsonObject &message)
{
    // With an outgoing function only Silent is respected; the modes that alter a frame apply to
    // WebSocket replies alone.
    if (m_outgoing) {
        if (m_behaviour != Behaviour::Silent)
            m_outgoing(message);
        return;
    }
    // The reply goes to the client that asked, which need not be the latest one. If the call did
    // not come from a WebSocket, it is dropped.
    auto *client = qobject_cast<QWebSocket *>(sender());
    if (!client)
        return;
    const QByteArray json = QJsonDocument(message).toJson(QJsonDocument::Compact);
    switch (m_behaviour) {
    case Behaviour::Silent:
        break;
    case Behaviour::AnswerWithText:
        client->sendTextMessage(QString::fromUtf8(json));
        break;
    case Behaviour::AnswerWithNonJson:
        client->sendBinaryMessage(QByteArrayLiteral("\x01\x02 not json {"));
        break;
    default:
        client->sendBinaryMessage(json);
        break;
    }
}

// The state is read at the moment of answering, so a change made during a connection shows in the
// next answer.
QJsonObject StandInReceiver::subscriptionAnswer() const
{
    return {{keywords::envelope::subject, keywords::localSubscription::localSubscription},
            {keywords::node::localSubscription, QJsonObject{{keywords::node::state, m_subscriptionState}}}};
}

QJsonObject StandInReceiver::connectAnswer(const QJsonObject &connect) const
{
    using namespace keywords;
    const QJsonObject receiverNode{{envelope::uid, envelope::adminReceiver},
                                   {envelope::name, QStringLiteral("Stand-in receiver")},
                                   {node::receiver, true},
                                   {node::deviceType, deviceKind::desktop},
                                   {node::deviceOS, QStringLiteral("linux")}};
    // The receiver comes first in the list. The client's node follows exactly as it was sent, if
    // it was given and not switched off, so the list has one or two entries.
    QJsonArray nodes{receiverNode};
    // The joining client's own node is listed too, unless a test asks not.
    const QJsonObject parameters = answerParameters(subject::connect);
    const QJsonObject clientNode = connect.value(envelope::body).toObject().value(envelope::node).toObject();
    if (!clientNode.isEmpty() && parameters.value(QStringLiteral("clientNode")).toBool(true))
        nodes.append(clientNode);
    QJsonObject answer{{envelope::subject, subject::connectedToKavora},
                       {envelope::from, envelope::adminReceiver},
                       {envelope::source, envelope::adminReceiver},
                       {envelope::to, connect.value(envelope::from)},
                       {permission::activeDisplayAllow, true},
                       {permission::audioAllow, true},
                       {permission::cameraAllow, true},
                       {permission::fileShareAllow, true},
                       {capabilities::maxUsers, 16},
                       {envelope::body, QJsonObject{{envelope::nodes, nodes}}}};
    // The limitations a test asks for replace the defaults at the top level.
    const QJsonObject limitations = parameters.value(QStringLiteral("limitations")).toObject();
    // Inserting replaces equal keys and adds new ones. A limitation of 4 for maxUsers turns the 16
    // above into 4, while the other permissions stay true.
    for (auto it = limitations.constBegin(); it != limitations.constEnd(); ++it)
        answer.insert(it.key(), it.value());
    return answer;
}

QJsonObject StandInReceiver::refusal(const QJsonObject &connect) const
{
    using namespace keywords;
    const QJsonObject parameters = answerParameters(subject::connect);
    QJsonObject body;
    // A reason is included only when the script supplies one; otherwise the body is an empty
    // object. A value that is not a number becomes 0.
    if (parameters.contains(envelope::reason))
        body.insert(envelope::reason, parameters.value(envelope::reason).toInt());
    return {{envelope::subject, subject::connectionRefused},
            {envelope::from, envelope::adminReceiver},
            {envelope::source, envelope::adminReceiver},
            {envelope::to, connect.value(envelope::from)},
            {envelope::body, body}};
}

QJsonObject StandInReceiver::capabilitiesAnswer(const QJsonObject &request) const
{
    using namespace keywords;
    const QJsonObject parameters = answerParameters(capabilities::getCapabilities);
    // Unless scripted otherwise, teacher login is allowed and moderator mode is off.
    return {{envelope::subject, capabilities::resultCapabilities},
            {envelope::from, envelope::adminReceiver},
            {envelope::source, envelope::adminReceiver},
            {envelope::to, request.value(envelope::from)},
            {permission::loginAsTeacherAllow, parameters.value(permission::loginAsTeacherAllow).toBool(true)},
            {permission::moderatorMode, parameters.value(permission::moderatorMode).toBool(false)}};
}

// Grant gives two messages, the response with success true and then the broadcast. With
// answer-only the response stands alone, and refuse gives a single response with success false.
// The asker's response always comes first.
QList<QJsonObject> StandInReceiver::activeDisplayAnswer(const QJsonObject &request) const
{
    using namespace keywords;
    const QString asker = request.value(envelope::source).toString();
    const bool granted = answerTo(subject::activeDisplayChange) != AnswerRefuse;
    QList<QJsonObject> answers{{{envelope::subject, subject::activeDisplayResponse},
                                {envelope::from, envelope::adminReceiver},
                                {envelope::source, envelope::adminReceiver},
                                {envelope::to, asker},
                                {envelope::body, QJsonObject{{presentation::success, granted}}}}};
    // Some receivers answer the asker and announce nothing to the room.
    if (granted && answerTo(subject::activeDisplayChange) != AnswerOnly)
        answers.append(activeDisplayBroadcast(request));
    return answers;
}

// The display now shows the target, or nobody when it stops.
QJsonObject StandInReceiver::activeDisplayBroadcast(const QJsonObject &request) const
{
    using namespace keywords;
    // A missing activate flag counts as false. The target is then sent as an empty string rather
    // than left out, even if the request names one.
    const bool activate = request.value(node::activate).toBool();
    return {{envelope::subject, subject::activeDisplay},
            {envelope::from, envelope::adminReceiver},
            {envelope::source, envelope::adminReceiver},
            {envelope::to, address::all},
            {envelope::target, activate ? request.value(envelope::target).toString() : QString()}};
}

} // namespace CastwellTest
