/*
 * Drives a list model of participants from outside and reads back its rows, its signals and
 * whether the session objects still exist. Sessions are built from JSON nodes and handed to a
 * CheckedModel, where Qt's model tester watches each row change as it happens. A session's status
 * is what moves things: the model announces the change, drops the row once the session is
 * disconnected and leaves the object to a deferred deletion, which deleteLaterNow forces. Removing
 * a session closes it and relies on that same report.
 */
#include "SessionsModel.h"

#include "LineModel.h"
#include "Session.h"

#include "TestMain.h"

#include <QAbstractItemModelTester>
#include <QJsonObject>
#include <QPointer>

#include <memory>

using orvel::Session;
using orvel::SessionsModel;

// Lets these types be stored in a QVariant, as test data columns and the arguments recorded by a
// QSignalSpy are.
Q_DECLARE_METATYPE(Session::SessionStatus)
Q_DECLARE_METATYPE(const ShapeModel *)

namespace {

// By default a connected desktop participant. The name is the uid in capitals, so p-2 is called
// P-2; the "same name" row of setDataPerRole relies on that.
QJsonObject node(const QString &uid, int status = Session::SessionConnected, const QString &deviceType = "desktop")
{
    return {{"uid", uid}, {"name", uid.toUpper()}, {"deviceType", deviceType}, {"deviceOS", "linux"},
            {"connection-status", status}};
}

// A participant that records the strokes it is asked to send.
class RecordingSession : public Session
{
public:
    using Session::Session;
    // Replaces the sending altogether. Only the pointer is kept, so a test has to keep its shape
    // alive until it has compared it.
    void notifyShapeAdded(const ShapeModel *shape, double scaleX, double scaleY) override
    {
        sent.append({shape, scaleX, scaleY});
    }
    struct Sent
    {
        const ShapeModel *shape;
        double scaleX;
        double scaleY;
    };
    QList<Sent> sent;
};

// A participant whose hang-up never ends: close() leaves it disconnecting.
class StuckSession : public Session
{
public:
    using Session::Session;
    // The model calls this on removal. As SessionDisconnected never follows, the report that
    // normally gets a removed session deleted does not come.
    void close() override { setStatus(SessionDisconnecting); }
};

// Lists the uids in row order, so one comparison checks both which sessions are held and where
// they stand.
QStringList uids(const SessionsModel &model)
{
    QStringList list;
    for (int row = 0; row < model.rowCount(); ++row)
        list << model.index(row).data(SessionsModel::UidRole).toString();
    return list;
}

// Carries out the deletions queued by deleteLater without returning to an event loop. The null
// receiver means all objects of this thread; posted events of other types stay queued.
void deleteLaterNow()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A model checked by QAbstractItemModelTester for its whole life.
struct CheckedModel
{
    // In QtTest mode a broken model rule, such as a row change without its begin and end calls,
    // fails the running test.
    CheckedModel()
        : tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest)
    {
    }
    // The session is a RecordingSession whatever the node says, which is what lets the whiteboard
    // test cast the result back. It belongs to the model afterwards, so callers must not delete
    // it.
    Session *add(const QJsonObject &participant)
    {
        auto *session = new RecordingSession(participant);
        model.addSession(session);
        return session;
    }
    // Declared before the tester, which takes its address: the model is built first and destroyed
    // last.
    SessionsModel model;
    QAbstractItemModelTester tester;
};

} // namespace

// Each test builds its own model, so the tests share nothing but the metatypes registered in
// initTestCase.
class SessionsModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void dataByRole_data();
    void dataByRole();
    void shownNamesLoseBidiControls();
    void addingTakesTheSession();
    void rowsFollowStatusChanges_data();
    void rowsFollowStatusChanges();
    void removing_data();
    void removing();
    void removedSessionGoesWhateverItsState_data();
    void removedSessionGoesWhateverItsState();
    void move_data();
    void move();
    void setDataPerRole_data();
    void setDataPerRole();
    void disconnectingThroughSetDataRemovesTheRow();
    void teacherStatusIsAnnounced();
    void whiteboardStrokesReachConnectedParticipants();
    void whiteboardSessionThatGoesIsForgotten();
    void localSessionIsOnlyPointedTo();
};

void SessionsModelTest::initTestCase()
{
    // The shape signals carry these pointer types, and a QSignalSpy can record only argument types
    // the meta-object system knows, so they are registered before the first spy is made.
    qRegisterMetaType<ShapeModel *>();
    qRegisterMetaType<const ShapeModel *>();
}

