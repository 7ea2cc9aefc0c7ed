/*
 * Turns a participant's JSON node into typed fields at construction, then carries later changes to
 * listeners and, for fields with a key there, back into the node. The usual setter returns early
 * on an equal value, stores the new one, updates m_node where needed and emits last, so a listener
 * sees the finished change. Status has one more gate on that path: the move must be in the
 * transition table. Whiteboard calls pass through to the manager member, whose new shapes come
 * back out as a signal of the session. Closing uses the same status gate and releases the video
 * sources between its two steps.
 */
#include "Session.h"

#include "SessionKinds.h"

#include "ShapeModel.h"

#include "ProtocolKeywords.h"
#include <cwrtc/TrackConfig.h>
#include "vidrel/QTVideoSource.h"

#include <QJsonValue>
#include <QtDebug>

namespace orvel {

namespace envelope = xmpp::iq::keywords::envelope;
namespace nodeKey = xmpp::iq::keywords::node;

namespace {

// Matching is exact and case-sensitive: "Windows" does not equal "windows" and gives
// SessionOSUnknown, as does a missing or non-string value.
Session::SessionOS osFromJson(const QJsonObject &node)
{
    const QString os = node.value(nodeKey::deviceOS).toString();
    if (os == SessionKinds::osWindows)
        return Session::SessionOSWindows;
    if (os == SessionKinds::osOsx)
        return Session::SessionOSosX;
    if (os == SessionKinds::osIos)
        return Session::SessionOSiOS;
    if (os == SessionKinds::osAndroid)
        return Session::SessionOSAndroid;
    if (os == SessionKinds::osLinux)
        return Session::SessionOSLinux;
    return Session::SessionOSUnknown;
}

} // namespace

// No listener can be connected to the object yet, so readNode() may fill the fields without
// emitting anything.
Session::Session(const QJsonObject &node, QObject *parent)
    : QObject(parent)
    , m_screenLabel(SessionKinds::screen)
    , m_cameraLabel(SessionKinds::camera)
    , m_audioLabel(SessionKinds::audio)
{
    // Signal to signal: the session re-emits each shape the manager reports, with no slot in
    // between.
    connect(&m_whiteboardManager, &WhiteBoardManager::shapeCreated, this, &Session::whiteboardShapeAdded);
    readNode(node);
}

// The canvas outlives the session: it is emptied and released first, so no
// stroke finished on it reaches a half-destroyed session.
Session::~Session()
{
    disconnect(&m_whiteboardManager, nullptr, this, nullptr);
    m_whiteboardManager.removeWhiteboard();
}

void Session::setWhiteboard(WhiteboardCanvas *wb)
{
    m_whiteboardManager.setWhiteboard(wb);
}

void Session::removeWhiteboard()
{
    qDebug() << Q_FUNC_INFO;
    m_whiteboardManager.removeWhiteboard();
}

// The caller must not touch the shape after this call, since it may already be deleted on return.
// A null shape is ignored without a log line.
void Session::whiteboardAddShape(ShapeModel *shape)
{
    if (!shape)
        return;
    if (!m_whiteboardManager.whiteboard()) {
        qWarning() << Q_FUNC_INFO << "No WhiteBoard in WbManager";
        // Handed over with the call: nobody else would free it.
        delete shape;
        return;
    }
    m_whiteboardManager.addRemoteShape(shape);
}

void Session::whiteboardClear()
{
    qDebug() << Q_FUNC_INFO;
    m_whiteboardManager.clear();
}

// Defaults go into the fields only, not into the stored node. Without a width key the width is 0,
// yet m_node still lacks that key until something such as setSize() inserts it.
void Session::readNode(const QJsonObject &node)
{
    m_uid = node.value(envelope::uid).toString(QStringLiteral("No UID"));
    m_name = node.value(envelope::name).toString(QStringLiteral("No name found"));
    m_type = typeFromJson(node);
    m_os = osFromJson(node);
    m_localConnection = node.value(nodeKey::localConnection).toBool(false);
    m_webSocket = node.value(nodeKey::webSocket).toBool(false);
    // toInt() accepts whole numbers only, so a width of 1920.5 reads as 0, not as 1920.
    m_size = QSize(node.value(nodeKey::width).toInt(0), node.value(nodeKey::height).toInt(0));
    m_rotation = 0;
    m_screenMuted = node.value(nodeKey::mutedScreen).toBool(false);
    // Output, like the camera below, starts muted whatever the node holds; neither switch is read
    // from it.
    m_outputMuted = true;
    m_splitView = node.value(nodeKey::presentation).toBool(false);
    m_cameraMuted = true;
    m_inputMuted = node.value(nodeKey::mutedMic).toBool(false);
    m_touchbackControl = node.value(nodeKey::touchbackControl).toBool(false);
    m_isAD = node.value(nodeKey::activeDisplay).toBool(false);
    m_viewAD = node.value(nodeKey::viewingActiveDisplay).toBool(false);
    m_teacherStatus = TeacherStatus(node.value(nodeKey::teacher).toInt(TeacherStatusNone));
    // A status outside the enumeration would refuse every later change and
    // freeze the session; it reads as an absent one.
    const int status = node.value(nodeKey::connectionStatus).toInt(SessionDisconnected);
    // For example 2 is kept as SessionConnected and -1 as SessionIdle, while 7 becomes
    // SessionDisconnected.
    m_status = isKnownStatus(status) ? SessionStatus(status) : SessionDisconnected;
    m_kavoraVersion = node.value(nodeKey::kavoraVersion).toString(QStringLiteral("No version found"));
    m_audioLabel = node.value(nodeKey::audioLabel).toString(SessionKinds::audio);
    m_screenLabel = node.value(nodeKey::screenLabel).toString(SessionKinds::screen);
    m_cameraLabel = node.value(nodeKey::cameraLabel).toString(SessionKinds::camera);
    // Stores the whole node, including keys not read above, so they are still there when the node
    // is sent on.
    m_node = node;
}

// Never yields SessionTypeLocal or SessionTypeLobby: a node whose kind is "lobby" comes out as
// SessionTypeUnkown, and a derived class has to write m_type itself.
Session::SessionType Session::typeFromJson(const QJsonObject &node)
{
    const QString type = node.value(nodeKey::deviceType).toString();
    if (type == SessionKinds::webApp)
        return SessionTypeWebApp;
    if (type == SessionKinds::desktop)
        return SessionTypeDesktop;
    if (type == SessionKinds::mobile)
        return SessionTypeMobile;
    if (type == SessionKinds::airplay)
        return SessionTypeAirplay;
    if (type == SessionKinds::googleCast)
        return SessionTypeGoogleCast;
    if (type == SessionKinds::whiteboard)
        return SessionTypeWhiteboard;
    if (type == SessionKinds::drellan)
        return SessionTypeDrellan;
    return SessionTypeUnkown;
}

// The switch has no default, so compilers that check enum switches can point out a missing
// enumerator. setStatus() also passes refused values here for its log line, which is why an
// unlisted one must be handled.
QString Session::stateName(const SessionStatus &status)
{
    switch (status) {
    case SessionIdle:
        return QStringLiteral("Session Idle");
    case SessionDisconnected:
        return QStringLiteral("Session Disconnected");
    case SessionConnecting:
        return QStringLiteral("Session Connecting");
    case SessionConnected:
        return QStringLiteral("Session Connected");
    case SessionDisconnecting:
        return QStringLiteral("Session Disconnecting");
    case SessionInitialized:
        return QStringLiteral("Session Initialized");
    case SessionFailed:
        return QStringLiteral("Session Failed");
    case SessionClosed:
        return QStringLiteral("Session Closed");
    }
    return QString();
}

// A plain range test, right only while the enumerators run without gaps from SessionIdle (-1) to
// SessionClosed (6). A new status outside those ends would be treated as unknown.
bool Session::isKnownStatus(int status)
{
    return status >= SessionIdle && status <= SessionClosed;
}

// A full cycle through the table is Disconnected, Idle, Initialized, Connecting, Connected,
// Disconnecting, Disconnected. Staying in the same status is not listed, because setStatus()
// returns before asking.
bool Session::transitionAllowed(SessionStatus from, SessionStatus to)
{
    switch (from) {
    case SessionIdle:
        return to == SessionConnecting || to == SessionConnected || to == SessionDisconnecting
            || to == SessionInitialized;
    // Idle is the only way out, so a late Connected or Failed report cannot revive a session that
    // has ended.
    case SessionDisconnected:
        return to == SessionIdle;
    case SessionConnecting:
        return to == SessionConnected || to == SessionDisconnecting || to == SessionFailed || to == SessionClosed;
    case SessionConnected:
        return to == SessionDisconnecting || to == SessionFailed || to == SessionClosed;
    case SessionDisconnecting:
        return to == SessionDisconnected || to == SessionIdle;
    case SessionInitialized:
        return to == SessionIdle || to == SessionConnecting || to == SessionConnected || to == SessionDisconnecting
            || to == SessionFailed;
    // Neither end state leads straight back to Connecting: the session has to be taken down first,
    // then pass through Idle.
    case SessionFailed:
    case SessionClosed:
        return to == SessionDisconnecting || to == SessionDisconnected;
    }
    return false;
}

// The field and the node are both updated before the signal, so a slot that reads status() or
// toJson() gets the new value. A slot may also call setStatus() again; that nested change is then
// checked against the status just set.
void Session::setStatus(const SessionStatus &status)
{
    if (status == m_status)
        return;
    if (!isKnownStatus(status) || !transitionAllowed(m_status, status)) {
        qWarning() << Q_FUNC_INFO << this << "Changing from" << stateName(m_status) << "to" << stateName(status)
                   << "is not allow";
        return;
    }
    m_status = status;
    m_node.insert(nodeKey::connectionStatus, int(status));
    emit statusChanged();
}

void Session::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    emit nameChanged();
}

