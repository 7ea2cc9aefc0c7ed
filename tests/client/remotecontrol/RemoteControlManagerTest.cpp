/*
 * Drives the remote control manager with mouse, key, wheel, signaling and session events and
 * compares the packets, statuses and messages that come out, all timed on a manual clock. A rig
 * wires manager, controller, session and messenger together and records what passes, and a small
 * script player turns text steps into controller calls. A period connects once the begin request
 * has been answered, a source has been added after it and the minimum wait is over, so the setup
 * code keeps that order. Tests that need a status to stay put, or two sessions in turn, build a
 * manager without the controller.
 */
#include "ManualClock.h"

#include "FakeMessenger.h"
#include "LogCapture.h"
#include "RemoteControlController.h"
#include "RemoteControlEventType.h"
#include "RemoteControlManager.h"
#include "RemoteControlQml.h"
#include "Session.h"
#include "SessionSignaling.h"
#include "SystemCursor.h"
#include "TestMain.h"
#include "WebRTCSession.h"

#include <QJsonObject>
#include <QMetaEnum>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtEndian>
#include <QtTest>

using orvel::Session;
using orvel::client::SessionSignaling;
using orvel::remotecontrol::RemoteControlController;
using orvel::remotecontrol::RemoteControlManager;
using orvel::remotecontrol::RemoteControlPacket;
using Status = RemoteControlManager::RemoteControlStatus;

namespace {

// The frame size reported to the manager. The packets carry it along with their points, so the
// tests compare packet.size() with it.
const QSizeF videoSize(1280, 720);

// Statuses are compared by key name, so a failed comparison reads "Issue" and not a number. A
// value without a key gives an empty string.
QString statusName(Status status)
{
    return QString::fromLatin1(QMetaEnum::fromType<Status>().valueToKey(status));
}

// A packet as the receiver reads it: its type, then its payload's points
// decoded from the 16-byte little-endian items.
QString describe(const RemoteControlPacket &packet)
{
    // A type that is not in this table is printed as its number, so an unexpected packet still
    // shows up in the comparison: type 9 without payload reads "9".
    static const QHash<int, QString> names{
        {1, "click"}, {2, "double"}, {3, "right"}, {11, "dragStart"}, {13, "dragEnd"}, {14, "move"}};
    QStringList words{names.value(packet.type(), QString::number(packet.type()))};
    const QByteArray payload = packet.payload();
    // The loop below reads 16 bytes at a time, so any other length is reported here instead of
    // being read past its end. A one-byte payload of type 17 gives "17 <payload of 1 bytes>".
    if (payload.size() % 16 != 0)
        return words.first() + QStringLiteral(" <payload of %1 bytes>").arg(payload.size());
    // Each item is x in the first 8 bytes and y in the next 8. Reading them as unsigned matters: a
    // coordinate of -5 that had wrapped around would print as 18446744073709551611. An empty
    // payload leaves just the type name.
    for (int at = 0; at < payload.size(); at += 16) {
        const quint64 x = qFromLittleEndian<quint64>(payload.constData() + at);
        const quint64 y = qFromLittleEndian<quint64>(payload.constData() + at + 8);
        words << QStringLiteral("%1,%2").arg(x).arg(y);
    }
    return words.join(QLatin1Char(' '));
}

// A WebRTC session without a call that keeps the records it is given.
class RecordingSession : public orvel::WebRTCSession
{
public:
    RecordingSession(const QString &uid, orvel::ClientMessenger *messenger)
        : WebRTCSession(QJsonObject{{"uid", uid}, {"connection-status", 4}}, messenger, nullptr, nullptr)
    {
    }
    // Overrides the session's own handling, so a packet ends in this list and a test can count
    // what each session was given.
    void onRemoteControlPacket(const orvel::DataChannelMessage::RemoteControl &packet) override
    {
        records << packet;
    }
    QList<orvel::DataChannelMessage::RemoteControl> records;
};

// The manager and its controller as the connection wires them, over a
// recording messenger and a plain session, on a manual clock; records every
// packet with its time and every status the QML would see.
struct Rig
{
    // The manager gets its clock on creation, then the signaling and the session, before the
    // controller is attached. The recorders are connected last, so nothing from this wiring lands
    // in the records.
    Rig()
        : session(QJsonObject{{"uid", "local-uid"}, {"name", "Teacher"}, {"connection-status", 4}})
        , manager(QSharedPointer<RemoteControlManager>::create(&clock))
    {
        manager->setSignaling(&signaling);
        manager->setSession(&session);
        controller.setManager(manager);
        // Packet and time are appended together, so an index in one list belongs to the same index
        // in the other. Times count from origin, not from the clock's zero.
        QObject::connect(manager.data(), &RemoteControlManager::remoteControlPacket,
                         [this](const RemoteControlPacket &packet) {
                             packets << packet;
                             sentAt << clock.now() - origin;
                         });
        // Records the controller's status, which is what the QML side reads. The controller takes
        // an end status back to Idle, so an ending shows as a pair such as "Ended", "Idle".
        QObject::connect(&controller, &RemoteControlController::remoteControlStatusChanged,
                         [this] { shown << statusName(controller.status()); });
    }

