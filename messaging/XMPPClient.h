/*
 * Declares the Qt object that wraps a QXmppClient and turns incoming stanzas into signals. IQs of
 * the meetings service reach listeners as an IQ type and unpacked fields, while the device and
 * media IQs go through dispatch() and arrive as whole objects. An outgoing service request leaves
 * its kind in m_pendingRequests until an answer or the time-out settles it. Callers connect to the
 * signals before login(), as XMPPClientMessenger does, because the bool results don't tell how an
 * exchange ends.
 */
#pragma once

#include "ServiceDefinition.h"

#include "AcceptCallIq.h"
#include "AcceptFileIq.h"
#include "ActiveDisplayCameraStatusIq.h"
#include "AddDeviceConfirmationIq.h"
#include "AddDeviceRequestIq.h"
#include "AddMediaIq.h"
#include "AirplayRotateIq.h"
#include "BackMediaIq.h"
#include "BecomeActiveDisplayIq.h"
#include "BecomeActiveDisplayResponseIq.h"
#include "BeginRemoteControlResponseIq.h"
#include "CallUpIq.h"
#include "CameraActivatedIq.h"
#include "CancelDownloadIq.h"
#include "CancelMediaIq.h"
#include "CancelReceiveFileIq.h"
#include "CancelSendFileIq.h"
#include "ClearDrawingsIq.h"
#include "ConnectToKavoraNotificationIq.h"
#include "ConnectToMeetingIq.h"
#include "ConnectedToMeetingIq.h"
#include "ConnectionRefusedIq.h"
#include "CreateMeetingIq.h"
#include "DisconnectFromMeetingIq.h"
#include "DownloadMediaIq.h"
#include "DroppedFromLobbyIq.h"
#include "EnableFileSharingIq.h"
#include "EndRemoteControlResponseIq.h"
#include "ForwardMediaIq.h"
#include "GetDeviceInfoRequestIq.h"
#include "HangUpIq.h"
#include "LobbyExitedIq.h"
#include "LobbyJoinedIq.h"
#include "MediaAddedIq.h"
#include "MediaErrorIq.h"
#include "MediaListIq.h"
#include "MediaStreamLabelIq.h"
#include "MeetingCreatedIq.h"
#include "MeetingErrorIq.h"
#include "MeetingTerminatedIq.h"
#include "MuteMediaIq.h"
#include "MuteMicIq.h"
#include "MuteScreenIq.h"
#include "PauseMediaIq.h"
#include "PlayMediaIq.h"
#include "PresentationIq.h"
#include "PresentationModeIq.h"
#include "RebootIq.h"
#include "ReceiverJidIq.h"
#include "RejectFileIq.h"
#include "RemoteControlFinishedIq.h"
#include "RemoveMediaIq.h"
#include "RequestReceiverJidIq.h"
#include "ResultCapabilitiesIq.h"
#include "SendFileIq.h"
#include "SetConnectionStatusIq.h"
#include "SetDeviceInfoRequestIq.h"
#include "SetScreenSizeIq.h"
#include "SetTeacherIq.h"
#include "ShareFileCancelIq.h"
#include "ShareFileDownloadedIq.h"
#include "ShareFileIq.h"
#include "ShareFileResponseIq.h"
#include "ShowActiveDisplayIq.h"
#include "StopMediaIq.h"
#include "TerminateMeetingIq.h"
#include "TrackUuidIq.h"
#include "UpdateIq.h"
#include "WebrtcNegotiationIq.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSslCertificate>
#include <QSslError>
#include <QTimer>

#include <QXmppClient.h>

// Enough for the pointers and references below, but not for nested names: QXmppLogger::MessageType
// and QXmppStanza::Error need the full classes, which have to arrive through an include. Trimming
// the includes can therefore break this header although these lines stay.
class QXmppClientExtension;
class QXmppLogger;
class QXmppMessage;
class QXmppPresence;
class QXmppStanza;

