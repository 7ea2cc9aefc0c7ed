/*
 * Puts a two-way bridge on top of one owned XMPP client. Outgoing messages enter through send(),
 * which picks an action by subject and returns a bool at once; the actions share one signature so
 * that they fit into a single table. Incoming IQs reach the protected slots once
 * makeKavoraSignalingConnections() has run for the session, and logout() undoes that wiring. Both
 * directions depend on the map from uid to JID and on the receiver's JID, which are stored through
 * the protected setters. Subclasses can replace deliver() to change how stanzas leave.
 */
#pragma once

#include "MessengerInterface.h"
#include "XMPPClient.h"

#include <QHash>
#include <QJsonValue>
#include <QString>

#include <functional>

namespace orvel {

// The XMPP side of the signalling transport: each JSON signalling message
// becomes the custom IQ of its "subject" (the action methods), and each IQ
// that arrives becomes one JSON message on received() (the IQ slots).
// Participants are addressed through knownClients, from a participant's uid
// to its full JID. Main thread only, like its XMPP client.
class XMPPMessenger : public MessengerInterface
{
    Q_OBJECT

public:
    // The values are written out so that reordering the names cannot shift the numbers. New codes
    // should get a number that is not taken yet.
    enum XMPPErrorCode {
        UnkownError = 0,
        SslError = 1,
        CreateMeetingError = 2,
        TerminateMeetingError = 3,
        ReceiverJidError = 4,
        JoinLobbyError = 5,
        ExitLobbyError = 6,
    };
    // Registers the names with Qt's meta-object system, so a code prints as SslError rather than
    // as 1 in debug output.
    Q_ENUM(XMPPErrorCode)

    // The key under which the receiver is known when the meeting has no lobby.
    static constexpr const char *AdminReceiverKey = "admin-receiver";

    // The XMPP client already exists after construction, but no signal of it is connected yet and
    // no receiver is set.
    XMPPMessenger(bool mode, QObject *parent = nullptr);
    ~XMPPMessenger() override;

    // Cuts everything that is connected to the client and then logs it out; the object stays
    // usable for another session.
    bool logout() override;
    // True means that the action ran without a reported failure, not that a peer has received
    // anything. A known participant without a JID, for instance, gets no signalling stanza
    // although the result is true.
    bool send(QJsonValue message) override;

    // The messenger keeps ownership. The pointer is valid as long as the messenger lives, so a
    // caller must not delete it or hold on to it longer.
    xmpp::XMPPClient *xmppClient() const;
    QString receiverJid() const;
    // A snapshot from uid to JID. An empty JID marks a participant who is known by uid but cannot
    // be addressed directly yet.
    QHash<QString, QString> knownClients() const;
    // Whether the client's signals are connected for the current session.
    bool signalsWired() const;

Q_SIGNALS:
    void noConnection();
    void loginFail();
    // The enum is spelled with its full scope because Qt compares signal signatures as text in
    // string-based connections, where the short name would not match.
    void xmppError(orvel::XMPPMessenger::XMPPErrorCode errorCode);
    void disconnected();

protected:
    using SignalingSender = std::function<void(const xmpp::iq::KavoraSignalingIq &)>;
    using MediaSender = std::function<void(const xmpp::iq::MediaIq &)>;

    // To be called once per session; a repeated call without a logout() in between doubles the
    // delivery of each IQ.
    void makeKavoraSignalingConnections();
    // Sets where signalling broadcasts go and which address a media message falls back to, so it
    // has to happen before either is sent.
    void setReceiverJid(const QString &receiverJid);
    // Adds a participant or replaces the JID of one already filed under the uid.
    void storeKnownClient(const QString &uid, const QString &jid);
    void setSignalsWired(bool wired);

    // Fills in the address of the IQ and calls the sender at most once: with the receiver's JID
    // for "all", with the participant's JID otherwise, and not at all for an unknown uid, an empty
    // JID or the own JID. The sender is called before the method returns, so it may capture locals
    // by reference.
    void sendSignalingIqTo(const QString &to, xmpp::iq::KavoraSignalingIq &iq, const SignalingSender &sender);
    // For "all" the sender is called once per addressable client, each time with the same IQ
    // object re-addressed and given a new id. For a single uid the IQ must already carry a
    // fallback address, since that is used when the participant has no JID of its own.
    void sendMediaIqTo(const QString &to, xmpp::iq::MediaIq &iq, const MediaSender &sender);

