/*
 * Ties the XMPP client to the client-side messenger: initialize() reads the login settings, wires
 * the signals once and starts the login, and connectRelays() passes session and lobby events on as
 * the messenger's own signals. Errors without details are folded into xmppError with a code for
 * each. The receiver's JID takes a longer path, because onReceiverJidReceived() records it before
 * announcing it. The request methods forward to the client and give false when there is none.
 */
#include "XMPPClientMessenger.h"

#include <QDebug>

namespace orvel {

XMPPClientMessenger::XMPPClientMessenger(QObject *parent)
    : XMPPMessenger(false, parent)
{
}

bool XMPPClientMessenger::initialize(QJsonObject params, bool)
{
    xmpp::XMPPClient *client = xmppClient();
    if (!client)
        return false;
    const QString server = params.value(QLatin1String("xmppServer")).toString();
    // toInt() accepts only a whole JSON number: 5222 is used as it is, while a missing key or the
    // text "5222" gives 0. Missing strings become empty in the same way, and nothing here rejects
    // them before login().
    const int port = params.value(QLatin1String("xmppPort")).toInt(0);
    const QString node = params.value(QLatin1String("xmppNode")).toString();
    const QString domain = params.value(QLatin1String("xmppDomain")).toString();
    const QString resource = params.value(QLatin1String("xmppResource")).toString();
    const QString password = params.value(QLatin1String("xmppPassword")).toString();

    if (client->isConnected()) {
        // A session that came up after a refused logout has nothing wired:
        // wire it now rather than leave it deaf.
        if (!signalsWired()) {
            makeKavoraSignalingConnections();
            connectRelays();
            setSignalsWired(true);
        }
        // Runs the listeners before initialize() returns, so a caller has to be connected to this
        // signal beforehand.
        emit connected();
        return true;
    }
    // Wiring comes before login() so that no early signal is lost. The flag keeps a repeated call
    // from connecting again: Qt would add the connections a second time and each relay would fire
    // twice.
    if (!signalsWired()) {
        makeKavoraSignalingConnections();
        connectRelays();
        setSignalsWired(true);
    }
    return client->login(server, port, node, domain, resource, password);
}

bool XMPPClientMessenger::requestReceiverJid(QString meetingId)
{
    return xmppClient() && xmppClient()->requestReceiverJid(meetingId);
}

bool XMPPClientMessenger::joinLobby(const QString &meetingId, const QString &branding, const QString &name)
{
    return xmppClient() && xmppClient()->joinLobby(meetingId, branding, name);
}

bool XMPPClientMessenger::exitLobby(const QString &meetingId)
{
    return xmppClient() && xmppClient()->exitLobby(meetingId);
}

void XMPPClientMessenger::connectRelays()
{
    using xmpp::XMPPClient;
    XMPPClient *client = xmppClient();
    // Passing this as the context object makes Qt drop the lambda when the messenger is destroyed,
    // so it can't run on a dead object.
    connect(client, &XMPPClient::connected, this, [this] {
        qDebug() << Q_FUNC_INFO << "xmpp::XMPPClient::connected";
        emit connected();
    });
    connect(client, &XMPPClient::loginFail, this, [this] {
        qDebug() << Q_FUNC_INFO << "xmpp::XMPPClient::loginFail";
        emit loginFail();
    });
    connect(client, &XMPPClient::disconnected, this, [this] {
        qDebug() << Q_FUNC_INFO << "xmpp::XMPPClient::disconnected";
        emit disconnected();
    });
    // Builds the handler for one error signal. The handler keeps the bare pointer, so pass string
    // literals only; the text of a temporary would be gone when the signal fires.
    const auto relayError = [this](const char *signal, XMPPErrorCode code) {
        return [this, signal, code] {
            qDebug() << "XMPPClientMessenger relay" << signal;
            emit xmppError(code);
        };
    };
    connect(client, &XMPPClient::error, this, relayError("xmpp::XMPPClient::error", UnkownError));
    connect(client, &XMPPClient::sslError, this, relayError("xmpp::XMPPClient::sslError", SslError));
    connect(client, &XMPPClient::requestReceiverJidError, this,
            relayError("xmpp::XMPPClient::requestReceiverJidError", ReceiverJidError));
    connect(client, &XMPPClient::joinLobbyError, this, relayError("xmpp::XMPPClient::joinLobbyError", JoinLobbyError));
    connect(client, &XMPPClient::exitLobbyError, this, relayError("xmpp::XMPPClient::exitLobbyError", ExitLobbyError));
    connect(client, &XMPPClient::receiverJidReceived, this, &XMPPClientMessenger::onReceiverJidReceived);
    connect(client, &XMPPClient::lobbyJoinedReceived, this,
            [this](XMPPClient::IQType type, const QString &meetingId) {
                qDebug() << Q_FUNC_INFO << "xmpp::XMPPClient::lobbyJoinedReceived" << type << meetingId;
                emit lobbyJoinedReceived(meetingId);
            });
    connect(client, &XMPPClient::lobbyExitedReceived, this,
            [this](XMPPClient::IQType type, const QString &meetingId) {
                qDebug() << Q_FUNC_INFO << "xmpp::XMPPClient::lobbyExitedReceived" << type << meetingId;
                emit lobbyExitedReceived(meetingId);
            });
    connect(client, &XMPPClient::droppedFromLobbyReceived, this,
            [this](XMPPClient::IQType type, const QString &meetingId, const QString &method) {
                qDebug() << Q_FUNC_INFO << "xmpp::XMPPClient::droppedFromLobbyReceived" << type << meetingId
                         << method;
                emit droppedFromLobbyReceived(meetingId, method);
            });
    connect(client, &XMPPClient::meetingErrorReceived, this,
            [this](XMPPClient::IQType, int errorCode, const QString &errorType, const QString &meetingMessage) {
                emit meetingErrorReceived(errorCode, errorType, meetingMessage);
            });
}

void XMPPClientMessenger::onReceiverJidReceived(xmpp::XMPPClient::IQType type, const QString &meetingId,
                                                const QString &meetingUuid, const QString &branding,
                                                const QString &receiverJid, xmpp::XMPPClient::MeetingStatus status,
                                                const QList<orvel::ServiceDefinition> &services, int lobbySize)
{
    qDebug() << Q_FUNC_INFO << "xmpp::XMPPClient::receiverJidReceived" << type << meetingId << meetingUuid
             << branding << receiverJid << status << lobbySize;
    // Stored before the signal goes out, so a listener that reacts at once already works with the
    // new JID.
    setReceiverJid(receiverJid);
    // With a lobbySize of 0 the JID is filed under AdminReceiverKey, with 3 under the JID itself.
    // Receivers reported with a size below 1 therefore share one key.
    storeKnownClient(lobbySize < 1 ? QLatin1String(AdminReceiverKey) : receiverJid, receiverJid);
    emit receiverJidReceived(meetingId, meetingUuid, branding, receiverJid, status, services, lobbySize);
}

} // namespace orvel