namespace xmpp {

namespace iq {
// The managers are held by pointer, so their names suffice here; code that creates one or converts
// it to QXmppClientExtension needs the full class. A new IQ kind touches several places in this
// header: an include, a name here, a signal, a slot and a manager pointer.
class AcceptCallManager;
class AcceptFileManager;
class ActiveDisplayCameraStatusManager;
class AddDeviceConfirmationManager;
class AddDeviceRequestManager;
class AddMediaManager;
class AirplayRotateManager;
class BackMediaManager;
class BecomeActiveDisplayManager;
class BecomeActiveDisplayResponseManager;
class BeginRemoteControlResponseManager;
class CallUpManager;
class CameraActivatedManager;
class CancelDownloadManager;
class CancelMediaManager;
class CancelReceiveFileManager;
class CancelSendFileManager;
class ClearDrawingsManager;
class ConnectToKavoraNotificationManager;
class ConnectToMeetingManager;
class ConnectedToMeetingManager;
class ConnectionRefusedManager;
class CreateMeetingManager;
class DisconnectFromMeetingManager;
class DownloadMediaManager;
class DroppedFromLobbyManager;
class EnableFileSharingManager;
class EndRemoteControlResponseManager;
class ForwardMediaManager;
class GetDeviceInfoRequestManager;
class HangUpManager;
class LobbyExitedManager;
class LobbyJoinedManager;
class MediaAddedManager;
class MediaErrorManager;
class MediaListManager;
class MediaStreamLabelManager;
class MeetingCreatedManager;
class MeetingErrorManager;
class MeetingTerminatedManager;
class MuteMediaManager;
class MuteMicManager;
class MuteScreenManager;
class PauseMediaManager;
class PlayMediaManager;
class PresentationManager;
class PresentationModeManager;
class RebootManager;
class ReceiverJidManager;
class RejectFileManager;
class RemoteControlFinishedManager;
class RemoveMediaManager;
class RequestReceiverJidManager;
class ResultCapabilitiesManager;
class SendFileManager;
class SetConnectionStatusManager;
class SetDeviceInfoRequestManager;
class SetScreenSizeManager;
class SetTeacherManager;
class ShareFileManager;
class ShareFileCancelManager;
class ShareFileDownloadedManager;
class ShareFileResponseManager;
class ShowActiveDisplayManager;
class StopMediaManager;
class TerminateMeetingManager;
class TrackUuidManager;
class UpdateManager;
class WebrtcNegotiationManager;
} // namespace iq

// The program's one XMPP session: logs in to the XMPP server, sends every
// stanza of the program, recognises the program's IQs on the stream through
// its managers and runs the three requests to the meetings service (receiver
// JID, joining and leaving the lobby), each settled by its answer, an error
// IQ from the service or a time-out. An answer of type error settles its
// request as refused whatever it carries (a service may echo the request
// inside it): a refused lobby join is reported as meetingErrorReceived with
// the error's code, type and text, the other two by their error signals,
// which otherwise mean that the service did not answer in time.
//
// Main thread only. m_mutex guards m_state alone and is released before any
// signal is emitted or the library client is called. Nothing here logs in
// again by itself after the stream ends.
class XMPPClient : public QObject
{
    Q_OBJECT

public:
    // Separate from QXmppClient::State, which has no value for a session that is being closed. The
    // enum is unscoped, so its values compare directly with the int from state(), where Connected
    // is 2.
    enum State { Disconnected = 0, Connecting = 1, Connected = 2, Disconnecting = 3 };
    Q_ENUM(State)

    enum RequestKind { CreateMeeting = 0, TerminateMeeting = 1, ReceiverJid = 2, JoinLobby = 3, ExitLobby = 4 };
    // The pending table stores these as ints. They start at 0 so that -1 from takePending() can't
    // be a kind; test its result against -1 and not for truth, since CreateMeeting is 0.
    Q_ENUM(RequestKind)

    // The type of a received IQ, in QXmppIq::Type's order.
    enum IQType { Error = 0, Get = 1, Set = 2, Result = 3 };
    Q_ENUM(IQType)

    // The status of a receiver-JID answer.
    enum MeetingStatus { Ongoing = 0, Terminated = 1, Expired = 2, Offline = 3, OtherStatus = 4 };
    // The numbers matter outside this class: XMPPClientMessenger passes the status on as an int,
    // so Offline reaches its listeners as 3. Reordering the values would change what they receive
    // without a compile error.
    Q_ENUM(MeetingStatus)

    // How long each meetings-service request waits for its answer.
    static constexpr int RequestTimeoutMs = 10000;

    explicit XMPPClient(QObject *parent = nullptr);
    ~XMPPClient() override;

    // The result can't tell whether the server accepted the login; that follows as a signal such
    // as connected() or loginFail().
    bool login(const QString &host, const int &port, const QString &user, const QString &domain,
               const QString &resource, const QString &password);
    // Ends the session, or a login still under way (that session never
    // comes online); false while disconnected.
    bool logout();
    QString jid();
    // Takes the stanza base class, so messages, presences and IQs all fit. It has no RequestKind
    // to file, so an IQ given straight to it isn't covered by the time-outs that guard the three
    // requests below.
    bool sendPacket(const QXmppStanza &stanza);
    bool isConnected() const;
    // The client's own state (State), read under its lock.
    int state() const;

