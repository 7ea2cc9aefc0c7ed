#pragma once

#include "JoinDeadline.h"
#include "ParticipantCeiling.h"
#include "Session.h"
#include "SessionSignaling.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QSize>
#include <QString>

class ShapeModel;

namespace orvel {

class ClientMessenger;
class LocalAudio;
class LocalCamera;
class Session;
class SourceManager;

namespace remotecontrol {
class RemoteControlController;
class RemoteControlManager;
} // namespace remotecontrol

namespace client {

class Limitations;
class Meeting;

// The client's link to one receiver's meeting (Client.connection in QML):
// the connection procedure from a session id or pin to a joined meeting, the
// status that follows the local session's, the participants' sessions made
// from the receiver's answer, and the meeting actions of the front end
// (presenting, invitations, split view, media switches, strokes, remote
// control). Every failure ends at Idle, with the transport logged out and
// the connection timer stopped, before connectionError is emitted.
//
// Owns its session signalling, the source manager, the remote-control
// manager and controller and the local session (its child); points to the
// process-wide meeting and limitations. Qt main thread only.
class Connection : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(orvel::Session *session READ session NOTIFY sessionChanged)
    Q_PROPERTY(orvel::client::Meeting *meeting READ meeting NOTIFY meetingChanged)
    Q_PROPERTY(orvel::SourceManager *sourceManager READ sourceManager NOTIFY sourceManagerChanged)
    Q_PROPERTY(bool inputEnabled READ inputEnabled WRITE setInputEnabled NOTIFY inputEnabledChanged)
    Q_PROPERTY(bool localOutputEnabled READ localOutputEnabled WRITE setLocalOutputEnabled NOTIFY
                   localOutputEnabledChanged)
    Q_PROPERTY(bool invited READ invited WRITE setInvited NOTIFY invitedChanged)
    // The room may drive this computer's pointer and keyboard now: the
    // touch-back setting is on and this computer shows the room its primary
    // screen (what the room's input lands on).
    Q_PROPERTY(bool touchbackActive READ touchbackActive NOTIFY touchbackActiveChanged)
    Q_PROPERTY(int captureFrameRate READ captureFrameRate NOTIFY captureFrameRateChanged)
    Q_PROPERTY(orvel::client::Limitations *limitations READ limitations NOTIFY limitationsChanged)
    Q_PROPERTY(orvel::remotecontrol::RemoteControlController *remoteControlController READ remoteControlController
                   NOTIFY remoteControlControllerChanged)
    // Waiting in the meeting's waiting room: the lobby join was asked and
    // neither admitted nor refused yet. lobbySize is the room's size as the
    // meetings service gave it (0 when it gave none).
    Q_PROPERTY(bool inLobby READ inLobby NOTIFY lobbyChanged)
    Q_PROPERTY(int lobbySize READ lobbySize NOTIFY lobbyChanged)

public:
    // One more than the local session's status it follows.
    enum Status {
        Idle = 0,
        Disconnected = 1,
        Connecting = 2,
        Connected = 3,
        Disconnecting = 4,
        Initialized = 5,
        Failed = 6,
        Closed = 7,
    };
    Q_ENUM(Status)

    // The codes of connectionError. The session signalling's time-out (15)
    // and failed lobby exit (20), and any reason a receiver refuses with,
    // pass through as plain numbers.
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
        LoginAsTeacherNotSupported = 16,
        LoginAsTeacherModeratorModeEnabled = 17,
        JoinLobbyNotAvailable = 19,
        // The meetings service took this client out of the waiting room.
        DroppedFromLobby = 21,
        // The call to the receiver broke down and the meeting was left.
        CallLost = 22,
        // The receiver did not answer the first message of the join (or the
        // meetings service the look-up) in time.
        ReceiverNotAnswering = 23,
        // The receiver let this client in but did not take its call in time.
        CallNotAnswered = 24,
        // The receiver closed the connection, or the network to it went,
        // while this client was in the meeting or joining it.
        MeetingLost = 25,
    };
    Q_ENUM(SignalingError)

    // Over the process-wide messenger.
    explicit Connection(QObject *parent = nullptr);
    // Over the given messenger (not owned), for tests.
    explicit Connection(ClientMessenger *messenger, QObject *parent = nullptr);
    ~Connection() override;

