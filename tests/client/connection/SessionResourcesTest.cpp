// What a meeting holds is given back when it ends: joined and left 20 times
// against the stand-in receiver in its own process, with 50 participants
// coming and going, the program ends with the open descriptors and the X
// clients it had after its first meeting. Every session made from a
// receiver's node (the receiver's own included) used to keep an X
// connection until exit: a long list filled the X server and no program on
// the desktop could open a window any more.
#include "Connection.h"
#include "LoopbackCalls.h"
#include "LoopbackServices.h"
#include "Meeting.h"
#include "PrivateDisplay.h"
#include "PrivateNetwork.h"
#include "Session.h"
#include "SessionsModel.h"
#include "StandInReceiverProcess.h"
#include "TestMain.h"

#include <cwrtc/CWRtc.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonObject>
#include <QSignalSpy>

using orvel::client::Connection;
using orvel::client::Meeting;

namespace {

constexpr int kWaitMs = 20000;
constexpr int kJoins = 20;
constexpr int kParticipants = 50;
// Participants come in the first joins, this many a meeting.
constexpr int kParticipantsPerJoin = 5;

int entriesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size();
}

int openDescriptors()
{
    return entriesIn(QStringLiteral("/proc/self/fd"));
}

// The X server holds one descriptor per client (and a few of its own); its
// pid is in the lock file of this test's display.
int xServerDescriptors()
{
    const QString display = qEnvironmentVariable("DISPLAY").section(QLatin1Char(':'), 1).section(QLatin1Char('.'), 0, 0);
    QFile lock(QStringLiteral("/tmp/.X%1-lock").arg(display));
    if (!lock.open(QIODevice::ReadOnly))
        return -1;
    const int pid = QString::fromLatin1(lock.readAll()).trimmed().toInt();
    return pid > 0 ? entriesIn(QStringLiteral("/proc/%1/fd").arg(pid)) : -1;
}

QJsonObject participantNode(const QString &uid)
{
    return {{QStringLiteral("uid"), uid},
            {QStringLiteral("name"), QStringLiteral("Participant %1").arg(uid)},
            {QStringLiteral("deviceType"), QStringLiteral("desktop")},
            {QStringLiteral("deviceOS"), QStringLiteral("linux")},
            {QStringLiteral("connection-status"), int(orvel::Session::SessionConnected)}};
}

QJsonObject arrival(const QString &uid)
{
    return {{QStringLiteral("subject"), QStringLiteral("connect")},
            {QStringLiteral("from"), uid},
            {QStringLiteral("source"), uid},
            {QStringLiteral("to"), QStringLiteral("all")},
            {QStringLiteral("body"), QJsonObject{{QStringLiteral("node"), participantNode(uid)}}}};
}

QJsonObject departure(const QString &uid)
{
    return {{QStringLiteral("subject"), QStringLiteral("disconnect")},
            {QStringLiteral("from"), uid},
            {QStringLiteral("source"), uid},
            {QStringLiteral("to"), QStringLiteral("all")}};
}

int heldSessions()
{
    return Meeting::instance()->sessions()->rowCount();
}

// Lets deleteLater and the engine's queued hang-ups run.
void settle()
{
    for (int turn = 0; turn < 5; ++turn) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qWait(20);
    }
}

} // namespace

class SessionResourcesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void meetingsAndParticipantsLeaveNothingHeld();
    void cleanupTestCase();

private:
    // One meeting: joined, the given participants come (and all but the
    // last go again before this client leaves), then left.
    void meet(Connection &connection, const QStringList &participants);

    CastwellTest::LoopbackServices m_services;
    CastwellTest::StandInReceiverProcess m_receiver;
};

void SessionResourcesTest::initTestCase()
{
    QVERIFY(m_services.install());
    QVERIFY2(m_receiver.start(), qPrintable(m_receiver.errorString()));
    cwrtc::CWRtc::instance()->init();
    CastwellTest::allowLoopbackCalls(cwrtc::WebRTCCore::instance());
    QVERIFY2(xServerDescriptors() > 0, "the X server's descriptors cannot be counted");
}

void SessionResourcesTest::cleanupTestCase()
{
    m_receiver.stop();
}

void SessionResourcesTest::meet(Connection &connection, const QStringList &participants)
{
    // The direct transport gives each connection attempt 500 ms: on a loaded
    // machine a join right after a leave can miss it while the receiver still
    // tears down the last call, and the attempt ends. Join again, as a user
    // would; what is counted is what the meetings hold, not the attempts.
    for (int attempt = 0; attempt < 3 && connection.status() != Connection::Connected; ++attempt) {
        connection.connectToMeeting(m_receiver.sessionId());
        QTest::qWaitFor([&connection] { return connection.status() == Connection::Connected
                                            || connection.status() == Connection::Idle; },
                        kWaitMs);
    }
    QCOMPARE(connection.status(), Connection::Connected);
    // The receiver's own node is a session of the meeting.
    QTRY_COMPARE_WITH_TIMEOUT(heldSessions(), 1, kWaitMs);
    const int xClientsInMeeting = xServerDescriptors();

    for (const QString &uid : participants)
        QVERIFY(m_receiver.sendMessage(arrival(uid)));
    QTRY_COMPARE_WITH_TIMEOUT(heldSessions(), 1 + participants.size(), kWaitMs);
    // Participants' sessions never drive this computer: none holds an X
    // connection.
    QCOMPARE(xServerDescriptors(), xClientsInMeeting);
    for (int i = 0; i + 1 < participants.size(); ++i)
        QVERIFY(m_receiver.sendMessage(departure(participants.at(i))));
    QTRY_COMPARE_WITH_TIMEOUT(heldSessions(), participants.isEmpty() ? 1 : 2, kWaitMs);

    connection.leaveMeeting();
    QTRY_COMPARE_WITH_TIMEOUT(connection.status(), Connection::Idle, kWaitMs);
    QCOMPARE(heldSessions(), 0);
    settle();
}

void SessionResourcesTest::meetingsAndParticipantsLeaveNothingHeld()
{
    Connection connection;
    // The first meeting starts what every meeting shares (the engine's
    // threads and sockets, the TLS session cache): counted after it.
    meet(connection, {QStringLiteral("warm-up")});
    if (QTest::currentTestFailed())
        return;
    const int descriptors = openDescriptors();
    const int xClients = xServerDescriptors();

    int arrived = 0;
    for (int join = 0; join < kJoins; ++join) {
        QStringList participants;
        for (int i = 0; i < kParticipantsPerJoin && arrived < kParticipants; ++i, ++arrived)
            participants << QStringLiteral("p-%1-%2").arg(join).arg(i);
        meet(connection, participants);
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(arrived, kParticipants);

    // Calls hang up on the engine's threads: their sockets close shortly
    // after the meeting ends.
    QTRY_VERIFY2_WITH_TIMEOUT(openDescriptors() <= descriptors,
                              qPrintable(QStringLiteral("%1 descriptors open, %2 after the first meeting")
                                             .arg(openDescriptors())
                                             .arg(descriptors)),
                              kWaitMs);
    QCOMPARE(xServerDescriptors(), xClients);
}

int main(int argc, char *argv[])
{
    CastwellTest::enterPrivateNetwork(argv);
    qputenv("QT_QPA_PLATFORM", "xcb");
    CastwellTest::startPrivateDisplay(QSize(1280, 720), {{QStringLiteral("MAIN"), QRect(0, 0, 1280, 720), true}});
    return CastwellTest::runTest<QGuiApplication, SessionResourcesTest>(argc, argv);
}

#include "SessionResourcesTest.moc"
