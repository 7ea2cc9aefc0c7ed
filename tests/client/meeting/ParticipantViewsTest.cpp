/*
 * Checks that two filtered views over one SessionsModel, one for attendees and one for teachers,
 * show the right participants and announce count changes. Each test builds a fresh Views fixture,
 * adds sessions made from JSON, and compares the uids a view exposes with an expected list.
 * Changes then arrive by three routes: new filter settings, a session's own status, or setData on
 * the source model. Signal spies are created after the setup steps, so they count only what the
 * step under test emits.
 */
#include "AttendeesFilterProxyModel.h"
#include "SessionsModel.h"
#include "TeacherFilterProxyModel.h"

#include "Session.h"

#include "TestMain.h"

#include <QAbstractItemModelTester>
#include <QJsonObject>

#include <memory>

using orvel::AttendeesFilterProxyModel;
using orvel::Session;
using orvel::SessionsModel;
using orvel::teacher::TeacherFilterProxyModel;

namespace {

const QString myUid = QStringLiteral("me-41");
const QString receiverUid = QStringLiteral("admin-receiver");

// The defaults describe a desktop participant whose teacher value of 0 keeps it out of the teacher
// view, so a test names only the fields it cares about.
QJsonObject node(const QString &uid, int status, const QString &deviceType = "desktop", int teacher = 0)
{
    return {{"uid", uid}, {"deviceType", deviceType}, {"connection-status", status}, {"teacher", teacher}};
}

// The sessions model with both views set up as the meeting sets them, every
// model checked by QAbstractItemModelTester.
struct Views
{
    Views()
    {
        attendees.setSourceModel(&sessions);
        attendees.setExcludedUids({myUid, receiverUid});
        attendees.setExcludedType(Session::SessionTypeWhiteboard);
        attendees.setRequiredStatus(Session::SessionConnected);
        teachers.setSourceModel(&sessions);
        teachers.setAcceptedStatus(Session::TeacherStatusActive);
        // The casts give the braced list a single element type; three different pointer types
        // would not deduce. In QtTest mode a broken model signal or index fails the running test.
        for (QAbstractItemModel *model : {static_cast<QAbstractItemModel *>(&sessions),
                                          static_cast<QAbstractItemModel *>(&attendees),
                                          static_cast<QAbstractItemModel *>(&teachers)}) {
            testers.push_back(std::make_unique<QAbstractItemModelTester>(
                model, QAbstractItemModelTester::FailureReportingMode::QtTest));
        }
    }
    // Returns the session so that a test can change its status after it has entered the model.
    Session *add(const QJsonObject &participant)
    {
        auto *session = new Session(participant);
        sessions.addSession(session);
        return session;
    }
    // Collects uids in row order, so comparing the result checks a view's order as well as its
    // content.
    static QStringList uids(const QAbstractItemModel &view)
    {
        QStringList list;
        for (int row = 0; row < view.rowCount(); ++row)
            list << view.index(row, 0).data(SessionsModel::UidRole).toString();
        return list;
    }

    // Members are destroyed in reverse order: the testers go before the models they watch, and the
    // proxies before their source. Keep sessions first and testers last.
    SessionsModel sessions;
    AttendeesFilterProxyModel attendees;
    TeacherFilterProxyModel teachers;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
};

} // namespace

// QtTest runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. Renaming one of a pair without the other breaks that link.
class ParticipantViewsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void attendeeFilter_data();
    void attendeeFilter();
    void attendeeSettingsRefilter();
    void viewsFollowStatusChanges();
    void teacherView_data();
    void teacherView();
    void aReplacedSourceIsNoLongerFollowed();
};

void ParticipantViewsTest::attendeeFilter_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QString>("deviceType");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("shown");

    QTest::newRow("connected desktop") << "p-1" << "desktop" << 2 << true;
    QTest::newRow("connected web app") << "p-1" << "webapp" << 2 << true;
    QTest::newRow("connected unknown kind") << "p-1" << "tablet" << 2 << true;
    QTest::newRow("connecting desktop") << "p-1" << "desktop" << 1 << false;
    QTest::newRow("initialized desktop") << "p-1" << "desktop" << 4 << false;
    QTest::newRow("failed desktop") << "p-1" << "desktop" << 5 << false;
    QTest::newRow("connected whiteboard") << "wb" << "whiteboard" << 2 << false;
    QTest::newRow("this client") << myUid << "desktop" << 2 << false;
    QTest::newRow("the receiver") << receiverUid << "desktop" << 2 << false;
    // Excluded twice over, by uid and by status, to show that the rules combine without letting
    // the row back in.
    QTest::newRow("this client, connecting") << myUid << "desktop" << 1 << false;
}

void ParticipantViewsTest::attendeeFilter()
{
    QFETCH(QString, uid);
    QFETCH(QString, deviceType);
    QFETCH(int, status);
    QFETCH(bool, shown);

    Views views;
    // p-0 passes the filter in each data row, so a view that wrongly hides everything cannot
    // satisfy the rows that expect a participant to be hidden.
    views.add(node("p-0", Session::SessionConnected));
    views.add(node(uid, status, deviceType));

    const QStringList expected = shown ? QStringList{"p-0", uid} : QStringList{"p-0"};
    QCOMPARE(Views::uids(views.attendees), expected);
    QCOMPARE(views.attendees.property("count").toInt(), expected.size());
}