// These are the values of the second session in dataByRole: the numbers 2 and 3 in its node come
// back as SessionConnected and TeacherStatusActive, and width and height come back as one QSize.
// "selected" is not in the node, so false is its starting value.
void SessionsModelTest::dataByRole_data()
{
    QTest::addColumn<QByteArray>("roleName");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("uid") << QByteArray("uid") << QVariant("p-2");
    QTest::newRow("name") << QByteArray("name") << QVariant("Room PC");
    QTest::newRow("type") << QByteArray("type") << QVariant(int(Session::SessionTypeWebApp));
    QTest::newRow("os") << QByteArray("os") << QVariant(int(Session::SessionOSAndroid));
    QTest::newRow("status") << QByteArray("status") << QVariant(int(Session::SessionConnected));
    QTest::newRow("size") << QByteArray("size") << QVariant(QSize(1280, 720));
    QTest::newRow("selected") << QByteArray("selected") << QVariant(false);
    QTest::newRow("teacherStatus") << QByteArray("teacherStatus") << QVariant(int(Session::TeacherStatusActive));
}

void SessionsModelTest::dataByRole()
{
    QFETCH(QByteArray, roleName);
    QFETCH(QVariant, value);

    CheckedModel checked;
    checked.add(node("p-1"));
    checked.add({{"uid", "p-2"}, {"name", "Room PC"}, {"deviceType", "webapp"}, {"deviceOS", "android"},
                 {"connection-status", 2}, {"width", 1280}, {"height", 720}, {"teacher", 3}});

    // A name missing from roleNames gives -1, which the next check stops before it is used as a
    // role.
    const int role = checked.model.roleNames().key(roleName, -1);
    QVERIFY(role > Qt::UserRole);
    QCOMPARE(checked.model.index(1).data(role), value);
    // With two sessions, row 2 is past the end and its index is invalid. That index and a role the
    // model does not serve both yield an invalid QVariant, not a default value.
    QVERIFY(!checked.model.index(2).data(role).isValid());
    QVERIFY(!checked.model.index(1).data(Qt::DisplayRole).isValid());
}

void SessionsModelTest::shownNamesLoseBidiControls()
{
    CheckedModel checked;
    // U+202E makes the text after it run right to left, and U+2066 and U+2069 open and close an
    // isolated run, so a name holding them can be displayed as something it is not.
    Session *session = checked.add({{"uid", "p-1"}, {"name", QString::fromUtf8("\u202EAnn\u2066 (teacher)\u2069")},
                                    {"deviceType", "desktop"}, {"connection-status", 2}});
    QCOMPARE(checked.model.index(0).data(SessionsModel::NameRole).toString(), QStringLiteral("Ann (teacher)"));
    // Only what the role returns is stripped; the session keeps the name exactly as it was sent.
    QCOMPARE(session->name(), QString::fromUtf8("\u202EAnn\u2066 (teacher)\u2069"));
}

void SessionsModelTest::addingTakesTheSession()
{
    CheckedModel checked;
    QSignalSpy countChanged(&checked.model, &SessionsModel::countChanged);
    Session *session = checked.add(node("p-1"));
    // As the parent, the model owns the session, which is deleted with it at the latest.
    QCOMPARE(session->parent(), &checked.model);
    QCOMPARE(checked.model.property("count").toInt(), 1);
    QCOMPARE(countChanged.count(), 1);

    // The same session again, or none, adds no row.
    checked.model.addSession(session);
    checked.model.addSession(nullptr);
    QCOMPARE(checked.model.rowCount(), 1);
    QCOMPARE(countChanged.count(), 1);
    QCOMPARE(checked.model.sessionByUid("p-1"), session);
    QVERIFY(checked.model.contains("p-1"));
    QVERIFY(!checked.model.contains("p-9"));
    QCOMPARE(checked.model.sessions(), QList<Session *>{session});
}

