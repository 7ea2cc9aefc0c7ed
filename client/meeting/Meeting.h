#pragma once

#include "AttendeesFilterProxyModel.h"
#include "Media.h"
#include "MediaManager.h"
#include "MeetingADController.h"
#include "MeetingSignaling.h"
#include "ScreenshotWorker.h"
#include "SessionsModel.h"
#include "TeacherFilterProxyModel.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QQuickItem;
class QWindow;
class ShapeModel;

namespace orvel {

class ClientMessenger;
class LocalAudio;
class Session;

namespace client {

// The meeting the connection has joined, as this client sees it: the
// participants (the sessions model and its attendee and teacher views), who
// presents and what the receiver shows (status, presenter, receiver, active
// media), this client's identity in it, and the local consequences of every
// presenter change. It owns the meeting-level signalling, the presenter
// controller (whose outcomes it turns into changes of the sessions), the
// shared-media manager and the screenshot worker, and exposes the local
// speaker switch. One per process (instance()); the connection drives it and
// the QML reads it. Qt main thread only.
class Meeting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(orvel::media::Media *activeMedia READ activeMedia NOTIFY activeMediaChanged)
    Q_PROPERTY(orvel::media::MediaManager *mediaList READ mediaList NOTIFY mediaListChanged)
    Q_PROPERTY(MeetingStatus status READ status NOTIFY statusChanged)
    Q_PROPERTY(orvel::Session *presenter READ presenter NOTIFY presenterChanged)
    Q_PROPERTY(orvel::Session *receiver READ receiver NOTIFY receiverChanged)
    Q_PROPERTY(orvel::SessionsModel *sessions READ sessions NOTIFY sessionsChanged)
    Q_PROPERTY(orvel::AttendeesFilterProxyModel *attendees READ attendees NOTIFY attendeesChanged)
    Q_PROPERTY(orvel::teacher::TeacherFilterProxyModel *activeTeachers READ activeTeachers NOTIFY
                   activeTeachersChanged)
    Q_PROPERTY(QString id READ id NOTIFY idChanged)
    Q_PROPERTY(QString pin READ pin NOTIFY pinChanged)
    Q_PROPERTY(orvel::client::MeetingADController::ADChangeStatus adChangeStatus READ adChangeStatus NOTIFY
                   adChangeStatusChanged)
    Q_PROPERTY(bool localOutputEnabled READ localOutputEnabled WRITE setLocalOutputEnabled NOTIFY
                   localOutputEnabledChanged)
    // What the window shows of this client's place, read from the presenter
    // controller alone: presenting only while the role is held, waiting while
    // a request of this client has no answer yet, and able to ask only when
    // nothing is pending.
    Q_PROPERTY(bool presenting READ presenting NOTIFY adChangeStatusChanged)
    Q_PROPERTY(bool waitingForRoom READ waitingForRoom NOTIFY adChangeStatusChanged)
    Q_PROPERTY(bool canRequestPresenter READ canRequestPresenter NOTIFY adChangeStatusChanged)

public:
    // These values cross QML as integers.
    enum MeetingStatus : int {
        MeetingIdle = 0,
        // Some session, possibly this client's, presents.
        MeetingPresenting = 1,
        // Set by the connection for presentation mode.
        MeetingSplitView = 2,
        // A shared link or web video is playing.
        MeetingWebBrowsing = 3,
        // A shared video file is playing.
        MeetingVideoPlaying = 4,
    };
    Q_ENUM(MeetingStatus)

    // The process-wide meeting, created on first call over the process-wide
    // messenger; destroyed at exit.
    static Meeting *instance();

    // A meeting of its own over the given messenger (not owned), for tests.
    explicit Meeting(ClientMessenger *messenger, QObject *parent = nullptr);
    ~Meeting() override;

    media::Media *activeMedia() const;
    media::MediaManager *mediaList() const;
    MeetingStatus status() const { return m_status; }
    Session *presenter() const;
    Session *receiver() const;
    SessionsModel *sessions() const;
    AttendeesFilterProxyModel *attendees() const;
    teacher::TeacherFilterProxyModel *activeTeachers() const;
    QString id() const { return m_id; }
    QString pin() const { return m_pin; }
    MeetingADController::ADChangeStatus adChangeStatus() const;
    bool presenting() const;
    bool waitingForRoom() const;
    bool canRequestPresenter() const;
    bool localOutputEnabled() const;
    MeetingSignaling *signaling() const;
    MeetingADController *adController() const { return m_adController; }
    ScreenshotWorker *screenshotWorker() const;

    QString clientUID() const { return m_clientUID; }
    QString clientName() const { return m_clientName; }
    QString presenterUid() const { return m_presenterUid; }

    // Each does nothing when the value is unchanged.
    void setClientUID(const QString &uid);
    void setClientName(const QString &name);
    void setId(const QString &id);
    void setPin(const QString &pin);
    void setReceiver(Session *session);
    void setStatus(const MeetingStatus &status);
    void setLocalOutputEnabled(bool enabled);