// The meeting learns this client's uid after building the view.
void ParticipantViewsTest::attendeeSettingsRefilter()
{
    Views views;
    // With a null uid in place of this client's own, me-41 is treated like anyone else, hence two
    // rows below.
    views.attendees.setExcludedUids({QString(), receiverUid});
    views.add(node(myUid, Session::SessionConnected));
    views.add(node("p-1", Session::SessionConnected));
    QCOMPARE(views.attendees.rowCount(), 2);
    QSignalSpy countChanged(&views.attendees, &AttendeesFilterProxyModel::countChanged);

    views.attendees.setExcludedUids({myUid, receiverUid});
    // Repeating the same uids, and setting the type and status already in force, must stay silent:
    // the spy expects one signal for the whole block, from the call that hides me-41.
    views.attendees.setExcludedUids({myUid, receiverUid});
    views.attendees.setExcludedType(Session::SessionTypeWhiteboard);
    views.attendees.setRequiredStatus(Session::SessionConnected);

    QCOMPARE(Views::uids(views.attendees), QStringList{"p-1"});
    QCOMPARE(countChanged.count(), 1);

    // p-1 is connected, so requiring another status empties the view and brings the signal total
    // from 1 to 2.
    views.attendees.setRequiredStatus(Session::SessionFailed);
    QCOMPARE(views.attendees.rowCount(), 0);
    QCOMPARE(countChanged.count(), 2);
}

void ParticipantViewsTest::viewsFollowStatusChanges()
{
    Views views;
    Session *joining = views.add(node("p-1", Session::SessionIdle, "desktop", Session::TeacherStatusActive));
    // An idle participant is hidden from attendees but already listed among teachers, because the
    // teacher view goes by teacher status and not by connection status.
    QCOMPARE(views.attendees.rowCount(), 0);
    QCOMPARE(views.teachers.rowCount(), 1);
    QSignalSpy attendeesCount(&views.attendees, &AttendeesFilterProxyModel::countChanged);
    QSignalSpy teachersCount(&views.teachers, &TeacherFilterProxyModel::numItemsChanged);

    joining->setStatus(Session::SessionConnected);
    QCOMPARE(Views::uids(views.attendees), QStringList{"p-1"});
    QCOMPARE(views.attendees.property("count").toInt(), 1);
    QVERIFY(attendeesCount.count() > 0);

    attendeesCount.clear();
    teachersCount.clear();
    // Passing through these two statuses makes the source model drop the session, so both views
    // must lose the row. The joining pointer is not used after this.
    joining->setStatus(Session::SessionDisconnecting);
    joining->setStatus(Session::SessionDisconnected);
    QCOMPARE(views.sessions.rowCount(), 0);
    QCOMPARE(views.attendees.rowCount(), 0);
    QCOMPARE(views.teachers.property("numItems").toInt(), 0);
    QVERIFY(attendeesCount.count() > 0);
    QVERIFY(teachersCount.count() > 0);
}

void ParticipantViewsTest::teacherView_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("shownBefore");
    QTest::addColumn<bool>("shownAfter");

    QTest::newRow("active to inactive") << 3 << 2 << true << false;
    QTest::newRow("waiting to active") << 1 << 3 << false << true;
    QTest::newRow("none to waiting") << 0 << 1 << false << false;
    QTest::newRow("active to none") << 3 << 0 << true << false;
}

void ParticipantViewsTest::teacherView()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, shownBefore);
    QFETCH(bool, shownAfter);

    Views views;
    views.add(node("t-0", Session::SessionConnected, "desktop", Session::TeacherStatusActive));
    Session *teacher = views.add(node("t-1", Session::SessionConnected, "desktop", from));
    const QStringList before = shownBefore ? QStringList{"t-0", "t-1"} : QStringList{"t-0"};
    QCOMPARE(Views::uids(views.teachers), before);
    QSignalSpy numItemsChanged(&views.teachers, &TeacherFilterProxyModel::numItemsChanged);

    QVERIFY(views.sessions.setData(views.sessions.index(1), to, SessionsModel::TeacherStatusRole));

    const QStringList after = shownAfter ? QStringList{"t-0", "t-1"} : QStringList{"t-0"};
    QCOMPARE(Views::uids(views.teachers), after);
    QCOMPARE(views.teachers.property("numItems").toInt(), after.size());
    // Holds for the none to waiting row too: t-1 stays hidden and the count stays 1, yet one
    // signal is expected.
    QCOMPARE(numItemsChanged.count(), 1);
    // The edit went through the model, so this confirms that it reached the session object itself.
    QCOMPARE(int(teacher->teacherStatus()), to);
}

void ParticipantViewsTest::aReplacedSourceIsNoLongerFollowed()
{
    Views views;
    SessionsModel other;
    views.attendees.setSourceModel(&other);
    views.teachers.setSourceModel(&other);
    QSignalSpy attendeesCount(&views.attendees, &AttendeesFilterProxyModel::countChanged);
    QSignalSpy teachersCount(&views.teachers, &TeacherFilterProxyModel::numItemsChanged);

    // This participant would pass both filters, so silent spies show that the views dropped their
    // connections to the old source, not that the row was filtered out.
    views.add(node("p-1", Session::SessionConnected, "desktop", Session::TeacherStatusActive));

    QCOMPARE(attendeesCount.count(), 0);
    QCOMPARE(teachersCount.count(), 0);
    QCOMPARE(views.attendees.rowCount(), 0);
    // A null source must leave a view with zero rows. It also detaches both views from other,
    // which is declared after views and so is destroyed first.
    views.attendees.setSourceModel(nullptr);
    views.teachers.setSourceModel(nullptr);
    QCOMPARE(views.attendees.rowCount(), 0);
    QCOMPARE(views.teachers.rowCount(), 0);
}

CASTWELL_TEST_MAIN(ParticipantViewsTest)
#include "ParticipantViewsTest.moc"
