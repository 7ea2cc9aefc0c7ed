#pragma once

#include "ThrowAwayCertificate.h"

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QTcpServer;
class QTcpSocket;
class QWebSocket;
class QWebSocketServer;

namespace CastwellTest {

// A stand-in for the meeting-room receiver's side of the direct signalling
// path: a secure WebSocket server that records every frame it receives and
// answers "local-subscription" and "connect" the way a receiver does, or
// misbehaves on purpose. Lives on the thread that creates it; used in-process
// by tests and by the castwell-standin-receiver program.
class StandInReceiver : public QObject
{
    Q_OBJECT

public:
    enum class Behaviour {
        Answer,            // answers as a receiver would
        Refuse,            // nothing listens, so connecting is refused
        StallTls,          // accepts TCP but never speaks TLS
        CloseAfterUpgrade, // closes each connection right after the WebSocket handshake
        AnswerWithText,    // answers in text frames
        AnswerWithNonJson, // answers with binary frames that hold no JSON
        Silent,            // records, never answers
    };
    Q_ENUM(Behaviour)

    // The port a receiver listens on for direct connections.
    static constexpr quint16 DirectPort = 8443;

    explicit StandInReceiver(QObject *parent = nullptr);
    ~StandInReceiver() override;

    // The certificate presented in the TLS handshake; listen() makes a fresh
    // throw-away one when none was set. Takes effect at the next listen().
    void setIdentity(const ThrowAwayCertificate &identity);
    ThrowAwayCertificate identity() const;

    void setBehaviour(Behaviour behaviour);
    Behaviour behaviour() const;

    // The state answered to "local-subscription": "ok" unless set.
    void setSubscriptionState(const QString &state);

    // How one step is answered from now on, by the subject received (the
    // subjects, answers and parameters are listed in
    // StandInReceiverProcess.h); an empty answer restores the receiver's own.
    // "call-up" is answered by whoever runs the calls (StandInReceiverCalls);
    // this object only keeps its script.
    void setAnswer(const QString &subject, const QString &answer, const QJsonObject &parameters = {});
    QString answerTo(const QString &subject) const;
    QJsonObject answerParameters(const QString &subject) const;
    // Every step answered as a receiver does, the records emptied.
    void reset();

    // Answers for the steps.
    static const QString AnswerState;        // "local-subscription"
    static const QString AnswerConnected;    // "connect"
    static const QString AnswerRefused;      // "connect"
    static const QString AnswerCapabilities; // "get-capabilities"
    static const QString AnswerAccept;       // "call-up"
    static const QString AnswerMisaddressed; // "call-up"
    static const QString AnswerGrant;        // "active-display-change"
    static const QString AnswerRefuse;       // "active-display-change", "negotiating"
    static const QString AnswerOnly;         // "active-display-change"
    static const QString AnswerAdded;        // "addMedia" (answered only when scripted)
    static const QString AnswerReject;       // "send-file"
    static const QString AnswerForward;      // "view-active-display" (answered only when scripted)
    static const QString AnswerSilent;       // any step

    bool listen(const QHostAddress &address, quint16 port = DirectPort);
    // Listens on port of a random 127.x.y.z address where that port is free,
    // so that parallel test processes stay apart.
    bool listenOnFreeLoopback(quint16 port = DirectPort);
    void close();
    QString errorString() const;

    QHostAddress address() const;
    quint16 port() const;
    // The 10-digit session id that encodes address(): its IPv4 value in decimal,
    // padded with zeros.
    QString sessionId() const;

    // Every frame received, binary and text alike, in arrival order.
    QList<QByteArray> frames() const;
    // The binary frames that held a JSON object.
    QList<QJsonObject> messages() const;
    int connectionCount() const;
    int tcpConnectionCount() const;

    // Another path to the client (XMPP, StandInReceiverXmpp): while set,
    // every message and answer leaves through it, and messages that path
    // hands to receiveMessage are answered like WebSocket frames.
    void setOutgoing(std::function<bool(const QJsonObject &)> outgoing);
    void receiveMessage(const QJsonObject &message);

    // Send to the most recent client; false when none is connected.
    bool sendMessage(const QJsonObject &message);
    bool sendBinary(const QByteArray &frame);
    bool sendText(const QString &frame);
    void disconnectClients();

Q_SIGNALS:
    void clientConnected();
    void clientDisconnected();
    void frameReceived(const QByteArray &frame);
    void messageReceived(const QJsonObject &message);
    // A remote-control period was granted to, or ended for, the client with
    // that uid: the display's picture goes to it, or stops.
    void remoteControlGranted(const QString &uid);
    void remoteControlEnded(const QString &uid);
    // A client asked to see the presenter (view true) or no longer
    // (false), under the "forward" script of "view-active-display".
    void presenterViewRequested(const QString &uid, bool view);

private Q_SLOTS:
    void onNewConnection();
    void onNewTcpConnection();
    void onBinaryMessageReceived(const QByteArray &frame);
    void onTextMessageReceived(const QString &frame);
    void onClientDisconnected();

private:
    static void sendWithoutDelay(qintptr socket);
    void answer(const QJsonObject &message);
    void reply(const QJsonObject &message);
    void replyAll(const QList<QJsonObject> &messages);
    QJsonObject subscriptionAnswer() const;
    QJsonObject connectAnswer(const QJsonObject &connect) const;
    QJsonObject refusal(const QJsonObject &connect) const;
    QJsonObject capabilitiesAnswer(const QJsonObject &request) const;
    QList<QJsonObject> activeDisplayAnswer(const QJsonObject &request) const;
    QJsonObject activeDisplayBroadcast(const QJsonObject &request) const;
    QJsonObject remoteControlAnswer(const QJsonObject &request, const QString &subject, bool success) const;
    QJsonObject mediaAddedAnswer(const QJsonObject &request) const;

    struct Step
    {
        QString answer;
        QJsonObject parameters;
    };

    ThrowAwayCertificate m_identity;
    Behaviour m_behaviour = Behaviour::Answer;
    QString m_subscriptionState;
    QHash<QString, Step> m_steps;
    QWebSocketServer *m_server = nullptr;
    QTcpServer *m_tcpServer = nullptr;
    QList<QTcpSocket *> m_stalledSockets;
    QList<QWebSocket *> m_clients;
    QPointer<QWebSocket> m_latestClient;
    QHostAddress m_address;
    quint16 m_port = 0;
    QString m_errorString;
    QList<QByteArray> m_frames;
    QList<QJsonObject> m_messages;
    int m_connectionCount = 0;
    int m_tcpConnectionCount = 0;
    std::function<bool(const QJsonObject &)> m_outgoing;
};

} // namespace CastwellTest
