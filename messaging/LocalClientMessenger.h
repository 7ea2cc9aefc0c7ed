#pragma once

#include "ClientMessenger.h"
#include "ReceiverCertificatePins.h"
#include "ServiceDefinition.h"
#include "XMPPClientMessenger.h"

#include <QAbstractSocket>
#include <QList>
#include <QSslError>

class BonjourServiceManager;
class QTimer;
class QWebSocket;

namespace orvel {

// The process-wide messenger. Connecting runs a chain of steps that prefers a
// direct secure WebSocket to the receiver and falls back to XMPP:
//   0  a 10-digit session id encodes the receiver's IPv4 address: one attempt
//      to port 8443 there, and no fallback;
//   1  otherwise the id is resolved as a DNS-SD service name and, when found,
//      tried at the resolved host and port;
//   2  otherwise the XMPP login;
//   3  each service the receiver advertises over XMPP, then XMPP itself.
// Each WebSocket attempt has 500 ms to connect before the chain moves on; a
// socket that connects later while nothing else was chosen still wins.
// Over the WebSocket every message is one binary frame of compact JSON.
// Qt main thread only.
class LocalClientMessenger : public ClientMessenger
{
    Q_OBJECT

public:
    static constexpr quint16 DirectPort = 8443;
    static constexpr int AttemptTimeoutMs = 500;
    // Larger incoming frames or messages close the connection.
    static constexpr quint64 MaxIncomingMessageSize = 16 * 1024 * 1024;

    explicit LocalClientMessenger(QObject *parent = nullptr);
    ~LocalClientMessenger() override;

    bool initialize(const QJsonObject &params) override;
    bool logout() override;
    bool send(const QJsonValue &message) override;
    bool requestReceiverJid(const QString &meetingId) override;
    bool joinLobby(const QString &meetingId, const QString &branding, const QString &name) override;
    bool exitLobby(const QString &meetingId) override;
    void setMeetingId(const QString &meetingId) override;
    void setPin(const QString &pin) override;
    QString peerAddress() override;

Q_SIGNALS:
    // The receiver reached as receiverName presented another certificate
    // than the one pinned for it: the connection attempt ends with this
    // error alone (not connectToLocalMeetingError), and stays refused until
    // the user forgets the receiver (SettingsManager::forgetReceiver).
    // Both SHA-256 fingerprints in hexadecimal, for the user to compare.
    void receiverIdentityChanged(QString receiverName, QString pinnedFingerprint, QString presentedFingerprint);

private Q_SLOTS:
    void onConnected();
    void onDisconnected();
    void onBinaryMessageReceived(const QByteArray &message);
    void onTextMessageReceived(const QString &message);
    void onSslErrors(const QList<QSslError> &errors);
    void socketError(QAbstractSocket::SocketError error);
    void onErrorResolvingService(const QString &service);
    void onResolvedService(const QString &service, const QString &hostName, int port);
    void onSocketTimeout();
    void onXMPPErrorReceived(orvel::XMPPMessenger::XMPPErrorCode error);
    void onJidReceived(const QString &meetingId, const QString &meetingUuid, const QString &branding,
                       const QString &receiverJid, int status, const QList<orvel::ServiceDefinition> &services,
                       int lobbySize);
    void onLobbyJoinedReceived(const QString &meetingId);
    void onLobbyExitedReceived(const QString &meetingId);
    void onDroppedFromLobbyReceived(const QString &meetingId, const QString &method);
    void onMeetingErrorReceived(int errorCode, const QString &errorType, const QString &errorMessage);

private:
    // Values of m_connectionStep: the step nextConnectionStep runs next.
    enum ConnectionStep {
        DirectStep = 0,
        DnsSdStep = 1,
        XmppLoginStep = 2,
        AdvertisedServiceStep = 3,
        FinishedStep = 5,
    };
    enum ConnectionType {
        NoConnection = 0,
        WebSocketConnection = 1,
        XmppConnection = 2,
    };

    void nextConnectionStep();
    // One direct attempt; receiverName is what the receiver's certificate is
    // pinned under (the session id or the DNS-SD service name).
    void connectWebSocket(const QString &host, quint16 port, const QString &receiverName);
    // Ends the current attempt as failed, once, and moves the chain on.
    void failAttempt();
    void dropWebSocket();
    // Whether this messenger is running a slot for one of object's own
    // signals: the object goes on after the slot returns. Asked before the
    // object is disconnected, after which sender() no longer names it.
    bool insideSignalOf(const QObject *object) const;
    // Frees an object this messenger owns, disconnected: at once, or, when
    // this messenger was inside one of its signals, once control is back in
    // the event loop. Deferring only then lets the process-wide messenger,
    // which goes after the application object, free what it owns at exit.
    void dispose(QObject *object, bool insideItsSignal);
    bool isCurrentAttempt() const;
    bool isAwaitingResolution(const QString &service) const;
    bool peerCertificateAccepted();

    // The XMPP half of the chain: the login, then each service the receiver
    // advertises, then XMPP itself.
    void loginXMPP(const QJsonObject &params);
    void logoutXMPP();
    void connectXMPPRelays();
    void tryNextAdvertisedService();

    QString m_meetingId;
    QString m_pin;
    QTimer *m_socketTimer = nullptr;
    QWebSocket *m_webSocket = nullptr;
    QJsonObject m_params;
    XMPPClientMessenger *m_xmppMessenger = nullptr;
    int m_connectionStep = DirectStep;
    int m_connectionType = NoConnection;
    QList<ServiceDefinition> m_services;
    int m_lobbySize = 0;
    QString m_jidMeetingId;
    QString m_branding;
    QString m_receiverJid;
    QString m_meetingUuid;
    BonjourServiceManager *m_serviceManager = nullptr;

    // The current attempt: whether its socket has connected, whether its
    // failure (time-out, error or a close before connecting) was already
    // handled, and the name its receiver's certificate is pinned under.
    bool m_attemptConnected = false;
    bool m_attemptFailed = false;
    QString m_attemptReceiver;
    ReceiverCertificatePins m_pins;
};

} // namespace orvel
