#pragma once

#include "Signaling.h"

#include <QJsonObject>
#include <QString>

class QTimer;

namespace orvel {

class Session;

namespace client {

// The connection's own signalling: starts the transport, turns the
// messenger's connection events into connection signals and error codes,
// sends the local participant's session-level requests and decodes the
// receiver's session-level replies. Owns the connection timer: "connect"
// and "get-capabilities" start it, the receiver's answer stops it, and when
// it runs out the attempt fails with ConnectionTimeout. Leaving, logging
// out and every error also stop it, so no time-out follows them.
// Qt main thread only.
class SessionSignaling : public Signaling
{
    Q_OBJECT

public:
    // The transport the connection came up on.
    enum ConnectionType {
        Xmpp = 0,
        WebSocket = 1,
    };
    Q_ENUM(ConnectionType)

    // The connection's error numbers, and two of this object's own. The
    // receiver's "connection-refused" passes its reason through as it is,
    // so the type holds any int.
    enum SignalingError : int {
        MeetingFull = 0,
        BadPin = 1,
        DuplicatedUId = 2,
        LoginAsTeacherNotAllowed = 3,
        BadStateOfReceiver = 10,
        InitializationFailed = 11,
        SocketError = 12,
        BadMeetingId = 13,
        UnknownError = 14,
        ConnectionTimeout = 15,
        LoginAsTeacherNotSupported = 16,
        LoginAsTeacherModeratorModeEnabled = 17,
        JoinLobbyNotAvailable = 19,
        ExitLobbyFailed = 20,
    };
    Q_ENUM(SignalingError)

    static constexpr int ConnectionTimeoutMs = 10000;

    // Over the process-wide messenger.
    explicit SessionSignaling(QObject *parent = nullptr);
    // Over the given messenger (not owned); null leaves nothing to talk to.
    explicit SessionSignaling(ClientMessenger *messenger, QObject *parent = nullptr);
    ~SessionSignaling() override;

    QString meetingId() const { return m_meetingId; }
    QString pin() const { return m_pin; }

    // Start the transport for a meeting id (forgetting any pin), or again
    // with a pin for the same id.
    void connectWithId(const QString &meetingId);
    void connectWithPin(const QString &pin);
    // Asks the meetings service which receiver holds the meeting id; the
    // answer comes as xmppMeetingAvailable or connectionError.
    bool requestReceiverJid();
    void joinLobby(const Session *session);
    void exitLobby();
    void logout();

    // The senders; each does nothing without its session.
    void sendLocalSubscription(const QString &uid);
    void sendConnect(const Session *session);
    void sendGetCapabilities(const Session *session);
    void sendClientInfo(const Session *session);
    // from is the acting session; null means the target acts itself.
    void sendActiveDisplayChange(const Session *target, const Session *from = nullptr);
    void sendDisconnect(const Session *target, const Session *from = nullptr);
    void sendActiveCamera(const Session *session);
    void sendMuteScreen(const Session *session);
    void sendPresentation(const Session *session, const QString &message, const QString &presentationId,
                          const QString &quality);
    void sendScreenSize(const Session *session);
    void sendViewActiveDisplay(const Session *session);
    void sendDrawingCleared(const Session *origin, const Session *target);
    void sendBeginRemoteControl(const Session *session);
    void sendEndRemoteControl(const Session *session);

    void registerHandlers() override;

Q_SIGNALS:
    void connecting(orvel::client::SessionSignaling::ConnectionType type);
    void connectionError(orvel::client::SessionSignaling::SignalingError errorCode);
    void connected(QJsonObject message);
    void lobbyJoined(QString meetingId);
    void lobbyExited(QString meetingId);
    void lobbyDropped(QString meetingId, QString method);
    void meetingErrorReceived(int errorCode, QString errorType, QString errorMessage);
    void disconnected();
    void xmppMeetingAvailable(QString receiverJid, QString clientJid, int lobbySize = 0,
                              QString meetingUuid = QString());
    void websocketConnected(QString state);
    void clearWhiteboard(QString origin_id, QString target_id);
    void presentationModeMessage(QString id, bool value);
    void presentationMessage(QString id, QString message, QString meetingId, QString quality, bool shareAudio);
    void capabilitiesReceived(QJsonObject message);
    void beginRemoteControlResponse(QJsonObject message);
    void endRemoteControlResponse(QJsonObject message);
    void remoteControlFinished(QJsonObject message);

protected:
    // The connection timer's interval; tests shorten it.
    void setConnectionTimeout(int milliseconds);

private Q_SLOTS:
    void onConnectedToWebSocket();
    void onConnectedToXmpp();
    void onReceiverJidReceived(const QString &meetingId, const QString &meetingUuid, const QString &branding,
                               const QString &receiverJid, int status, int lobbySize, const QString &clientJid);
    void onConnectToLocalMeetingError();
    void onRequestReceiverJidError();
    void onJoinLobbyError();
    void onExitLobbyError();
    void onLobbyJoinedReceived(const QString &meetingId);
    void onLobbyExitedReceived(const QString &meetingId);
    void onDroppedFromLobbyReceived(const QString &meetingId, const QString &method);
    void onMeetingErrorReceived(int errorCode, const QString &errorType, const QString &errorMessage);
    void onDisconnectedFromXmpp();
    void onDisconnectedFromWebSocket();
    void onLoginFailed();
    void onConnectToMeetingTimeout();

private:
    void connectToMessenger();
    void login();
    // Stops the connection timer, then reports the error.
    void failWith(SignalingError errorCode);
    void startConnectionTimer();
    void stopConnectionTimer();

    void onLocalSubscription(const QJsonObject &message);
    void onConnectedToKavora(const QJsonObject &message);
    void onDrawingCleared(const QJsonObject &message);
    void onConnectionRefused(const QJsonObject &message);
    void onPresentation(const QJsonObject &message);
    void onPresentationMode(const QJsonObject &message);
    void onResultCapabilities(const QJsonObject &message);

    QString m_meetingId;
    QString m_pin;
    // No parent: released with deleteLater, so that the object may be
    // destroyed from inside the timer's own time-out.
    QTimer *m_connectionTimer = nullptr;
};

} // namespace client
} // namespace orvel
