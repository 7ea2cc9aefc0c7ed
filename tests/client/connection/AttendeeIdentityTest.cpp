// A participant is its uid: however often the receiver announces it (in the
// join answer, by "connect", or both), it has one row among the attendees,
// and its one "disconnect" takes that row away.
#include "AttendeesFilterProxyModel.h"
#include "Connection.h"
#include "FakeMessenger.h"
#include "Meeting.h"
#include "PrivateNetwork.h"
#include "Session.h"
#include "SessionsModel.h"
#include "TestMain.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

#include <memory>

using orvel::AttendeesFilterProxyModel;
using orvel::Session;
using orvel::SessionsModel;
using orvel::client::Connection;
using orvel::client::Meeting;

namespace {

const QString kMeetingId = QStringLiteral("2130706433");

// Builds a participant in the one shape used both for the join answer's nodes and for a "connect"
// announcement, so that the two paths differ only in how the node arrives.
QJsonObject participantNode(const QString &uid, const QString &name)
{
    return {{QStringLiteral("uid"), uid},
            {QStringLiteral("name"), name},
            {QStringLiteral("deviceType"), QStringLiteral("desktop")},
            {QStringLiteral("deviceOS"), QStringLiteral("linux")},
            {QStringLiteral("connection-status"), int(Session::SessionConnected)}};
}

// Puts the receiver's own node first and the participants after it. With an empty array the answer
// still names the receiver, which the test later leaves out when it counts sessions.
QJsonObject joinAnswer(const QJsonArray &participants)
{
    QJsonArray nodes{QJsonObject{{QStringLiteral("uid"), QStringLiteral("admin-receiver")},
                                 {QStringLiteral("receiver"), true},
                                 {QStringLiteral("deviceType"), QStringLiteral("desktop")}}};
    for (const QJsonValue &node : participants)
        nodes.append(node);
    return {{QStringLiteral("subject"), QStringLiteral("connected_to_kavora")},
            {QStringLiteral("from"), QStringLiteral("admin-receiver")},
            {QStringLiteral("source"), QStringLiteral("admin-receiver")},
            {QStringLiteral("body"), QJsonObject{{QStringLiteral("nodes"), nodes}}}};
}

// Takes a Connection through the steps that precede the join answer: ask for the meeting, report
// the socket as connected, confirm the subscription. The test then delivers the answer itself.
struct JoiningConnection
{
    JoiningConnection()
        : connection(std::make_unique<Connection>(&messenger))
    {
        connection->connectToMeeting(kMeetingId);
        Q_EMIT messenger.connectedToWebSocket();
        messenger.deliver(QJsonObject{
            {QStringLiteral("subject"), QStringLiteral("local-subscription")},
            {QStringLiteral("localSubscription"), QJsonObject{{QStringLiteral("state"), QStringLiteral("ok")}}}});
    }
    ~JoiningConnection()
    {
        // Meeting is a single shared instance, so each table row has to leave it before the next
        // row starts.
        connection->leaveMeeting();
        connection.reset();
        // No event loop runs between rows, so objects given to deleteLater() are deleted here by
        // hand rather than lingering into the next row.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Declared before connection, which is given its address: members are destroyed in reverse
    // order, so the messenger outlives its user.
    CastwellTest::FakeMessenger messenger;
    std::unique_ptr<Connection> connection;
};

// The attendee view's rows as "uid=name".
QStringList attendeeRows()
{
    // Reads through the proxy model, so the result is what the view would show; a participant
    // entered twice would appear as two equal strings.
    AttendeesFilterProxyModel *attendees = Meeting::instance()->attendees();
    QStringList rows;
    for (int row = 0; row < attendees->rowCount(); ++row) {
        const QModelIndex index = attendees->index(row, 0);
        rows << attendees->data(index, SessionsModel::UidRole).toString() + QLatin1Char('=')
                + attendees->data(index, SessionsModel::NameRole).toString();
    }
    return rows;
}

} // namespace

class AttendeeIdentityTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oneRowPerParticipant_data();
    void oneRowPerParticipant();
};