    Status status() const { return m_status; }
    Session *session() const { return m_session; }
    Meeting *meeting() const { return m_meeting; }
    SourceManager *sourceManager() const { return m_sourceManager; }
    Limitations *limitations() const { return m_limitations; }
    remotecontrol::RemoteControlController *remoteControlController() const;
    remotecontrol::RemoteControlManager *remoteControlManager() const;
    bool inputEnabled() const;
    void setInputEnabled(bool enabled);
    bool localOutputEnabled() const;
    void setLocalOutputEnabled(bool enabled);
    bool invited() const { return m_invited; }
    bool touchbackActive() const { return m_touchbackActive; }
    // Frames a second that screen capture runs at: 30 when the user wants
    // smooth video and the receiver takes it, else 15.
    int captureFrameRate() const { return m_captureFrameRate; }
    void setInvited(bool invited);
    bool inLobby() const;
    int lobbySize() const;
    QString uid() const { return m_uid; }
    QString meetingUniqueId() const { return m_meetingUniqueId; }
    QString streamId() const { return m_streamId; }
    SessionSignaling::ConnectionType connectionType() const { return m_connectionType; }

    // Called by the Client only.
    void connectToMeeting(const QString &meetingId);
    void connectToMeetingWithPin(const QString &pin);
    void leaveMeeting();
    // The system's mute state changed.
    void setLocalOutputMuted(bool muted);

    // The local participant's node, as the local session is built from it.
    QJsonObject localNode() const;
    // How long the receiver may take to answer "connect" or
    // "get-capabilities"; tests shorten it.
    void setConnectionTimeout(int milliseconds);
    // How long the receiver may take to answer the first message, and the
    // call to it to connect (JoinDeadline); tests shorten them.
    void setJoinBounds(int answerMs, int callMs);

    Q_INVOKABLE void disconnectClient(const QString &uid);
    Q_INVOKABLE void clearWhiteboard();
    Q_INVOKABLE void setScreenEnabled(bool enabled);
    Q_INVOKABLE void setCamEnabled(bool enabled);
    Q_INVOKABLE void setOutputEnabled(bool enabled);
    Q_INVOKABLE void inviteToPresent(const QString &uid);
    Q_INVOKABLE void startPresent();
    Q_INVOKABLE void stopPresent();
    Q_INVOKABLE void acceptInvitation();
    Q_INVOKABLE void rejectInvitation();
    Q_INVOKABLE void leaveSplitView();
    Q_INVOKABLE bool isCapturerActive() const { return false; }

Q_SIGNALS:
    void inputEnabledChanged();
    void localOutputEnabledChanged();
    void invitedChanged();
    void touchbackActiveChanged();
    void statusChanged();
    void sessionChanged();
    void meetingChanged();
    void sourceManagerChanged();
    void limitationsChanged();
    void connectionError(orvel::client::Connection::SignalingError errorCode);
    void replayKitClientStarted();
    void screenRecordingPermissionNotGranted();
    void remoteControlControllerChanged();
    void lobbyChanged();
    void captureFrameRateChanged();
    // The user asked for the camera and this computer has none.
    void cameraNotFound();
    // The receiver presented another certificate than the one pinned for
    // it: the attempt has ended (at Idle) and nothing was sent to it. The
    // fingerprints come in their short forms, the pinned one first.
    void receiverIdentityChanged(QString receiverName, QString pinnedFingerprint, QString presentedFingerprint);

public Q_SLOTS:
    void onJoinedMeeting();
    void onExitedMeeting();

private Q_SLOTS:
    void onConnecting(orvel::client::SessionSignaling::ConnectionType type);
    void onXmppMeetingAvailable(const QString &receiverJid, const QString &clientJid, int lobbySize,
                                const QString &meetingUuid);
    void onWebsocketConnected(const QString &state);
    void onConnected(const QJsonObject &message);
    void onLobbyJoined(const QString &meetingId);
    void onLobbyExited(const QString &meetingId);
    void onLobbyDropped(const QString &meetingId, const QString &method);
    void onMeetingError(int errorCode, const QString &errorType, const QString &errorMessage);
    void onConnectionError(orvel::client::SessionSignaling::SignalingError errorCode);
    void onDisconnected();
    void onStatusChanged();
    void onScreenEnabledChanged();
    void onCamEnabledChanged();
    void onOutputEnabledChanged();
    void onShareAudioChanged();
    void onPlayoutDeviceChanging();
    void onPlayoutDeviceChanged();
    void onVideoSettingsChanged();
    void onEnableTouchbackChanged();
    void updateTouchbackActive();
    void onCameraDeviceChanged();
    void onShapeReceived(ShapeModel *shape);
    void onWhiteboardCleared(const QString &originId, const QString &targetId);
    void onWhiteboardShapeAdded(const ShapeModel *shape);
    void onUserConnected(const QJsonObject &node);
    void onPresentInvitation();
    void onPresentInvitationRemoved();
    void onSizeChanged();
    void onViewADChanged();
    void onSplitViewChanged();
    void onLocalTrackAdded(const QString &id);
    void onTrackError();
    void onRemoteControlAllowChanged();
    void onApplicationStateChanged(int state);
    void onPresentationModeMessage(const QString &id, bool value);
    void onPresentationMessage(const QString &id, const QString &message, const QString &meetingId,
                               const QString &quality, bool shareAudio);
    void onCapabilitiesReceived(const QJsonObject &message);
    void onBeginRemoteControlResponse(const QJsonObject &message);
    void onEndRemoteControlResponse(const QJsonObject &message);
    void onRemoteControlFinished(const QJsonObject &message);
    void onRequestMediaProjectionAccepted();
    void onRequestMediaProjectionRejected();
    void onMeRemovedFromPresenter();
    void onPresenterInvitationReceived();
    void onPresenterInvitationRejected();
    void onPresenterChangeAD();
    void onMeetingStatusChanged();
    void onMeetingLocalOutputEnabledChanged();
    void onPresenterChangeFromOtherToMe();
    void onSourceManagerSelectedScreenSize(const QSize &size);
    void onReceiverIdentityChanged(const QString &receiverName, const QString &pinnedFingerprint,
                                   const QString &presentedFingerprint);
    void onJoinWaitExpired(orvel::client::JoinDeadline::Wait wait);
    void onCallLost();

private:
    // The session signalling with its connection timer's interval reachable.
    class Signaling : public SessionSignaling
    {
    public:
        using SessionSignaling::SessionSignaling;
        using SessionSignaling::messenger;
        using SessionSignaling::setConnectionTimeout;
    };