void Session::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    emit selectedChanged();
}

// Both keys are written before the signal, so a listener never sees a node with the new width and
// the old height.
void Session::setSize(const QSize &size)
{
    if (size == m_size)
        return;
    m_size = size;
    m_node.insert(nodeKey::width, size.width());
    m_node.insert(nodeKey::height, size.height());
    emit sizeChanged();
}

// The API speaks of enabled, the field and the node of muted, so the value is inverted:
// setScreenEnabled(true) on a muted screen stores false under mutedScreen. The early return
// compares in the inverted form too.
void Session::setScreenEnabled(const bool &enabled)
{
    if (m_screenMuted == !enabled)
        return;
    qDebug() << Q_FUNC_INFO << enabled;
    m_screenMuted = !enabled;
    m_node.insert(nodeKey::mutedScreen, m_screenMuted);
    emit screenEnabledChanged();
}

void Session::setIsAD(bool isAD)
{
    if (isAD == m_isAD)
        return;
    qDebug() << Q_FUNC_INFO << isAD;
    m_isAD = isAD;
    m_node.insert(nodeKey::activeDisplay, isAD);
    emit isADChanged();
}

void Session::setViewAD(bool viewAD)
{
    if (viewAD == m_viewAD)
        return;
    qDebug() << Q_FUNC_INFO << viewAD;
    m_viewAD = viewAD;
    m_node.insert(nodeKey::viewingActiveDisplay, viewAD);
    emit viewADChanged();
}

