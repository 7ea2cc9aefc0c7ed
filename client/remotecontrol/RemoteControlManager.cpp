/*
 * Runs a remote-control period as a state machine and turns raw mouse and key input into packets.
 * Session, signalling and timer events meet in setStatus, which announces real changes only;
 * connectIfReady is the one way to ControlConnected. Presses, moves and releases share
 * m_pressCount, the drag flags and m_points with two timers, which together decide between click,
 * double click and drag. Gesture tracking runs whatever the status is, as updateAndSendPacketData
 * alone decides whether a packet leaves. setSession and setSignaling have to come before a begin
 * request, or it ends in Issue.
 */
#include "RemoteControlManager.h"

#include "AndroidKeyCodes.h"
#include "OneShotTimer.h"
#include "RemoteControlEventType.h"
#include "Session.h"
#include "SessionSignaling.h"
#include "TimerClock.h"
#include "WebRTCSession.h"

#include <QDebug>

#include <cmath>
#include <limits>

namespace orvel::remotecontrol {

namespace {

// A coordinate in video pixels as the receiver reads it: truncated to an
// unsigned integer. The QML clamps points to the frame; anything below zero
// (or not a number) still goes as 0 rather than wrapping around.
quint64 unsignedCoordinate(qreal coordinate)
{
    // The negated test also catches NaN, for which the comparison is false; -3.5 gives 0, while
    // 12.9 passes and becomes 12.
    if (!(coordinate > 0))
        return 0;
    // As a qreal the largest quint64 rounds up to 2^64, so >= stops the values whose conversion
    // would be undefined.
    if (coordinate >= qreal(std::numeric_limits<quint64>::max()))
        return std::numeric_limits<quint64>::max();
    return quint64(coordinate);
}

void appendPoint(QList<quint64> &values, const QPointF &point)
{
    values.append(unsignedCoordinate(point.x()));
    values.append(unsignedCoordinate(point.y()));
}

constexpr int LeftButton = 1;
constexpr int RightButton = 2;

} // namespace

RemoteControlManager::RemoteControlManager(QObject *parent)
    : RemoteControlManager(TimerClock::systemClock(), parent)
{
}

RemoteControlManager::RemoteControlManager(TimerClock *clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock ? clock : TimerClock::systemClock())
    , m_androidKeyCodes(androidKeyCodes())
{
    qRegisterMetaType<RemoteControlPacket>();
    m_minimumWaitTimer = m_clock->createTimer(MinimumWaitMs, [this] { onMinimumWaitTimeout(); });
    m_singleClickTimer = m_clock->createTimer(SingleClickMs, [this] { onSingleClickTimeout(); });
    m_dragStartTimer = m_clock->createTimer(DragStartMs, [this] { onDragStartTimeout(); });
}

RemoteControlManager::~RemoteControlManager()
{
    detachSession();
    m_minimumWaitTimer->stop();
    m_singleClickTimer->stop();
    m_dragStartTimer->stop();
}

void RemoteControlManager::setSignaling(client::SessionSignaling *signaling)
{
    m_signaling = signaling;
}

void RemoteControlManager::setSession(Session *session)
{
    detachSession();
    m_session = session;
    if (!session)
        return;
    m_sessionConnections << connect(session, &Session::sourceAdded, this, &RemoteControlManager::onSessionSourceAdded)
                         << connect(session, &Session::sourceRemoved, this,
                                    &RemoteControlManager::onSessionSourceRemoved)
                         << connect(session, &Session::statusChanged, this,
                                    &RemoteControlManager::onSessionStatusChanged)
                         << connect(session, &Session::teacherStatusChanged, this,
                                    &RemoteControlManager::onTeacherStatusChanged);
    // Only a session with a call has a data channel to carry the packets;
    // the others drop them.
    if (auto *webRtcSession = qobject_cast<WebRTCSession *>(session)) {
        // The session is the context object, so Qt drops this link when it is destroyed and the
        // captured pointer is not used afterwards.
        m_sessionConnections << connect(this, &RemoteControlManager::remoteControlPacket, webRtcSession,
                                        [webRtcSession](const RemoteControlPacket &packet) {
                                            webRtcSession->onRemoteControlPacket(packet.record());
                                        });
    }
}

void RemoteControlManager::detachSession()
{
    for (const QMetaObject::Connection &connection : qAsConst(m_sessionConnections))
        disconnect(connection);
    m_sessionConnections.clear();
    m_session = nullptr;
}

void RemoteControlManager::setAllowed(const bool &allowed)
{
    m_allowed = allowed;
}

void RemoteControlManager::setStatus(RemoteControlStatus status)
{
    if (m_status == status)
        return;
    m_status = status;
    emit statusChanged();
}

// --- The period ------------------------------------------------------------

void RemoteControlManager::onBeginRequest()
{
    if (m_status != Idle)
        return;
    if (!m_enabled || !m_session || !m_signaling) {
        setStatus(Issue);
        return;
    }
    // Answers and sources from before this request must not count towards it.
    m_accepted = false;
    m_sourceReady = false;
    m_signaling->sendBeginRemoteControl(m_session);
    setStatus(RequestBegin);
    m_minimumWaitTimer->start();
}

void RemoteControlManager::onBeginResponse(const bool &success)
{
    if (m_status != RequestBegin)
        return;
    if (!success) {
        setStatus(RequestDenied);
        return;
    }
    m_accepted = true;
    connectIfReady();
}

void RemoteControlManager::onSessionSourceAdded(QString id)
{
    Q_UNUSED(id)
    if (m_status != RequestBegin)
        return;
    // The id is not looked at: one added source is enough while a request runs.
    m_sourceReady = true;
    connectIfReady();
}

void RemoteControlManager::onMinimumWaitTimeout()
{
    // Only the wait of a running request may complete it: a period that
    // already ended while the wait ran stays ended.
    if (m_status != RequestBegin)
        return;
    connectIfReady();
}

void RemoteControlManager::connectIfReady()
{
    // Checked after each of the three conditions changes, so the last one to arrive connects. With
    // the answer at 400 ms and a source at 900 ms the timeout at 3000 ms does it; a source at 4200
    // ms connects at once.
    if (m_accepted && m_sourceReady && !m_minimumWaitTimer->isActive())
        setStatus(ControlConnected);
}

void RemoteControlManager::onSessionSourceRemoved(QString id)
{
    Q_UNUSED(id)
    m_sourceReady = false;
    setStatus(Disconnected);
}

void RemoteControlManager::onSessionStatusChanged()
{
    if (!m_session)
        return;
    switch (m_session->status()) {
    case Session::SessionDisconnected:
    case Session::SessionDisconnecting:
    case Session::SessionClosed:
        setStatus(Disconnected);
        break;
    case Session::SessionFailed:
        setStatus(Issue);
        break;
    default:
        break;
    }
}

void RemoteControlManager::onTeacherStatusChanged()
{
    if (!m_session)
        return;
    const bool activeTeacher = m_session->teacherStatus() == Session::TeacherStatusActive;
    // onEndRequest needs m_enabled still true, so it has to run before the flag drops; otherwise
    // it would return without telling the receiver.
    if (m_enabled && !activeTeacher)
        onEndRequest();
    const bool enabled = activeTeacher && m_allowed;
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged();
}

void RemoteControlManager::onEndRequest()
{
    if (!m_enabled || !m_session || !m_signaling)
        return;
    m_signaling->sendEndRemoteControl(m_session);
    setStatus(RequestEnd);
    m_minimumWaitTimer->stop();
    m_accepted = false;
    m_sourceReady = false;
}

void RemoteControlManager::onRemoteControlFinished(const int &reason)
{
    if (m_status == Idle)
        return;
    if (reason == 0) {
        // Stopped is set before the end request so that it is announced ahead of RequestEnd, which
        // onEndRequest sets when it can send.
        setStatus(Stopped);
        onEndRequest();
    } else if (m_status == RequestBegin) {
        setStatus(Issue);
    } else {
        setStatus(Ended);
    }
}

void RemoteControlManager::onControlCompletion()
{
    // Sends nothing to the receiver; it only clears the period so that onBeginRequest, which needs
    // Idle, can run again.
    m_accepted = false;
    m_sourceReady = false;
    setStatus(Idle);
}

// --- Packets ----------------------------------------------------------------

void RemoteControlManager::updateAndSendPacketData(RemoteControlPacket &packet)
{
    // The resolution starts as 0x0, so nothing leaves until onResolutionChanged has reported one.
    // Packets failing the test are dropped, not queued.
    if (m_resolution.isNull() || !m_enabled || m_status != ControlConnected) {
        qWarning() << Q_FUNC_INFO << "Can't send packet, invalid video resolution or control not yet enabled";
        return;
    }
    packet.setSize(m_resolution);
    emit remoteControlPacket(packet);
}

void RemoteControlManager::sendPacketWithPoint(int type)
{
    qDebug() << Q_FUNC_INFO << type << m_lastPoint;
    RemoteControlPacket packet(type);
    QList<quint64> values;
    appendPoint(values, m_lastPoint);
    packet.setPointsPayload(values);
    updateAndSendPacketData(packet);
}

void RemoteControlManager::sendPacketWithPointList(int type)
{
    qDebug() << Q_FUNC_INFO << type << m_points;
    RemoteControlPacket packet(type);
    QList<quint64> values;
    values.reserve(m_points.size() * 2);
    for (const QPointF &point : qAsConst(m_points))
        appendPoint(values, point);
    packet.setPointsPayload(values);
    updateAndSendPacketData(packet);
}

// --- Gestures ---------------------------------------------------------------

void RemoteControlManager::recordPoint(const QPointF &point)
{
    m_lastPoint = point;
    m_points.append(point);
}

void RemoteControlManager::resetGesture()
{
    m_points.clear();
    m_dragStarted = false;
    m_dragMoved = false;
}

void RemoteControlManager::onMouseClicked(int button, QPointF point)
{
    Q_UNUSED(button)
    Q_UNUSED(point)
}

void RemoteControlManager::onMouseDoubleClicked(QPointF point)
{
    Q_UNUSED(point)
}

void RemoteControlManager::onMouseLongPressed(QPointF point)
{
    Q_UNUSED(point)
}

void RemoteControlManager::onMousePositionChanged(int button, QPointF point)
{
    Q_UNUSED(button)
    recordPoint(point);
    // Only a move after the drag-start timeout makes a drag. Earlier moves are still recorded and
    // go out with the DragStart points.
    if (m_dragStarted)
        m_dragMoved = true;
    sendPacketWithPoint(RemoteControlPointerMoved);
}

void RemoteControlManager::onMousePressed(QPointF point, int mouseButton)
{
    qDebug() << Q_FUNC_INFO << point << mouseButton;
    if (mouseButton == RightButton) {
        recordPoint(point);
        return;
    }
    if (mouseButton != LeftButton)
        return;
    if (m_pressCount == 0) {
        m_pressCount = 1;
        // Moves made with no button down were recorded too; dropping them makes the press the
        // gesture's first point.
        m_points.clear();
        recordPoint(point);
        m_dragStartTimer->start();
    } else if (m_pressCount == 1 && m_waitingSecondClick) {
        // The second press of a double click: its position is not recorded.
        m_dragStartTimer->stop();
        // The single-click timer keeps running, so the second release must also come within 200 ms
        // of the first one; else the timeout sends a click and that release finds m_pressCount at
        // 0.
        m_pressCount = 2;
        m_dragStarted = false;
    } else if (m_pressCount == 1) {
        recordPoint(point);
    }
}

void RemoteControlManager::onMouseReleased(QPointF point, int mouseButton)
{
    qDebug() << Q_FUNC_INFO << point << mouseButton;
    // The right button uses neither the timers nor m_pressCount; its release has to match the last
    // recorded point, from the press or a later move.
    if (mouseButton == RightButton) {
        // QPointF's equality is Qt's fuzzy comparison of the coordinates.
        if (point == m_lastPoint)
            sendPacketWithPoint(RemoteControlRightClick);
        return;
    }
    if (mouseButton != LeftButton)
        return;
    // Drag example: press at (10,20), a move to (12,20) at 50 ms, DragStart at 100 ms with both
    // points, a move to (30,20), release at (40,20). DragEnd then carries all four points, eight
    // values, since the list is not cleared in between.
    if (m_pressCount == 1 && m_dragMoved) {
        m_pressCount = 0;
        recordPoint(point);
        sendPacketWithPointList(RemoteControlDragEnd);
        resetGesture();
    } else if (m_pressCount == 1) {
        // Without this stop a quick click would still send DragStart at 100 ms.
        m_dragStartTimer->stop();
        m_dragStarted = false;
        // m_pressCount stays at 1; this flag is what tells a released first press from one still
        // held.
        m_waitingSecondClick = true;
        m_singleClickTimer->start();
    } else if (m_pressCount == 2) {
        // Stopped first so that the pair of presses does not send a single click as well.
        m_singleClickTimer->stop();
        m_waitingSecondClick = false;
        m_pressCount = 0;
        sendPacketWithPoint(RemoteControlDoubleClick);
        resetGesture();
    }
}

void RemoteControlManager::onDragStartTimeout()
{
    m_dragStarted = true;
    sendPacketWithPointList(RemoteControlDragStart);
}

void RemoteControlManager::onSingleClickTimeout()
{
    if (!m_waitingSecondClick)
        return;
    // The click is over: a later press starts a new gesture.
    m_waitingSecondClick = false;
    m_pressCount = 0;
    sendPacketWithPoint(RemoteControlClick);
    resetGesture();
}

void RemoteControlManager::onMouseWheel(QPointF angleDelta)
{
    // Only the sign of y counts: 120 and 360 each send one WheelUp, and a purely horizontal turn
    // sends nothing.
    if (angleDelta.y() > 0) {
        RemoteControlPacket packet(RemoteControlWheelUp);
        updateAndSendPacketData(packet);
    } else if (angleDelta.y() < 0) {
        RemoteControlPacket packet(RemoteControlWheelDown);
        updateAndSendPacketData(packet);
    }
}

void RemoteControlManager::onSoftKeysAction(int action)
{
    RemoteControlPacket packet(RemoteControlSoftKey);
    // One byte of payload: ButtonActionHome goes as 1.
    packet.insertPayloadByte(char(action));
    updateAndSendPacketData(packet);
}

void RemoteControlManager::onKeyboardAction(int keyCode, QString keyString, bool isReleased)
{
    RemoteControlPacket packet(RemoteControlKey);
    const auto androidCode = m_androidKeyCodes.constFind(keyCode);
    // A mapped key travels as its code with an empty payload. Any other leaves the code at 0 and
    // sends its text.
    if (androidCode != m_androidKeyCodes.constEnd())
        packet.setKeyCode(*androidCode);
    else
        packet.setTextPayload(keyString);
    packet.setReleased(isReleased);
    // The receiver types a key once, when it is let go.
    if (isReleased)
        updateAndSendPacketData(packet);
}

void RemoteControlManager::onResolutionChanged(QSizeF size)
{
    m_resolution = size;
}

} // namespace orvel::remotecontrol
