#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>

namespace orvel {

// The one signalling transport the meeting layer sees. Every signalling
// message, in both directions, passes through it as a QJsonValue holding a
// JSON object; which path carries it (a direct secure WebSocket to the
// receiver, or XMPP) is the implementation's choice while connecting.
// Qt main thread only.
class ClientMessenger : public QObject
{
    Q_OBJECT

public:
    // The process-wide messenger, created on first use and destroyed at exit.
    static ClientMessenger *instance();

    ~ClientMessenger() override;

public Q_SLOTS:
    // Starts connecting with the login object (the "xmpp..." keys of the
    // application configuration); false when connecting could not start.
    // Every outcome arrives later as a signal.
    virtual bool initialize(const QJsonObject &params) = 0;
    virtual bool logout() = 0;
    // Participant ids are not used by the transport; logs and does nothing.
    virtual void setUid(const QString &uid);
    virtual bool send(const QJsonValue &message) = 0;
    virtual bool requestReceiverJid(const QString &meetingId) = 0;
    virtual bool joinLobby(const QString &meetingId, const QString &branding, const QString &name) = 0;
    virtual bool exitLobby(const QString &meetingId) = 0;
    virtual void setMeetingId(const QString &meetingId) = 0;
    virtual void setPin(const QString &pin) = 0;
    virtual QString peerAddress() = 0;

Q_SIGNALS:
    // One incoming message: a WebSocket frame, a message from XMPP, or the
    // synthetic {"subject": "receiver-disconnect"} when the receiver is gone.
    void received(QJsonValue message);
    void connectedToWebSocket();
    void disconnectedFromWebSocket();
    void connectedToXMPP();
    void disconnectedFromXMPP();
    void userDisconnected(QString id);
    void receiverJidReceived(QString meetingId, QString meetingUuid, QString branding, QString receiverJid, int status,
                             int lobbySize, QString clientJid);
    // The direct attempt to the address of a 10-digit session id failed.
    void connectToLocalMeetingError();
    void requestReceiverJIDError();
    void joinLobbyError();
    void exitLobbyError();
    void lobbyJoinedReceived(QString meetingId);
    void lobbyExitedReceived(QString meetingId);
    void droppedFromLobbyReceived(QString meetingId, QString method);
    void meetingErrorReceived(int errorCode, QString errorType, QString errorMessage);
    void loginFail();

protected:
    explicit ClientMessenger(QObject *parent = nullptr);
};

} // namespace orvel