    // Success ends in receiverJidReceived. A refusal and a time-out both end in
    // requestReceiverJidError, which has no arguments, so a listener can't tell them apart.
    bool requestReceiverJid(const QString &meetingId);
    // Three signals can end a join: lobbyJoinedReceived, meetingErrorReceived for a refusal and
    // joinLobbyError for a time-out. A caller that shows progress has to listen for all three.
    bool joinLobby(const QString &meetingId, const QString &branding, const QString &name);
    bool exitLobby(const QString &meetingId);

    // The JID every meetings-service request goes to, set at each login.
    QString serviceJid() const;

    // Certificate authorities trusted beside the system's ones for the XMPP
    // server's certificate (a private deployment, or a test's own server).
    // Taken at the next login.
    void setExtraCaCertificates(const QList<QSslCertificate> &certificates);

    // Changes the wait of the three meetings-service requests (default
    // RequestTimeoutMs); taken by the next request.
    void setRequestTimeout(int milliseconds);

    static MeetingStatus meetingStatus(const QString &status);

Q_SIGNALS:
    // Argument types are spelled with their full namespace because string-based connects compare
    // type names as text: shortening xmpp::XMPPClient::IQType to IQType would stop them from
    // matching. A listener in another thread also needs the types known to Qt's meta-type system,
    // as a queued call copies the arguments.
    void createMeetingError();
    void terminateMeetingError();
    void requestReceiverJidError();
    void joinLobbyError();
    void exitLobbyError();
    void connected();
    void loginFail();
    void disconnected();
    void error();
    void sslError();
    void messageReceived(QString message);
    void createMeetingReceived(xmpp::XMPPClient::IQType type);
    void meetingCreatedReceived(xmpp::XMPPClient::IQType type, QString meetingId, QString mucJid);
    void terminateMeetingReceived(xmpp::XMPPClient::IQType type, QString meetingId);
    void meetingTerminatedReceived(xmpp::XMPPClient::IQType type, QString meetingId);
    void requestReceiverJidReceived(xmpp::XMPPClient::IQType type, QString meetingId);
    void receiverJidReceived(xmpp::XMPPClient::IQType type, QString meetingId, QString meetingUuid, QString branding,
                             QString receiverJid, xmpp::XMPPClient::MeetingStatus status,
                             QList<orvel::ServiceDefinition> services, int lobbySize);
    void lobbyJoinedReceived(xmpp::XMPPClient::IQType type, QString meetingId);
    void lobbyExitedReceived(xmpp::XMPPClient::IQType type, QString meetingId);
    void droppedFromLobbyReceived(xmpp::XMPPClient::IQType type, QString meetingId, QString method);
    // Carries neither a meeting ID nor a request kind, so a listener must know from its own state
    // whether it was waiting for a lobby join or is seeing another error of the service.
    void meetingErrorReceived(xmpp::XMPPClient::IQType type, int errorCode, QString errorType, QString meetingMessage);

