/*
 * Relays QML calls to the current manager as signals and mirrors the manager's status and
 * availability back as properties. setManager keeps the connections of both directions in one
 * list, so swapping or dropping a manager cuts them together. Calls made while there is no manager
 * reach nobody and are not kept for a later one. An end status travels in a nested loop:
 * publishing it is followed by controlCompletion, whose handling in the manager brings Idle back
 * through onStatusChanged.
 */
#include "RemoteControlController.h"

#include "FramePointMapper.h"

namespace orvel::remotecontrol {

RemoteControlController::RemoteControlController(QObject *parent)
    : QObject(parent)
{
}

RemoteControlController::~RemoteControlController()
{
    // The manager is shared and can outlive this object, so its links are cut while the members
    // are still intact.
    disconnectManager();
}

void RemoteControlController::setManager(QSharedPointer<RemoteControlManager> manager)
{
    // The old links go first: setting the same manager twice would otherwise deliver each press or
    // key to it twice.
    disconnectManager();
    m_manager = manager;
    // The manager's signal reports only later changes, so its present state is read here; with a
    // null manager this turns available off.
    onEnabledChanged();
    if (!manager)
        return;
    RemoteControlManager *target = manager.data();
    using C = RemoteControlController;
    using M = RemoteControlManager;
    m_connections << connect(this, &C::beginRequest, target, &M::onBeginRequest)
                  << connect(this, &C::endRequest, target, &M::onEndRequest)
                  << connect(this, &C::resolutionChanged, target, &M::onResolutionChanged)
                  << connect(this, &C::mouseClicked, target, &M::onMouseClicked)
                  << connect(this, &C::mouseDoubleClicked, target, &M::onMouseDoubleClicked)
                  << connect(this, &C::mouseLongPressed, target, &M::onMouseLongPressed)
                  << connect(this, &C::mousePositionChanged, target, &M::onMousePositionChanged)
                  << connect(this, &C::mousePressed, target, &M::onMousePressed)
                  << connect(this, &C::mouseReleased, target, &M::onMouseReleased)
                  << connect(this, &C::softKeysAction, target, &M::onSoftKeysAction)
                  << connect(this, &C::keyboardAction, target, &M::onKeyboardAction)
                  << connect(this, &C::mouseWheelChanged, target, &M::onMouseWheel)
                  << connect(this, &C::controlCompletion, target, &M::onControlCompletion)
                  << connect(target, &M::statusChanged, this, &C::onStatusChanged)
                  << connect(target, &M::enabledChanged, this, &C::onEnabledChanged);
}

void RemoteControlController::onEnabledChanged()
{
    const bool available = m_manager && m_manager->enabled();
    if (available == m_available)
        return;
    m_available = available;
    emit availableChanged();
}

QPointF RemoteControlController::framePoint(QPointF viewPoint, QSizeF viewSize, QSizeF frameSize) const
{
    return FramePointMapper::toFrame(viewPoint, viewSize, frameSize);
}

void RemoteControlController::disconnectManager()
{
    for (const QMetaObject::Connection &connection : qAsConst(m_connections))
        disconnect(connection);
    m_connections.clear();
}

void RemoteControlController::onStatusChanged()
{
    if (!m_manager)
        return;
    if (m_manager->status() != m_status) {
        // Stored before the signal goes out, because the QML reads the property inside its
        // handler.
        m_status = m_manager->status();
        emit remoteControlStatusChanged();
    }
    // The QML has read an end status while handling the signal above; the
    // period is over, back to Idle.
    switch (m_status) {
    case RemoteControlManager::Idle:
    case RemoteControlManager::RequestBegin:
    case RemoteControlManager::ControlConnected:
        break;
    // Ended, for example, emits controlCompletion, the manager moves to Idle and this slot runs
    // again inside the emit: the inner call publishes Idle and stops at the Idle case, so no
    // further completion follows.
    default:
        emit controlCompletion();
        break;
    }
}

void RemoteControlController::begin()
{
    emit beginRequest();
}

void RemoteControlController::end()
{
    emit endRequest();
}

void RemoteControlController::mouseClickedEvent(int button, QPointF point)
{
    emit mouseClicked(button, point);
}

void RemoteControlController::mouseDoubleClickedEvent(QPointF point)
{
    emit mouseDoubleClicked(point);
}

void RemoteControlController::mouseLongPressedEvent(QPointF point)
{
    emit mouseLongPressed(point);
}

void RemoteControlController::mousePositionChangedEvent(int button, QPointF point)
{
    emit mousePositionChanged(button, point);
}

void RemoteControlController::mousePressedEvent(QPointF point, int mouseButton)
{
    emit mousePressed(point, mouseButton);
}

void RemoteControlController::mouseReleasedEvent(QPointF point, int mouseButton)
{
    emit mouseReleased(point, mouseButton);
}

void RemoteControlController::mouseWheelEvent(QPointF angleDelta)
{
    emit mouseWheelChanged(angleDelta);
}

void RemoteControlController::softKeysActionEvent(int button)
{
    emit softKeysAction(button);
}

void RemoteControlController::keyboardActionEvent(int keyCode, QString keyString, bool isReleased)
{
    emit keyboardAction(keyCode, keyString, isReleased);
}

void RemoteControlController::resolutionChangedEvent(QSizeF size)
{
    emit resolutionChanged(size);
}

void RemoteControlController::controlCompletionEvent()
{
    // The same signal onStatusChanged emits for an end status; when the manager is already Idle it
    // changes no status.
    emit controlCompletion();
}

} // namespace orvel::remotecontrol
