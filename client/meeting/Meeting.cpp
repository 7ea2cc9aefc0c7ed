/*
 * Runs the client's side of a meeting: it owns the session list, the media list, the filtered
 * views and the signalling, and turns their signals into session switches, a presenter and a
 * status. Messages about participants come straight to the handlers here. Presenter messages go
 * through the MeetingADController first, whose outcomes then start or stop the local presentation.
 * The handlers share m_presenter, m_presenterUid and m_status, and the first two must change
 * together. The constructor wires everything, but until setClientUID() is called no message is
 * recognised as this client's own.
 */
#include "Meeting.h"

#include "SenderTable.h"

#include "ClientMessenger.h"
#include "FileMedia.h"
#include "Globals.h"
#include "LocalAudio.h"
#include "Media.h"
#include "MediaManager.h"
#include "ProtocolKeywords.h"
#include "Session.h"
#include "ShapeModel.h"

#include <QDebug>
#include <QMetaEnum>
#include <QUrl>

namespace orvel::client {

namespace {

namespace envelope = xmpp::iq::keywords::envelope;
namespace node = xmpp::iq::keywords::node;

const QString localSessionIsNull = QStringLiteral("Local session is null.");

// QMetaEnum returns null for a number that names no enumerator, which becomes an empty string
// here. onSetTeacherChanged() relies on that to refuse unknown values, so this serves more than
// the log.
template <typename Enum>
QString enumeratorName(int value)
{
    const char *key = QMetaEnum::fromType<Enum>().valueToKey(value);
    return key ? QString::fromLatin1(key) : QString();
}

// Selects the sessions that Meeting::setInputEnabled() switches. Other kinds, such as a whiteboard
// or a lobby, fall to the default and are left alone.
bool takesParticipantAudio(const Session &session)
{
    switch (session.type()) {
    case Session::SessionTypeDesktop:
    case Session::SessionTypeWebApp:
    case Session::SessionTypeMobile:
        return true;
    default:
        return false;
    }
}

} // namespace

// Built and destroyed in declaration order (destroyed in reverse).
struct Meeting::Members
{
    explicit Members(ClientMessenger *messenger)
        : signaling(messenger)
        , mediaManager(&sessions, messenger)
    {
    }