    // Every stanza of the messenger leaves through here (the XMPP client's
    // sendPacket).
    virtual bool deliver(const QXmppStanza &stanza);

protected Q_SLOTS:
    // The slots take their IQs by const reference, in the same types the client's signals carry.
    // That match is checked where the connections are made, so a type changed here has to be
    // changed in the client's signal too.
    void onConnectToMeetingIqReceived(const xmpp::iq::ConnectToMeetingIq &connectToMeetingIq);
    void onConnectionRefusedIqReceived(const xmpp::iq::ConnectionRefusedIq &connectionRefusedIq);
    void onConnectedToMeetingIqReceived(const xmpp::iq::ConnectedToMeetingIq &connectedToMeetingIq);
    void onConnectToKavoraNotificationIqReceived(
        const xmpp::iq::ConnectToKavoraNotificationIq &connectToKavoraNotificationIq);
    void onSetScreenSizeIqReceived(const xmpp::iq::SetScreenSizeIq &setScreenSizeIq);
    void onDisconnectFromMeetingIqReceived(const xmpp::iq::DisconnectFromMeetingIq &disconnectFromMeetingIq);
    void onSetTeacherIqReceived(const xmpp::iq::SetTeacherIq &setTeacherIq);
    void onSetConnectionStatusIqReceived(const xmpp::iq::SetConnectionStatusIq &setConnectionStatusIq);
    void onBecomeActiveDisplayIqReceived(const xmpp::iq::BecomeActiveDisplayIq &becomeActiveDisplayIq);
    void onBecomeActiveDisplayResponseIqReceived(
        const xmpp::iq::BecomeActiveDisplayResponseIq &becomeActiveDisplayResponseIq);
    void onBeginRemoteControlResponseIqReceived(
        const xmpp::iq::BeginRemoteControlResponseIq &beginRemoteControlResponseIq);
    void onEndRemoteControlResponseIqReceived(const xmpp::iq::EndRemoteControlResponseIq &endRemoteControlResponseIq);
    void onRemoteControlFinishedIqReceived(const xmpp::iq::RemoteControlFinishedIq &remoteControlFinishedIq);
    void onShowActiveDisplayIqReceived(const xmpp::iq::ShowActiveDisplayIq &showActiveDisplayIq);
    void onActiveDisplayCameraStatusIqReceived(
        const xmpp::iq::ActiveDisplayCameraStatusIq &activeDisplayCameraStatusIq);
    void onMuteScreenIqReceived(const xmpp::iq::MuteScreenIq &muteScreenIq);
    void onMuteMicIqReceived(const xmpp::iq::MuteMicIq &muteMicIq);
    void onCameraActivatedIqReceived(const xmpp::iq::CameraActivatedIq &cameraActivatedIq);
    void onEnableFileSharingIqReceived(const xmpp::iq::EnableFileSharingIq &enableFileSharingIq);
    void onShareFileIqReceived(const xmpp::iq::ShareFileIq &shareFileIq);
    void onShareFileResponseIqReceived(const xmpp::iq::ShareFileResponseIq &shareFileResponseIq);
    void onShareFileDownloadedIqReceived(const xmpp::iq::ShareFileDownloadedIq &shareFileDownloadedIq);
    void onAirplayRotateIqReceived(const xmpp::iq::AirplayRotateIq &airplayRotateIq);
    void onWebrtcNegotiationIqReceived(const xmpp::iq::WebrtcNegotiationIq &webrtcNegotiationIq);
    void onCallUpIqReceived(const xmpp::iq::CallUpIq &callUpIq);
    void onHangUpIqReceived(const xmpp::iq::HangUpIq &hangUpIq);
    void onAcceptCallIqReceived(const xmpp::iq::AcceptCallIq &acceptCallIq);
    void onTrackUuidIqReceived(const xmpp::iq::TrackUuidIq &trackUuidIq);
    void onClearDrawingsIqReceived(const xmpp::iq::ClearDrawingsIq &clearDrawingsIq);
    void onShareFileCancelIqReceived(const xmpp::iq::ShareFileCancelIq &shareFileCancelIq);
    void onMediaStreamLabelIqReceived(const xmpp::iq::MediaStreamLabelIq &mediaStreamLabelIq);
    void onSendFileIqReceived(const xmpp::iq::SendFileIq &sendFileIq);
    void onAcceptFileIqReceived(const xmpp::iq::AcceptFileIq &acceptFileIq);
    void onRejectFileIqReceived(const xmpp::iq::RejectFileIq &rejectFileIq);
    void onCancelSendFileIqReceived(const xmpp::iq::CancelSendFileIq &cancelSendFileIq);
    void onCancelReceiveFileIqReceived(const xmpp::iq::CancelReceiveFileIq &cancelReceiveFileIq);
    void onPresentationIqReceived(const xmpp::iq::PresentationIq &presentationIq);
    void onPresentationModeIqReceived(const xmpp::iq::PresentationModeIq &presentationModeIq);
    void onResultCapabilitiesIqReceived(const xmpp::iq::ResultCapabilitiesIq &resultCapabilitiesIq);
    void onMediaListIqReceived(const xmpp::iq::MediaListIq &mediaListIq);
    void onAddMediaIqReceived(const xmpp::iq::AddMediaIq &addMediaIq);
    void onBackMediaIqReceived(const xmpp::iq::BackMediaIq &backMediaIq);
    void onCancelDownloadIqReceived(const xmpp::iq::CancelDownloadIq &cancelDownloadIq);
    void onCancelMediaIqReceived(const xmpp::iq::CancelMediaIq &cancelMediaIq);
    void onDownloadMediaIqReceived(const xmpp::iq::DownloadMediaIq &downloadMediaIq);
    void onForwardMediaIqReceived(const xmpp::iq::ForwardMediaIq &forwardMediaIq);
    void onMediaAddedIqReceived(const xmpp::iq::MediaAddedIq &mediaAddedIq);
    void onMediaErrorIqReceived(const xmpp::iq::MediaErrorIq &mediaErrorIq);
    void onMuteMediaIqReceived(const xmpp::iq::MuteMediaIq &muteMediaIq);
    void onPauseMediaIqReceived(const xmpp::iq::PauseMediaIq &pauseMediaIq);
    void onPlayMediaIqReceived(const xmpp::iq::PlayMediaIq &playMediaIq);
    void onRemoveMediaIqReceived(const xmpp::iq::RemoveMediaIq &removeMediaIq);
    void onStopMediaIqReceived(const xmpp::iq::StopMediaIq &stopMediaIq);
    void onAddDeviceRequestIqReceived(const xmpp::iq::AddDeviceRequestIq &addDeviceRequestIq);
    void onAddDeviceConfirmationIqReceived(const xmpp::iq::AddDeviceConfirmationIq &addDeviceConfirmationIq);
    void onRebootIqReceived(const xmpp::iq::RebootIq &rebootIq);
    void onUpdateIqReceived(const xmpp::iq::UpdateIq &updateIq);
    void onGetDeviceInfoRequestIqReceived(const xmpp::iq::GetDeviceInfoRequestIq &getDeviceInfoRequestIq);
    void onSetDeviceInfoRequestIqReceived(const xmpp::iq::SetDeviceInfoRequestIq &setDeviceInfoRequestIq);

private:
    using Action = bool (XMPPMessenger::*)(const QJsonValue &);

