// The receiver's join answer ("connected_to_kavora") with a long participant
// list, measured on the main thread: the connection handles it in-process,
// delivered by a messenger without a transport, under a private X server.
// For 100, 1,000 and the ceiling of listed participants: the sessions made,
// the longest stall of the main thread (the longest gap between two turns of
// its event loop, a 1 ms heartbeat) and the total from the delivery until the
// list is built and the loop idle again; the median over the rounds, then
// the growth of the total from one size to the next against the growth of
// the list (past the ceiling the list stops growing, the answer does not). See CMakeLists.txt for the command line.
#include "Connection.h"
#include "FakeMessenger.h"
#include "Meeting.h"
#include "ParticipantCeiling.h"
#include "PrivateDisplay.h"
#include "Session.h"
#include "SessionsModel.h"
#include "TestEnvironment.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QTextStream>
#include <QTimer>
#include <QVector>

#include <algorithm>
#include <memory>

using orvel::Session;
using orvel::client::Connection;
using orvel::client::Meeting;
using orvel::client::ParticipantCeiling;

namespace {

const QString kMeetingId = QStringLiteral("2130706433");
// The loop counts as idle again after this long without a late stall.
constexpr int kQuietMs = 100;

struct Round
{
    int sessions = 0;
    double longestStallMs = 0;
    double totalMs = 0;
};

QJsonObject joinAnswer(int participants)
{
    QJsonArray nodes{QJsonObject{{QStringLiteral("uid"), QStringLiteral("admin-receiver")},
                                 {QStringLiteral("receiver"), true},
                                 {QStringLiteral("deviceType"), QStringLiteral("desktop")}}};
    for (int i = 0; i < participants; ++i) {
        nodes.append(QJsonObject{{QStringLiteral("uid"), QStringLiteral("participant-%1").arg(i)},
                                 {QStringLiteral("name"), QStringLiteral("Participant %1").arg(i)},
                                 {QStringLiteral("deviceType"), QStringLiteral("desktop")},
                                 {QStringLiteral("deviceOS"), QStringLiteral("linux")},
                                 {QStringLiteral("connection-status"), int(Session::SessionConnected)}});
    }
    // No calls between participants: the list alone is measured.
    return {{QStringLiteral("subject"), QStringLiteral("connected_to_kavora")},
            {QStringLiteral("from"), QStringLiteral("admin-receiver")},
            {QStringLiteral("source"), QStringLiteral("admin-receiver")},
            {QStringLiteral("audioAllow"), false},
            {QStringLiteral("cameraAllow"), false},
            {QStringLiteral("body"), QJsonObject{{QStringLiteral("nodes"), nodes}}}};
}

Round joinOnce(int participants)
{
    const QJsonObject answer = joinAnswer(participants);
    CastwellTest::FakeMessenger messenger;
    auto connection = std::make_unique<Connection>(&messenger);
    connection->connectToMeeting(kMeetingId);
    Q_EMIT messenger.connectedToWebSocket();
    messenger.deliver(QJsonObject{
        {QStringLiteral("subject"), QStringLiteral("local-subscription")},
        {QStringLiteral("localSubscription"), QJsonObject{{QStringLiteral("state"), QStringLiteral("ok")}}}});

    Round round;
    QElapsedTimer clock;
    qint64 lastTick = 0;
    qint64 lastStallEnd = 0;
    QTimer heartbeat;
    heartbeat.setTimerType(Qt::PreciseTimer);
    heartbeat.setInterval(1);
    QEventLoop loop;
    QObject::connect(&heartbeat, &QTimer::timeout, &loop, [&] {
        const qint64 now = clock.nsecsElapsed();
        const double gapMs = (now - lastTick) / 1e6;
        // A gap well over the heartbeat is work that held the loop.
        if (gapMs > 2.0)
            lastStallEnd = now;
        round.longestStallMs = std::max(round.longestStallMs, gapMs);
        lastTick = now;
        if ((now - lastStallEnd) / 1e6 > kQuietMs)
            loop.quit();
    });
    QTimer::singleShot(0, &loop, [&] {
        clock.start();
        lastTick = 0;
        heartbeat.start();
        messenger.deliver(answer);
    });
    loop.exec();
    round.totalMs = lastStallEnd / 1e6;
    round.sessions = Meeting::instance()->sessions()->rowCount() - 1;

    connection->leaveMeeting();
    connection.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return round;
}

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

int roundsFrom(const QStringList &arguments)
{
    const int at = arguments.indexOf(QStringLiteral("--rounds"));
    const int rounds = at >= 0 ? arguments.value(at + 1).toInt() : 5;
    return rounds > 0 ? rounds : 5;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    CastwellTest::startPrivateDisplay(QSize(1280, 720), {{QStringLiteral("MAIN"), QRect(0, 0, 1280, 720), true}});
    CastwellTest::TestEnvironment environment;
    QGuiApplication app(argc, argv);
    // The program's log goes to standard error (and its log file); the
    // figures alone to standard output.
    const int rounds = roundsFrom(app.arguments());

    QTextStream out(stdout);
    const QVector<int> sizes{100, ParticipantCeiling::kCeiling, 1000};
    out << "listed   sessions   longest stall ms   total ms   (median of " << rounds << " rounds)\n";
    QVector<double> totals;
    for (const int size : sizes) {
        QVector<double> stalls;
        QVector<double> times;
        int sessions = 0;
        joinOnce(size); // warm-up
        for (int r = 0; r < rounds; ++r) {
            const Round round = joinOnce(size);
            stalls << round.longestStallMs;
            times << round.totalMs;
            sessions = round.sessions;
        }
        totals << median(times);
        out << qSetFieldWidth(6) << size << qSetFieldWidth(0) << "   " << qSetFieldWidth(8) << sessions
            << qSetFieldWidth(0) << "   " << qSetFieldWidth(16) << QString::number(median(stalls), 'f', 2)
            << qSetFieldWidth(0) << "   " << qSetFieldWidth(8) << QString::number(median(times), 'f', 2)
            << qSetFieldWidth(0) << "\n";
        out.flush();
    }
    out << "growth of the total against the growth of the list:\n";
    for (int i = 1; i < sizes.size(); ++i) {
        const double listGrowth = double(sizes.at(i)) / sizes.at(i - 1);
        const double timeGrowth = totals.at(i - 1) > 0 ? totals.at(i) / totals.at(i - 1) : 0;
        out << "  " << sizes.at(i - 1) << " -> " << sizes.at(i) << ": list x" << QString::number(listGrowth, 'f', 2)
            << ", total x" << QString::number(timeGrowth, 'f', 2) << "\n";
    }
    return 0;
}
