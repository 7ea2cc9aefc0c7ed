#pragma once

#include "RemoteControlPacket.h"

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QSizeF>
#include <QString>

#include <memory>

namespace orvel {

class Session;

namespace client {
class SessionSignaling;
}

namespace remotecontrol {

class OneShotTimer;
class TimerClock;

// One period of remote control of the receiver from this computer, and the
// gesture recogniser that turns the user's actions on the receiver's
// returned screen into packets for it.
//
// The period: a begin request ("begin-remote-control") waits for three
// things, in any order, before ControlConnected: the receiver's success
// answer, a source of the controlled session added after the request (the
// receiver's screen) and MinimumWaitMs since the request. The receiver's
// "remote-control-finished", the user's end request, a session failure or a
// source going away end it; every end status is reported once before the
// controller takes it back to Idle.
//
// Gestures (video pixels from the QML; button 1 left, 2 right): a click goes
// SingleClickMs after its release unless a second press makes it a double
// click, a drag starts once the left button is held DragStartMs, and every
// move sends a pointer move. Packets go out only while ControlConnected,
// enabled and with a known video resolution.
//
// The connection owns the manager (no parent) and tells it the signalling
// object, the controlled session and whether the meeting allows remote
// control. Qt main thread only; the timers come from a TimerClock.
class RemoteControlManager : public QObject
{
    Q_OBJECT

public:
    enum RemoteControlStatus : int {
        Idle = 1,
        RequestBegin = 2,
        RequestEnd = 3,
        RequestDenied = 4,
        ControlConnected = 5,
        Ended = 6,
        Stopped = 7,
        Issue = 8,
        // Declared for the QML; never set.
        ErrorOccurred = 9,
        Disconnected = 10,
    };
    Q_ENUM(RemoteControlStatus)

    // The receiver's soft keys.
    enum ButtonAction {
        ButtonActionBack = 0,
        ButtonActionHome = 1,
        ButtonActionOpenApps = 2,
    };
    Q_ENUM(ButtonAction)

    static constexpr int MinimumWaitMs = 3000;
    static constexpr int SingleClickMs = 200;
    static constexpr int DragStartMs = 100;

    // Timers over QTimer.
    explicit RemoteControlManager(QObject *parent = nullptr);
    // Timers from the given clock (not owned; it must outlive the manager).
    explicit RemoteControlManager(TimerClock *clock, QObject *parent = nullptr);
    ~RemoteControlManager() override;

    // Not owned; given once by the connection.
    void setSignaling(client::SessionSignaling *signaling);
    // The controlled session (not owned): its source, status and teacher
    // changes reach the manager, and the packets reach its
    // onRemoteControlPacket. Null detaches.
    void setSession(Session *session);
    // The meeting's remoteControlAllow; enabled follows at the session's
    // next teacher-status change.
    void setAllowed(const bool &allowed);

    // The receiver's answer to "begin-remote-control".
    void onBeginResponse(const bool &success);
    // The receiver's "remote-control-finished"; reason 0: stopped on the
    // display.
    void onRemoteControlFinished(const int &reason);

    RemoteControlStatus status() const { return m_status; }
    // Whether remote control is available to this client: allowed and the
    // session's teacher status active.
    bool enabled() const { return m_enabled; }
    bool allowed() const { return m_allowed; }
    QSizeF resolution() const { return m_resolution; }

public Q_SLOTS:
    void onBeginRequest();
    void onEndRequest();
    void onControlCompletion();
    // The QML's click, double-click and long-press events carry no gesture
    // of their own (presses and releases make them); they do nothing.
    void onMouseClicked(int button, QPointF point);
    void onMouseDoubleClicked(QPointF point);
    void onMouseLongPressed(QPointF point);
    void onMousePositionChanged(int button, QPointF point);
    void onMousePressed(QPointF point, int mouseButton);
    void onMouseReleased(QPointF point, int mouseButton);
    void onMouseWheel(QPointF angleDelta);
    void onSoftKeysAction(int action);
    // Sent on release only.
    void onKeyboardAction(int keyCode, QString keyString, bool isReleased);
    // The frame size of the shown video; points are in its pixels.
    void onResolutionChanged(QSizeF size);

Q_SIGNALS:
    void statusChanged();
    // enabled() changed: remote control became available or unavailable.
    void enabledChanged();
    void remoteControlPacket(orvel::remotecontrol::RemoteControlPacket packet);

private Q_SLOTS:
    void onMinimumWaitTimeout();
    void onSessionSourceAdded(QString id);
    void onSessionSourceRemoved(QString id);
    void onSessionStatusChanged();
    void onTeacherStatusChanged();
    void onDragStartTimeout();
    void onSingleClickTimeout();

private:
    void setStatus(RemoteControlStatus status);
    void connectIfReady();
    void detachSession();
    void recordPoint(const QPointF &point);
    void resetGesture();
    void updateAndSendPacketData(RemoteControlPacket &packet);
    void sendPacketWithPoint(int type);
    void sendPacketWithPointList(int type);

    TimerClock *m_clock = nullptr;
    QPointer<Session> m_session;
    client::SessionSignaling *m_signaling = nullptr;
    QList<QMetaObject::Connection> m_sessionConnections;
    QHash<int, int> m_androidKeyCodes;
    bool m_enabled = false;
    bool m_allowed = false;
    bool m_accepted = false;
    bool m_sourceReady = false;
    RemoteControlStatus m_status = Idle;
    QList<QPointF> m_points;
    std::unique_ptr<OneShotTimer> m_minimumWaitTimer;
    QSizeF m_resolution{0, 0};
    std::unique_ptr<OneShotTimer> m_singleClickTimer;
    std::unique_ptr<OneShotTimer> m_dragStartTimer;
    bool m_dragStarted = false;
    bool m_dragMoved = false;
    QPointF m_lastPoint{0, 0};
    int m_pressCount = 0;
    bool m_waitingSecondClick = false;
};

} // namespace remotecontrol
} // namespace orvel