    // Builds the table that send() searches; called from the constructor.
    void fillActions();
    // Logs a warning under the given method name when it returns false, so callers need no message
    // of their own.
    bool targetKnown(const char *method, const QJsonObject &message) const;
    // Empty when there is no client.
    QString ownJid() const;
    bool isFromReceiver(const QXmppStanza &stanza) const;
    // Sender checks of the incoming half (XMPPMessengerSenders.cpp): over
    // XMPP only the JID the server stamped on a stanza says who sent it.
    bool isReceiverAccount(const QString &jid) const;
    bool isReceiverUid(const QString &uid) const;
    QString uidFiledFor(const QString &jid) const;
    bool mayFile(const QXmppStanza &stanza, const QString &uid, const QString &clientJid) const;
    bool vouchFor(const QXmppStanza &stanza, QJsonObject &message) const;
    void emitFrom(const QXmppStanza &stanza, QJsonObject message);
    bool goesToReceiver(const QString &to) const;
    // The three templates of the outgoing half are defined in the source file of the actions, so
    // they can be instantiated there alone; a call from another source file would compile and then
    // fail to link. The source argument is the name of the message key whose value becomes the
    // source uuid, not the uuid itself.
    template <typename Iq, typename Fill>
    bool signalingAction(const char *method, const QJsonValue &value, const QString &source, Fill fill);
    // Expects the payload to be set already; it adds the addressing and sends.
    template <typename Iq>
    bool routeSignaling(Iq &iq, const QJsonObject &message, const QString &source);
    // The IQ type has to offer a static fromJson, which reads the whole message in one step.
    template <typename Iq>
    bool routeMedia(const QJsonValue &message);
    template <typename Iq>
    void acknowledge(const Iq &request, const std::function<void(Iq &)> &echo = {});
    void emitMessage(const QJsonObject &message);

