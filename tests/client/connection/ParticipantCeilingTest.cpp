// The meeting's participant list has a bound: the receiver's "maxUsers"
// where it gives one, never more than ParticipantCeiling::kCeiling. Nodes
// past it, in the join answer or arriving later, make no session; the first
// refusal of a meeting is logged, the others only counted.
#include "Connection.h"
#include "FakeMessenger.h"
#include "LogCapture.h"
#include "Meeting.h"
#include "ParticipantCeiling.h"
#include "PrivateNetwork.h"
#include "Session.h"
#include "SessionsModel.h"
#include "TestMain.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

#include <memory>

using orvel::Session;
using orvel::client::Connection;
using orvel::client::Meeting;
using orvel::client::ParticipantCeiling;

namespace {

const QString kMeetingId = QStringLiteral("2130706433");
const QString kRefusal = QStringLiteral("participants already; refusing");
constexpr int kNoMaxUsers = -1;

QJsonObject participantNode(const QString &uid)
{
    return {{QStringLiteral("uid"), uid},
            {QStringLiteral("name"), uid},
            {QStringLiteral("deviceType"), QStringLiteral("desktop")},
            {QStringLiteral("deviceOS"), QStringLiteral("linux")},
            {QStringLiteral("connection-status"), int(Session::SessionConnected)}};
}

QJsonObject receiverNode()
{
    return {{QStringLiteral("uid"), QStringLiteral("admin-receiver")},
            {QStringLiteral("receiver"), true},
            {QStringLiteral("deviceType"), QStringLiteral("desktop")}};
}

// The join answer: the receiver's node after the participants' when asked,
// as a receiver may order them.
QJsonObject joinAnswer(const QStringList &uids, int maxUsers, bool receiverLast)
{
    QJsonArray nodes;
    if (!receiverLast)
        nodes.append(receiverNode());
    for (const QString &uid : uids)
        nodes.append(participantNode(uid));
    if (receiverLast)
        nodes.append(receiverNode());
    QJsonObject answer{{QStringLiteral("subject"), QStringLiteral("connected_to_kavora")},
                       {QStringLiteral("from"), QStringLiteral("admin-receiver")},
                       {QStringLiteral("source"), QStringLiteral("admin-receiver")},
                       {QStringLiteral("body"), QJsonObject{{QStringLiteral("nodes"), nodes}}}};
    if (maxUsers != kNoMaxUsers)
        answer.insert(QStringLiteral("maxUsers"), maxUsers);
    return answer;
}

QStringList numbered(const QString &prefix, int count)
{
    QStringList uids;
    for (int i = 0; i < count; ++i)
        uids << prefix + QString::number(i);
    return uids;
}

// A connection whose local session exists: the transport is up and the
// receiver accepted the subscription.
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
        connection->leaveMeeting();
        connection.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    CastwellTest::FakeMessenger messenger;
    std::unique_ptr<Connection> connection;
};

QStringList participantUids()
{
    QStringList uids;
    for (const Session *session : Meeting::instance()->sessions()->sessions()) {
        if (session != Meeting::instance()->receiver())
            uids << session->uid();
    }
    return uids;
}

} // namespace

class ParticipantCeilingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void boundFollowsMaxUsers_data();
    void boundFollowsMaxUsers();
    void joinAnswerIsBounded_data();
    void joinAnswerIsBounded();
    void arrivalsPastTheBoundAreRefused();
};

void ParticipantCeilingTest::boundFollowsMaxUsers_data()
{
    QTest::addColumn<int>("maxUsers");
    QTest::addColumn<int>("bound");
    QTest::newRow("not given") << 0 << ParticipantCeiling::kCeiling;
    QTest::newRow("negative") << -5 << ParticipantCeiling::kCeiling;
    QTest::newRow("small") << 16 << 16;
    QTest::newRow("at the ceiling") << ParticipantCeiling::kCeiling << ParticipantCeiling::kCeiling;
    QTest::newRow("past the ceiling") << 100000 << ParticipantCeiling::kCeiling;
}

void ParticipantCeilingTest::boundFollowsMaxUsers()
{
    QFETCH(int, maxUsers);
    QFETCH(int, bound);
    QCOMPARE(ParticipantCeiling::boundFor(maxUsers), bound);
}

void ParticipantCeilingTest::joinAnswerIsBounded_data()
{
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<int>("maxUsers");
    QTest::addColumn<bool>("receiverLast");
    QTest::addColumn<int>("held");
    QTest::addColumn<int>("refusalLines");

    QTest::newRow("within maxUsers") << numbered("p-", 5) << 16 << false << 5 << 0;
    QTest::newRow("past maxUsers") << numbered("p-", 25) << 10 << false << 10 << 1;
    QTest::newRow("receiver listed after the excess") << numbered("p-", 25) << 10 << true << 10 << 1;
    QTest::newRow("no maxUsers, past the ceiling")
        << numbered("p-", 2000) << kNoMaxUsers << false << ParticipantCeiling::kCeiling << 1;
    QTest::newRow("maxUsers past the ceiling")
        << numbered("p-", 1000) << 100000 << false << ParticipantCeiling::kCeiling << 1;
    QTest::newRow("a uid listed twice makes one session")
        << (QStringList{"p-a", "p-b", "p-a", "p-a"}) << 16 << false << 2 << 0;
}

void ParticipantCeilingTest::joinAnswerIsBounded()
{
    QFETCH(QStringList, listed);
    QFETCH(int, maxUsers);
    QFETCH(bool, receiverLast);
    QFETCH(int, held);
    QFETCH(int, refusalLines);

    JoiningConnection joining;
    CastwellTest::LogCapture log;
    joining.messenger.deliver(joinAnswer(listed, maxUsers, receiverLast));

    QVERIFY(Meeting::instance()->receiver());
    const QStringList uids = participantUids();
    QCOMPARE(uids.size(), held);
    // The first ones listed are the ones taken.
    QStringList distinct = listed;
    distinct.removeDuplicates();
    QCOMPARE(uids, distinct.mid(0, held));
    QCOMPARE(log.linesContaining(kRefusal).size(), refusalLines);
}

// Arrivals fill the meeting up to its bound; later ones make no session and
// no further log line. A new meeting logs its own first refusal.
void ParticipantCeilingTest::arrivalsPastTheBoundAreRefused()
{
    constexpr int kMaxUsers = 4;
    for (int meeting = 0; meeting < 2; ++meeting) {
        JoiningConnection joining;
        CastwellTest::LogCapture log;
        joining.messenger.deliver(joinAnswer(numbered("listed-", 2), kMaxUsers, false));
        // As the meeting announces each "connect" of a participant (the
        // meeting's own signalling runs over the process-wide messenger).
        for (const QString &uid : numbered("late-", 10))
            Q_EMIT Meeting::instance()->userConnected(participantNode(uid));
        QCOMPARE(participantUids(), (QStringList{"listed-0", "listed-1", "late-0", "late-1"}));
        QCOMPARE(log.linesContaining(kRefusal).size(), 1);
    }
}

int main(int argc, char *argv[])
{
    // The version manager's update checks go to a loopback fixture, and
    // nowhere else in any case.
    CastwellTest::enterPrivateNetwork(argv);
    return CastwellTest::runTest<QGuiApplication, ParticipantCeilingTest>(argc, argv);
}

#include "ParticipantCeilingTest.moc"