// A local setting: it is signalled but has no entry in the node.
void Session::setSplitViewShareAudio(const bool &shareAudio)
{
    if (shareAudio == m_splitViewShareAudio)
        return;
    m_splitViewShareAudio = shareAudio;
    emit splitViewShareAudioChanged();
}

void Session::setTouchbackControl(bool touchbackControl)
{
    if (touchbackControl == m_touchbackControl)
        return;
    m_touchbackControl = touchbackControl;
    m_node.insert(nodeKey::touchbackControl, touchbackControl);
    emit touchbackControlChanged();
}

void Session::setTeacherStatus(TeacherStatus teacherStatus)
{
    if (teacherStatus == m_teacherStatus)
        return;
    m_teacherStatus = teacherStatus;
    m_node.insert(nodeKey::teacher, int(teacherStatus));
    emit teacherStatusChanged();
}

// Passes the transition table only from SessionIdle. A session built from a node without a status
// starts as SessionDisconnected and must be set to SessionIdle first, or this call is refused and
// logged.
void Session::init()
{
    setStatus(SessionInitialized);
}

void Session::setSplitView(const bool &splitView)
{
    if (splitView == m_splitView)
        return;
    m_splitView = splitView;
    m_node.insert(nodeKey::presentation, splitView);
    emit splitViewChanged();
}

bool Session::outputEnabled() const
{
    return !m_outputMuted;
}

// Not written to the node, unlike the microphone switch. As output starts muted, a first call with
// false changes nothing and emits nothing.
void Session::setOutputEnabled(const bool &enabled)
{
    if (m_outputMuted == !enabled)
        return;
    qDebug() << Q_FUNC_INFO << enabled;
    m_outputMuted = !enabled;
    emit outputEnabledChanged();
}

float Session::outputVolume() const
{
    return m_outputVolume;
}

// The value is stored as given, without clamping, and the comparison is exact, so even a tiny
// difference emits the signal.
void Session::setOutputVolume(const float &volume)
{
    if (volume == m_outputVolume)
        return;
    m_outputVolume = volume;
    emit outputVolumeChanged();
}

void Session::setCamEnabled(const bool &enabled)
{
    if (m_cameraMuted == !enabled)
        return;
    qDebug() << Q_FUNC_INFO << enabled;
    m_cameraMuted = !enabled;
    emit camEnabledChanged();
}