    // From here on each signal hands over the whole IQ by value, and has to: dispatch() deduces Iq
    // both from its own argument and from the signal's parameter, so a signal taking a const
    // reference would give two different answers and fail to compile.
    void connectToMeetingIqReceived(xmpp::iq::ConnectToMeetingIq connectToMeetingIq);
    void connectionRefusedIqReceived(xmpp::iq::ConnectionRefusedIq connectionRefusedIq);
    void connectedToMeetingIqReceived(xmpp::iq::ConnectedToMeetingIq connectedToMeetingIq);
    void connectToKavoraNotificationIqReceived(xmpp::iq::ConnectToKavoraNotificationIq connectToKavoraNotificationIq);
    void setScreenSizeIqReceived(xmpp::iq::SetScreenSizeIq setScreenSizeIq);
    void disconnectFromMeetingIqReceived(xmpp::iq::DisconnectFromMeetingIq disconnectFromMeetingIq);
    void setTeacherIqReceived(xmpp::iq::SetTeacherIq setTeacherIq);
    void setConnectionStatusIqReceived(xmpp::iq::SetConnectionStatusIq setConnectionStatusIq);
    void becomeActiveDisplayIqReceived(xmpp::iq::BecomeActiveDisplayIq becomeActiveDisplayIq);
    void becomeActiveDisplayResponseIqReceived(xmpp::iq::BecomeActiveDisplayResponseIq becomeActiveDisplayResponseIq);
    void beginRemoteControlResponseIqReceived(xmpp::iq::BeginRemoteControlResponseIq beginRemoteControlResponseIq);
    void endRemoteControlResponseIqReceived(xmpp::iq::EndRemoteControlResponseIq endRemoteControlResponseIq);
    void remoteControlFinishedIqReceived(xmpp::iq::RemoteControlFinishedIq remoteControlFinishedIq);
    void showActiveDisplayIqReceived(xmpp::iq::ShowActiveDisplayIq showActiveDisplayIq);
    void activeDisplayCameraStatusIqReceived(xmpp::iq::ActiveDisplayCameraStatusIq activeDisplayCameraStatusIq);
    void muteScreenIqReceived(xmpp::iq::MuteScreenIq muteScreenIq);
    void muteMicIqReceived(xmpp::iq::MuteMicIq muteMicIq);
    void cameraActivatedIqReceived(xmpp::iq::CameraActivatedIq cameraActivatedIq);
    void enableFileSharingIqReceived(xmpp::iq::EnableFileSharingIq enableFileSharingIq);
    void shareFileIqReceived(xmpp::iq::ShareFileIq shareFileIq);
    void shareFileResponseIqReceived(xmpp::iq::ShareFileResponseIq shareFileResponseIq);
    void shareFileDownloadedIqReceived(xmpp::iq::ShareFileDownloadedIq shareFileDownloadedIq);
    void airplayRotateIqReceived(xmpp::iq::AirplayRotateIq airplayRotateIq);
    void webrtcNegotiationIqReceived(xmpp::iq::WebrtcNegotiationIq webrtcNegotiationIq);
    void callUpIqReceived(xmpp::iq::CallUpIq callUpIq);
    void hangUpIqReceived(xmpp::iq::HangUpIq hangUpIq);
    void acceptCallIqReceived(xmpp::iq::AcceptCallIq acceptCallIq);
    void trackUuidIqReceived(xmpp::iq::TrackUuidIq trackUuidIq);
    void clearDrawingsIqReceived(xmpp::iq::ClearDrawingsIq clearDrawingsIq);
    void shareFileCancelIqReceived(xmpp::iq::ShareFileCancelIq shareFileCancelIq);
    void mediaStreamLabelIqReceived(xmpp::iq::MediaStreamLabelIq mediaStreamLabelIq);
    void sendFileIqReceived(xmpp::iq::SendFileIq sendFileIq);
    void acceptFileIqReceived(xmpp::iq::AcceptFileIq acceptFileIq);
    void rejectFileIqReceived(xmpp::iq::RejectFileIq rejectFileIq);
    void cancelSendFileIqReceived(xmpp::iq::CancelSendFileIq cancelSendFileIq);
    void cancelReceiveFileIqReceived(xmpp::iq::CancelReceiveFileIq cancelReceiveFileIq);
    void presentationIqReceived(xmpp::iq::PresentationIq presentationIq);
    void presentationModeIqReceived(xmpp::iq::PresentationModeIq presentationModeIq);
    void resultCapabilitiesIqReceived(xmpp::iq::ResultCapabilitiesIq resultCapabilitiesIq);
    void mediaListIqReceived(xmpp::iq::MediaListIq mediaListIq);
    void addMediaIqReceived(xmpp::iq::AddMediaIq addMediaIq);
    void backMediaIqReceived(xmpp::iq::BackMediaIq backMediaIq);
    void cancelDownloadIqReceived(xmpp::iq::CancelDownloadIq cancelDownloadIq);
    void cancelMediaIqReceived(xmpp::iq::CancelMediaIq cancelMediaIq);
    void downloadMediaIqReceived(xmpp::iq::DownloadMediaIq downloadMediaIq);
    void forwardMediaIqReceived(xmpp::iq::ForwardMediaIq forwardMediaIq);
    void mediaAddedIqReceived(xmpp::iq::MediaAddedIq mediaAddedIq);
    void mediaErrorIqReceived(xmpp::iq::MediaErrorIq mediaErrorIq);
    void muteMediaIqReceived(xmpp::iq::MuteMediaIq muteMediaIq);
    void pauseMediaIqReceived(xmpp::iq::PauseMediaIq pauseMediaIq);
    void playMediaIqReceived(xmpp::iq::PlayMediaIq playMediaIq);
    void removeMediaIqReceived(xmpp::iq::RemoveMediaIq removeMediaIq);
    void stopMediaIqReceived(xmpp::iq::StopMediaIq stopMediaIq);
    void addDeviceRequestIqReceived(xmpp::iq::AddDeviceRequestIq addDeviceRequestIq);
    void addDeviceConfirmationIqReceived(xmpp::iq::AddDeviceConfirmationIq addDeviceConfirmationIq);
    void rebootIqReceived(xmpp::iq::RebootIq rebootIq);
    void updateIqReceived(xmpp::iq::UpdateIq updateIq);
    void getDeviceInfoRequestIqReceived(xmpp::iq::GetDeviceInfoRequestIq getDeviceInfoRequestIq);
    void setDeviceInfoRequestIqReceived(xmpp::iq::SetDeviceInfoRequestIq setDeviceInfoRequestIq);

private Q_SLOTS:
    void onConnected();
    void onDisconnected();
    void onLoggerChanged(QXmppLogger *logger);
    void onMessageReceived(const QXmppMessage &message);
    void onPresenceReceived(const QXmppPresence &presence);
    // Sees the IQ as the base class, without the fields of a concrete type. That is enough to
    // settle an error answer that no manager recognises, because the ID it repeats is the key of
    // the pending table.
    void onIqReceived(const QXmppIq &iq);
    void onSSLErrors(const QList<QSslError> &errors);
    // The parameter is the library's state with three values, not this class's State with four.
    // Disconnecting has no counterpart there, so it can't come from a plain conversion of this
    // argument.
    void onStateChanged(QXmppClient::State state);
    void onLogMessage(QXmppLogger::MessageType type, const QString &text);
    void onError(QXmppClient::Error error);