// A session in the middle of three changes status: the row, the count, the
// announcement and the session's life follow.
void SessionsModelTest::rowsFollowStatusChanges_data()
{
    QTest::addColumn<Session::SessionStatus>("from");
    QTest::addColumn<Session::SessionStatus>("to");
    QTest::addColumn<QString>("announced");

    QTest::newRow("connected") << Session::SessionIdle << Session::SessionConnected << "sessionConnected";
    QTest::newRow("initialized") << Session::SessionIdle << Session::SessionInitialized << "sessionInitialized";
    QTest::newRow("failed") << Session::SessionConnected << Session::SessionFailed << "sessionFailed";
    QTest::newRow("closed") << Session::SessionConnected << Session::SessionClosed << "sessionClosed";
    // An empty name means that none of the announcing signals may fire, although dataChanged still
    // has to.
    QTest::newRow("connecting") << Session::SessionIdle << Session::SessionConnecting << "";
    QTest::newRow("disconnecting") << Session::SessionConnected << Session::SessionDisconnecting << "";
    QTest::newRow("disconnected after failing") << Session::SessionFailed << Session::SessionDisconnected
                                                << "sessionDisconnected";
    QTest::newRow("disconnected after disconnecting")
        << Session::SessionDisconnecting << Session::SessionDisconnected << "sessionDisconnected";
}

void SessionsModelTest::rowsFollowStatusChanges()
{
    QFETCH(Session::SessionStatus, from);
    QFETCH(Session::SessionStatus, to);
    QFETCH(QString, announced);

    CheckedModel checked;
    checked.add(node("p-1"));
    // A QPointer turns null when its object is deleted, which makes the end of the session's life
    // visible at the end of the test.
    QPointer<Session> session = checked.add(node("p-2", from));
    checked.add(node("p-3"));
    QSignalSpy dataChanged(&checked.model, &SessionsModel::dataChanged);
    QSignalSpy countChanged(&checked.model, &SessionsModel::countChanged);
    std::map<QString, std::unique_ptr<QSignalSpy>> announcements;
    for (const char *signal : {"sessionConnected", "sessionInitialized", "sessionFailed", "sessionClosed"}) {
        const QByteArray signature = QByteArray(signal) + "(orvel::Session*)";
        // The signals are looked up by name so that one loop can serve them. The signature needs
        // the full type name with its namespace, or the lookup gives -1 and the spy watches
        // nothing.
        const int method = checked.model.metaObject()->indexOfSignal(signature.constData());
        announcements[QLatin1String(signal)] =
            std::make_unique<QSignalSpy>(&checked.model, checked.model.metaObject()->method(method));
    }
    // Kept apart from the map: what is expected here follows from gone, not from the announced
    // column. In the two rows that end in disconnected, all spies in the map have to stay at zero.
    QSignalSpy disconnected(&checked.model, &SessionsModel::sessionDisconnected);

    session->setStatus(to);
    QCOMPARE(session->status(), to);

    const bool gone = to == Session::SessionDisconnected;
    QCOMPARE(dataChanged.count(), 1);
    // The recorded index is a plain copy, so it still reads row 1 after p-2's row has gone.
    QCOMPARE(dataChanged.first().at(0).toModelIndex().row(), 1);
    // Exactly one role is named: a status change must not make views read the whole row again.
    QCOMPARE(dataChanged.first().at(2).value<QVector<int>>(), QVector<int>{SessionsModel::StatusRole});
    const QStringList remaining = gone ? QStringList{"p-1", "p-3"} : QStringList{"p-1", "p-2", "p-3"};
    QCOMPARE(uids(checked.model), remaining);
    QCOMPARE(countChanged.count(), gone ? 1 : 0);
    QCOMPARE(disconnected.count(), gone ? 1 : 0);
    for (const auto &[signal, spy] : announcements) {
        QCOMPARE(spy->count(), signal == announced ? 1 : 0);
        if (spy->count())
            QCOMPARE(spy->first().first().value<Session *>(), session.data());
    }

    // Still alive although its row may be gone: deletion is deferred, so code handling the signals
    // can go on using the session until control returns to the event loop.
    QVERIFY(session);
    deleteLaterNow();
    QCOMPARE(session.isNull(), gone);
}

void SessionsModelTest::removing_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<bool>("removed");

    QTest::newRow("held, by pointer") << "pointer" << true;
    QTest::newRow("held, by uid") << "uid" << true;
    QTest::newRow("unknown uid") << "unknown uid" << false;
    QTest::newRow("null") << "null" << false;
    QTest::newRow("not held") << "foreign" << false;
}