    MeetingSignaling signaling;
    // Has to stand above the filter models and the media manager, which are given its address: it
    // is then built before them and destroyed after them.
    SessionsModel sessions;
    AttendeesFilterProxyModel attendees;
    media::MediaManager mediaManager;
    ScreenshotWorker screenshotWorker;
    teacher::TeacherFilterProxyModel activeTeachers;
};

namespace {
// The process-wide meeting keeps its presenter controller to the end.
Meeting *processWideMeeting = nullptr;
} // namespace

Meeting *Meeting::instance()
{
    static Meeting meeting(ClientMessenger::instance());
    // Recorded once the constructor has finished. The destructor compares itself with this pointer
    // to decide whether its controller may be deleted.
    processWideMeeting = &meeting;
    return &meeting;
}

Meeting::Meeting(ClientMessenger *messenger, QObject *parent)
    : QObject(parent)
    , m_members(std::make_unique<Members>(messenger))
    , m_adController(new MeetingADController())
    , m_localAudio(LocalAudio::instance())
{
    // The media manager and the screenshot worker share one folder, so a finished screenshot
    // already lies in the manager's folder when onScreenShotFinished() adds it.
    const QString mediaFolder = Globals::instance()->mediaDir().absolutePath();
    m_members->mediaManager.setPath(mediaFolder);
    m_members->screenshotWorker.setFolder(mediaFolder);
    // The lambdas look up the receiver and the teachers at each call, so a later change of either
    // counts without setting the checks again.
    m_members->signaling.setSenderChecks([this](const QString &address) { return isReceiverAddress(address); },
                                         [this](const QString &uid) { return isActiveTeacher(uid); });
    // Every signalling object of the meeting (session, calls, shared items)
    // asks this meeting who a sender is.
    SenderTable::setMeetingChecks(this, {[this](const QString &uid) { return isReceiverAddress(uid); },
                                         [this](const QString &uid) { return isMember(uid); },
                                         [this](const QString &uid) { return isActiveTeacher(uid); }});
    connectMembers();

    AttendeesFilterProxyModel &attendees = m_members->attendees;
    attendees.setSourceModel(&m_members->sessions);
    // setClientUID() replaces this whole list when the uid changes, so both places have to name
    // the fixed receiver address.
    attendees.setExcludedUids({m_clientUID, envelope::adminReceiver});
    attendees.setFilterRole(SessionsModel::TypeRole);
    attendees.setExcludedType(Session::SessionTypeWhiteboard);
    attendees.setRequiredStatus(Session::SessionConnected);

    teacher::TeacherFilterProxyModel &teachers = m_members->activeTeachers;
    teachers.setSourceModel(&m_members->sessions);
    // This view is set up the other way round from the attendees: it is given the teacher status
    // to accept, not a value to exclude.
    teachers.setFilterRole(SessionsModel::TeacherStatusRole);
    teachers.setAcceptedStatus(Session::TeacherStatusActive);
}

// The process-wide meeting's controller has no parent and stays for the
// process's life: objects destroyed after the meeting at exit may still reach
// it. Any other meeting (tests make their own) deletes its controller.
Meeting::~Meeting()
{
    // The registered checks call into this object and its members, so they have to be withdrawn
    // while both still exist.
    SenderTable::clearMeetingChecks(this);
    // The members are destroyed after this body and may still signal while
    // they go (the media manager empties its list): nothing of theirs may
    // reach the meeting any more.
    m_members->signaling.disconnect(this);
    m_members->sessions.disconnect(this);
    m_members->mediaManager.disconnect(this);
    m_members->screenshotWorker.disconnect(this);
    // The controller may outlive the meeting, so its signals must be cut off here too, even when
    // it is not deleted below.
    m_adController->disconnect(this);
    if (this != processWideMeeting)
        delete m_adController;
}

void Meeting::connectMembers()
{
    MeetingSignaling *signaling = &m_members->signaling;
    connect(signaling, &MeetingSignaling::userConnected, this, &Meeting::onUserConnected);
    connect(signaling, &MeetingSignaling::userDisconnected, this, &Meeting::onUserDisconnected);
    // This signal and the next go to the controller instead of the meeting. It works out from whom
    // to whom the presentation moves and reports that through its own signals, connected further
    // down.
    connect(signaling, &MeetingSignaling::presenterChanged, m_adController, &MeetingADController::onPresenterChanged);
    connect(signaling, &MeetingSignaling::presenterResponse, m_adController,
            &MeetingADController::onPresenterResponse);
    connect(signaling, &MeetingSignaling::muteScreenChanged, this, &Meeting::onMuteScreenChanged);
    connect(signaling, &MeetingSignaling::muteMicChanged, this, &Meeting::onMuteMicChanged);
    connect(signaling, &MeetingSignaling::screenSizeChanged, this, &Meeting::onScreenSizeChanged);
    connect(signaling, &MeetingSignaling::presenterCameraChanged, this, &Meeting::onPresenterCameraChanged);
    connect(signaling, &MeetingSignaling::activeCameraChanged, this, &Meeting::onActiveCameraChanged);
    connect(signaling, &MeetingSignaling::setTeacherChanged, this, &Meeting::onSetTeacherChanged);
    connect(signaling, &MeetingSignaling::setConnectionStatusMessageReceived, this,
            &Meeting::onSetConnectionStatusMessageReceived);

    MeetingADController *controller = m_adController;
    connect(controller, &MeetingADController::presenterResponseAccepted, this, &Meeting::onPresenterResponseAccepted);
    connect(controller, &MeetingADController::presenterResponseDenied, this, &Meeting::onPresenterResponseDenied);
    connect(controller, &MeetingADController::removePresenterResponseAccepted, this,
            &Meeting::onRemovePresenterResponseAccepted);
    connect(controller, &MeetingADController::removePresenterResponseDenied, this,
            &Meeting::onRemovePresenterResponseDenied);
    // Forwarded signal to signal: an arriving invitation changes no session, presenter or status
    // here until it is answered or withdrawn.
    connect(controller, &MeetingADController::presenterInvitationReceived, this,
            &Meeting::presenterInvitationReceived);
    connect(controller, &MeetingADController::presenterInvitationAccepted, this,
            &Meeting::onPresenterInvitationAccepted);
    connect(controller, &MeetingADController::presenterInvitationRejected, this,
            &Meeting::onPresenterInvitationRejected);
    connect(controller, &MeetingADController::presenterChangeFromMeToNobody, this,
            &Meeting::onPresenterChangeFromMeToNobody);
    connect(controller, &MeetingADController::presenterChangeFromMeToOther, this,
            &Meeting::onPresenterChangeFromMeToOther);
    connect(controller, &MeetingADController::presenterChangeFromOtherToMe, this,
            &Meeting::onPresenterChangeFromOtherToMe);
    connect(controller, &MeetingADController::presenterChangeFromOtherToOther, this,
            &Meeting::onPresenterChangeFromOtherToOther);
    connect(controller, &MeetingADController::presenterChangeFromOtherToNobody, this,
            &Meeting::onPresenterChangeFromOtherToNobody);
    connect(controller, &MeetingADController::presenterChangeFromInvitedToOther, this,
            &Meeting::onPresenterChangeFromInvitedToOther);
    connect(controller, &MeetingADController::presenterChangeFromInvitedToNobody, this,
            &Meeting::onPresenterChangeFromInvitedToNobody);
    connect(controller, &MeetingADController::adChangeStatusChanged, this, &Meeting::adChangeStatusChanged);

    connect(&m_members->mediaManager, &media::MediaManager::listChanged, this, &Meeting::onMediaListChanged);
    connect(&m_members->sessions, &SessionsModel::shapeAdded, this, &Meeting::shapeAdded);
    connect(&m_members->screenshotWorker, &ScreenshotWorker::finished, this, &Meeting::onScreenShotFinished);
    connect(&m_members->screenshotWorker, &ScreenshotWorker::error, this, &Meeting::onScreenShotError);
}

media::Media *Meeting::activeMedia() const
{
    return m_activeMedia.data();
}

media::MediaManager *Meeting::mediaList() const
{
    return &m_members->mediaManager;
}

Session *Meeting::presenter() const
{
    return m_presenter.data();
}

Session *Meeting::receiver() const
{
    return m_receiver.data();
}

SessionsModel *Meeting::sessions() const
{
    return &m_members->sessions;
}

AttendeesFilterProxyModel *Meeting::attendees() const
{
    return &m_members->attendees;
}

teacher::TeacherFilterProxyModel *Meeting::activeTeachers() const
{
    return &m_members->activeTeachers;
}

MeetingADController::ADChangeStatus Meeting::adChangeStatus() const
{
    return m_adController->adChangeStatus();
}

bool Meeting::localOutputEnabled() const
{
    return m_localAudio->outputEnabled();
}

MeetingSignaling *Meeting::signaling() const
{
    return &m_members->signaling;
}

ScreenshotWorker *Meeting::screenshotWorker() const
{
    return &m_members->screenshotWorker;
}

// Passes the uid to the parts that compare against it, the controller, the media manager and the
// attendee filter, and signals last, so that listeners find them all updated. After reset() has
// emptied m_clientUID, even the same uid counts as new and is passed on again.
void Meeting::setClientUID(const QString &uid)
{
    if (uid == m_clientUID)
        return;
    qDebug().noquote().nospace() << Q_FUNC_INFO << " " << uid;
    m_clientUID = uid;
    m_adController->setClientUID(uid);
    m_members->mediaManager.setSource(uid);
    m_members->attendees.setExcludedUids({uid, envelope::adminReceiver});
    Q_EMIT clientUIDChanged();
}

void Meeting::setClientName(const QString &name)
{
    if (name == m_clientName)
        return;
    qDebug().noquote().nospace() << Q_FUNC_INFO << " " << name;
    m_clientName = name;
    m_members->mediaManager.setSourceName(name);
}

void Meeting::setId(const QString &id)
{
    if (id == m_id)
        return;
    qDebug().noquote().nospace() << Q_FUNC_INFO << " " << id;
    m_id = id;
    Q_EMIT idChanged();
}

void Meeting::setPin(const QString &pin)
{
    if (pin == m_pin)
        return;
    // The pin is kept out of the log, unlike the id and the client's uid.
    m_pin = pin;
    Q_EMIT pinChanged();
}

// Also decides whose messages pass isReceiverAddress(), with effect from the next check. Null is
// allowed and means that no receiver session is known.
void Meeting::setReceiver(Session *session)
{
    if (session == m_receiver)
        return;
    qDebug().noquote().nospace() << Q_FUNC_INFO << " " << (session ? session->uid() : QStringLiteral("none"));
    m_receiver = session;
    Q_EMIT receiverChanged();
}

void Meeting::setStatus(const MeetingStatus &status)
{
    if (status == m_status)
        return;
    qDebug().noquote().nospace() << Q_FUNC_INFO << " " << enumeratorName<MeetingStatus>(status);
    m_status = status;
    Q_EMIT statusChanged();
}

void Meeting::setLocalOutputEnabled(bool enabled)
{
    // The switch lives in LocalAudio and no copy is kept here, so the comparison and
    // localOutputEnabled() both read that object.
    if (enabled == m_localAudio->outputEnabled())
        return;
    m_localAudio->setOutputEnabled(enabled);
    Q_EMIT localOutputEnabledChanged();
}

void Meeting::setLocalSession(Session *session)
{
    m_members->sessions.setLocalSession(session);
}

void Meeting::addSession(Session *session)
{
    m_members->sessions.addSession(session);
}

// Switches the sound of the other participants, not this client's own microphone. It acts on the
// sessions present at the time of the call; one added later is not touched.
void Meeting::setInputEnabled(bool on)
{
    Session *local = localSession();
    for (Session *session : m_members->sessions.sessions()) {
        if (session == local || !takesParticipantAudio(*session))
            continue;
        session->setInputEnabled(on);
        session->enableAudioTrack(on);
    }
}

bool Meeting::presenting() const
{
    return m_adController->adChangeStatus() == MeetingADController::ADChangePresenter;
}

// True while an answer is outstanding: to a request to present, to a request to stop, or to an
// invitation just accepted or rejected. An invitation merely received does not count, because
// there the next step is the user's.
bool Meeting::waitingForRoom() const
{
    switch (m_adController->adChangeStatus()) {
    case MeetingADController::ADChangeWaitingToPresenter:
    case MeetingADController::ADChangeWaitingToRemove:
    case MeetingADController::ADChangeAcceptingInvitation:
    case MeetingADController::ADChangeRejectingInvitation:
        return true;
    case MeetingADController::ADChangeIdle:
    case MeetingADController::ADChangeInvitationReceived:
    case MeetingADController::ADChangePresenter:
        break;
    }
    return false;
}

bool Meeting::canRequestPresenter() const
{
    // Idle is the one state that qualifies, so a client with an open invitation has to answer it
    // first, and a presenter cannot ask again.
    return m_adController->adChangeStatus() == MeetingADController::ADChangeIdle;
}

bool Meeting::acceptInvitation()
{
    if (!localSessionOrLog(Q_FUNC_INFO))
        return false;
    // In split view the call reports success without reaching the controller, whose invitation
    // state therefore stays as it is.
    if (m_status == MeetingSplitView)
        return true;
    return m_adController->acceptInvitation();
}

bool Meeting::rejectInvitation()
{
    return m_adController->rejectInvitation();
}

// Starts nothing by itself: the local session is switched to presenting later, when the controller
// reports the receiver's acceptance.
bool Meeting::requestPresenter()
{
    return m_adController->requestPresenter();
}

bool Meeting::requestRemovePresenter()
{
    return m_adController->requestRemovePresenter();
}

// Switches the local session off and gives up the presenter's place, but leaves the meeting status
// and the controller as they are. clearPresenter() is the one that also sets the status to idle.
void Meeting::stopLocalPresentation()
{
    Session *local = localSessionOrLog(Q_FUNC_INFO);
    if (!local)
        return;
    localStopsPresenting(local);
    // Another participant may hold the place by now, and then it is not taken from them.
    if (m_presenter == local)
        setPresenter(nullptr);
}

void Meeting::clearPresenter()
{
    setStatus(MeetingIdle);
    dropPresenter();
}

// Returns the meeting to its state before joining, so that the same object can serve the next one.
void Meeting::reset()
{
    // Needs the uid of the meeting being left, so it must run before m_clientUID is cleared below.
    m_members->mediaManager.cancelAllTransfers(m_clientUID);
    // Emptying the list may signal listChanged, and onMediaListChanged() then drops the active
    // media and ends a playing or browsing status.
    m_members->mediaManager.clean();

    SessionsModel &sessions = m_members->sessions;
    for (Session *session : sessions.sessions())
        sessions.removeSession(session);

    // These fields are cleared directly and not through their setters, so the id, the uid, the
    // pin, the receiver and the presenter change without their signals.
    m_id.clear();
    m_pin.clear();
    m_clientUID.clear();
    m_presenter = nullptr;
    m_presenterUid.clear();
    m_receiver = nullptr;
    sessions.setLocalSession(nullptr);

    if (m_status != MeetingIdle) {
        qDebug().noquote().nospace() << Q_FUNC_INFO << " " << enumeratorName<MeetingStatus>(MeetingIdle);
        m_status = MeetingIdle;
        Q_EMIT statusChanged();
    }
    m_adController->resetStatus();
}

// The outcome arrives by signal: onScreenShotFinished() adds the picture to the media list, and
// onScreenShotError() logs a failure. The same holds for window shots and grabbed items.
void Meeting::takeScreenShot()
{
    m_members->screenshotWorker.captureScreen();
}

void Meeting::takeWindowShot(QWindow *window)
{
    m_members->screenshotWorker.captureWindow(window);
}

void Meeting::grabItem(QQuickItem *item)
{
    media::MediaManager &manager = m_members->mediaManager;
    if (manager.uploadingFile()) {
        // One upload at a time: the picture would have nowhere to go.
        Q_EMIT manager.errorMedia(media::Media::AnotherUploadInProgress, media::Media::TypeUnkown);
        return;
    }
    m_members->screenshotWorker.captureItem(item);
}

// Meeting-level messages.

bool Meeting::isOwnMessage(const QJsonObject &message) const
{
    // Until this client has a uid, no message is its own.
    return !m_clientUID.isEmpty() && message.value(envelope::source).toString() == m_clientUID;
}

// An address is the receiver's if it is the fixed admin address, the uid of the receiver session,
// or the remote uid of the local session. The last one works even while no receiver session is
// set.
bool Meeting::isReceiverAddress(const QString &address) const
{
    // Refused first, because an empty address would otherwise match a receiver or remote uid that
    // is itself still empty.
    if (address.isEmpty())
        return false;
    if (address == envelope::adminReceiver)
        return true;
    if (m_receiver && address == m_receiver->uid())
        return true;
    Session *local = localSession();
    return local && address == local->remoteUid();
}

// This client, the receiver and every participant the meeting holds.
bool Meeting::isMember(const QString &uid) const
{
    // Without this check an empty uid would equal m_clientUID after reset() has cleared it, and a
    // message without a sender would count as coming from a member.
    if (uid.isEmpty())
        return false;
    return uid == m_clientUID || isReceiverAddress(uid) || m_members->sessions.sessionByUid(uid);
}

// Reads the status at each call, so a change made by onSetTeacherChanged() takes effect with the
// next message. A uid that is not in the session list is no teacher.
bool Meeting::isActiveTeacher(const QString &uid) const
{
    const Session *session = m_members->sessions.sessionByUid(uid);
    return session && session->teacherStatus() == Session::TeacherStatusActive;
}

// Derives the active media and the status from the first item in list order that is playing or
// paused. With a stopped item, a paused video and a playing web page, the first is skipped, the
// video sets MeetingVideoPlaying, and the page is not looked at.
void Meeting::onMediaListChanged()
{
    media::MediaManager &manager = m_members->mediaManager;
    for (const media::MediaPtr &item : manager.files()->list()) {
        if (!item || (item->status() != media::Media::StatusPlaying && item->status() != media::Media::StatusPaused))
            continue;
        // An item of another type still becomes the active media below, but leaves the status
        // unchanged.
        switch (item->type()) {
        case media::Media::TypeVideo:
            setStatus(MeetingVideoPlaying);
            break;
        case media::Media::TypeWeb:
        case media::Media::TypeWebVideo:
            setStatus(MeetingWebBrowsing);
            break;
        default:
            break;
        }
        if (m_activeMedia != item || !m_hasActiveMedia) {
            m_activeMedia = item;
            m_hasActiveMedia = true;
            Q_EMIT activeMediaChanged();
        }
        // Leaves the function, not just the loop: the code below is for a list without an active
        // item and would undo what was just set.
        return;
    }

    // Takes back only a status that media had set, so a running presentation keeps
    // MeetingPresenting when the list has nothing playing.
    if (m_status == MeetingVideoPlaying || m_status == MeetingWebBrowsing) {
        setStatus(MeetingIdle);
        manager.setPresentingMediaId(QString());
    }
    // The flag, not the pointer, tells whether an active item was announced, so its end is
    // signalled even if the pointer has become null by itself.
    if (m_hasActiveMedia) {
        m_activeMedia = nullptr;
        m_hasActiveMedia = false;
        Q_EMIT activeMediaChanged();
    }
}

void Meeting::onUserConnected(QJsonObject message)
{
    if (isOwnMessage(message))
        return;
    const QJsonObject body = message.value(envelope::body).toObject();
    // Adds no session itself but hands the node to the listeners. A message without a body or node
    // gives them an empty object, since toObject() does not fail.
    Q_EMIT userConnected(body.value(envelope::node).toObject());
}

// Handles two cases. If the source is this client, the presenter and the controller are reset and
// the end is announced; for anyone else, that participant's sessions are removed and the meeting
// goes on.
void Meeting::onUserDisconnected(QJsonObject message)
{
    const QString source = message.value(envelope::source).toString();
    // An empty source would equal a uid that is not yet set and be taken for this client's own
    // disconnection.
    if (source.isEmpty())
        return;
    if (source == m_clientUID) {
        // Has to come before the two presenter fields are cleared, since presenterIsRemote() reads
        // both.
        if (presenterIsRemote())
            m_presenter->removeWhiteboard();
        m_presenter = nullptr;
        m_presenterUid.clear();
        Q_EMIT presenterChanged();
        m_adController->reset();
        // Goes out last, so that listeners find the presenter gone and the controller reset.
        Q_EMIT disconnected();
        return;
    }
    qDebug().noquote().nospace() << Q_FUNC_INFO << " " << source;
    // Every session of that participant goes: one left behind would be a
    // ghost in the attendee list for the rest of the meeting.
    while (Session *session = m_members->sessions.sessionByUid(source))
        m_members->sessions.removeSession(session);
}

void Meeting::onMuteScreenChanged(QJsonObject message)
{
    applyParticipantMute(message, Q_FUNC_INFO, &Session::setScreenEnabled);
}

void Meeting::onMuteMicChanged(QJsonObject message)
{
    applyParticipantMute(message, Q_FUNC_INFO, &Session::setInputEnabled);
}

// "mute-screen" and "mute-mic" name the participant in their body and say
// whether it is muted; the switch they turn is the session's.
void Meeting::applyParticipantMute(const QJsonObject &message, const char *handler,
                                   void (Session::*setEnabled)(const bool &))
{
    if (isOwnMessage(message))
        return;
    qDebug().noquote().nospace() << handler << " message is not to me";
    const QJsonObject body = message.value(envelope::body).toObject();
    const QString uid = body.value(envelope::uid).toString();
    if (uid.isEmpty())
        return;
    // The session's switch has the opposite sense: mute true calls the setter with false. A
    // missing flag reads as false and therefore switches the participant on.
    const bool mute = body.value(node::mute).toBool();
    qDebug().noquote().nospace() << handler << " " << uid << " " << mute;
    if (Session *session = m_members->sessions.sessionByUid(uid))
        (session->*setEnabled)(!mute);
}

void Meeting::onScreenSizeChanged(QJsonObject message)
{
    if (isOwnMessage(message))
        return;
    const QString from = message.value(envelope::from).toString();
    if (from.isEmpty())
        return;
    // The size is read from the top level of the message, unlike the mute and camera switches,
    // which are in its body. A missing number reads as 0.
    const int width = message.value(node::width).toInt();
    const int height = message.value(node::height).toInt();
    qDebug().noquote().nospace() << Q_FUNC_INFO << " " << from << " " << width << "x" << height;
    if (Session *session = m_members->sessions.sessionByUid(from))
        session->setSize(QSize(width, height));
}

void Meeting::onPresenterCameraChanged(QJsonObject message)
{
    if (isOwnMessage(message))
        return;
    const QString from = message.value(envelope::from).toString();
    // The sender must be the current presenter. onActiveCameraChanged() makes the same change for
    // any participant in the list.
    if (from.isEmpty() || !m_presenter || from != m_presenter->uid())
        return;
    const bool onoff = message.value(envelope::body).toObject().value(node::onoff).toBool();
    qDebug().noquote().nospace() << Q_FUNC_INFO << " " << from << " " << onoff;
    if (Session *session = m_members->sessions.sessionByUid(from))
        session->setCamEnabled(onoff);
}

void Meeting::onActiveCameraChanged(QJsonObject message)
{
    if (isOwnMessage(message))
        return;
    const QString from = message.value(envelope::from).toString();
    if (from.isEmpty())
        return;
    // A missing switch reads as false and turns the participant's camera off.
    const bool onoff = message.value(envelope::body).toObject().value(node::onoff).toBool();
    qDebug().noquote().nospace() << Q_FUNC_INFO << " " << from << " " << onoff;
    if (Session *session = m_members->sessions.sessionByUid(from))
        session->setCamEnabled(onoff);
}

void Meeting::onSetTeacherChanged(QJsonObject message)
{
    if (isOwnMessage(message))
        return;
    const QString target = message.value(envelope::target).toString();
    if (target.isEmpty())
        return;
    const int teacher = message.value(node::teacher).toInt();
    const QString teacherName = enumeratorName<Session::TeacherStatus>(teacher);
    qDebug().noquote().nospace() << Q_FUNC_INFO << " " << target << " " << teacherName;
    Session *local = localSession();
    // The local session is compared first, so a change that targets this client does not depend on
    // finding it in the list.
    Session *session = local && local->uid() == target ? local : m_members->sessions.sessionByUid(target);
    // A value outside the enumeration would leave the session in a teacher
    // state no view or rule knows.
    if (session && !teacherName.isEmpty())
        session->setTeacherStatus(Session::TeacherStatus(teacher));
    // Sent even when the target is unknown or the value was refused, so listeners have to cope
    // with a signal that brings no change.
    Q_EMIT activeTeachersChanged();
}

void Meeting::onSetConnectionStatusMessageReceived(QJsonObject message)
{
    if (isOwnMessage(message))
        return;
    const QString target = message.value(envelope::target).toString();
    if (target.isEmpty())
        return;
    const int status = message.value(node::connectionStatus).toInt();
    qDebug().noquote().nospace() << Q_FUNC_INFO << " " << target << " " << enumeratorName<Session::SessionStatus>(status);
    // The attendee list requires SessionConnected, so the status stored here can bring a
    // participant into it or take one out.
    if (Session *session = m_members->sessions.sessionByUid(target))
        session->setStatus(Session::SessionStatus(status));
}

void Meeting::onScreenShotFinished(bool result, QString filePath)
{
    qDebug().noquote().nospace() << Q_FUNC_INFO << " " << result << " " << filePath;
    if (result)
        m_members->mediaManager.addMedia(QUrl(QUrl::fromLocalFile(filePath).toString()), true);
}

void Meeting::onScreenShotError(QString err)
{
    qWarning().noquote().nospace() << Q_FUNC_INFO << " ScreenShot Error: " << err;
}

// Presenter changes.

Session *Meeting::localSession() const
{
    return m_members->sessions.localSession();
}

// The local session or, when there is none yet, null and the log line the
// calling handler owes.
Session *Meeting::localSessionOrLog(const char *handler) const
{
    Session *local = localSession();
    if (!local)
        qDebug().noquote().nospace() << handler << " " << localSessionIsNull;
    return local;
}

// True when the presenter is still in the session list and is not this client. Without a local
// session it is false, whoever presents. The stored uid is compared, not the session's own, which
// is why m_presenterUid has to follow each change of m_presenter.
bool Meeting::presenterIsRemote() const
{
    Session *local = localSession();
    return m_presenter && m_members->sessions.contains(m_presenterUid) && local && local->uid() != m_presenterUid;
}

void Meeting::setPresenter(Session *session)
{
    // A participant who stops presenting no longer draws on this computer's canvas.
    if (presenterIsRemote())
        m_presenter->removeWhiteboard();
    // Assigned after the whiteboard step, which needs the former presenter. The uid is copied so
    // that presenterIsRemote() can look it up in the list without reading it from the session.
    m_presenter = session;
    m_presenterUid = session ? session->uid() : QString();
    Q_EMIT presenterChanged();
}

// Does more than setPresenter(nullptr): it also takes the presenter flag from the session, be it
// local or remote, provided that the list still holds it.
void Meeting::dropPresenter()
{
    if (m_presenter) {
        if (Session *session = m_members->sessions.sessionByUid(m_presenterUid)) {
            session->setIsAD(false);
            session->removeWhiteboard();
        }
    }
    if (presenterIsRemote())
        m_presenter->removeWhiteboard();
    m_presenter = nullptr;
    // Cleared after the lookups above, which find the former presenter by this uid.
    m_presenterUid.clear();
    Q_EMIT presenterChanged();
}

void Meeting::localStartsPresenting(Session *local)
{
    // A lobby's session keeps its switches. The callers are not told and go on to set the
    // presenter and the status.
    if (local->type() == Session::SessionTypeLobby)
        return;
    local->setCamEnabled(false);
    local->setScreenEnabled(true);
    // Sound from the receiver only while the microphone is off, so the
    // presenter does not hear itself.
    local->setOutputEnabled(!local->inputEnabled());
}

// Switches off just the session. The presenter and the status are left to the callers, which
// differ: an accepted release gives up the place, while a rejected invitation leaves m_presenter
// alone.
void Meeting::localStopsPresenting(Session *local)
{
    local->setScreenEnabled(false);
    local->setCamEnabled(false);
    local->setOutputEnabled(false);
    local->setIsAD(false);
    local->setViewAD(false);
}

// Takes one of two paths. If another participant presents, that one loses the flag and the local
// screen waits for onPresenterChangeFromOtherToMe(). If nobody does, the local session starts at
// once. Either way the local session becomes the presenter here.
void Meeting::onPresenterResponseAccepted()
{
    Session *local = localSessionOrLog(Q_FUNC_INFO);
    if (!local)
        return;
    setStatus(MeetingPresenting);
    local->setViewAD(false);
    // Has to be asked before setPresenter(local) below, after which the presenter is this client
    // and the answer would be false.
    if (presenterIsRemote()) {
        // The screen goes on once the receiver names this client presenter.
        m_presenter->setIsAD(false);
    } else {
        localStartsPresenting(local);
    }
    // Also removes the whiteboard of a remote participant who presented until now.
    setPresenter(local);
}

// Nothing was captured while the request waited; whatever may have been
// switched on meanwhile goes off, and the window hears of the refusal.
void Meeting::onPresenterResponseDenied()
{
    Session *local = localSessionOrLog(Q_FUNC_INFO);
    if (!local)
        return;
    // The presenter and the status are not touched, since another participant may be presenting
    // and goes on doing so.
    local->setIsAD(false);
    local->setScreenEnabled(false);
    local->setOutputEnabled(false);
    Q_EMIT presenterRequestRefused();
}

void Meeting::onRemovePresenterResponseAccepted()
{
    Session *local = localSessionOrLog(Q_FUNC_INFO);
    if (!local)
        return;
    setStatus(MeetingIdle);
    localStopsPresenting(local);
    // The answer may be all the receiver sends of the release: no
    // "active-display" naming nobody may follow.
    if (m_presenter == local)
        setPresenter(nullptr);
    Q_EMIT meRemovedFromPresenter();
}

void Meeting::onRemovePresenterResponseDenied()
{
    Session *local = localSessionOrLog(Q_FUNC_INFO);
    if (!local)
        return;
    // The release was refused, so this client remains the presenter; its capture switches were not
    // changed while it waited and need no restoring here.
    local->setIsAD(true);
}

// Unlike an accepted request, an accepted invitation starts the local screen at once, even if
// another participant presented until now. setPresenter() then removes that participant's
// whiteboard.
void Meeting::onPresenterInvitationAccepted()
{
    Session *local = localSessionOrLog(Q_FUNC_INFO);
    if (!local)
        return;
    setStatus(MeetingPresenting);
    local->setViewAD(false);
    localStartsPresenting(local);
    setPresenter(local);
}

void Meeting::onPresenterInvitationRejected()
{
    Session *local = localSessionOrLog(Q_FUNC_INFO);
    if (!local)
        return;
    setStatus(MeetingIdle);
    // Runs the full stop sequence so that the screen, camera and sound are off whatever state they
    // were in.
    localStopsPresenting(local);
    Q_EMIT presenterInvitationRejected();
}

void Meeting::onPresenterChangeFromMeToNobody()
{
    Session *local = localSessionOrLog(Q_FUNC_INFO);
    if (!local)
        return;
    setStatus(MeetingIdle);
    localStopsPresenting(local);
    if (local->type() == Session::SessionTypeLobby)
        setPresenter(nullptr);
    Q_EMIT meRemovedFromPresenter();
}

void Meeting::onPresenterChangeFromMeToOther(QString uid)
{
    qDebug().noquote().nospace() << Q_FUNC_INFO << " " << uid;
    Session *local = localSessionOrLog(Q_FUNC_INFO);
    if (!local)
        return;
    // Looked up before anything is switched off: if the uid is unknown, the local session and the
    // presenter stay as they are.
    Session *presenter = m_members->sessions.sessionByUid(uid);
    if (!presenter) {
        qDebug().noquote().nospace() << Q_FUNC_INFO << " Cannot find current presenter session object with uid "
                                     << uid;
        return;
    }
    local->setIsAD(false);
    local->setScreenEnabled(false);
    local->setCamEnabled(false);
    local->setOutputEnabled(false);
    presenter->setIsAD(true);
    setPresenter(presenter);
    setStatus(MeetingPresenting);
}

// Completes onPresenterResponseAccepted() for the case where another participant was presenting.
// The presenter and the status were set there, and starting the local screen is what remained.
void Meeting::onPresenterChangeFromOtherToMe()
{
    Session *local = localSessionOrLog(Q_FUNC_INFO);
    if (!local)
        return;
    if (local->type() == Session::SessionTypeLobby) {
        // localStartsPresenting() does nothing for a lobby, so the listeners are told instead.
        Q_EMIT presenterChangeFromOtherToMe();
        return;
    }
    localStartsPresenting(local);
}

void Meeting::onPresenterChangeFromOtherToOther(QString uid)
{
    qDebug().noquote().nospace() << Q_FUNC_INFO << " " << uid;
    Session *local = localSessionOrLog(Q_FUNC_INFO);
    if (!local)
        return;
    // An unknown uid ends the handler before any change, so the former presenter keeps both flag
    // and place.
    Session *presenter = m_members->sessions.sessionByUid(uid);
    if (!presenter) {
        qDebug().noquote().nospace() << Q_FUNC_INFO << " Cannot find current presenter session object with uid "
                                     << uid;
        return;
    }
    // One presenter at a time: the participant who presented until now is
    // no longer flagged as presenter.
    if (presenterIsRemote() && m_presenter != presenter)
        m_presenter->setIsAD(false);
    // Set after the former presenter's flag is cleared, so that two sessions are not flagged at
    // the same time.
    presenter->setIsAD(true);
    // This client becomes a viewer. The handlers that start or stop its own presentation set the
    // same flag to false.
    local->setViewAD(true);
    // m_presenter changes only now, because the steps above need it to find the former presenter.
    // The call itself removes that participant's whiteboard.
    setPresenter(presenter);
    setStatus(MeetingPresenting);
    Q_EMIT presenterChangeAD();
}

void Meeting::onPresenterChangeFromOtherToNobody()
{
    dropPresenter();
    // Ends just the status of a presentation. A playing video or an open web page set its status
    // through the media list and keeps it.
    if (m_status == MeetingPresenting)
        setStatus(MeetingIdle);
}

void Meeting::onPresenterChangeFromInvitedToNobody()
{
    // Announces the withdrawn invitation first, before the presenter and the status change. The
    // rest is the same as when another participant stops presenting.
    Q_EMIT presentInvitationRemoved();
    onPresenterChangeFromOtherToNobody();
}

void Meeting::onPresenterChangeFromInvitedToOther(QString uid)
{
    // Goes out even if the uid turns out to be unknown and the call below changes nothing, because
    // the invitation is over in either case.
    Q_EMIT presentInvitationRemoved();
    onPresenterChangeFromOtherToOther(uid);
}

} // namespace orvel::client
