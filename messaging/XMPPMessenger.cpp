/*
 * Carries JSON signalling messages out over XMPP and hooks the client's incoming IQs up to slots.
 * send() looks up a message's subject in a table of member function pointers filled by the
 * constructor, and the action found there builds an IQ. The two routing methods turn the addressed
 * uid into a JID and hand the IQ to a sender callback, which for the actions ends in deliver().
 * They share the map of known clients and the receiver's JID, so both must be stored before
 * messages that depend on them are sent. The signal connections belong to one session: they are
 * made once, and logout() cuts them again.
 */
#include "XMPPMessenger.h"

#include <QDebug>

namespace orvel {

namespace {

// The library's own stanza id generator, for copies that need a fresh id.
struct StanzaIds : QXmppStanza
{
    // The generator is protected in QXmppStanza. Naming it through a derived class satisfies the
    // access check, yet the resulting pointer has the type of a QXmppStanza member, so it can be
    // applied to a stanza that is not a StanzaIds. The outer parentheses are needed because a call
    // binds tighter than the pointer-to-member operator.
    static void renew(QXmppStanza &stanza) { (stanza.*&StanzaIds::generateAndSetNextId)(); }
};

} // namespace

// The client is created without a QObject parent, so nothing but the destructor frees it. The
// parent given here goes to the base class alone.
XMPPMessenger::XMPPMessenger(bool mode, QObject *parent)
    : MessengerInterface(parent)
    , m_mode(mode)
    , m_client(new xmpp::XMPPClient)
{
    // The table has to be in place before the first send(); with an empty table each subject would
    // be turned down as unknown.
    fillActions();
}

XMPPMessenger::~XMPPMessenger()
{
    qDebug() << Q_FUNC_INFO;
    if (m_client) {
        // Cutting the signals first keeps anything the client emits while it is being destroyed
        // from reaching slots of this half-destroyed object.
        m_client->disconnect();
        delete m_client;
        m_client = nullptr;
    }
}

xmpp::XMPPClient *XMPPMessenger::xmppClient() const
{
    return m_client;
}

QString XMPPMessenger::receiverJid() const
{
    return m_receiverJid;
}

QHash<QString, QString> XMPPMessenger::knownClients() const
{
    // Returns a copy that shares its data until one side changes, so a caller can iterate over it
    // while new clients are being stored, but will not see those additions.
    return m_knownClients;
}

void XMPPMessenger::setReceiverJid(const QString &receiverJid)
{
    m_receiverJid = receiverJid;
}

// One uid maps to one JID: storing a uid a second time replaces its earlier JID, so after a
// participant returns with a new resource the messages follow the newest one. No check is made
// here of who may claim the uid.
void XMPPMessenger::storeKnownClient(const QString &uid, const QString &jid)
{
    m_knownClients.insert(uid, jid);
}

bool XMPPMessenger::signalsWired() const
{
    return m_signalsWired;
}

// Plain bookkeeping: setting the flag neither makes nor removes a connection, so it has to be
// changed together with the actual wiring.
void XMPPMessenger::setSignalsWired(bool wired)
{
    m_signalsWired = wired;
}

// Ends the session but keeps the client object, so the messenger can be initialized again. The
// receiver's JID and the known clients are not cleared here. The disconnect covers receivers
// outside this class too, so code that connected to the client through xmppClient() has to connect
// again as well.
bool XMPPMessenger::logout()
{
    qDebug() << Q_FUNC_INFO;
    if (!m_client)
        return false;
    // Removes the relays and the IQ slots alike; the next initialize wires
    // them again.
    m_client->disconnect();
    // Reset together with the disconnect; if it stayed true, signalsWired() would report
    // connections that no longer exist and the next session could be left without its slots.
    m_signalsWired = false;
    // Runs after the disconnect, so signals the client emits while logging out no longer arrive
    // here.
    return m_client->logout();
}

// Entry point for outgoing messages. A false result means that there is no connection, that the
// subject has no action, or that the action itself failed or refused the target. Nothing is queued
// or retried, so a message sent before the connection is up is simply turned down.
bool XMPPMessenger::send(QJsonValue message)
{
    if (!m_client || m_client->state() != xmpp::XMPPClient::Connected)
        return false;
    // A value that is not an object, or an object without a string subject, yields an empty
    // subject, which has no entry in the table and therefore ends in false instead of an error.
    const QString subject = message.toObject().value(QLatin1String("subject")).toString();
    const auto action = m_actions.constFind(subject);
    if (action == m_actions.constEnd())
        return false;
    // The whole message is passed on, not just its payload, because actions that serve several
    // subjects read the subject again.
    return (this->*action.value())(message);
}

// Returns false when there is no client, otherwise what the client reports. Being virtual, it is
// the point where a subclass can take over or observe stanzas that the actions send.
bool XMPPMessenger::deliver(const QXmppStanza &stanza)
{
    return m_client && m_client->sendPacket(stanza);
}

// Asked anew for each stanza rather than cached, so a JID that changes with a new login is picked
// up.
QString XMPPMessenger::ownJid() const
{
    return m_client ? m_client->jid() : QString();
}

// Gatekeeper of the signalling actions. It tests for the key and not for a JID, so a participant
// filed with an empty JID passes here and is sorted out later by sendSignalingIqTo. The method
// argument only serves to name the calling action in the warning.
bool XMPPMessenger::targetKnown(const char *method, const QJsonObject &message) const
{
    const QString to = message.value(QLatin1String("to")).toString();
    if (to == QLatin1String("all") || m_knownClients.contains(to))
        return true;
    qWarning() << method << "XMPP client not known:" << to;
    return false;
}

void XMPPMessenger::sendSignalingIqTo(const QString &to, xmpp::iq::KavoraSignalingIq &iq,
                                      const SignalingSender &sender)
{
    // A broadcast leaves as a single IQ to the receiver, whatever the number of known clients. The
    // uuid fields set by the caller still say "all", so the receiver can tell it from a message
    // meant for itself. The media family works differently and sends one copy per client.
    if (to == QLatin1String("all")) {
        iq.setTo(m_receiverJid);
        sender(iq);
        return;
    }
    // The actions have already been through targetKnown, so this lookup mainly has to fetch the
    // JID; for an unknown uid nothing is sent.
    const auto known = m_knownClients.constFind(to);
    if (known == m_knownClients.constEnd())
        return;
    const QString jid = known.value();
    // A participant whose JID has not been learned cannot be addressed, and a stanza to the own
    // JID would come back to this client. In both cases the sender is not called, which the caller
    // cannot see from here: routeSignaling still returns true.
    if (jid.isEmpty() || jid == ownJid())
        return;
    iq.setTo(jid);
    sender(iq);
}

void XMPPMessenger::sendMediaIqTo(const QString &to, xmpp::iq::MediaIq &iq, const MediaSender &sender)
{
    const QString own = ownJid();
    if (to == QLatin1String("all")) {
        // Iterates over a cheap shared copy, because the sender runs code outside this loop; if
        // that code stored a client, iterators into the member itself could become invalid.
        const QHash<QString, QString> snapshot = m_knownClients;
        for (auto entry = snapshot.constBegin(); entry != snapshot.constEnd(); ++entry) {
            // Skips clients without a JID as well as this client itself. With three entries, one
            // of them empty and one holding the own JID, exactly one stanza goes out.
            if (entry.value().isEmpty() || entry.value() == own)
                continue;
            // Each copy is a stanza of its own and needs its own id.
            StanzaIds::renew(iq);
            // The same IQ object is re-addressed for each client, uuid and JID together, so a
            // client sees its own uid and not "all". The sender must be done with the IQ when it
            // returns, since the next round overwrites it.
            iq.setToUuid(entry.key());
            iq.setTo(entry.value());
            sender(iq);
        }
        return;
    }
    // An unknown uid ends here without a stanza and without a warning; the media actions do not go
    // through targetKnown beforehand.
    const auto known = m_knownClients.constFind(to);
    if (known == m_knownClients.constEnd())
        return;
    // With no usable JID the address set by the caller stays in place. routeMedia presets the
    // receiver's JID, so such a message goes to the receiver while its uuid still names the
    // participant. This is the opposite of sendSignalingIqTo, which drops the message.
    if (!known.value().isEmpty() && known.value() != own)
        iq.setTo(known.value());
    sender(iq);
}

// Subjects are matched exactly, including case and the mix of hyphens, underscores and capitals,
// so the keys must stay as the peers of this interface write them. Several subjects share one
// action, for example "enable-file-sharing" and "disable-file-sharing"; such an action tells them
// apart by the subject, so renaming a key here means changing the comparison there too. A new
// subject needs both its action and a row in this table.
void XMPPMessenger::fillActions()
{
    m_actions = {
        {QStringLiteral("negotiating"), &XMPPMessenger::webrtcNegotiation},
        {QStringLiteral("call-up"), &XMPPMessenger::callUp},
        {QStringLiteral("hang-up"), &XMPPMessenger::hangUp},
        {QStringLiteral("accept-call"), &XMPPMessenger::acceptCall},
        {QStringLiteral("track-uuid"), &XMPPMessenger::trackUuid},
        {QStringLiteral("connect"), &XMPPMessenger::connectToMeeting},
        {QStringLiteral("disconnect"), &XMPPMessenger::disconnectFromMeeting},
        {QStringLiteral("client-disconnect"), &XMPPMessenger::clientDisconnectFromMeeting},
        {QStringLiteral("set-teacher"), &XMPPMessenger::setTeacher},
        {QStringLiteral("set-connection-status"), &XMPPMessenger::setConnectionStatus},
        {QStringLiteral("client-info"), &XMPPMessenger::sendClientInfo},
        {QStringLiteral("active-display"), &XMPPMessenger::becomeActiveDisplay},
        {QStringLiteral("active-display-update"), &XMPPMessenger::becomeActiveDisplay},
        {QStringLiteral("active-display-change"), &XMPPMessenger::becomeActiveDisplay},
        {QStringLiteral("view-active-display"), &XMPPMessenger::showActiveDisplay},
        {QStringLiteral("begin-remote-control"), &XMPPMessenger::beginRemoteControl},
        {QStringLiteral("end-remote-control"), &XMPPMessenger::endRemoteControl},
        {QStringLiteral("connected_to_kavora"), &XMPPMessenger::connectedToMeeting},
        {QStringLiteral("drawing_cleared"), &XMPPMessenger::clearDrawings},
        {QStringLiteral("mute-screen"), &XMPPMessenger::muteScreen},
        {QStringLiteral("mute-mic"), &XMPPMessenger::muteMic},
        {QStringLiteral("active-camera"), &XMPPMessenger::cameraActivated},
        {QStringLiteral("share_File"), &XMPPMessenger::shareFile},
        {QStringLiteral("request_File"), &XMPPMessenger::shareFileResponse},
        {QStringLiteral("file_Refused"), &XMPPMessenger::shareFileResponse},
        {QStringLiteral("file_downloaded"), &XMPPMessenger::shareFileDownloaded},
        {QStringLiteral("screen-size"), &XMPPMessenger::setScreenSize},
        {QStringLiteral("enable-file-sharing"), &XMPPMessenger::enableFileSharing},
        {QStringLiteral("disable-file-sharing"), &XMPPMessenger::enableFileSharing},
        {QStringLiteral("airplay-rotate"), &XMPPMessenger::airplayRotate},
        {QStringLiteral("connection-refused"), &XMPPMessenger::connectionRefused},
        {QStringLiteral("status-camera-ad"), &XMPPMessenger::activeDisplayCameraStatus},
        {QStringLiteral("share-file-cancel"), &XMPPMessenger::shareFileCancel},
        {QStringLiteral("mediastream-label"), &XMPPMessenger::mediaStreamLabel},
        {QStringLiteral("send-file"), &XMPPMessenger::sendFile},
        {QStringLiteral("accept-file"), &XMPPMessenger::acceptFile},
        {QStringLiteral("reject-file"), &XMPPMessenger::rejectFile},
        {QStringLiteral("cancel-send-file"), &XMPPMessenger::cancelSendFile},
        {QStringLiteral("cancel-receive-file"), &XMPPMessenger::cancelReceiveFile},
        {QStringLiteral("presentation"), &XMPPMessenger::presentation},
        {QStringLiteral("presentation-mode"), &XMPPMessenger::presentationMode},
        {QStringLiteral("get-capabilities"), &XMPPMessenger::getCapabilities},
        {QStringLiteral("mediaList"), &XMPPMessenger::mediaList},
        {QStringLiteral("addMedia"), &XMPPMessenger::addMedia},
        {QStringLiteral("stepBackMedia"), &XMPPMessenger::backMedia},
        {QStringLiteral("cancelDownload"), &XMPPMessenger::cancelDownload},
        {QStringLiteral("cancelMedia"), &XMPPMessenger::cancelMedia},
        {QStringLiteral("downloadMedia"), &XMPPMessenger::downloadMedia},
        {QStringLiteral("stepForwardMedia"), &XMPPMessenger::forwardMedia},
        {QStringLiteral("mediaAdded"), &XMPPMessenger::mediaAdded},
        {QStringLiteral("mediaError"), &XMPPMessenger::mediaError},
        {QStringLiteral("muteMedia"), &XMPPMessenger::muteMedia},
        {QStringLiteral("pauseMedia"), &XMPPMessenger::pauseMedia},
        {QStringLiteral("playMedia"), &XMPPMessenger::playMedia},
        {QStringLiteral("removeMedia"), &XMPPMessenger::removeMedia},
        {QStringLiteral("stopMedia"), &XMPPMessenger::stopMedia},
        {QStringLiteral("addDeviceRequestResult"), &XMPPMessenger::sendAddDeviceRequestResult},
        {QStringLiteral("addDeviceConfirmationResult"), &XMPPMessenger::sendAddDeviceConfirmationResult},
        {QStringLiteral("getDeviceInfoResult"), &XMPPMessenger::sendGetDeviceInfoResult},
        {QStringLiteral("setDeviceInfoResult"), &XMPPMessenger::sendSetDeviceInfoResult},
        {QStringLiteral("setDeviceInfoError"), &XMPPMessenger::sendSetDeviceInfoError},
        {QStringLiteral("UpdateCommandResult"), &XMPPMessenger::sendUpdateCommandResult},
        {QStringLiteral("UpdateCommandError"), &XMPPMessenger::sendUpdateCommandError},
        {QStringLiteral("join-lobby"), &XMPPMessenger::joinLobby},
    };
}

// Plain connects add up: a second call without the disconnect in logout() would run each slot
// twice per IQ, and one message would then be reported twice. The method neither tests nor sets
// the wired flag, so the caller has to do both through signalsWired() and setSignalsWired().
void XMPPMessenger::makeKavoraSignalingConnections()
{
    qDebug() << Q_FUNC_INFO;
    xmpp::XMPPClient *client = m_client;
    // The pointer-to-member form lets the compiler check each signal against its slot, so a
    // changed IQ type breaks the build here instead of silently losing messages at run time. A new
    // incoming IQ needs a connect in this list, or its slot is never called.
    connect(client, &xmpp::XMPPClient::connectToMeetingIqReceived, this, &XMPPMessenger::onConnectToMeetingIqReceived);
    connect(client, &xmpp::XMPPClient::connectionRefusedIqReceived, this,
            &XMPPMessenger::onConnectionRefusedIqReceived);
    connect(client, &xmpp::XMPPClient::connectedToMeetingIqReceived, this,
            &XMPPMessenger::onConnectedToMeetingIqReceived);
    connect(client, &xmpp::XMPPClient::connectToKavoraNotificationIqReceived, this,
            &XMPPMessenger::onConnectToKavoraNotificationIqReceived);
    connect(client, &xmpp::XMPPClient::setScreenSizeIqReceived, this, &XMPPMessenger::onSetScreenSizeIqReceived);
    connect(client, &xmpp::XMPPClient::disconnectFromMeetingIqReceived, this,
            &XMPPMessenger::onDisconnectFromMeetingIqReceived);
    connect(client, &xmpp::XMPPClient::setTeacherIqReceived, this, &XMPPMessenger::onSetTeacherIqReceived);
    connect(client, &xmpp::XMPPClient::setConnectionStatusIqReceived, this,
            &XMPPMessenger::onSetConnectionStatusIqReceived);
    connect(client, &xmpp::XMPPClient::becomeActiveDisplayIqReceived, this,
            &XMPPMessenger::onBecomeActiveDisplayIqReceived);
    connect(client, &xmpp::XMPPClient::becomeActiveDisplayResponseIqReceived, this,
            &XMPPMessenger::onBecomeActiveDisplayResponseIqReceived);
    connect(client, &xmpp::XMPPClient::beginRemoteControlResponseIqReceived, this,
            &XMPPMessenger::onBeginRemoteControlResponseIqReceived);
    connect(client, &xmpp::XMPPClient::endRemoteControlResponseIqReceived, this,
            &XMPPMessenger::onEndRemoteControlResponseIqReceived);
    connect(client, &xmpp::XMPPClient::remoteControlFinishedIqReceived, this,
            &XMPPMessenger::onRemoteControlFinishedIqReceived);
    connect(client, &xmpp::XMPPClient::showActiveDisplayIqReceived, this,
            &XMPPMessenger::onShowActiveDisplayIqReceived);
    connect(client, &xmpp::XMPPClient::activeDisplayCameraStatusIqReceived, this,
            &XMPPMessenger::onActiveDisplayCameraStatusIqReceived);
    connect(client, &xmpp::XMPPClient::muteScreenIqReceived, this, &XMPPMessenger::onMuteScreenIqReceived);
    connect(client, &xmpp::XMPPClient::muteMicIqReceived, this, &XMPPMessenger::onMuteMicIqReceived);
    connect(client, &xmpp::XMPPClient::cameraActivatedIqReceived, this, &XMPPMessenger::onCameraActivatedIqReceived);
    connect(client, &xmpp::XMPPClient::enableFileSharingIqReceived, this,
            &XMPPMessenger::onEnableFileSharingIqReceived);
    connect(client, &xmpp::XMPPClient::shareFileIqReceived, this, &XMPPMessenger::onShareFileIqReceived);
    connect(client, &xmpp::XMPPClient::shareFileResponseIqReceived, this,
            &XMPPMessenger::onShareFileResponseIqReceived);
    connect(client, &xmpp::XMPPClient::shareFileDownloadedIqReceived, this,
            &XMPPMessenger::onShareFileDownloadedIqReceived);
    connect(client, &xmpp::XMPPClient::airplayRotateIqReceived, this, &XMPPMessenger::onAirplayRotateIqReceived);
    connect(client, &xmpp::XMPPClient::webrtcNegotiationIqReceived, this,
            &XMPPMessenger::onWebrtcNegotiationIqReceived);
    connect(client, &xmpp::XMPPClient::callUpIqReceived, this, &XMPPMessenger::onCallUpIqReceived);
    connect(client, &xmpp::XMPPClient::hangUpIqReceived, this, &XMPPMessenger::onHangUpIqReceived);
    connect(client, &xmpp::XMPPClient::acceptCallIqReceived, this, &XMPPMessenger::onAcceptCallIqReceived);
    connect(client, &xmpp::XMPPClient::trackUuidIqReceived, this, &XMPPMessenger::onTrackUuidIqReceived);
    connect(client, &xmpp::XMPPClient::clearDrawingsIqReceived, this, &XMPPMessenger::onClearDrawingsIqReceived);
    connect(client, &xmpp::XMPPClient::shareFileCancelIqReceived, this, &XMPPMessenger::onShareFileCancelIqReceived);
    connect(client, &xmpp::XMPPClient::mediaStreamLabelIqReceived, this, &XMPPMessenger::onMediaStreamLabelIqReceived);
    connect(client, &xmpp::XMPPClient::sendFileIqReceived, this, &XMPPMessenger::onSendFileIqReceived);
    connect(client, &xmpp::XMPPClient::acceptFileIqReceived, this, &XMPPMessenger::onAcceptFileIqReceived);
    connect(client, &xmpp::XMPPClient::rejectFileIqReceived, this, &XMPPMessenger::onRejectFileIqReceived);
    connect(client, &xmpp::XMPPClient::cancelSendFileIqReceived, this, &XMPPMessenger::onCancelSendFileIqReceived);
    connect(client, &xmpp::XMPPClient::cancelReceiveFileIqReceived, this,
            &XMPPMessenger::onCancelReceiveFileIqReceived);
    connect(client, &xmpp::XMPPClient::presentationIqReceived, this, &XMPPMessenger::onPresentationIqReceived);
    connect(client, &xmpp::XMPPClient::presentationModeIqReceived, this, &XMPPMessenger::onPresentationModeIqReceived);
    connect(client, &xmpp::XMPPClient::resultCapabilitiesIqReceived, this,
            &XMPPMessenger::onResultCapabilitiesIqReceived);
    connect(client, &xmpp::XMPPClient::mediaListIqReceived, this, &XMPPMessenger::onMediaListIqReceived);
    connect(client, &xmpp::XMPPClient::addMediaIqReceived, this, &XMPPMessenger::onAddMediaIqReceived);
    connect(client, &xmpp::XMPPClient::backMediaIqReceived, this, &XMPPMessenger::onBackMediaIqReceived);
    connect(client, &xmpp::XMPPClient::cancelDownloadIqReceived, this, &XMPPMessenger::onCancelDownloadIqReceived);
    connect(client, &xmpp::XMPPClient::cancelMediaIqReceived, this, &XMPPMessenger::onCancelMediaIqReceived);
    connect(client, &xmpp::XMPPClient::downloadMediaIqReceived, this, &XMPPMessenger::onDownloadMediaIqReceived);
    connect(client, &xmpp::XMPPClient::forwardMediaIqReceived, this, &XMPPMessenger::onForwardMediaIqReceived);
    connect(client, &xmpp::XMPPClient::mediaAddedIqReceived, this, &XMPPMessenger::onMediaAddedIqReceived);
    connect(client, &xmpp::XMPPClient::mediaErrorIqReceived, this, &XMPPMessenger::onMediaErrorIqReceived);
    connect(client, &xmpp::XMPPClient::muteMediaIqReceived, this, &XMPPMessenger::onMuteMediaIqReceived);
    connect(client, &xmpp::XMPPClient::pauseMediaIqReceived, this, &XMPPMessenger::onPauseMediaIqReceived);
    connect(client, &xmpp::XMPPClient::playMediaIqReceived, this, &XMPPMessenger::onPlayMediaIqReceived);
    connect(client, &xmpp::XMPPClient::removeMediaIqReceived, this, &XMPPMessenger::onRemoveMediaIqReceived);
    connect(client, &xmpp::XMPPClient::stopMediaIqReceived, this, &XMPPMessenger::onStopMediaIqReceived);
    connect(client, &xmpp::XMPPClient::addDeviceRequestIqReceived, this, &XMPPMessenger::onAddDeviceRequestIqReceived);
    connect(client, &xmpp::XMPPClient::addDeviceConfirmationIqReceived, this,
            &XMPPMessenger::onAddDeviceConfirmationIqReceived);
    connect(client, &xmpp::XMPPClient::rebootIqReceived, this, &XMPPMessenger::onRebootIqReceived);
    connect(client, &xmpp::XMPPClient::updateIqReceived, this, &XMPPMessenger::onUpdateIqReceived);
    connect(client, &xmpp::XMPPClient::getDeviceInfoRequestIqReceived, this,
            &XMPPMessenger::onGetDeviceInfoRequestIqReceived);
    connect(client, &xmpp::XMPPClient::setDeviceInfoRequestIqReceived, this,
            &XMPPMessenger::onSetDeviceInfoRequestIqReceived);
}

} // namespace orvel