    // Both conditions are needed before a begin request is accepted; with one of them missing the
    // request ends in Issue.
    void enable()
    {
        manager->setAllowed(true);
        session.setTeacherStatus(Session::TeacherStatusActive);
    }

    // Teacher allowed, request answered, the receiver's screen added, the
    // shortest wait over; the records start from here.
    void connect()
    {
        enable();
        controller.resolutionChangedEvent(videoSize);
        controller.begin();
        manager->onBeginResponse(true);
        // Has to follow begin(): a source added before the request does not count, and the rig
        // would then never connect.
        emit session.sourceAdded(QStringLiteral("screen"));
        clock.advance(RemoteControlManager::MinimumWaitMs);
        QCOMPARE(manager->status(), RemoteControlManager::ControlConnected);
        forget();
    }

    // Clears the records but leaves manager, session and clock as they are. After connect() the
    // clock already stands at MinimumWaitMs, so moving origin makes the first step of a script
    // happen at t=0.
    void forget()
    {
        origin = clock.now();
        packets.clear();
        sentAt.clear();
        shown.clear();
        messenger.clear();
    }

    // One line per packet in sending order, such as "t=250 click 10,20", so timing, type and
    // points are checked in a single comparison.
    QStringList timedPackets() const
    {
        QStringList lines;
        for (int i = 0; i < packets.size(); ++i)
            lines << QStringLiteral("t=%1 %2").arg(sentAt.at(i)).arg(describe(packets.at(i)));
        return lines;
    }

    // Only the subjects, in sending order. Messages from the setup are gone once forget() has run.
    QStringList sentSubjects() const
    {
        QStringList subjects;
        for (const QJsonObject &message : messenger.sent())
            subjects << message.value("subject").toString();
        return subjects;
    }

    // Declaration order matters, as members are destroyed in reverse: controller and manager go
    // before the session, the signaling and the clock they use. A timer takes itself off the
    // clock's list when it is destroyed, so the clock must outlive it.
    CastwellTest::ManualClock clock;
    CastwellTest::FakeMessenger messenger;
    SessionSignaling signaling{&messenger};
    Session session;
    QSharedPointer<RemoteControlManager> manager;
    RemoteControlController controller;
    qint64 origin = 0;
    QList<RemoteControlPacket> packets;
    QList<qint64> sentAt;
    QStringList shown;
};

// One step of a gesture script: "press L x y", "release R x y" (L, R, M),
// "move x y" or "wait ms", through the controller as the QML calls it.
void play(Rig &rig, const QString &step)
{
    // The words are positional: press and release have the button at 1 and the point at 2 and 3,
    // while move has no button and its point at 1 and 2.
    const QStringList words = step.split(QLatin1Char(' '));
    const auto number = [&](int index) { return words.at(index).toDouble(); };
    // These are the values of Qt::LeftButton, Qt::RightButton and Qt::MiddleButton. Any letter
    // other than L or R counts as the middle button.
    const auto button = [&] { return words.at(1) == "L" ? 1 : words.at(1) == "R" ? 2 : 4; };
    // Timers that fall due during the wait fire inside this call, each at its own deadline. A
    // packet sent by a timer is therefore stamped with that deadline and not with the end of the
    // wait.
    if (words.first() == "wait")
        rig.clock.advance(qint64(number(1)));
    else if (words.first() == "press")
        rig.controller.mousePressedEvent(QPointF(number(2), number(3)), button());
    else if (words.first() == "release")
        rig.controller.mouseReleasedEvent(QPointF(number(2), number(3)), button());
    else if (words.first() == "move")
        rig.controller.mousePositionChangedEvent(0, QPointF(number(1), number(2)));
    else
        QFAIL(qPrintable("unknown step " + step));
}

} // namespace

// Each test that drives a manager builds its own clock, session and manager for every data row, so
// a row cannot depend on what an earlier one left behind.
class RemoteControlManagerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void gestures_data();
    void gestures();
    void keys_data();
    void keys();
    void softKeysAndWheel_data();
    void softKeysAndWheel();
    void packetsWaitForControlAndResolution();
    void readiness_data();
    void readiness();
    void waitDoesNotReviveAnEndedPeriod();
    void endings_data();
    void endings();
    void packetsFollowTheControlledSession();
    void offeredOnlyToAnActiveTeacher_data();
    void offeredOnlyToAnActiveTeacher();
    void qmlNamesTheStatuses_data();
    void qmlNamesTheStatuses();
};