    void connectCollaborators();
    void setStatus(Status status);
    // The bounded waits of the join follow the status: they end when the
    // attempt ends or the meeting is joined.
    void followJoinWaits();
    void rememberReceiverName();
    bool endedByOtherSide() const;
    void createLocalSession(bool webSocket);
    void createLobbySession();
    void releaseLocalSession();
    void applyVideoSettings();
    // Adds the listed participants the meeting does not hold yet; with
    // callThem, calls each one.
    void addListedParticipants(const QJsonArray &nodes, bool callThem);
    // Logs the transport out, releases the local session (ending at Idle)
    // and reports the code.
    void fail(int errorCode);
    // The lobby ended for this client, whatever the reason.
    void endLobby();
    // The session of a participant the teacher acts on, with the checks
    // and warnings both teacher actions share.
    Session *teacherTarget(const QString &uid) const;
    bool isLobbySession() const;
    QString expectedSenderId() const;
    bool sentByReceiver(const QJsonObject &message) const;
    // Whether the meeting takes the participant of this node (the
    // participant ceiling).
    bool admitsParticipant(const QJsonObject &node);

    Signaling m_signaling;
    Meeting *m_meeting = nullptr;
    Limitations *m_limitations = nullptr;
    LocalCamera *m_localCamera = nullptr;
    LocalAudio *m_localAudio = nullptr;
    SourceManager *m_sourceManager = nullptr;
    QPointer<Session> m_session;
    // The join steps run once per local session: the session the meeting
    // answered "connected_to_kavora" for, and the one "get-capabilities"
    // was sent for and not yet answered.
    QPointer<Session> m_joinedSession;
    QPointer<Session> m_capabilitiesAskedFor;
    Status m_status = Idle;
    QString m_uid;
    QString m_receiverJid;
    QString m_meetingUniqueId;
    QString m_streamId;
    ParticipantCeiling m_participantCeiling;
    JoinDeadline m_joinDeadline;
    bool m_acceptingInvitation = false;
    // This side asked to leave (the user, the client closing, or a failure
    // handled here) since the attempt began.
    bool m_leaveAsked = false;
    bool m_invited = false;
    bool m_touchbackActive = false;
    int m_captureFrameRate = 15;
    SessionSignaling::ConnectionType m_connectionType = SessionSignaling::WebSocket;
    QSharedPointer<remotecontrol::RemoteControlManager> m_remoteControlManager;
    QSharedPointer<remotecontrol::RemoteControlController> m_remoteControlController;
};

} // namespace client
} // namespace orvel