    // Forwarded to the sessions model.
    void setLocalSession(Session *session);
    void addSession(Session *session);

    // Microphone input and audio track of every desktop, web-app and mobile
    // participant other than the local session.
    void setInputEnabled(bool on);

    bool acceptInvitation();
    bool rejectInvitation();
    bool requestPresenter();
    bool requestRemovePresenter();
    // What this client sends of its presentation stops here and now: screen
    // or window, computer sound, and with the screen the touch-back it
    // admits. The local session no longer counts as the presenter; the
    // exchange with the receiver about the role goes on apart from it.
    void stopLocalPresentation();
    // Idle, and nobody presents.
    void clearPresenter();
    // Back to the empty meeting after a disconnection: transfers stopped,
    // sessions closed, identity and presenter forgotten; the display name
    // stays.
    void reset();

    // The speaker state remembered while system sound is shared.
    void setLocalOutputWasEnabled(bool enabled) { m_localOutputWasEnabled = enabled; }
    bool localOutputWasEnabled() const { return m_localOutputWasEnabled; }

    // Pictures shared as media: the primary screen, a window's area, an item.
    Q_INVOKABLE void takeScreenShot();
    Q_INVOKABLE void takeWindowShot(QWindow *window);
    Q_INVOKABLE void grabItem(QQuickItem *item);

Q_SIGNALS:
    void presentInvitation();
    void presentInvitationRemoved();
    void statusChanged();
    void presenterChanged();
    void receiverChanged();
    void sessionsChanged();
    void attendeesChanged();
    void idChanged();
    void pinChanged();
    void clientUIDChanged();
    void mediaListChanged();
    void disconnected();
    void shapeAdded(const ShapeModel *shape);
    void activeMediaChanged();
    void userConnected(QJsonObject node);
    void meetingPresenterChanged(QJsonObject message);
    void localOutputEnabledChanged();
    void meRemovedFromPresenter();
    void presenterInvitationReceived();
    void presenterInvitationRejected();
    void presenterChangeAD();
    void activeTeachersChanged();
    void lobbyModeChanged();
    void lobbySizeChanged();
    void presenterChangeFromOtherToMe();
    void adChangeStatusChanged();
    // The receiver refused this client the presenter role it asked for.
    void presenterRequestRefused();

private Q_SLOTS:
    void onMediaListChanged();
    void onUserConnected(QJsonObject message);
    void onUserDisconnected(QJsonObject message);
    void onMuteScreenChanged(QJsonObject message);
    void onMuteMicChanged(QJsonObject message);
    void onScreenSizeChanged(QJsonObject message);
    void onPresenterCameraChanged(QJsonObject message);
    void onActiveCameraChanged(QJsonObject message);
    void onSetTeacherChanged(QJsonObject message);
    void onSetConnectionStatusMessageReceived(QJsonObject message);
    void onScreenShotFinished(bool result, QString filePath);
    void onScreenShotError(QString err);
    void onPresenterResponseAccepted();
    void onPresenterResponseDenied();
    void onRemovePresenterResponseAccepted();
    void onRemovePresenterResponseDenied();
    void onPresenterInvitationAccepted();
    void onPresenterInvitationRejected();
    void onPresenterChangeFromMeToNobody();
    void onPresenterChangeFromMeToOther(QString uid);
    void onPresenterChangeFromOtherToNobody();
    void onPresenterChangeFromOtherToMe();
    void onPresenterChangeFromOtherToOther(QString uid);
    void onPresenterChangeFromInvitedToNobody();
    void onPresenterChangeFromInvitedToOther(QString uid);

private:
    struct Members;

    void connectMembers();
    bool isOwnMessage(const QJsonObject &message) const;
    void applyParticipantMute(const QJsonObject &message, const char *handler,
                              void (Session::*setEnabled)(const bool &));
    bool isReceiverAddress(const QString &address) const;
    bool isActiveTeacher(const QString &uid) const;
    bool isMember(const QString &uid) const;
    Session *localSession() const;
    Session *localSessionOrLog(const char *handler) const;
    bool presenterIsRemote() const;
    void setPresenter(Session *session);
    void dropPresenter();
    void localStartsPresenting(Session *local);
    void localStopsPresenting(Session *local);

    QString m_clientUID;
    QString m_clientName;
    QString m_id;
    QString m_pin;
    QString m_presenterUid;
    // Not owned; guarded, so a session deleted by the model reads null.
    QPointer<Session> m_presenter;
    QPointer<Session> m_receiver;
    MeetingStatus m_status = MeetingIdle;
    // The signalling, models, media manager and screenshot worker, built and
    // destroyed in that order.
    std::unique_ptr<Members> m_members;
    // Created without parent and kept for the process's life.
    MeetingADController *m_adController = nullptr;
    QPointer<media::Media> m_activeMedia;
    // Whether an active item was announced: it may be deleted with the list
    // before the meeting hears that it stopped.
    bool m_hasActiveMedia = false;
    LocalAudio *m_localAudio = nullptr;
    bool m_localOutputWasEnabled = false;
};

} // namespace client
} // namespace orvel
