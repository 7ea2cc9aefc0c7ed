// Joining a receiver's meeting and presenting, measured through Client
// against the stand-in receiver in its own process (direct path), inside a
// private network namespace with an X server of its own:
//   castwell-join-bench [--joins N]
// For N joins (20 by default): from startConnectionProcess to Connected, and
// from startPresent to the receiver's first decoded "screen" frame; median
// and p95 of each, and of the phases in between (where the time goes):
//   check     startConnectionProcess -> Connecting (broadcast check and
//             STUN/TURN credentials, both loopback fixtures here; their
//             own answers are printed as broadcast_checked and
//             servers_ready, from startConnectionProcess)
//   signal    Connecting -> "connected_to_kavora" handled (WebSocket and
//             TLS up, "local-subscription" and "connect" answered)
//   call      -> Connected (call-up, offer/answer, ICE and DTLS)
//   grant     startPresent -> this client is the presenter
//             ("active-display-change" answered)
//   track     -> the local "screen" track is added (capture starts)
//   frame     -> the receiver decoded its first frame (polled every 5 ms)
#include "Client.h"
#include "Connection.h"
#include "LoopbackCalls.h"
#include "LoopbackServices.h"
#include "Meeting.h"
#include "PrivateDisplay.h"
#include "PrivateNetwork.h"
#include "SettingsManager.h"
#include "StandInReceiverProcess.h"
#include "TestEnvironment.h"
#include "WebRTCSession.h"

#include <cwrtc/CWRtc.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMap>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QVector>

#include <algorithm>
#include <functional>

using orvel::Client;
using orvel::client::Connection;
using orvel::client::Meeting;

namespace {

constexpr int kWaitMs = 20000;
const QStringList kPhases = {QStringLiteral("check"), QStringLiteral("signal"), QStringLiteral("call"),
                             QStringLiteral("grant"), QStringLiteral("track"),  QStringLiteral("frame")};

double percentile(QVector<double> values, double fraction)
{
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    const int index = qBound(0, int(fraction * (values.size() - 1) + 0.5), values.size() - 1);
    return values.at(index);
}

// Runs the event loop until done() holds (checked every millisecond) or the
// time is up. QTest::qWaitFor sleeps 10 ms between its turns of the loop,
// and the loopback services answer on this thread: each hop of a request
// then waited up to 10 ms, some 40 ms a request, which no program sees.
bool spinUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer elapsed;
    elapsed.start();
    QEventLoop loop;
    QTimer check;
    check.setInterval(1);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done() || elapsed.elapsed() > timeoutMs)
            loop.quit();
    });
    check.start();
    if (!done())
        loop.exec();
    return done();
}

// One join and one presentation; the milliseconds at the end of each phase,
// measured from the phase's start. Empty when a step did not come.
QMap<QString, double> joinOnce(CastwellTest::StandInReceiverProcess &receiver, const QUrl &services)
{
    QMap<QString, double> at;
    QElapsedTimer clock;
    auto mark = [&](const QString &phase) {
        if (!at.contains(phase))
            at.insert(phase, clock.nsecsElapsed() / 1e6);
    };

    Client client;
    Connection *connection = client.connection();
    client.broadcastManager()->setServiceBaseUrl(services);
    client.open();
    QObject::connect(connection, &Connection::statusChanged, connection, [&] {
        if (connection->status() == Connection::Connecting)
            mark(QStringLiteral("check"));
        else if (connection->status() == Connection::Connected)
            mark(QStringLiteral("call"));
    });
    // The connection announces its local session once the receiver's
    // "connected_to_kavora" is handled.
    QObject::connect(connection, &Connection::sessionChanged, connection, [&] {
        if (!connection->session())
            return;
        mark(QStringLiteral("signal"));
        if (auto *local = qobject_cast<orvel::WebRTCSession *>(connection->session())) {
            QObject::connect(local, &orvel::WebRTCSession::localTrackAdded, local, [&](const QString &id) {
                if (id == QLatin1String("screen"))
                    mark(QStringLiteral("track"));
            });
        }
    });
    QObject::connect(client.broadcastManager(), &orvel::BroadcastManager::broadcastChecked, connection,
                     [&] { mark(QStringLiteral("broadcast_checked")); });
    QObject::connect(client.stunTurnManager(), &orvel::stunturn::StunTurnManager::stunTurnServerReady, connection,
                     [&] { mark(QStringLiteral("servers_ready")); });
    QObject::connect(Meeting::instance(), &Meeting::presenterChanged, connection, [&] {
        if (connection->session() && Meeting::instance()->presenter() == connection->session())
            mark(QStringLiteral("grant"));
    });

    clock.start();
    client.startConnectionProcess(QStringLiteral("Bench"), receiver.sessionId());
    if (!spinUntil([&] { return connection->status() == Connection::Connected; }, kWaitMs))
        return {};
    const double joined = clock.nsecsElapsed() / 1e6;

    connection->startPresent();
    // Each question to the receiver holds this thread until it answers: ask
    // every 5 ms, and let the client's events run in between.
    QElapsedTimer sinceAsked;
    sinceAsked.start();
    bool decoded = false;
    spinUntil(
        [&] {
            if (!decoded && sinceAsked.elapsed() >= 5) {
                decoded = receiver.framesDecoded(QStringLiteral("screen")) >= 1;
                sinceAsked.restart();
            }
            return decoded;
        },
        kWaitMs);
    mark(QStringLiteral("frame"));
    at.insert(QStringLiteral("joined"), joined);

    client.disconnectFromMeeting();
    if (!QTest::qWaitFor([&] { return connection->status() == Connection::Idle; }, kWaitMs))
        return {};
    return at;
}

} // namespace