// Removing closes the session; it is deleted once it reports itself
// disconnected, which the plain session does at once.
void SessionsModelTest::removing()
{
    QFETCH(QString, which);
    QFETCH(bool, removed);

    CheckedModel checked;
    checked.add(node("p-1"));
    QPointer<Session> session = checked.add(node("p-2"));
    // Has the same uid as the held p-2, so removal by pointer has to compare the session itself.
    // It lives on the stack and must be neither closed nor deleted, which its unchanged status
    // below confirms.
    RecordingSession foreign(node("p-2"));
    QSignalSpy countChanged(&checked.model, &SessionsModel::countChanged);
    QSignalSpy disconnected(&checked.model, &SessionsModel::sessionDisconnected);

    if (which == "pointer")
        checked.model.removeSession(session);
    else if (which == "uid")
        checked.model.removeSessionByUid("p-2");
    else if (which == "unknown uid")
        checked.model.removeSessionByUid("p-9");
    else if (which == "null")
        checked.model.removeSession(nullptr);
    else
        checked.model.removeSession(&foreign);

    const QStringList remaining = removed ? QStringList{"p-1"} : QStringList{"p-1", "p-2"};
    QCOMPARE(uids(checked.model), remaining);
    QCOMPARE(countChanged.count(), removed ? 1 : 0);
    QCOMPARE(disconnected.count(), removed ? 1 : 0);
    QCOMPARE(foreign.status(), Session::SessionConnected);
    QVERIFY(session);
    // A plain session gets to disconnected within the removeSession call, so row, signal and
    // status have all changed by now and only the deferred deletion is outstanding.
    QCOMPARE(session->status(), removed ? Session::SessionDisconnected : Session::SessionConnected);
    deleteLaterNow();
    QCOMPARE(session.isNull(), removed);
}

void SessionsModelTest::removedSessionGoesWhateverItsState_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("stuck");
    // Whether it is gone on the next event-loop turn (else within seconds).
    QTest::addColumn<bool>("atOnce");

    // The status is an int because it goes into the node as a number, not through setStatus.
    QTest::newRow("connected") << int(Session::SessionConnected) << false << true;
    QTest::newRow("idle") << int(Session::SessionIdle) << false << true;
    QTest::newRow("initialized") << int(Session::SessionInitialized) << false << true;
    QTest::newRow("failed") << int(Session::SessionFailed) << false << true;
    QTest::newRow("closed") << int(Session::SessionClosed) << false << true;
    // A participant listed as disconnected never reports disconnected again.
    QTest::newRow("listed as disconnected") << int(Session::SessionDisconnected) << false << true;
    // Starts like the first row; only the session's close() differs, so the slower end is due to
    // that alone.
    QTest::newRow("hang-up that never ends") << int(Session::SessionConnected) << true << false;
}

void SessionsModelTest::removedSessionGoesWhateverItsState()
{
    QFETCH(int, status);
    QFETCH(bool, stuck);
    QFETCH(bool, atOnce);

    CheckedModel checked;
    // The cast gives both branches the common type Session *, which the two pointer types do not
    // have by themselves.
    Session *added = stuck ? static_cast<Session *>(new StuckSession(node("p-1", status)))
                           : new RecordingSession(node("p-1", status));
    checked.model.addSession(added);
    QPointer<Session> session = added;
    // Makes sure the session really starts in the state the row is about, since the number passes
    // through the node first.
    QCOMPARE(session->status(), Session::SessionStatus(status));

    checked.model.removeSession(session);
    // The row goes at once in every case; only how long the object lives on depends on the
    // session.
    QCOMPARE(checked.model.rowCount(), 0);
    QVERIFY(session);
    deleteLaterNow();
    if (atOnce) {
        QVERIFY(session.isNull());
        return;
    }
    // The pending deletions have just run and the session is still there, so its end has to come
    // from something that happens later.
    QVERIFY(session);
    QCOMPARE(session->status(), Session::SessionDisconnecting);
    // The macro runs the event loop between its tries, and the comma expression carries out queued
    // deletions before each look. The 15000 ms are only the limit of the wait.
    QTRY_VERIFY_WITH_TIMEOUT((deleteLaterNow(), session.isNull()), 15000);
}