void AttendeeIdentityTest::oneRowPerParticipant_data()
{
    // Steps: "list:uid=name,...", "connect:uid=name", "disconnect:uid".
    QTest::addColumn<QStringList>("steps");
    // Each case ends with a single attendee, so the order of rows in the view plays no part in the
    // comparison.
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("connect twice")
        << QStringList{"connect:bo=Bo", "connect:bo=Bo"} << QStringList{"bo=Bo"};
    // Had the second "connect" added a row, the one "disconnect" would leave "bo=Bo" standing
    // beside "cy=Cy".
    QTest::newRow("connect twice, then disconnect")
        << QStringList{"connect:bo=Bo", "connect:bo=Bo", "connect:cy=Cy", "disconnect:bo"} << QStringList{"cy=Cy"};
    QTest::newRow("listed, then connect")
        << QStringList{"list:bo=Bo", "connect:bo=Bo"} << QStringList{"bo=Bo"};
    QTest::newRow("listed, connect, disconnect")
        << QStringList{"list:bo=Bo,cy=Cy", "connect:bo=Bo", "disconnect:bo"} << QStringList{"cy=Cy"};
    // The uid decides which row is meant and the name is only its content, so the row is kept and
    // shows the later name.
    QTest::newRow("announced again under a new name")
        << QStringList{"connect:bo=Bo", "connect:bo=Bo Larsen"} << QStringList{"bo=Bo Larsen"};
    // Guards against a uid being remembered as already present after its session has gone.
    QTest::newRow("back after leaving")
        << QStringList{"connect:bo=Bo", "disconnect:bo", "connect:bo=Bo"} << QStringList{"bo=Bo"};
}

void AttendeeIdentityTest::oneRowPerParticipant()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, rows);
    // Made anew for each table row; its destructor leaves the meeting, also when a check fails and
    // returns early.
    JoiningConnection joining;
    // The join answer comes first; a "list" step is its participants.
    if (!steps.first().startsWith(QLatin1String("list:")))
        joining.messenger.deliver(joinAnswer({}));
    for (const QString &step : qAsConst(steps)) {
        // "connect:bo=Bo" gives the kind "connect" here and "bo=Bo" below, where the open-ended
        // section keeps any further colon.
        const QString kind = step.section(QLatin1Char(':'), 0, 0);
        const QString what = step.section(QLatin1Char(':'), 1);
        if (kind == QLatin1String("list")) {
            QJsonArray nodes;
            // "bo=Bo,cy=Cy" gives two nodes, each cut at its first '=' into uid and name.
            for (const QString &entry : what.split(QLatin1Char(',')))
                nodes.append(participantNode(entry.section('=', 0, 0), entry.section('=', 1)));
            joining.messenger.deliver(joinAnswer(nodes));
        } else if (kind == QLatin1String("connect")) {
            // Emitted on the Meeting directly, so this step does not pass through the messenger as
            // the join answer does.
            Q_EMIT Meeting::instance()->userConnected(participantNode(what.section('=', 0, 0), what.section('=', 1)));
            // As the receiver marks each new participant once it is in.
            if (Session *session = Meeting::instance()->sessions()->sessionByUid(what.section('=', 0, 0)))
                session->setStatus(Session::SessionConnected);
        } else {
            // Any kind other than "list" and "connect" lands here, and what is then the bare uid.
            const QJsonObject message{{QStringLiteral("source"), what}};
            // The slot is looked up by name at run time; invokeMethod returns false if none fits,
            // so a renamed slot fails the test instead of being skipped.
            QVERIFY(QMetaObject::invokeMethod(Meeting::instance(), "onUserDisconnected", Q_ARG(QJsonObject, message)));
        }
        // Completes deferred deletions after each step, so a session removed by one step is really
        // gone before the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QCOMPARE(attendeeRows(), rows);
    // No session left behind outside the view either.
    QStringList uids;
    // Goes past the proxy to the full list of sessions, where a duplicate hidden by the filter
    // would still be found.
    for (const Session *session : Meeting::instance()->sessions()->sessions()) {
        if (session != Meeting::instance()->receiver())
            uids << session->uid();
    }
    // Both lists are sorted because only the set of uids and their number matter, not the order of
    // arrival.
    uids.sort();
    QStringList expected;
    for (const QString &row : qAsConst(rows))
        expected << row.section('=', 0, 0);
    expected.sort();
    QCOMPARE(uids, expected);
}

int main(int argc, char *argv[])
{
    // Comes before runTest, which is given the application type, so the network is set up before
    // any test code runs.
    CastwellTest::enterPrivateNetwork(argv);
    return CastwellTest::runTest<QGuiApplication, AttendeeIdentityTest>(argc, argv);
}

#include "AttendeeIdentityTest.moc"