    void onCreateMeetingIqReceived(xmpp::iq::CreateMeetingIq createMeetingIq);
    void onMeetingCreatedIqReceived(xmpp::iq::MeetingCreatedIq meetingCreatedIq);
    void onTerminateMeetingIqReceived(xmpp::iq::TerminateMeetingIq terminateMeetingIq);
    void onMeetingTerminatedIqReceived(xmpp::iq::MeetingTerminatedIq meetingTerminatedIq);
    void onRequestReceiverJidIqReceived(xmpp::iq::RequestReceiverJidIq requestReceiverJidIq);
    void onReceiverJidIqReceived(xmpp::iq::ReceiverJidIq receiverJidIq);
    void onLobbyJoinedIqReceived(xmpp::iq::LobbyJoinedIq lobbyJoinedIq);
    void onLobbyExitedIqReceived(xmpp::iq::LobbyExitedIq lobbyExitedIq);
    void onDroppedFromLobbyIqReceived(xmpp::iq::DroppedFromLobbyIq droppedFromLobbyIq);
    void onMeetingErrorIqReceived(xmpp::iq::MeetingErrorIq meetingErrorIq);

    // From here on there is one slot for each IQ type, paired with the signal above that carries
    // the same type. The common filtering sits in dispatch(), which leaves a slot the choice of
    // its TypeRule and signal.
    void onConnectToMeetingIqReceived(xmpp::iq::ConnectToMeetingIq connectToMeetingIq);
    void onConnectionRefusedIqReceived(xmpp::iq::ConnectionRefusedIq connectionRefusedIq);
    void onConnectedToMeetingIqReceived(xmpp::iq::ConnectedToMeetingIq connectedToMeetingIq);
    void onConnectToKavoraNotificationIqReceived(xmpp::iq::ConnectToKavoraNotificationIq connectToKavoraNotificationIq);
    void onSetScreenSizeIqReceived(xmpp::iq::SetScreenSizeIq setScreenSizeIq);
    void onDisconnectFromMeetingIqReceived(xmpp::iq::DisconnectFromMeetingIq disconnectFromMeetingIq);
    void onSetTeacherIqReceived(xmpp::iq::SetTeacherIq setTeacherIq);
    void onSetConnectionStatusIqReceived(xmpp::iq::SetConnectionStatusIq setConnectionStatusIq);
    void onBecomeActiveDisplayIqReceived(xmpp::iq::BecomeActiveDisplayIq becomeActiveDisplayIq);
    void onBecomeActiveDisplayResponseIqReceived(xmpp::iq::BecomeActiveDisplayResponseIq becomeActiveDisplayResponseIq);
    void onBeginRemoteControlResponseIqReceived(xmpp::iq::BeginRemoteControlResponseIq beginRemoteControlResponseIq);
    void onEndRemoteControlResponseIqReceived(xmpp::iq::EndRemoteControlResponseIq endRemoteControlResponseIq);
    void onRemoteControlFinishedIqReceived(xmpp::iq::RemoteControlFinishedIq remoteControlFinishedIq);
    void onShowActiveDisplayIqReceived(xmpp::iq::ShowActiveDisplayIq showActiveDisplayIq);
    void onActiveDisplayCameraStatusIqReceived(xmpp::iq::ActiveDisplayCameraStatusIq activeDisplayCameraStatusIq);
    void onMuteScreenIqReceived(xmpp::iq::MuteScreenIq muteScreenIq);
    void onMuteMicIqReceived(xmpp::iq::MuteMicIq muteMicIq);
    void onCameraActivatedIqReceived(xmpp::iq::CameraActivatedIq cameraActivatedIq);
    void onEnableFileSharingIqReceived(xmpp::iq::EnableFileSharingIq enableFileSharingIq);
    void onShareFileIqReceived(xmpp::iq::ShareFileIq shareFileIq);
    void onShareFileResponseIqReceived(xmpp::iq::ShareFileResponseIq shareFileResponseIq);
    void onShareFileDownloadedIqReceived(xmpp::iq::ShareFileDownloadedIq shareFileDownloadedIq);
    void onAirplayRotateIqReceived(xmpp::iq::AirplayRotateIq airplayRotateIq);
    void onWebrtcNegotiationIqReceived(xmpp::iq::WebrtcNegotiationIq webrtcNegotiationIq);
    void onCallUpIqReceived(xmpp::iq::CallUpIq callUpIq);
    void onHangUpIqReceived(xmpp::iq::HangUpIq hangUpIq);
    void onAcceptCallIqReceived(xmpp::iq::AcceptCallIq acceptCallIq);
    void onTrackUuidIqReceived(xmpp::iq::TrackUuidIq trackUuidIq);
    void onClearDrawingsIqReceived(xmpp::iq::ClearDrawingsIq clearDrawingsIq);
    void onShareFileCancelIqReceived(xmpp::iq::ShareFileCancelIq shareFileCancelIq);
    void onMediaStreamLabelIqReceived(xmpp::iq::MediaStreamLabelIq mediaStreamLabelIq);
    void onSendFileIqReceived(xmpp::iq::SendFileIq sendFileIq);
    void onAcceptFileIqReceived(xmpp::iq::AcceptFileIq acceptFileIq);
    void onRejectFileIqReceived(xmpp::iq::RejectFileIq rejectFileIq);
    void onCancelSendFileIqReceived(xmpp::iq::CancelSendFileIq cancelSendFileIq);
    void onCancelReceiveFileIqReceived(xmpp::iq::CancelReceiveFileIq cancelReceiveFileIq);
    void onPresentationIqReceived(xmpp::iq::PresentationIq presentationIq);
    void onPresentationModeIqReceived(xmpp::iq::PresentationModeIq presentationModeIq);
    void onResultCapabilitiesIqReceived(xmpp::iq::ResultCapabilitiesIq resultCapabilitiesIq);
    void onMediaListIqReceived(xmpp::iq::MediaListIq mediaListIq);
    void onAddMediaIqReceived(xmpp::iq::AddMediaIq addMediaIq);
    void onBackMediaIqReceived(xmpp::iq::BackMediaIq backMediaIq);
    void onCancelDownloadIqReceived(xmpp::iq::CancelDownloadIq cancelDownloadIq);
    void onCancelMediaIqReceived(xmpp::iq::CancelMediaIq cancelMediaIq);
    void onDownloadMediaIqReceived(xmpp::iq::DownloadMediaIq downloadMediaIq);
    void onForwardMediaIqReceived(xmpp::iq::ForwardMediaIq forwardMediaIq);
    void onMediaAddedIqReceived(xmpp::iq::MediaAddedIq mediaAddedIq);
    void onMediaErrorIqReceived(xmpp::iq::MediaErrorIq mediaErrorIq);
    void onMuteMediaIqReceived(xmpp::iq::MuteMediaIq muteMediaIq);
    void onPauseMediaIqReceived(xmpp::iq::PauseMediaIq pauseMediaIq);
    void onPlayMediaIqReceived(xmpp::iq::PlayMediaIq playMediaIq);
    void onRemoveMediaIqReceived(xmpp::iq::RemoveMediaIq removeMediaIq);
    void onStopMediaIqReceived(xmpp::iq::StopMediaIq stopMediaIq);
    void onAddDeviceRequestIqReceived(xmpp::iq::AddDeviceRequestIq addDeviceRequestIq);
    void onAddDeviceConfirmationtIqReceived(xmpp::iq::AddDeviceConfirmationIq addDeviceConfirmationIq);
    void onRebootIqReceived(xmpp::iq::RebootIq rebootIq);
    void onUpdateIqReceived(xmpp::iq::UpdateIq updateIq);
    void onGetDeviceInfoRequestIqReceived(xmpp::iq::GetDeviceInfoRequestIq getDeviceInfoRequestIq);
    void onSetDeviceInfoRequestIqReceived(xmpp::iq::SetDeviceInfoRequestIq setDeviceInfoRequestIq);

private:
    // Which IQ types a typed slot passes on (see dispatch()).
    enum class TypeRule { RequestsOnly, ResultsOnly, AllButResults, WarnOnError, AcknowledgeThenPassOn };