void SessionsModelTest::move_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QStringList>("order");

    const QStringList unchanged{"p-0", "p-1", "p-2", "p-3", "p-4", "p-5"};
    const QStringList fiveToTwo{"p-0", "p-1", "p-5", "p-2", "p-3", "p-4"};
    // The order of the two indexes does not matter: the session on the higher row goes to the
    // lower one. Both 5, 2 and 2, 5 put p-5 on row 2 and push p-2, p-3 and p-4 down by one.
    QTest::newRow("5 and 2") << 5 << 2 << fiveToTwo;
    QTest::newRow("2 and 5") << 2 << 5 << fiveToTwo;
    QTest::newRow("neighbours") << 0 << 1 << QStringList{"p-1", "p-0", "p-2", "p-3", "p-4", "p-5"};
    QTest::newRow("same row") << 3 << 3 << unchanged;
    QTest::newRow("negative index") << -1 << 2 << unchanged;
    // There are six rows, 0 to 5, so 6 is the first index out of range.
    QTest::newRow("past the end") << 6 << 2 << unchanged;
}

void SessionsModelTest::move()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QStringList, order);

    CheckedModel checked;
    for (int i = 0; i < 6; ++i)
        checked.add(node(QStringLiteral("p-%1").arg(i)));
    // Worked out before the move: where the expected order is already the present one, no
    // rowsMoved may be sent either.
    const bool moves = order != uids(checked.model);
    QSignalSpy moved(&checked.model, &SessionsModel::rowsMoved);

    // Called by name through the meta-object, so move has to stay invokable under that name with
    // two ints; otherwise this returns false.
    QVERIFY(QMetaObject::invokeMethod(&checked.model, "move", Q_ARG(int, from), Q_ARG(int, to)));

    QCOMPARE(uids(checked.model), order);
    QCOMPARE(moved.count(), moves ? 1 : 0);
}

// Each row: one role and value given to the middle session (connected, teacher
// inactive); whether the model reports a change, whether the session took the
// value, and how many data changes with that role were announced.
void SessionsModelTest::setDataPerRole_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("changed");

    QTest::newRow("name") << int(SessionsModel::NameRole) << QVariant("Lab 4") << true;
    // P-2 is the name node() gave the session, so the value is no change and must not be
    // announced.
    QTest::newRow("same name") << int(SessionsModel::NameRole) << QVariant("P-2") << false;
    QTest::newRow("status") << int(SessionsModel::StatusRole) << QVariant(int(Session::SessionFailed)) << true;
    QTest::newRow("same status") << int(SessionsModel::StatusRole) << QVariant(int(Session::SessionConnected))
                                 << false;
    // The session itself turns down going back from connected to idle; the model has to pass that
    // refusal on as false.
    QTest::newRow("status the session refuses") << int(SessionsModel::StatusRole)
                                                << QVariant(int(Session::SessionIdle)) << false;
    QTest::newRow("status outside the enumeration") << int(SessionsModel::StatusRole) << QVariant(9) << false;
    QTest::newRow("size") << int(SessionsModel::SizeRole) << QVariant(QSize(800, 600)) << true;
    // The node has no width or height, so the size starts as 0 by 0.
    QTest::newRow("same size") << int(SessionsModel::SizeRole) << QVariant(QSize(0, 0)) << false;
    QTest::newRow("selected") << int(SessionsModel::SelectedRole) << QVariant(true) << true;
    QTest::newRow("same selected") << int(SessionsModel::SelectedRole) << QVariant(false) << false;
    QTest::newRow("teacherStatus") << int(SessionsModel::TeacherStatusRole)
                                   << QVariant(int(Session::TeacherStatusActive)) << true;
    QTest::newRow("same teacherStatus") << int(SessionsModel::TeacherStatusRole)
                                        << QVariant(int(Session::TeacherStatusInactive)) << false;
    // From here on the roles are read-only: a different, well-formed value is refused as well.
    QTest::newRow("uid") << int(SessionsModel::UidRole) << QVariant("p-7") << false;
    QTest::newRow("type") << int(SessionsModel::TypeRole) << QVariant(int(Session::SessionTypeMobile)) << false;
    QTest::newRow("os") << int(SessionsModel::OsRole) << QVariant(int(Session::SessionOSiOS)) << false;
    QTest::newRow("display role") << int(Qt::DisplayRole) << QVariant("x") << false;
}