void RemoteControlManagerTest::gestures_data()
{
    // Times in the expected lines start where connect() ended. Scripts end with a long wait where
    // a late packet is possible, so that an unwanted one would be recorded too.
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QStringList>("expected");

    // The release comes at 50 and the click is held back for 200 ms in case a second one follows,
    // which gives t=250.
    QTest::newRow("click goes 200 ms after its release")
        << QStringList{"press L 10 20", "wait 50", "release L 10 20", "wait 500"}
        << QStringList{"t=250 click 10,20"};
    // The first release is at 50 and the second press at 130, before the held click is due at 250.
    // The second release at 170 sends the double click at once, with the first press's point 10,20
    // and not 12,22.
    QTest::newRow("two clicks within 200 ms are one double click")
        << QStringList{"press L 10 20", "wait 50",        "release L 10 20", "wait 80",
                       "press L 12 22", "wait 40",        "release L 12 22", "wait 500"}
        << QStringList{"t=170 double 10,20"};
    // The second press comes at 230, while the first click is still held, and that click goes at
    // 250 with the button down. The release at 280 then sends neither a double click nor another
    // click.
    QTest::newRow("second click after the click went is not a double click")
        << QStringList{"press L 10 20", "wait 50", "release L 10 20", "wait 180", "press L 10 20", "wait 50",
                       "release L 10 20", "wait 500"}
        << QStringList{"t=250 click 10,20"};
    // The click goes at 250 and both later presses come at 350. The one at 30,40 leaves no trace:
    // the release at 400 gives a single click at 600 with the latest press's point.
    QTest::newRow("a press after the click went does not pair with it, even without its release")
        << QStringList{"press L 10 20", "wait 50",       "release L 10 20", "wait 300",
                       "press L 30 40", "press L 50 60", "wait 50",         "release L 50 60", "wait 300"}
        << QStringList{"t=250 click 10,20", "t=600 click 50,60"};
    // Holding for 100 ms sends the drag start. Without a move the release at 150 still counts as a
    // click, which goes 200 ms later at 350.
    QTest::newRow("held without moving: drag start, then a click, no drag end")
        << QStringList{"press L 10 20", "wait 150", "release L 10 20", "wait 500"}
        << QStringList{"t=100 dragStart 10,20", "t=350 click 10,20"};
    // The move at 50 is sent as a move and also joins the path, so the drag start at 100 carries
    // two points. The drag end at 130 repeats the whole path and adds the release point 55,65 as
    // its fifth.
    QTest::newRow("drag: start with the points so far, moves, end with the whole path")
        << QStringList{"press L 10 20", "wait 50",  "move 11 21",      "wait 60",
                       "move 30 40",    "move 50 60", "wait 20",       "release L 55 65", "wait 500"}
        << QStringList{"t=50 move 11,21", "t=100 dragStart 10,20 11,21", "t=110 move 30,40", "t=110 move 50,60",
                       "t=130 dragEnd 10,20 11,21 30,40 50,60 55,65"};
    // The second press falls at 150, right after the first drag ended, so its drag start is due at
    // 250. Its packets begin at 7,8; points left from the first path would show up in front of it.
    QTest::newRow("a new press starts a new path")
        << QStringList{"press L 1 2", "wait 150", "move 3 4", "release L 5 6", "press L 7 8", "wait 150",
                       "move 9 10", "release L 11 12"}
        << QStringList{"t=100 dragStart 1,2", "t=150 move 3,4", "t=150 dragEnd 1,2 3,4 5,6",
                       "t=250 dragStart 7,8", "t=300 move 9,10", "t=300 dragEnd 7,8 9,10 11,12"};
    // A right click goes on its release without the 200 ms delay of the left button.
    QTest::newRow("right click where pressed")
        << QStringList{"press R 40 50", "wait 30", "release R 40 50"} << QStringList{"t=30 right 40,50"};
    // Press and release are at the same point, so it is the move of one pixel in between that
    // cancels the click, not the distance between the two.
    QTest::newRow("right button moved before release: no click")
        << QStringList{"press R 40 50", "move 41 50", "release R 40 50"} << QStringList{"t=0 move 41,50"};
    // 6.9 and 7.99 become 6 and 7; rounding would give 7 and 8.
    QTest::newRow("hovering sends moves, coordinates truncated")
        << QStringList{"move 5 5", "move 6.9 7.99"} << QStringList{"t=0 move 5,5", "t=0 move 6,7"};
    // Points are sent as unsigned numbers, so negative ones have to become 0 before the
    // conversion. -0.5 gives 0 as well.
    QTest::newRow("points off the picture go as 0, never wrapped around")
        << QStringList{"move -5 -0.5"} << QStringList{"t=0 move 0,0"};
    // The waits of 300 ms are longer than both the drag start delay and the click delay, so a
    // timer started by this button would have fired.
    QTest::newRow("other buttons are ignored")
        << QStringList{"press M 10 20", "wait 300", "release M 10 20", "wait 300"} << QStringList{};
}

