// The connection's meeting actions: what the front end asks of a joined
// meeting, and what the receiver's and the meeting's events change in the
// local session. The procedure and the status are in Connection.cpp.
#include "Connection.h"

#include "AnalyticsManager.h"
#include "DisplayLayout.h"
#include "Limitations.h"
#include "LocalAudio.h"
#include "LocalCamera.h"
#include "V4l2Cameras.h"
#include "Meeting.h"
#include "RemoteControlManager.h"
#include "Session.h"
#include "SessionsModel.h"
#include "SettingsManager.h"
#include "SourceManager.h"
#include "ShapeModel.h"
#include "WebRTCSession.h"

#include <cwrtc/CaptureSource.h>

#include <QUuid>
#include <QtDebug>

namespace orvel::client {

namespace {

using Event = cwanalytics::CWAnalyticsEvent;

const QString receiverUid = QStringLiteral("admin-receiver");

void sendEvent(Event::CWEvent event)
{
    AnalyticsManager::instance()->sendEvent(event);
}

// The program keeps the speaker muted while the computer's sound is shared,
// when the setting says so and muting it does not silence the shared sound.
bool speakerHeldForSharedSound(const Session *session, const LocalAudio *audio)
{
    return session && session->outputEnabled() && SettingsManager::instance()->muteLocalAudio()
        && !audio->speakerMuteSilencesSharedSound();
}

} // namespace

// Presenting.

void Connection::startPresent()
{
    qDebug() << Q_FUNC_INFO;
    if (!m_session) {
        qWarning() << "No local session prepared.";
        return;
    }
    if (!m_meeting->requestPresenter()) {
        qWarning() << "Cannot start present request.";
        return;
    }
    m_session->setIsAD(true);
    m_signaling.sendActiveDisplayChange(m_session);
}

void Connection::stopPresent()
{
    qDebug() << Q_FUNC_INFO;
    AnalyticsManager::instance()->unmarkStream();
    if (!m_session || !m_meeting)
        return;
    Session *presenter = m_meeting->presenter();
    if (presenter && presenter != m_session)
        return;
    // Local first: nothing more leaves this computer while the receiver
    // takes its time to answer the release, or never does.
    m_meeting->stopLocalPresentation();
    if (!m_meeting->requestRemovePresenter())
        return;
    m_meeting->setStatus(Meeting::MeetingIdle);
    m_session->setIsAD(false);
    m_signaling.sendActiveDisplayChange(m_session);
}

void Connection::onPresenterInvitationReceived()
{
    qDebug() << Q_FUNC_INFO;
    setInvited(true);
    m_signaling.sendMuteScreen(m_session);
}

void Connection::onPresentInvitation()
{
    m_signaling.sendMuteScreen(m_session);
}

void Connection::onPresentInvitationRemoved()
{
    setInvited(false);
}

void Connection::onPresenterInvitationRejected()
{
    qDebug() << Q_FUNC_INFO;
    setInvited(false);
    m_signaling.sendViewActiveDisplay(m_session);
}

void Connection::acceptInvitation()
{
    qDebug() << Q_FUNC_INFO;
    if (!m_session) {
        qWarning() << "No local session prepared.";
        return;
    }
    m_acceptingInvitation = true;
    if (!m_meeting->acceptInvitation()) {
        qWarning() << "Cannot accept invitation request.";
        m_acceptingInvitation = false;
        return;
    }
    setInvited(false);
    if (m_meeting->status() != Meeting::MeetingSplitView) {
        m_session->setIsAD(true);
        m_signaling.sendActiveDisplayChange(m_session);
        return;
    }
    m_session->setSplitView(true);
    m_signaling.sendPresentation(m_session, QStringLiteral("accept"), m_meeting->id(), QString());
    if (m_session->splitViewShareAudio() && !isLobbySession())
        m_session->setOutputEnabled(true);
}

void Connection::rejectInvitation()
{
    qDebug() << Q_FUNC_INFO;
    m_acceptingInvitation = false;
    setInvited(false);
    if (!m_session)
        return;
    if (m_meeting->status() == Meeting::MeetingSplitView) {
        if (isLobbySession())
            m_meeting->setStatus(Meeting::MeetingIdle);
        m_session->setSplitView(false);
        m_signaling.sendPresentation(m_session, QStringLiteral("reject"), m_meeting->id(), QString());
    } else if (m_meeting->rejectInvitation()) {
        m_session->setIsAD(false);
        m_signaling.sendActiveDisplayChange(m_session);
    }
}

void Connection::leaveSplitView()
{
    if (!m_session || !m_session->splitView())
        return;
    m_session->setSplitView(false);
    m_signaling.sendPresentation(m_session, QStringLiteral("leave"), m_meeting->id(), QString());
}

Session *Connection::teacherTarget(const QString &uid) const
{
    if (!m_session || m_session->teacherStatus() == Session::TeacherStatusNone) {
        qWarning() << "local session not available or it's not a teacher";
        return nullptr;
    }
    SessionsModel *sessions = m_meeting->sessions();
    if (!sessions) {
        qWarning() << "sessions model not available";
        return nullptr;
    }
    Session *target = sessions->sessionByUid(uid);
    if (!target)
        qWarning() << "target session" << uid << "not found in meeting";
    return target;
}

void Connection::inviteToPresent(const QString &uid)
{
    Session *target = teacherTarget(uid);
    if (!target)
        return;
    sendEvent(Event::TeacherInviteAttendee);
    m_signaling.sendActiveDisplayChange(target, m_session);
}

void Connection::disconnectClient(const QString &uid)
{
    if (Session *target = teacherTarget(uid))
        m_signaling.sendDisconnect(target, m_session);
}

void Connection::onRequestMediaProjectionAccepted()
{
    if (!m_session)
        return;
    if (m_meeting->status() == Meeting::MeetingSplitView) {
        if (!m_invited)
            return;
        setInvited(false);
        m_session->setSplitView(true);
        m_signaling.sendPresentation(m_session, QStringLiteral("accept"), m_meeting->id(), QString());
    } else if (m_meeting->requestPresenter() || m_meeting->acceptInvitation()) {
        setInvited(false);
        m_session->setIsAD(true);
        m_signaling.sendActiveDisplayChange(m_session);
    }
}

void Connection::onRequestMediaProjectionRejected()
{
    qWarning() << Q_FUNC_INFO << "Start presenter canceled because the request MediaProjection has been rejected";
    m_acceptingInvitation = false;
    if (m_session)
        m_session->setIsAD(false);
}

// Presenter changes reported by the meeting.

void Connection::onPresenterChangeAD()
{
    qDebug() << Q_FUNC_INFO;
    m_signaling.sendViewActiveDisplay(m_session);
}

void Connection::onMeRemovedFromPresenter()
{
    qDebug() << Q_FUNC_INFO;
    m_streamId.clear();
    AnalyticsManager::instance()->unmarkStream();
    m_signaling.sendViewActiveDisplay(m_session);
}

void Connection::onViewADChanged()
{
    m_signaling.sendViewActiveDisplay(m_session);
}

void Connection::onPresenterChangeFromOtherToMe()
{
    if (!isLobbySession())
        return;
    applyVideoSettings();
    m_signaling.sendClientInfo(m_session);
    m_session->init();
}

void Connection::onMeetingStatusChanged()
{
    setInvited(false);
    if (m_meeting->status() == Meeting::MeetingIdle && m_session)
        m_session->setSplitView(false);
}

void Connection::onTrackError()
{
    if (!m_session)
        return;
    if (m_session->isAD())
        stopPresent();
    else if (m_session->splitView())
        leaveSplitView();
}

// Split view.

QString Connection::expectedSenderId() const
{
    return isLobbySession() ? m_receiverJid : receiverUid;
}

void Connection::onPresentationMessage(const QString &id, const QString &message, const QString &meetingId,
                                       const QString &quality, bool shareAudio)
{
    Q_UNUSED(quality)
    if (!m_meeting) {
        qDebug() << Q_FUNC_INFO << "Not in a meeting";
        return;
    }
    if (meetingId != m_meeting->id()) {
        qDebug() << Q_FUNC_INFO << "Wrong meeting id:" << meetingId << ". Current meeting is:" << m_meeting->id();
        return;
    }
    if (!m_session) {
        qDebug() << Q_FUNC_INFO << "Session not created";
        return;
    }
    if (id != expectedSenderId()) {
        qDebug() << Q_FUNC_INFO << "Presentation message not sent by receiver:" << id;
        return;
    }
    if (isLobbySession() && message == QLatin1String("invite"))
        m_meeting->setStatus(Meeting::MeetingSplitView);
    if (m_meeting->status() != Meeting::MeetingSplitView) {
        qDebug() << Q_FUNC_INFO << "Meeting not in split view mode";
        return;
    }
    if (message == QLatin1String("invite")) {
        setInvited(true);
        m_session->setSplitViewShareAudio(shareAudio);
    } else if (message == QLatin1String("kick")) {
        setInvited(false);
        if (isLobbySession())
            m_meeting->setStatus(Meeting::MeetingIdle);
        // The status change may already have taken the session out of the
        // split view; the session's setters do nothing on an unchanged value.
        m_session->setSplitView(false);
        m_session->setSplitViewShareAudio(false);
        const Session::SessionType type = m_session->type();
        if (type == Session::SessionTypeDesktop || type == Session::SessionTypeMobile)
            m_session->setOutputEnabled(false);
    } else if (message != QLatin1String("video-quality")) {
        qDebug() << Q_FUNC_INFO << "Message '" + message + "' not supported";
    }
}

void Connection::onPresentationModeMessage(const QString &id, bool value)
{
    if (!m_meeting) {
        qDebug() << "Not in a meeting";
        return;
    }
    if (id != receiverUid) {
        qDebug() << "Presentation mode message not sent by receiver:" << id;
        return;
    }
    m_meeting->setStatus(value ? Meeting::MeetingSplitView : Meeting::MeetingIdle);
}

void Connection::onSplitViewChanged()
{
    if (!m_session)
        return;
    m_streamId.clear();
    if (isLobbySession()) {
        if (m_session->splitView()) {
            m_signaling.sendClientInfo(m_session);
            m_meeting->setStatus(Meeting::MeetingSplitView);
        } else {
            m_meeting->setStatus(Meeting::MeetingIdle);
        }
        return;
    }
    m_session->setScreenEnabled(m_session->splitView());
}

// Screen, window and camera.

// The screen goes to the room only while this client holds the presenter
// role; turning it off is always allowed.
void Connection::setScreenEnabled(bool enabled)
{
    if (!m_session)
        return;
    if (enabled && !(m_meeting && m_meeting->presenting())) {
        qWarning() << Q_FUNC_INFO << "Not presenting: the screen stays off.";
        return;
    }
    m_session->setScreenEnabled(enabled);
}

void Connection::setCamEnabled(bool enabled)
{
    if (!m_session)
        return;
    // Without a camera the switch stays off: nothing could be sent.
    if (enabled && V4l2Cameras::names().isEmpty()) {
        qWarning() << Q_FUNC_INFO << "No camera found";
        Q_EMIT cameraNotFound();
        return;
    }
    m_session->setCamEnabled(enabled);
}

void Connection::setOutputEnabled(bool enabled)
{
    if (m_session)
        m_session->setOutputEnabled(enabled);
}

void Connection::onScreenEnabledChanged()
{
    m_signaling.sendMuteScreen(m_session);
    if (!m_sourceManager) {
        qWarning() << Q_FUNC_INFO << "SourceManager not available!!!";
        return;
    }
    if (!m_session)
        return;
    const bool enabled = m_session->screenEnabled();
    if (!enabled && !m_streamId.isEmpty())
        AnalyticsManager::instance()->unmarkStream();
    switch (m_sourceManager->selectedSourceType()) {
    case cwrtc::CaptureSource::SCREEN:
        m_session->enableScreenTrack(enabled, m_sourceManager->selectedSourceId());
        break;
    case cwrtc::CaptureSource::WINDOW:
        m_session->enableWindowTrack(enabled, m_sourceManager->selectedSourceId());
        break;
    default:
        qWarning() << "Unknown source type selected to share!!!";
        break;
    }
}

void Connection::onCamEnabledChanged()
{
    if (!m_session)
        return;
    m_signaling.sendActiveCamera(m_session);
    m_session->enableCameraTrack(m_session->camEnabled());
    m_localCamera->enableCamera(m_session->camEnabled());
}

void Connection::onCameraDeviceChanged()
{
    if (m_session)
        m_session->setCameraDevice(m_localCamera->cameraDevice());
}

void Connection::onLocalTrackAdded(const QString &id)
{
    if (id != QLatin1String("screen") || !m_streamId.isEmpty())
        return;
    m_streamId = QUuid::createUuid().toString(QUuid::Id128);
    const SettingsManager *settings = SettingsManager::instance();
    AnalyticsManager::instance()->markStream(m_streamId, true, settings->highFrameRate(),
                                             settings->screenMaxSize() == SettingsManager::K720p ? 0 : 1,
                                             settings->enableTouchback(), settings->muteLocalAudio(),
                                             m_session ? m_session->type() : Session::SessionTypeLocal);
    if (m_acceptingInvitation) {
        m_acceptingInvitation = false;
        sendEvent(Event::ClientAcceptInvitationToPresent);
    } else {
        sendEvent(Event::ClientShareScreen);
    }
}

// Sizes.

void Connection::onSizeChanged()
{
    auto *local = qobject_cast<WebRTCSession *>(m_session.data());
    if (!local)
        return;
    local->setScreenSize(local->size());
    local->setScaledSize(local->size());
    m_signaling.sendScreenSize(local);
}

void Connection::onSourceManagerSelectedScreenSize(const QSize &size)
{
    if (m_session)
        m_session->setSize(size);
}

void Connection::onApplicationStateChanged(int state)
{
    constexpr int applicationActive = 4;
    if (state != applicationActive)
        return;
    if (auto *local = qobject_cast<WebRTCSession *>(m_session.data())) {
        const QSize screen = DisplayLayout::screenSize(DisplayLayout::primaryScreenId());
        local->setScreenSize(screen);
        local->setSize(screen);
    }
    m_localCamera->attachPreview();
}

// Microphone and sound.

bool Connection::inputEnabled() const
{
    return m_session && m_session->inputEnabled();
}

void Connection::setInputEnabled(bool enabled)
{
    qDebug() << Q_FUNC_INFO << enabled;
    if (!m_session || m_session->inputEnabled() == enabled)
        return;
    m_session->setInputEnabled(enabled);
    m_session->enableAudioTrack(enabled);
    if (m_meeting) {
        // While this client presents its screen, the computer's sound goes
        // on the loopback track when the microphone is off.
        const bool loopBack = m_meeting->presenter() == m_session && m_session->screenEnabled() && !enabled;
        m_session->enableAudioLoopBackTrack(loopBack);
    }
    Q_EMIT inputEnabledChanged();
    if (m_meeting)
        m_meeting->setInputEnabled(enabled);
}

// The computer's sound is switched while presenting (the toolbar) as well as
// before (the source dialog, taken up when presenting starts): the sharing
// follows the choice at once, with the same rule as presenting's start (not
// while the microphone is on: both would record the same device).
void Connection::onShareAudioChanged()
{
    if (!m_session || !m_meeting || m_meeting->presenter() != m_session || !m_session->screenEnabled())
        return;
    m_session->setOutputEnabled(m_sourceManager->shareAudio() && !m_session->inputEnabled());
}

void Connection::onOutputEnabledChanged()
{
    if (!m_sourceManager) {
        qWarning() << Q_FUNC_INFO << "SourceManager not available!!!";
        return;
    }
    if (!m_meeting) {
        qWarning() << Q_FUNC_INFO << "Meeting not available!!!";
        return;
    }
    if (!m_session) {
        qWarning() << Q_FUNC_INFO << "Local session not available!!!";
        return;
    }
    const bool sharing = m_session->outputEnabled();
    m_session->enableAudioLoopBackTrack(sharing);
    if (!SettingsManager::instance()->muteLocalAudio())
        return;
    if (sharing) {
        // The computer's own speaker goes quiet while its sound is shared,
        // and comes back as it was when sharing ends; unless muting it would
        // silence the very sound being shared (a speaker the sound system
        // mutes in software): then the room's sound comes first.
        if (m_localAudio->speakerMuteSilencesSharedSound()) {
            qInfo() << Q_FUNC_INFO << "The speaker stays on: muting it would silence the shared sound";
            return;
        }
        m_meeting->setLocalOutputWasEnabled(m_meeting->localOutputEnabled());
        m_meeting->setLocalOutputEnabled(false);
    } else if (m_meeting->localOutputWasEnabled()) {
        setLocalOutputEnabled(true);
        m_meeting->setLocalOutputWasEnabled(false);
    }
}

// The speaker held muted for the shared sound is the one in use: when the
// user or the system switches to another while the sound is shared, the one
// given up gets back the state it had before, and the new one is held.
void Connection::onPlayoutDeviceChanging()
{
    if (!m_meeting || !speakerHeldForSharedSound(m_session, m_localAudio))
        return;
    if (m_meeting->localOutputWasEnabled())
        m_localAudio->setOutputEnabled(true);
}

void Connection::onPlayoutDeviceChanged()
{
    if (!m_meeting || !speakerHeldForSharedSound(m_session, m_localAudio))
        return;
    qDebug() << Q_FUNC_INFO << "The speaker now in use is muted while the sound is shared";
    m_meeting->setLocalOutputWasEnabled(m_localAudio->outputEnabled());
    m_localAudio->setOutputEnabled(false);
    Q_EMIT localOutputEnabledChanged();
    Q_EMIT m_meeting->localOutputEnabledChanged();
}

bool Connection::localOutputEnabled() const
{
    return m_localAudio->outputEnabled();
}

void Connection::setLocalOutputEnabled(bool enabled)
{
    if (m_localAudio->outputEnabled() == enabled)
        return;
    m_localAudio->setOutputEnabled(enabled);
    Q_EMIT localOutputEnabledChanged();
    Q_EMIT m_meeting->localOutputEnabledChanged();
}

void Connection::onMeetingLocalOutputEnabledChanged()
{
    Q_EMIT localOutputEnabledChanged();
}

void Connection::setLocalOutputMuted(bool muted)
{
    // Following the system's mute must not bring the speaker back while the
    // sound is shared (the system reports its state on any volume change,
    // at whatever moment): its state is the one the speaker returns to.
    if (m_meeting && speakerHeldForSharedSound(m_session, m_localAudio)) {
        qDebug() << Q_FUNC_INFO << "The speaker stays muted while the sound is shared; afterwards muted:" << muted;
        m_meeting->setLocalOutputWasEnabled(!muted);
        return;
    }
    if (m_localAudio->outputEnabled() == !muted)
        return;
    m_localAudio->setOutputEnabled(!muted);
    Q_EMIT localOutputEnabledChanged();
    Q_EMIT m_meeting->localOutputEnabledChanged();
}

// Whiteboard.

// The stroke arrives owned: the presenter's whiteboard takes it, or it goes.
void Connection::onShapeReceived(ShapeModel *shape)
{
    // Taken out of the receiving session: from here it is this call's to
    // hand over or delete.
    shape->setParent(nullptr);
    if (Session *presenter = m_meeting->presenter())
        presenter->whiteboardAddShape(shape);
    else
        delete shape;
}

void Connection::onWhiteboardShapeAdded(const ShapeModel *shape)
{
    Session *presenter = m_meeting->presenter();
    if (!presenter || !m_session)
        return;
    sendEvent(presenter->type() == Session::SessionTypeWhiteboard ? Event::ClientDrawWhiteboard
                                                                   : Event::ClientDrawStream);
    m_session->notifyShapeAdded(shape, 1.0, 1.0);
}

void Connection::clearWhiteboard()
{
    Session *presenter = m_meeting->presenter();
    if (!presenter)
        return;
    presenter->whiteboardClear();
    m_signaling.sendDrawingCleared(m_session, presenter);
}

void Connection::onWhiteboardCleared(const QString &originId, const QString &targetId)
{
    if (originId == m_uid)
        return;
    if (originId != targetId && originId != receiverUid && m_limitations->moderatorMode()) {
        qWarning() << Q_FUNC_INFO << "Moderator mode is enabled."
                   << "Request for uuid" << originId << "to clear annotations rejected.";
        return;
    }
    Session *target = targetId == m_uid ? m_session.data() : m_meeting->sessions()->sessionByUid(targetId);
    if (!target)
        return;
    qDebug() << Q_FUNC_INFO << "Clearing the annotations of" << target->uid();
    target->whiteboardClear();
}

// Remote control of the receiver.

void Connection::onRemoteControlAllowChanged()
{
    if (m_remoteControlManager && m_limitations)
        m_remoteControlManager->setAllowed(m_limitations->remoteControlAllow());
}

// Remote control answers come from the receiver only, like the other
// receiver messages.
bool Connection::sentByReceiver(const QJsonObject &message) const
{
    const QString from = message.value(QStringLiteral("from")).toString();
    if (from == expectedSenderId())
        return true;
    qDebug() << Q_FUNC_INFO << "Remote control message not sent by receiver:" << from;
    return false;
}

void Connection::onBeginRemoteControlResponse(const QJsonObject &message)
{
    if (message.value(QStringLiteral("to")) != message.value(QStringLiteral("source")) || !m_remoteControlManager
        || !m_remoteControlManager->enabled() || !sentByReceiver(message))
        return;
    const QJsonObject body = message.value(QStringLiteral("body")).toObject();
    if (body.contains(QStringLiteral("success")))
        m_remoteControlManager->onBeginResponse(body.value(QStringLiteral("success")).toBool());
}

void Connection::onEndRemoteControlResponse(const QJsonObject &message)
{
    Q_UNUSED(message)
}

void Connection::onRemoteControlFinished(const QJsonObject &message)
{
    if (!m_session || !m_remoteControlManager || !m_remoteControlManager->enabled()
        || message.value(QStringLiteral("to")).toString() != m_session->uid() || !sentByReceiver(message))
        return;
    const QJsonObject body = message.value(QStringLiteral("body")).toObject();
    if (body.contains(QStringLiteral("reason")))
        m_remoteControlManager->onRemoteControlFinished(body.value(QStringLiteral("reason")).toInt());
}

} // namespace orvel::client