void SessionsModelTest::setDataPerRole()
{
    QFETCH(int, role);
    QFETCH(QVariant, value);
    QFETCH(bool, changed);

    CheckedModel checked;
    checked.add(node("p-1"));
    QJsonObject participant = node("p-2");
    participant.insert("teacher", int(Session::TeacherStatusInactive));
    checked.add(participant);
    checked.add(node("p-3"));
    const QModelIndex index = checked.model.index(1);
    // Taken before the write, so that a refused value can be shown to have left the old one in
    // place.
    const QVariant before = index.data(role);
    QSignalSpy dataChanged(&checked.model, &SessionsModel::dataChanged);
    // The refusal is logged as a warning. ignoreMessage also fails the test if that warning does
    // not appear, so it is asked for in these rows only. QLatin1String makes the comparison one of
    // text, not of pointers.
    if (QTest::currentDataTag() == QLatin1String("status the session refuses"))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("is not allow"));
    if (QTest::currentDataTag() == QLatin1String("status outside the enumeration"))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("is not allow"));

    QCOMPARE(checked.model.setData(index, value, role), changed);

    QCOMPARE(index.data(role), changed ? value : before);
    QCOMPARE(dataChanged.count(), changed ? 1 : 0);
    if (changed) {
        QCOMPARE(dataChanged.first().at(0).toModelIndex(), index);
        QCOMPARE(dataChanged.first().at(2).value<QVector<int>>(), QVector<int>{role});
    }
    // Of three sessions, row 3 is past the end. That index and the root index are refused for each
    // role and value, also for those that have just been accepted.
    QVERIFY(!checked.model.setData(checked.model.index(3), value, role));
    QVERIFY(!checked.model.setData(QModelIndex(), value, role));
}

// The row goes while setData runs; the change is announced once, for the row
// as it was, and the session is released like any disconnected one.
void SessionsModelTest::disconnectingThroughSetDataRemovesTheRow()
{
    CheckedModel checked;
    checked.add(node("p-1"));
    // Starts out disconnecting, a state from which rowsFollowStatusChanges shows the step to
    // disconnected being taken.
    QPointer<Session> leaving = checked.add(node("p-2", Session::SessionDisconnecting));
    QSignalSpy dataChanged(&checked.model, &SessionsModel::dataChanged);
    QSignalSpy disconnected(&checked.model, &SessionsModel::sessionDisconnected);

    // True although the row has gone by the time the call returns: the result says that the
    // session took the value, not that the index still has a row.
    QVERIFY(checked.model.setData(checked.model.index(1), int(Session::SessionDisconnected), SessionsModel::StatusRole));

    QCOMPARE(uids(checked.model), QStringList{"p-1"});
    QCOMPARE(dataChanged.count(), 1);
    QCOMPARE(disconnected.count(), 1);
    deleteLaterNow();
    QVERIFY(leaving.isNull());
}

void SessionsModelTest::teacherStatusIsAnnounced()
{
    CheckedModel checked;
    checked.add(node("p-1"));
    Session *teacher = checked.add(node("p-2"));
    QSignalSpy announced(&checked.model, &SessionsModel::teacherStatusChanged);
    QSignalSpy dataChanged(&checked.model, &SessionsModel::dataChanged);

    // Changed on the session and not through setData, so the signals below show that the model
    // listens to the sessions it holds.
    teacher->setTeacherStatus(Session::TeacherStatusActive);

    QCOMPARE(announced.count(), 1);
    QCOMPARE(announced.first().first().value<Session *>(), teacher);
    QCOMPARE(dataChanged.count(), 1);
    QCOMPARE(dataChanged.first().at(0).toModelIndex().row(), 1);
    QCOMPARE(dataChanged.first().at(2).value<QVector<int>>(), QVector<int>{SessionsModel::TeacherStatusRole});
}