void RemoteControlManagerTest::gestures()
{
    QFETCH(QStringList, script);
    QFETCH(QStringList, expected);

    Rig rig;
    rig.connect();
    for (const QString &step : qAsConst(script))
        play(rig, step);

    QCOMPARE(rig.timedPackets(), expected);
    // Gesture packets share a record with key packets, so their key fields must stay at 0 and
    // false.
    for (const RemoteControlPacket &packet : qAsConst(rig.packets)) {
        QCOMPARE(packet.size(), videoSize);
        QCOMPARE(packet.keyCode(), 0);
        QCOMPARE(packet.released(), false);
    }
}

void RemoteControlManagerTest::keys_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<QByteArray>("payload");

    // Keys that have a key code are sent with an empty payload, even where Qt supplies a text such
    // as "\b" or "\r", so the same key does not arrive both as code and as text.
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << "\b" << 67 << QByteArray();
    QTest::newRow("Space") << int(Qt::Key_Space) << " " << 62 << QByteArray();
    QTest::newRow("Return") << int(Qt::Key_Return) << "\r" << 66 << QByteArray();
    QTest::newRow("Enter") << int(Qt::Key_Enter) << "\r" << 66 << QByteArray();
    QTest::newRow("Left") << int(Qt::Key_Left) << "" << 21 << QByteArray();
    QTest::newRow("Right") << int(Qt::Key_Right) << "" << 22 << QByteArray();
    QTest::newRow("Up") << int(Qt::Key_Up) << "" << 19 << QByteArray();
    QTest::newRow("Down") << int(Qt::Key_Down) << "" << 20 << QByteArray();
    QTest::newRow("letter as text") << int(Qt::Key_A) << "a" << 0 << QByteArray("a");
    // One character in the QString becomes two bytes in the payload.
    QTest::newRow("accented letter as UTF-8") << int(Qt::Key_Eacute) << QString::fromUtf8("\xc3\xa9") << 0
                                              << QByteArray("\xc3\xa9");
    // Still one packet, with neither code nor text: the test expects exactly one for each row.
    QTest::newRow("key without text") << int(Qt::Key_Escape) << "" << 0 << QByteArray();
}

void RemoteControlManagerTest::keys()
{
    QFETCH(int, qtKey);
    QFETCH(QString, text);
    QFETCH(int, keyCode);
    QFETCH(QByteArray, payload);

    Rig rig;
    rig.connect();
    // The last argument tells whether the key was released. The press is played first to show that
    // only the release makes a packet, so a keystroke is not doubled.
    rig.controller.keyboardActionEvent(qtKey, text, false);
    QVERIFY2(rig.packets.isEmpty(), "a key press is not sent");
    rig.controller.keyboardActionEvent(qtKey, text, true);

    QCOMPARE(rig.packets.size(), 1);
    const RemoteControlPacket &packet = rig.packets.first();
    QCOMPARE(packet.type(), int(orvel::remotecontrol::RemoteControlKey));
    QCOMPARE(packet.keyCode(), keyCode);
    QCOMPARE(packet.payload(), payload);
    QCOMPARE(packet.released(), true);
    QCOMPARE(packet.size(), videoSize);
}

void RemoteControlManagerTest::softKeysAndWheel_data()
{
    // One table serves both calls: "soft" rows carry an int and "wheel" rows a QPointF in the
    // variant, and the action decides how it is read back.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QVariant>("argument");
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("payload");

    // The soft keys share type 17 and differ in a single payload byte. The count and character
    // constructor is needed for the zero byte, since a "\0" literal would give an empty array.
    QTest::newRow("Back") << "soft" << QVariant(int(RemoteControlManager::ButtonActionBack)) << 17
                          << QByteArray(1, '\0');
    QTest::newRow("Home") << "soft" << QVariant(int(RemoteControlManager::ButtonActionHome)) << 17
                          << QByteArray(1, '\1');
    QTest::newRow("OpenApps") << "soft" << QVariant(int(RemoteControlManager::ButtonActionOpenApps)) << 17
                              << QByteArray(1, '\2');
    QTest::newRow("wheel up") << "wheel" << QVariant(QPointF(0, 120)) << 9 << QByteArray();
    // Only the sign of y picks type 9 or 10; the sideways part of 15 has no effect. With y at 0
    // nothing is sent.
    QTest::newRow("wheel down") << "wheel" << QVariant(QPointF(15, -120)) << 10 << QByteArray();
    QTest::newRow("wheel sideways sends nothing") << "wheel" << QVariant(QPointF(120, 0)) << 0 << QByteArray();
}