    // Outgoing signalling family.
    bool webrtcNegotiation(const QJsonValue &message);
    // The actions below are reached through send(), which has already checked the connection; they
    // are not meant to repeat that check. Their signature must stay equal to the Action type, or
    // they no longer fit into the table.
    bool callUp(const QJsonValue &message);
    bool hangUp(const QJsonValue &message);
    bool acceptCall(const QJsonValue &message);
    bool trackUuid(const QJsonValue &message);
    bool connectToMeeting(const QJsonValue &message);
    bool disconnectFromMeeting(const QJsonValue &message);
    bool clientDisconnectFromMeeting(const QJsonValue &message);
    bool setTeacher(const QJsonValue &message);
    bool setConnectionStatus(const QJsonValue &message);
    bool sendClientInfo(const QJsonValue &message);
    bool becomeActiveDisplay(const QJsonValue &message);
    bool showActiveDisplay(const QJsonValue &message);
    bool beginRemoteControl(const QJsonValue &message);
    bool endRemoteControl(const QJsonValue &message);
    bool connectedToMeeting(const QJsonValue &message);
    bool clearDrawings(const QJsonValue &message);
    bool muteScreen(const QJsonValue &message);
    bool muteMic(const QJsonValue &message);
    bool cameraActivated(const QJsonValue &message);
    bool shareFile(const QJsonValue &message);
    bool shareFileResponse(const QJsonValue &message);
    bool shareFileDownloaded(const QJsonValue &message);
    bool setScreenSize(const QJsonValue &message);
    bool enableFileSharing(const QJsonValue &message);
    bool airplayRotate(const QJsonValue &message);
    bool connectionRefused(const QJsonValue &message);
    bool activeDisplayCameraStatus(const QJsonValue &message);
    bool shareFileCancel(const QJsonValue &message);
    bool mediaStreamLabel(const QJsonValue &message);
    bool sendFile(const QJsonValue &message);
    bool acceptFile(const QJsonValue &message);
    bool rejectFile(const QJsonValue &message);
    bool cancelSendFile(const QJsonValue &message);
    bool cancelReceiveFile(const QJsonValue &message);
    bool presentation(const QJsonValue &message);
    bool presentationMode(const QJsonValue &message);
    bool getCapabilities(const QJsonValue &message);

    // Outgoing media family, device answers, lobby.
    bool mediaList(const QJsonValue &message);
    bool addMedia(const QJsonValue &message);
    bool backMedia(const QJsonValue &message);
    bool cancelDownload(const QJsonValue &message);
    bool cancelMedia(const QJsonValue &message);
    bool downloadMedia(const QJsonValue &message);
    bool forwardMedia(const QJsonValue &message);
    bool mediaAdded(const QJsonValue &message);
    bool mediaError(const QJsonValue &message);
    bool muteMedia(const QJsonValue &message);
    bool pauseMedia(const QJsonValue &message);
    bool playMedia(const QJsonValue &message);
    bool removeMedia(const QJsonValue &message);
    bool stopMedia(const QJsonValue &message);
    // The device answers do not look up participants. Address and id come from the message itself,
    // because the one who asked need not be a known client.
    bool sendAddDeviceRequestResult(const QJsonValue &message);
    bool sendAddDeviceConfirmationResult(const QJsonValue &message);
    bool sendGetDeviceInfoResult(const QJsonValue &message);
    bool sendSetDeviceInfoResult(const QJsonValue &message);
    bool sendSetDeviceInfoError(const QJsonValue &message);
    bool sendUpdateCommandResult(const QJsonValue &message);
    bool sendUpdateCommandError(const QJsonValue &message);
    bool joinLobby(const QJsonValue &message);

    bool m_mode = false;
    // Target of signalling broadcasts and fallback target of media messages.
    QString m_receiverJid;
    // Owned by this object: created in the constructor, without a parent, and deleted in the
    // destructor.
    xmpp::XMPPClient *m_client = nullptr;
    // From the message subject to the member function that sends it.
    QHash<QString, Action> m_actions;
    // From uid to full JID. The value may be empty: the uid then passes the target check, but
    // signalling for it is not sent.
    QHash<QString, QString> m_knownClients;
    // The uid this client joined under; nobody else may file it.
    QString m_ownUid;
    // Must be true exactly while the slots are connected to the client, otherwise a session ends
    // up with no slots or with doubled ones.
    bool m_signalsWired = false;
};

} // namespace orvel