void SessionsModelTest::whiteboardStrokesReachConnectedParticipants()
{
    CheckedModel checked;
    // These casts are valid because CheckedModel::add creates a RecordingSession each time.
    auto *connected = static_cast<RecordingSession *>(checked.add(node("p-1")));
    auto *connecting = static_cast<RecordingSession *>(checked.add(node("p-2", Session::SessionConnecting)));
    auto *board = static_cast<RecordingSession *>(checked.add(node("wb", Session::SessionConnected, "whiteboard")));
    RecordingSession formerBoard(node("wb-old"));
    // Set before the spy exists, so the one change counted below is the switch from the former
    // board to the new one; naming the same board twice adds none.
    checked.model.setWhiteboardSession(&formerBoard);
    QSignalSpy boardChanged(&checked.model, &SessionsModel::whiteboardSessionChanged);
    checked.model.setWhiteboardSession(board);
    checked.model.setWhiteboardSession(board);
    QCOMPARE(boardChanged.count(), 1);
    QCOMPARE(checked.model.whiteboardSession(), board);
    QSignalSpy shapeAdded(&checked.model, &SessionsModel::shapeAdded);
    QSignalSpy shapeReceived(&checked.model, &SessionsModel::shapeReceived);

    // On the stack, and so alive for both emissions and for the pointer comparison.
    LineModel stroke;
    // Emitted by hand in place of a drawing on the board; this signal is all the model gets to see
    // of a stroke.
    Q_EMIT board->whiteboardShapeAdded(&stroke);

    QCOMPARE(connected->sent.size(), 1);
    QCOMPARE(connected->sent.first().shape, &stroke);
    // A factor of 1.0 each way: the stroke is passed on unscaled.
    QCOMPARE(connected->sent.first().scaleX, 1.0);
    QCOMPARE(connected->sent.first().scaleY, 1.0);
    // A participant still connecting is left out. The board is itself a connected row, so it gets
    // the stroke too, once.
    QVERIFY(connecting->sent.isEmpty());
    QCOMPARE(board->sent.size(), 1);
    // Every held session's strokes are passed on as the model's own.
    QCOMPARE(shapeAdded.count(), 1);

    // The former whiteboard session no longer reaches the participants.
    Q_EMIT formerBoard.whiteboardShapeAdded(&stroke);
    QCOMPARE(connected->sent.size(), 1);

    LineModel received;
    // Shapes coming in are not filtered by status: this sender is only connecting, and its shape
    // is still passed on.
    Q_EMIT connecting->shapeReceived(&received);
    QCOMPARE(shapeReceived.count(), 1);
    QCOMPARE(shapeReceived.first().first().value<ShapeModel *>(), &received);
}

// The whiteboard session is also a participant row; once it disconnects and
// is deleted, the model must not point to it.
void SessionsModelTest::whiteboardSessionThatGoesIsForgotten()
{
    CheckedModel checked;
    QPointer<Session> board = checked.add(node("wb", Session::SessionConnected, "whiteboard"));
    // The same session is now held in two ways, as an owned row and as the whiteboard session, and
    // its end has to clear both.
    checked.model.setWhiteboardSession(board);
    QSignalSpy boardChanged(&checked.model, &SessionsModel::whiteboardSessionChanged);

    board->setStatus(Session::SessionDisconnecting);
    board->setStatus(Session::SessionDisconnected);

    // One change for the two status steps. The pointer is already null here, before the object is
    // deleted, so nobody asking the model in between gets a session that is about to go.
    QCOMPARE(boardChanged.count(), 1);
    QCOMPARE(checked.model.whiteboardSession(), nullptr);
    deleteLaterNow();
    QVERIFY(board.isNull());
    // Read again as a property after the deletion, the way QML would see it: a dangling pointer
    // would show here.
    QCOMPARE(checked.model.property("whiteboardSession").value<Session *>(), nullptr);
}

void SessionsModelTest::localSessionIsOnlyPointedTo()
{
    CheckedModel checked;
    // On the stack, so the model must neither adopt it nor delete it; the missing parent and the
    // empty row list below check that.
    RecordingSession local(node("me", Session::SessionConnecting));
    QSignalSpy localChanged(&checked.model, &SessionsModel::localSessionChanged);

    checked.model.setLocalSession(&local);
    checked.model.setLocalSession(&local);

    // Setting the same session again is no change and sends no second signal.
    QCOMPARE(localChanged.count(), 1);
    QCOMPARE(checked.model.localSession(), &local);
    QCOMPARE(checked.model.rowCount(), 0);
    QCOMPARE(local.parent(), nullptr);
    QSignalSpy countChanged(&checked.model, &SessionsModel::countChanged);
    local.setStatus(Session::SessionDisconnecting);
    local.setStatus(Session::SessionDisconnected);
    // The local session's disconnection is not a row leaving, so the count stays silent.
    QCOMPARE(countChanged.count(), 0);
    // Going back to none counts as a change, hence two signals. It also makes the model let go of
    // the session before that is destroyed, which happens ahead of the model's own end.
    checked.model.setLocalSession(nullptr);
    QCOMPARE(localChanged.count(), 2);
}

CASTWELL_TEST_MAIN(SessionsModelTest)
#include "SessionsModelTest.moc"