void RemoteControlManagerTest::softKeysAndWheel()
{
    QFETCH(QString, action);
    QFETCH(QVariant, argument);
    QFETCH(int, type);
    QFETCH(QByteArray, payload);

    Rig rig;
    rig.connect();
    if (action == "soft")
        rig.controller.softKeysActionEvent(argument.toInt());
    else
        rig.controller.mouseWheelEvent(argument.toPointF());

    // Type 0 in the table stands for no packet at all.
    if (type == 0) {
        QVERIFY(rig.packets.isEmpty());
        return;
    }
    QCOMPARE(rig.packets.size(), 1);
    QCOMPARE(rig.packets.first().type(), type);
    QCOMPARE(rig.packets.first().payload(), payload);
    QCOMPARE(rig.packets.first().size(), videoSize);
}

void RemoteControlManagerTest::packetsWaitForControlAndResolution()
{
    Rig rig;
    rig.enable();
    // Must exist before the first wheel event, as the test counts one warning for each of the
    // three rejected ones.
    CastwellTest::LogCapture log;
    const QString warning = QStringLiteral("Can't send packet, invalid video resolution or control not yet enabled");

    rig.controller.mouseWheelEvent(QPointF(0, 120)); // idle
    rig.controller.begin();
    rig.manager->onBeginResponse(true);
    emit rig.session.sourceAdded(QStringLiteral("screen"));
    rig.controller.mouseWheelEvent(QPointF(0, 120)); // still waiting
    rig.clock.advance(RemoteControlManager::MinimumWaitMs);
    QCOMPARE(rig.manager->status(), RemoteControlManager::ControlConnected);
    rig.controller.mouseWheelEvent(QPointF(0, 120)); // resolution unknown
    QVERIFY(rig.packets.isEmpty());
    QCOMPARE(log.linesContaining(warning).size(), 3);

    // Rejected events are dropped and not queued: after the resolution arrives only the new wheel
    // event goes out, so there is one packet and not four.
    rig.controller.resolutionChangedEvent(videoSize);
    rig.controller.mouseWheelEvent(QPointF(0, 120));
    QCOMPARE(rig.packets.size(), 1);
}

void RemoteControlManagerTest::readiness_data()
{
    // Times in ms from the begin request; -1: never; a source at -100 is
    // added before the request.
    QTest::addColumn<int>("answerAt");
    QTest::addColumn<bool>("success");
    QTest::addColumn<int>("sourceAt");
    QTest::addColumn<QStringList>("statuses");

    // The connection comes at the latest of answer, screen and the end of the wait: here 1000,
    // 2000 and 3000, so at 3000. In the next row the answer at 3500 is the latest.
    QTest::newRow("answer 1 s, screen 2 s: connected at 3 s")
        << 1000 << true << 2000 << QStringList{"0 RequestBegin", "3000 ControlConnected"};
    QTest::newRow("answer after the wait connects at once")
        << 3500 << true << 100 << QStringList{"0 RequestBegin", "3500 ControlConnected"};
    QTest::newRow("screen after the wait connects at once")
        << 200 << true << 4200 << QStringList{"0 RequestBegin", "4200 ControlConnected"};
    QTest::newRow("screen before the request does not count")
        << 1000 << true << -100 << QStringList{"0 RequestBegin"};
    QTest::newRow("no answer") << -1 << true << 1000 << QStringList{"0 RequestBegin"};
    QTest::newRow("no screen") << 1000 << true << -1 << QStringList{"0 RequestBegin"};
    // A refusal ends the request when it arrives, without waiting for the 3000 ms, and the screen
    // that is already there changes nothing.
    QTest::newRow("refused") << 1000 << false << 500 << QStringList{"0 RequestBegin", "1000 RequestDenied"};
}