    // The manager pointers start as nullptr, so creation has to come before registration and
    // connection. A manager that isn't registered with the library client gets no stanzas, and one
    // that isn't connected recognises its IQ without this class hearing of it.
    void createManagers();
    // QXmppClient offers a stanza to its extensions in order until one handles it, so the order
    // counts where two managers could recognise the same element. A registered extension also
    // becomes a child of the client and is deleted with it; deleting it separately would be wrong.
    void addExtensions();
    void makeConnections();
    QList<QXmppClientExtension *> managers() const;

    // The kind has to be filed under the request's ID because the answer brings back the ID and
    // not the kind. Without that entry takePending() gives -1 and the answer settles nothing.
    bool sendRequest(QXmppIq &request, RequestKind kind);
    // A timer belongs to a kind, not to a single request, and starting a running QTimer begins its
    // wait again. With 10000 ms, a second start 4 s after the first moves the end from 10 s to 14
    // s.
    QTimer &timerFor(RequestKind kind);
    // Gets the ID as well as the kind, because two requests of one kind share a timer and the kind
    // alone doesn't say which ran out. A request no longer in the pending table is already settled
    // and has nothing left to report.
    void onRequestTimeout(const QString &id, RequestKind kind);
    void emitRequestError(RequestKind kind);
    // A matching ID doesn't prove who sent an IQ, since other XMPP entities can address this
    // session with IDs of their own. The sender has to be checked too before an IQ may settle a
    // request.
    bool isFromService(const QXmppStanza &stanza) const;
    // The kind of the pending request this IQ of the service answers, taken
    // out of the pending table; -1 when it answers none.
    int takePending(const QXmppIq &answer);
    // Whether the IQ answers a pending request successfully; an error answer
    // settles its request as refused here and gives false.
    bool takePendingAnswer(const QXmppIq &answer);
    // Needs the kind because the error doesn't show which request it refuses. For JoinLobby an
    // error code of 404 arrives in meetingErrorReceived as errorCode 404; the error signals of the
    // other kinds have no arguments to carry it.
    void reportRefusal(RequestKind kind, const QXmppStanza::Error &error);
    bool acceptServicePush(const QXmppIq &push);

