#pragma once

#include "ServiceDefinition.h"
#include "XMPPMessenger.h"

#include <QList>

namespace orvel {

// The client side of the XMPP messenger: logs in with the meeting layer's
// login object, relays the XMPP client's session and meetings-service signals
// once per session, and forwards the three meetings-service requests.
class XMPPClientMessenger : public XMPPMessenger
{
    Q_OBJECT

public:
    explicit XMPPClientMessenger(QObject *parent = nullptr);

    // Reads "xmppServer", "xmppPort", "xmppNode", "xmppDomain",
    // "xmppResource" and "xmppPassword"; true when the login started (or the
    // session is already up, then connected() is emitted at once).
    bool initialize(QJsonObject params, bool localConnection = false) override;
    bool requestReceiverJid(QString meetingId) override;
    bool joinLobby(const QString &meetingId, const QString &branding, const QString &name);
    bool exitLobby(const QString &meetingId);

Q_SIGNALS:
    void connected();
    void receiverJidReceived(QString meetingId, QString meetingUuid, QString branding, QString receiverJid,
                             int status, QList<orvel::ServiceDefinition> services, int lobbySize);
    void requestReceiverJidError();
    void lobbyJoinedReceived(QString meetingId);
    void lobbyExitedReceived(QString meetingId);
    void droppedFromLobbyReceived(QString meetingId, QString method);
    void meetingErrorReceived(int errorCode, QString errorType, QString errorMessage);

private:
    void connectRelays();
    void onReceiverJidReceived(xmpp::XMPPClient::IQType type, const QString &meetingId, const QString &meetingUuid,
                               const QString &branding, const QString &receiverJid,
                               xmpp::XMPPClient::MeetingStatus status,
                               const QList<orvel::ServiceDefinition> &services, int lobbySize);
};

} // namespace orvel