void RemoteControlManagerTest::readiness()
{
    QFETCH(int, answerAt);
    QFETCH(bool, success);
    QFETCH(int, sourceAt);
    QFETCH(QStringList, statuses);

    // The manager alone: nothing takes an end status back to Idle.
    CastwellTest::ManualClock clock;
    CastwellTest::FakeMessenger messenger;
    SessionSignaling signaling(&messenger);
    Session session(QJsonObject{{"uid", "local-uid"}, {"connection-status", 4}});
    RemoteControlManager manager(&clock);
    manager.setSignaling(&signaling);
    manager.setSession(&session);
    manager.setAllowed(true);
    session.setTeacherStatus(Session::TeacherStatusActive);
    QStringList seen;
    // Connected after the setup, so the first status seen is the one the begin request causes.
    connect(&manager, &RemoteControlManager::statusChanged,
            [&] { seen << QStringLiteral("%1 %2").arg(clock.now()).arg(statusName(manager.status())); });

    if (sourceAt == -100)
        emit session.sourceAdded(QStringLiteral("screen"));
    manager.onBeginRequest();
    // The answer and the screen may come in either order, so they are collected with their times
    // and played from one list. A time of -1 adds no event.
    QList<QPair<int, std::function<void()>>> events;
    if (answerAt >= 0)
        events.append({answerAt, [&] { manager.onBeginResponse(success); }});
    if (sourceAt >= 0)
        events.append({sourceAt, [&] { emit session.sourceAdded(QStringLiteral("screen")); }});
    // advanceTo() does nothing for a time that has passed. Unsorted, an answer at 3500 followed by
    // a screen at 100 would play the screen at 3500.
    std::sort(events.begin(), events.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &event : qAsConst(events)) {
        clock.advanceTo(event.first);
        event.second();
    }
    // Well past the wait and the latest event at 4200, so a late status change would still be
    // recorded.
    clock.advanceTo(10000);

    QCOMPARE(seen, statuses);
    // The begin request is the only message in every row; a refusal or a missing answer sends
    // nothing more.
    QCOMPARE(messenger.sent().size(), 1);
    QCOMPARE(messenger.sent().first().value("subject").toString(), QStringLiteral("begin-remote-control"));
    QCOMPARE(messenger.sent().first().value("source").toString(), QStringLiteral("local-uid"));
}

void RemoteControlManagerTest::waitDoesNotReviveAnEndedPeriod()
{
    // Answer and screen are in, the wait still runs, and the session fails:
    // the period has ended and the end of the wait must not connect it.
    CastwellTest::ManualClock clock;
    CastwellTest::FakeMessenger messenger;
    SessionSignaling signaling(&messenger);
    Session session(QJsonObject{{"uid", "local-uid"}, {"connection-status", 4}});
    RemoteControlManager manager(&clock);
    manager.setSignaling(&signaling);
    manager.setSession(&session);
    manager.setAllowed(true);
    session.setTeacherStatus(Session::TeacherStatusActive);
    session.setStatus(Session::SessionConnected);

    manager.onBeginRequest();
    manager.onBeginResponse(true);
    emit session.sourceAdded(QStringLiteral("screen"));
    // 1000 of the 3000 ms have passed, so the wait is still running when the session fails.
    clock.advance(1000);
    session.setStatus(Session::SessionFailed);
    QCOMPARE(manager.status(), RemoteControlManager::Issue);
    // Carries the clock past the end of the wait. There is no controller here to take the status
    // back to Idle, so Issue must still stand afterwards.
    clock.advance(5000);
    QCOMPARE(manager.status(), RemoteControlManager::Issue);
}

void RemoteControlManagerTest::endings_data()
{
    // How the period stands before the event: "connected", "requesting"
    // (answered and screen in, the wait running), "idle" (enabled, nothing
    // asked) or "disabled" (remote control not allowed).
    QTest::addColumn<QString>("before");
    // One event, or several separated by ", " and played in order.
    QTest::addColumn<QString>("event");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("sent");

    const QStringList end{"end-remote-control"};
    // Two pairs of statuses: the stop first falls back to Idle, then the end request passes
    // through RequestEnd on its own. With "finished 1" the receiver has ended the control, and no
    // message is sent.
    QTest::newRow("stopped on the display: Stopped, and the end request")
        << "connected" << "finished 0" << QStringList{"Stopped", "Idle", "RequestEnd", "Idle"} << end;
    QTest::newRow("ended by the receiver") << "connected" << "finished 1" << QStringList{"Ended", "Idle"}
                                           << QStringList{};
    // The same event as in the row above, but without an established control it counts as a failed
    // start and not as an ending.
    QTest::newRow("ended while starting is an issue")
        << "requesting" << "finished 1" << QStringList{"Issue", "Idle"} << QStringList{};
    QTest::newRow("finished while idle does nothing") << "idle" << "finished 1" << QStringList{} << QStringList{};
    QTest::newRow("user's end") << "connected" << "end" << QStringList{"RequestEnd", "Idle"} << end;
    QTest::newRow("user's end while starting") << "requesting" << "end" << QStringList{"RequestEnd", "Idle"}
                                               << end;
    QTest::newRow("screen removed") << "connected" << "source removed" << QStringList{"Disconnected", "Idle"}
                                    << QStringList{};
    QTest::newRow("source removed while idle") << "idle" << "source removed"
                                               << QStringList{"Disconnected", "Idle"} << QStringList{};
    QTest::newRow("session failed") << "connected" << "session failed" << QStringList{"Issue", "Idle"}
                                    << QStringList{};
    QTest::newRow("session closing") << "connected" << "session disconnecting"
                                     << QStringList{"Disconnected", "Idle"} << QStringList{};
    // Has the same outcome as the user's own end: the receiver is told, and nobody has to call
    // end().
    QTest::newRow("teacher status lost ends the control")
        << "connected" << "teacher inactive" << QStringList{"RequestEnd", "Idle"} << end;
    QTest::newRow("request while not allowed is an issue, nothing sent")
        << "disabled" << "begin" << QStringList{"Issue", "Idle"} << QStringList{};
    // The second step is rejected on the spot, so the messages hold the end request but no begin
    // request.
    QTest::newRow("request after the teacher status went is an issue")
        << "connected" << "teacher inactive, begin" << QStringList{"RequestEnd", "Idle", "Issue", "Idle"} << end;
    QTest::newRow("end while not allowed sends nothing") << "disabled" << "end" << QStringList{} << QStringList{};
}