    // Rule comes first so that a caller writes it alone, as in dispatch<TypeRule::ResultsOnly>(iq,
    // signal), and Iq is deduced. Only the declaration stands in this header, so calls belong in
    // the source file that holds the body; elsewhere they would fail to link.
    template <TypeRule Rule, typename Iq>
    void dispatch(const Iq &iq, void (XMPPClient::*signal)(Iq));
    // For IQs of type get or set: XMPP wants these answered with a result or error that repeats
    // their ID. Results and errors must not be answered in turn, or two peers could go on replying
    // to each other.
    template <typename Iq>
    void acknowledge(const Iq &request);

    // Maps a request's ID to its RequestKind as an int: a lobby join sent under the ID q7 is the
    // entry q7 with the value 3. The first answer takes the entry out, so a repeated one finds
    // nothing. m_mutex doesn't cover this table, so it depends on the main-thread rule.
    QHash<QString, int> m_pendingRequests;
    QXmppClient *m_client = nullptr;
    int m_state = Disconnected;
    // Mutable so that const methods such as state() can lock it. A QMutex isn't recursive by
    // default: a signal emitted with the lock held would run directly connected slots at once, and
    // one that calls state() would then block its own thread for good.
    mutable QMutex m_mutex;
    QString m_serviceJid;
    // One timer for each of the three requests, so a lobby time-out leaves a waiting receiver-JID
    // request alone. As members without a parent they wouldn't follow this object in
    // moveToThread(), and a QTimer can be started and stopped only from its own thread.
    QTimer m_receiverJidTimer;
    QTimer m_joinLobbyTimer;
    QTimer m_exitLobbyTimer;
    QList<QSslCertificate> m_extraCaCertificates;
    QXmppLogger *m_silentLogger = nullptr;

