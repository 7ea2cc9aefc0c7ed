#pragma once

#include "RemoteControlManager.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointF>
#include <QSharedPointer>
#include <QSizeF>
#include <QString>

namespace orvel::remotecontrol {

// The QML's side of remote control (Connection.remoteControlController):
// each invokable emits the signal of the same meaning, which reaches the
// manager's slot; the manager's status is republished as
// remoteControlStatus. An end status (anything but Idle, RequestBegin and
// ControlConnected) is shown through one remoteControlStatusChanged and then
// completed at once, which brings a second one with Idle; the QML reads the
// status while handling the first to show its message.
// Qt main thread only.
class RemoteControlController : public QObject
{
    Q_OBJECT

    Q_PROPERTY(orvel::remotecontrol::RemoteControlManager::RemoteControlStatus remoteControlStatus READ status
                   NOTIFY remoteControlStatusChanged)
    // Whether this client may control the receiver now (the meeting allows
    // it and the local session is an active teacher): the QML offers
    // control only then.
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)

public:
    explicit RemoteControlController(QObject *parent = nullptr);
    ~RemoteControlController() override;

    // Disconnects the previous manager both ways and connects the new one;
    // null leaves the controller without a manager.
    void setManager(QSharedPointer<RemoteControlManager> manager);
    QSharedPointer<RemoteControlManager> manager() const { return m_manager; }

    RemoteControlManager::RemoteControlStatus status() const { return m_status; }
    bool available() const { return m_available; }

    Q_INVOKABLE void begin();
    Q_INVOKABLE void end();
    Q_INVOKABLE void mouseClickedEvent(int button, QPointF point);
    Q_INVOKABLE void mouseDoubleClickedEvent(QPointF point);
    Q_INVOKABLE void mouseLongPressedEvent(QPointF point);
    Q_INVOKABLE void mousePositionChangedEvent(int button, QPointF point);
    Q_INVOKABLE void mousePressedEvent(QPointF point, int mouseButton);
    Q_INVOKABLE void mouseReleasedEvent(QPointF point, int mouseButton);
    Q_INVOKABLE void mouseWheelEvent(QPointF angleDelta);
    Q_INVOKABLE void softKeysActionEvent(int button);
    Q_INVOKABLE void keyboardActionEvent(int keyCode, QString keyString, bool isReleased);
    Q_INVOKABLE void resolutionChangedEvent(QSizeF size);
    Q_INVOKABLE void controlCompletionEvent();
    // The receiver's frame pixel under a point of the view that shows its
    // picture fitted and centred (FramePointMapper).
    Q_INVOKABLE QPointF framePoint(QPointF viewPoint, QSizeF viewSize, QSizeF frameSize) const;

Q_SIGNALS:
    void beginRequest();
    void endRequest();
    void mouseClicked(int button, QPointF point);
    void mouseDoubleClicked(QPointF point);
    void mouseLongPressed(QPointF point);
    void mousePositionChanged(int button, QPointF point);
    void mousePressed(QPointF point, int mouseButton);
    void mouseReleased(QPointF point, int mouseButton);
    void mouseWheelChanged(QPointF angleDelta);
    void keyboardAction(int keyCode, QString keyString, bool isReleased);
    void softKeysAction(int button);
    void resolutionChanged(QSizeF size);
    void controlCompletion();
    void remoteControlStatusChanged();
    void availableChanged();

private Q_SLOTS:
    void onStatusChanged();
    void onEnabledChanged();

private:
    void disconnectManager();

    QSharedPointer<RemoteControlManager> m_manager;
    QList<QMetaObject::Connection> m_connections;
    RemoteControlManager::RemoteControlStatus m_status = RemoteControlManager::Idle;
    bool m_available = false;
};

} // namespace orvel::remotecontrol