bool Session::inputEnabled() const
{
    return !m_inputMuted;
}

// Mirrored as mutedMic, again inverted. A node without that key leaves the microphone enabled,
// although the member's own initializer is muted.
void Session::setInputEnabled(const bool &enabled)
{
    if (m_inputMuted == !enabled)
        return;
    qDebug() << Q_FUNC_INFO << enabled;
    m_inputMuted = !enabled;
    m_node.insert(nodeKey::mutedMic, m_inputMuted);
    emit inputEnabledChanged();
}

// Goes through setIsAD(), so the node and the signal follow, and a repeated call stays silent.
void Session::makingPresenter()
{
    setIsAD(true);
}

void Session::removingPresenter()
{
    setIsAD(false);
}

void Session::enableTrack(QList<cwrtc::TrackConfig> tracks, const bool &enable)
{
    Q_UNUSED(tracks)
    Q_UNUSED(enable)
    qWarning() << "Unimplemented code.";
}

void Session::enableTrack(const cwrtc::TrackConfig &track, const bool &enable)
{
    Q_UNUSED(track)
    Q_UNUSED(enable)
    qWarning() << "Unimplemented code.";
}

void Session::enableScreenTrack(const bool &enable, int screenId)
{
    Q_UNUSED(enable)
    Q_UNUSED(screenId)
    qWarning() << "Unimplemented code.";
}

void Session::enableWindowTrack(const bool &enable, int windowId)
{
    Q_UNUSED(enable)
    Q_UNUSED(windowId)
    qWarning() << "Unimplemented code.";
}

void Session::enableCameraTrack(const bool &enable)
{
    Q_UNUSED(enable)
    qWarning() << "Unimplemented code.";
}

void Session::enableScreenPresenterTrack(const bool &enable)
{
    Q_UNUSED(enable)
    qWarning() << "Unimplemented code.";
}

void Session::enableCameraPresenterTrack(const bool &enable)
{
    Q_UNUSED(enable)
    qWarning() << "Unimplemented code.";
}

void Session::enableAudioTrack(const bool &enable)
{
    Q_UNUSED(enable)
    qWarning() << "Unimplemented code.";
}

void Session::enableAudioLoopBackTrack(const bool &enable)
{
    Q_UNUSED(enable)
    qWarning() << "Unimplemented code.";
}

void Session::setDownloadPath(const QUrl &path)
{
    Q_UNUSED(path)
    qWarning() << "Unimplemented code.";
}

void Session::setDownloadName(const QString &fileName)
{
    Q_UNUSED(fileName)
    qWarning() << "Unimplemented code.";
}

QJsonObject Session::toJson() const
{
    return m_node;
}

// On a session already SessionDisconnected the first step is refused with a warning, the sources
// are still released, and the last step is a no-op.
void Session::close()
{
    setStatus(SessionDisconnecting);
    // Listeners to the Disconnecting change run before the sources are released, listeners to the
    // Disconnected change after. The call is virtual, so a derived class's own release runs here.
    removeSources();
    setStatus(SessionDisconnected);
}

QObject *Session::getSource(const QString &label)
{
    if (m_sources.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "No Sources in session.";
        return nullptr;
    }
    // constFind() leaves the map alone; operator[] would insert a null entry for an unknown label.
    const auto found = m_sources.constFind(label);
    if (found == m_sources.constEnd()) {
        qWarning() << Q_FUNC_INFO << "No find the source" << label << "in session.";
        return nullptr;
    }
    return found.value();
}

// Since the map keeps its entries, getSource() still returns the same objects afterwards. qAsConst
// stops the loop from detaching a shared map.
void Session::removeSources()
{
    for (QObject *object : qAsConst(m_sources)) {
        // Entries of another type, and null ones, fail the cast and are skipped.
        if (auto *source = qobject_cast<vidrel::QTVideoSource *>(object)) {
            source->flush();
            source->removeRenderItem();
        }
    }
}

void Session::setCameraDevice(const QString &deviceName)
{
    Q_UNUSED(deviceName)
    qDebug() << "setting Camera Device unimplemented for this session";
}

void Session::addExcludedWindow(QQuickWindow *window)
{
    Q_UNUSED(window)
}

// The base version does nothing. The shape is only lent, unlike in whiteboardAddShape(), so an
// override must not delete it.
void Session::notifyShapeAdded(const ShapeModel *shape, double scaleX, double scaleY)
{
    Q_UNUSED(shape)
    Q_UNUSED(scaleX)
    Q_UNUSED(scaleY)
}

} // namespace orvel