    // Null until the managers are created, so nothing may use them earlier. They are kept with
    // their concrete types because connecting a manager's own signal needs that type, which the
    // base pointers from managers() no longer show.
    iq::CreateMeetingManager *m_createMeetingManager = nullptr;
    iq::MeetingCreatedManager *m_meetingCreatedManager = nullptr;
    iq::TerminateMeetingManager *m_terminateMeetingManager = nullptr;
    iq::MeetingTerminatedManager *m_meetingTerminatedManager = nullptr;
    iq::RequestReceiverJidManager *m_requestReceiverJidManager = nullptr;
    iq::ReceiverJidManager *m_receiverJidManager = nullptr;
    iq::LobbyJoinedManager *m_lobbyJoinedManager = nullptr;
    iq::LobbyExitedManager *m_lobbyExitedManager = nullptr;
    iq::DroppedFromLobbyManager *m_droppedFromLobbyManager = nullptr;
    iq::MeetingErrorManager *m_meetingErrorManager = nullptr;
    // The ten managers above serve the meetings service, whose signals take separate fields and so
    // don't fit dispatch(). From here on the managers belong to IQs that are passed on whole.
    iq::ConnectToMeetingManager *m_connectToMeetingManager = nullptr;
    iq::ConnectionRefusedManager *m_connectionRefusedManager = nullptr;
    iq::ConnectedToMeetingManager *m_connectedToMeetingManager = nullptr;
    iq::ConnectToKavoraNotificationManager *m_connectToKavoraNotificationManager = nullptr;
    iq::SetScreenSizeManager *m_setScreenSizeManager = nullptr;
    iq::DisconnectFromMeetingManager *m_disconnectFromMeetingManager = nullptr;
    iq::SetTeacherManager *m_setTeacherManager = nullptr;
    iq::SetConnectionStatusManager *m_setConnectionStatusManager = nullptr;
    iq::BecomeActiveDisplayManager *m_becomeActiveDisplayManager = nullptr;
    iq::BecomeActiveDisplayResponseManager *m_becomeActiveDisplayResponseManager = nullptr;
    iq::BeginRemoteControlResponseManager *m_beginRemoteControlResponseManager = nullptr;
    iq::EndRemoteControlResponseManager *m_endRemoteControlResponseManager = nullptr;
    iq::RemoteControlFinishedManager *m_remoteControlFinishedManager = nullptr;
    iq::ShowActiveDisplayManager *m_showActiveDisplayManager = nullptr;
    iq::ActiveDisplayCameraStatusManager *m_activeDisplayCameraStatusManager = nullptr;
    iq::MuteScreenManager *m_muteScreenManager = nullptr;
    iq::MuteMicManager *m_muteMicManager = nullptr;
    iq::CameraActivatedManager *m_cameraActivatedManager = nullptr;
    iq::EnableFileSharingManager *m_enableFileSharingManager = nullptr;
    iq::ShareFileManager *m_shareFileManager = nullptr;
    iq::ShareFileResponseManager *m_shareFileResponseManager = nullptr;
    iq::ShareFileDownloadedManager *m_shareFileDownloadedManager = nullptr;
    iq::AirplayRotateManager *m_airplayRotateManager = nullptr;
    iq::WebrtcNegotiationManager *m_webrtcNegotiationManager = nullptr;
    iq::CallUpManager *m_callUpManager = nullptr;
    iq::HangUpManager *m_hangUpManager = nullptr;
    iq::AcceptCallManager *m_acceptCallManager = nullptr;
    iq::TrackUuidManager *m_trackUuidManager = nullptr;
    iq::ClearDrawingsManager *m_clearDrawingsManager = nullptr;
    iq::ShareFileCancelManager *m_shareFileCancelManager = nullptr;
    iq::MediaStreamLabelManager *m_mediaStreamLabelManager = nullptr;
    iq::SendFileManager *m_sendFileManager = nullptr;
    iq::AcceptFileManager *m_acceptFileManager = nullptr;
    iq::RejectFileManager *m_rejectFileManager = nullptr;
    iq::CancelSendFileManager *m_cancelSendFileManager = nullptr;
    iq::CancelReceiveFileManager *m_cancelReceiveFileManager = nullptr;
    iq::PresentationManager *m_presentationManager = nullptr;
    iq::PresentationModeManager *m_presentationModeManager = nullptr;
    iq::ResultCapabilitiesManager *m_resultCapabilitiesManager = nullptr;
    iq::MediaListManager *m_mediaListManager = nullptr;
    iq::AddMediaManager *m_addMediaManager = nullptr;
    iq::BackMediaManager *m_backMediaManager = nullptr;
    iq::CancelDownloadManager *m_cancelDownloadManager = nullptr;
    iq::CancelMediaManager *m_cancelMediaManager = nullptr;
    iq::DownloadMediaManager *m_downloadMediaManager = nullptr;
    iq::ForwardMediaManager *m_forwardMediaManager = nullptr;
    iq::MediaAddedManager *m_mediaAddedManager = nullptr;
    iq::MediaErrorManager *m_mediaErrorManager = nullptr;
    iq::MuteMediaManager *m_muteMediaManager = nullptr;
    iq::PauseMediaManager *m_pauseMediaManager = nullptr;
    iq::PlayMediaManager *m_playMediaManager = nullptr;
    iq::RemoveMediaManager *m_removeMediaManager = nullptr;
    iq::StopMediaManager *m_stopMediaManager = nullptr;
    iq::AddDeviceRequestManager *m_addDeviceRequestManager = nullptr;
    iq::AddDeviceConfirmationManager *m_addDeviceConfirmationManager = nullptr;
    iq::RebootManager *m_rebootManager = nullptr;
    iq::UpdateManager *m_updateManager = nullptr;
    iq::GetDeviceInfoRequestManager *m_getDeviceInfoRequestManager = nullptr;
    iq::SetDeviceInfoRequestManager *m_setDeviceInfoRequestManager = nullptr;
};

} // namespace xmpp