void RemoteControlManagerTest::endings()
{
    QFETCH(QString, before);
    QFETCH(QString, event);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, sent);

    Rig rig;
    rig.session.setStatus(Session::SessionConnected);
    // "disabled" matches no branch: neither permission nor teacher status is set, and the manager
    // stays as constructed.
    if (before == "connected") {
        rig.connect();
    } else if (before == "requesting") {
        rig.enable();
        rig.controller.begin();
        rig.manager->onBeginResponse(true);
        emit rig.session.sourceAdded(QStringLiteral("screen"));
        rig.clock.advance(1000);
        QCOMPARE(rig.manager->status(), RemoteControlManager::RequestBegin);
    } else if (before == "idle") {
        rig.enable();
    }
    // Drops the statuses and messages of the setup, such as the begin request in "requesting", so
    // the expected lists cover just the event.
    rig.forget();

    for (const QString &step : event.split(QStringLiteral(", "))) {
        // The number after "finished " starts at index 9.
        if (step.startsWith("finished "))
            rig.manager->onRemoteControlFinished(step.mid(9).toInt());
        else if (step == "end")
            rig.controller.end();
        else if (step == "begin")
            rig.controller.begin();
        else if (step == "source removed")
            emit rig.session.sourceRemoved(QStringLiteral("screen"));
        else if (step == "session failed")
            rig.session.setStatus(Session::SessionFailed);
        else if (step == "session disconnecting")
            rig.session.setStatus(Session::SessionDisconnecting);
        else if (step == "teacher inactive")
            rig.session.setTeacherStatus(Session::TeacherStatusInactive);
        else
            QFAIL(qPrintable("unknown event " + step));
    }
    // A wait that was running ends without effect.
    rig.clock.advance(RemoteControlManager::MinimumWaitMs);

    // Compared after the wait's deadline has passed, so a leftover timer that reconnected the
    // period would appear as an extra status.
    QCOMPARE(rig.shown, shown);
    QCOMPARE(rig.sentSubjects(), sent);
    QCOMPARE(rig.controller.status(), RemoteControlManager::Idle);
    QCOMPARE(rig.manager->status(), RemoteControlManager::Idle);
}

void RemoteControlManagerTest::packetsFollowTheControlledSession()
{
    CastwellTest::ManualClock clock;
    CastwellTest::FakeMessenger messenger;
    SessionSignaling signaling(&messenger);
    RecordingSession first(QStringLiteral("first"), &messenger);
    RecordingSession second(QStringLiteral("second"), &messenger);
    RemoteControlManager manager(&clock);
    manager.setSignaling(&signaling);
    manager.setAllowed(true);
    manager.onResolutionChanged(videoSize);

    // Takes a session through a whole period until it is connected. The manager must already be
    // allowed, and the session must be set first, because its teacher status and source are what
    // the manager then follows.
    const auto control = [&](RecordingSession &session) {
        manager.setSession(&session);
        session.setTeacherStatus(Session::TeacherStatusActive);
        manager.onBeginRequest();
        manager.onBeginResponse(true);
        emit session.sourceAdded(QStringLiteral("screen"));
        clock.advance(RemoteControlManager::MinimumWaitMs);
        QCOMPARE(manager.status(), RemoteControlManager::ControlConnected);
    };
    control(first);
    manager.onMousePositionChanged(0, QPointF(300.5, 200));

    QCOMPARE(first.records.size(), 1);
    const orvel::DataChannelMessage::RemoteControl &record = first.records.first();
    QCOMPARE(record.packetType, 14);
    QCOMPARE(record.size, videoSize);
    QCOMPARE(record.keyCode, 0);
    QCOMPARE(record.released, false);
    // The point goes as two 8-byte little-endian numbers: 300.5 is cut to 300, which is 0x012c and
    // so 2c 01, and 200 is c8.
    QCOMPARE(record.payload, QByteArray::fromHex("2c01000000000000" "c800000000000000"));

    // The next session takes over: the first one's packets and events are
    // no longer the manager's.
    manager.onControlCompletion();
    control(second);
    // The resolution was reported once, before the first session, and still holds here: this wheel
    // event reaches the second session as type 10.
    manager.onMouseWheel(QPointF(0, -120));
    // A removed source would end the period if it came from the controlled session; from the
    // earlier one it must leave the status alone.
    emit first.sourceRemoved(QStringLiteral("screen"));
    QCOMPARE(manager.status(), RemoteControlManager::ControlConnected);
    QCOMPARE(first.records.size(), 1);
    QCOMPARE(second.records.size(), 1);
    QCOMPARE(second.records.first().packetType, 10);

    // Without a session the wheel event goes nowhere, and the previous session's count stays at 1.
    manager.setSession(nullptr);
    manager.onMouseWheel(QPointF(0, -120));
    QCOMPARE(second.records.size(), 1);
}

