// Time from the connect call to the first answered message over the direct
// secure WebSocket on loopback: initialize with a 10-digit session id, send
// "local-subscription" once connected, stop at the receiver's answer.
// Usage: messaging-direct-connect-bench [runs] (default 50).

#include "LocalClientMessenger.h"

#include "StandInReceiver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <vector>

using CastwellTest::StandInReceiver;
using orvel::LocalClientMessenger;

namespace {

// One run on the process's one messenger, as the program has it; the elapsed
// microseconds, or -1 when it failed or took over 5 s.
qint64 timeOneRun(LocalClientMessenger &messenger, StandInReceiver &receiver)
{
    QEventLoop loop;
    qint64 elapsed = -1;
    QElapsedTimer clock;

    QObject::connect(&messenger, &LocalClientMessenger::connectedToWebSocket, &messenger, [&] {
        messenger.send(QJsonObject{{QStringLiteral("subject"), QStringLiteral("local-subscription")},
                                   {QStringLiteral("localSubscription"),
                                    QJsonObject{{QStringLiteral("uid"), QStringLiteral("bench")},
                                                {QStringLiteral("channel"), receiver.sessionId()}}}});
    });
    QObject::connect(&messenger, &LocalClientMessenger::received, &loop, [&] {
        elapsed = clock.nsecsElapsed() / 1000;
        loop.quit();
    });
    QObject::connect(&messenger, &LocalClientMessenger::connectToLocalMeetingError, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);

    messenger.setMeetingId(receiver.sessionId());
    clock.start();
    messenger.initialize(QJsonObject());
    loop.exec();
    messenger.logout();
    QObject::disconnect(&messenger, nullptr, &messenger, nullptr);
    QObject::disconnect(&messenger, nullptr, &loop, nullptr);
    return elapsed;
}

qint64 percentile(const std::vector<qint64> &sorted, double fraction)
{
    const size_t index = std::min(sorted.size() - 1, size_t(fraction * double(sorted.size() - 1) + 0.5));
    return sorted[index];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The messenger's per-attempt debug lines would drown the result.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false\ndefault.info=false"));
    // Certificate pins go to a throw-away settings folder, not the user's.
    QTemporaryDir settingsDir;
    qputenv("XDG_CONFIG_HOME", settingsDir.path().toLocal8Bit());
    QCoreApplication::setOrganizationName(QStringLiteral("Castwell Bench"));
    QCoreApplication::setApplicationName(QStringLiteral("messaging-direct-connect-bench"));
    QTextStream out(stdout);

    const int runs = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 50;
    StandInReceiver receiver;
    if (!receiver.listenOnFreeLoopback()) {
        out << "cannot start the stand-in receiver: " << receiver.errorString() << Qt::endl;
        return 1;
    }

    LocalClientMessenger messenger;
    std::vector<qint64> times;
    int failures = 0;
    for (int i = 0; i < runs; ++i) {
        const qint64 micros = timeOneRun(messenger, receiver);
        if (micros < 0)
            ++failures;
        else
            times.push_back(micros);
        QCoreApplication::processEvents(); // let the finished run's sockets go
    }
    if (times.empty()) {
        out << "every run failed" << Qt::endl;
        return 1;
    }
    std::sort(times.begin(), times.end());
    out << "direct connect to first answer over " << times.size() << " runs (" << failures << " failed): median "
        << percentile(times, 0.5) / 1000.0 << " ms, p95 " << percentile(times, 0.95) / 1000.0 << " ms" << Qt::endl;
    return failures == 0 ? 0 : 1;
}