int main(int argc, char *argv[])
{
    CastwellTest::enterPrivateNetwork(argv);
    qputenv("QT_QPA_PLATFORM", "xcb");
    CastwellTest::startPrivateDisplay(QSize(1280, 720), {{QStringLiteral("MAIN"), QRect(0, 0, 1280, 720), true}});
    CastwellTest::TestEnvironment environment;
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    int joins = 20;
    const QStringList arguments = app.arguments();
    const int joinsAt = arguments.indexOf(QStringLiteral("--joins"));
    if (joinsAt > 0 && joinsAt + 1 < arguments.size())
        joins = qMax(1, arguments.at(joinsAt + 1).toInt());

    CastwellTest::LoopbackServices services;
    if (!services.install()) {
        err << "cannot start the loopback services" << Qt::endl;
        return 1;
    }
    CastwellTest::StandInReceiverProcess receiver;
    if (!receiver.start()) {
        err << "cannot start the stand-in receiver: " << receiver.errorString() << Qt::endl;
        return 1;
    }
    cwrtc::CWRtc::instance()->init();
    CastwellTest::allowLoopbackCalls(cwrtc::WebRTCCore::instance());
    // Quiet runs: the engine's and the client's debug lines cost time too.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type >= QtCriticalMsg)
            fprintf(stderr, "%s\n", qPrintable(message));
    });

    QVector<double> toConnected;
    QVector<double> toFrame;
    QMap<QString, QVector<double>> phases;
    QMap<QString, QVector<double>> answers;
    for (int i = 0; i < joins; ++i) {
        receiver.reset();
        const QMap<QString, double> at = joinOnce(receiver, QUrl(services.baseUrl()));
        if (!at.contains(QStringLiteral("joined")) || !at.contains(QStringLiteral("frame"))) {
            err << "join " << i + 1 << " did not complete" << Qt::endl;
            continue;
        }
        toConnected.append(at.value(QStringLiteral("joined")));
        toFrame.append(at.value(QStringLiteral("frame")) - at.value(QStringLiteral("joined")));
        for (const QString &answer : {QStringLiteral("broadcast_checked"), QStringLiteral("servers_ready")}) {
            if (at.contains(answer))
                answers[answer].append(at.value(answer));
        }
        double previous = 0;
        for (const QString &phase : kPhases) {
            if (phase == QLatin1String("grant"))
                previous = at.value(QStringLiteral("joined"));
            if (!at.contains(phase))
                continue;
            phases[phase].append(at.value(phase) - previous);
            previous = at.value(phase);
        }
    }

    out << "joins=" << toConnected.size() << "/" << joins << Qt::endl;
    out << "to_connected_median_ms=" << percentile(toConnected, 0.5)
        << " to_connected_p95_ms=" << percentile(toConnected, 0.95) << Qt::endl;
    out << "present_to_first_frame_median_ms=" << percentile(toFrame, 0.5)
        << " present_to_first_frame_p95_ms=" << percentile(toFrame, 0.95) << Qt::endl;
    for (const QString &phase : kPhases)
        out << "phase " << phase << " median_ms=" << percentile(phases.value(phase), 0.5)
            << " p95_ms=" << percentile(phases.value(phase), 0.95) << Qt::endl;
    for (auto answer = answers.cbegin(); answer != answers.cend(); ++answer)
        out << "service " << answer.key() << " median_ms=" << percentile(answer.value(), 0.5)
            << " p95_ms=" << percentile(answer.value(), 0.95) << Qt::endl;
    receiver.stop();
    return toConnected.size() == joins ? 0 : 1;
}