void RemoteControlManagerTest::offeredOnlyToAnActiveTeacher_data()
{
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<int>("teacher");
    QTest::addColumn<bool>("offered");

    QTest::newRow("allowed, active teacher") << true << int(Session::TeacherStatusActive) << true;
    QTest::newRow("allowed, no teacher") << true << int(Session::TeacherStatusNone) << false;
    QTest::newRow("allowed, teacher waiting") << true << int(Session::TeacherStatusWaitingConfirmation) << false;
    QTest::newRow("allowed, teacher inactive") << true << int(Session::TeacherStatusInactive) << false;
    QTest::newRow("not allowed, active teacher") << false << int(Session::TeacherStatusActive) << false;
}

// What the window offers is what a begin request would get: an offered
// control starts a period, one not offered is not shown at all (a request
// would end in Issue at once).
void RemoteControlManagerTest::offeredOnlyToAnActiveTeacher()
{
    QFETCH(bool, allowed);
    QFETCH(int, teacher);
    QFETCH(bool, offered);

    Rig rig;
    // Created before permission and teacher status are set, so it counts every change from the
    // initial unavailable state.
    QSignalSpy availability(&rig.controller, &RemoteControlController::availableChanged);
    QVERIFY(!rig.controller.available());
    rig.manager->setAllowed(allowed);
    rig.session.setTeacherStatus(Session::TeacherStatus(teacher));
    QCOMPARE(rig.controller.available(), offered);
    // Permission alone does not change the offer, so the two setters together give one signal when
    // both conditions hold and none otherwise.
    QCOMPARE(availability.count(), offered ? 1 : 0);

    rig.controller.begin();
    const QStringList expected = offered ? QStringList{"RequestBegin"} : QStringList{"Issue", "Idle"};
    QCOMPARE(rig.shown, expected);

    // Losing the teacher role takes the offer away again.
    if (offered) {
        rig.session.setTeacherStatus(Session::TeacherStatusInactive);
        QVERIFY(!rig.controller.available());
        // One signal for gaining the offer and one for losing it.
        QCOMPARE(availability.count(), 2);
    }
}

void RemoteControlManagerTest::qmlNamesTheStatuses_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("value");

    // The rows come from the enum itself, so a status added later is tested without a change here.
    const QMetaEnum statuses = QMetaEnum::fromType<Status>();
    for (int i = 0; i < statuses.keyCount(); ++i)
        QTest::newRow(statuses.key(i)) << QString::fromLatin1(statuses.key(i)) << statuses.value(i);
    QTest::newRow("soft key Home") << "ButtonActionHome" << 1;
}

void RemoteControlManagerTest::qmlNamesTheStatuses()
{
    QFETCH(QString, name);
    QFETCH(int, value);

    // The types have to be registered before a component that imports the module is loaded.
    orvel::remotecontrol::registerQmlTypes();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(QStringLiteral("import QtQml 2.15\nimport Orvel 1.0\nQtObject { property int value: "
                                     "RemoteControlManager.%1 }")
                          .arg(name)
                          .toUtf8(),
                      QUrl());
    // create() hands the object to the caller, so the pointer owns it. It is null when the QML
    // does not load, and the error text then says why.
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(object->property("value").toInt(), value);

    // Only the connection makes them.
    for (const char *type : {"RemoteControlManager", "RemoteControlController"}) {
        QQmlComponent creating(&engine);
        creating.setData(QStringLiteral("import Orvel 1.0\n%1 {}").arg(type).toUtf8(), QUrl());
        QVERIFY(!creating.create());
        // Checking the text and not just the failure shows that the name is known to the module
        // and refused on purpose; a misspelt type would fail with another message.
        QVERIFY2(creating.errorString().contains(QStringLiteral("%1 is owned by Connection").arg(type)),
                 qPrintable(creating.errorString()));
    }
}

CASTWELL_TEST_MAIN(RemoteControlManagerTest)
#include "RemoteControlManagerTest.moc"
