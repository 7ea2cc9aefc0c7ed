// The real program at rest, measured: CastwellApp under a private X server
// and PulseAudio, joining the stand-in receiver in its own process inside a
// private network namespace, then left alone, not sharing. Prints the CPU of
// the whole program and per thread name over the interval, at the join
// screen and in the meeting. See CMakeLists.txt for the command line.

#include "LoopbackServices.h"
#include "PrivateDisplay.h"
#include "PrivateNetwork.h"
#include "PulseServer.h"
#include "StandInReceiverProcess.h"
#include "TestEnvironment.h"
#include "ThreadCpu.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

// Last: the X11 headers it brings define names Qt uses.
#include "X11User.h"

#include <X11/keysym.h>

using CastwellTest::areaOf;
using CastwellTest::X11User;

namespace {

const QSize kScreen(1920, 1080);
constexpr int kJoinMs = 30000;
// The front end's colours: the primary button and the danger button (Leave).
const QRgb kAccent = qRgb(0x1f, 0x6f, 0xd1);
const QRgb kDanger = qRgb(0xc6, 0x28, 0x28);

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

QString nullSink(const QString &name)
{
    return QStringLiteral("module-null-sink sink_name=%1 sink_properties=device.description=%1").arg(name);
}

bool waitForScreen(X11User &user, const std::function<bool(const QImage &)> &check, int timeoutMs)
{
    return QTest::qWaitFor([&] { return check(user.look()); }, timeoutMs);
}

// The program's CPU over `seconds`, whole and per thread name, one line each.
void measure(const QString &phase, qint64 pid, int seconds)
{
    const ThreadCpu cpu{pid_t(pid)};
    const ThreadCpu::Sample start = cpu.sample();
    QElapsedTimer elapsed;
    elapsed.start();
    QTest::qWait(seconds * 1000);
    const ThreadCpu::Sample spent = ThreadCpu::between(start, cpu.sample());
    const double interval = elapsed.elapsed() / 1000.0;
    out() << "program idle " << phase << " seconds=" << QString::number(interval, 'f', 1)
          << " cpu_process_cores=" << QString::number(spent.wholeSeconds / interval, 'f', 4)
          << " cpu_main_thread_cores=" << QString::number(spent.mainSeconds / interval, 'f', 4) << Qt::endl;
    out() << "program idle " << phase << " cpu_threads " << ThreadCpu::perThreadText(spent, interval, 4) << Qt::endl;
}

} // namespace

int main(int argc, char *argv[])
{
    CastwellTest::enterPrivateNetwork(argv);
    CastwellTest::startPrivateDisplay(kScreen, {{QStringLiteral("MAIN"), QRect(QPoint(0, 0), kScreen), true}});
    CastwellTest::TestEnvironment environment;
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    int seconds = 30;
    int hold = 0;
    const QStringList arguments = app.arguments();
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("--seconds"))
            seconds = qMax(1, arguments.at(i + 1).toInt());
        else if (arguments.at(i) == QLatin1String("--hold"))
            hold = qMax(0, arguments.at(i + 1).toInt());
    }

    // The program's engine ignores loopback: its calls and the receiver's
    // meet on an address of the private range on a veth pair, as in the
    // front-end test.
    const auto ip = [](const QStringList &args) { return QProcess::execute(QStringLiteral("ip"), args) == 0; };
    if (!ip({"link", "add", "calls0", "type", "veth", "peer", "name", "calls1"})
        || !ip({"addr", "add", "198.18.0.1/32", "dev", "calls0"}) || !ip({"link", "set", "calls0", "up"})
        || !ip({"link", "set", "calls1", "up"})) {
        err << "cannot give the namespace its veth pair" << Qt::endl;
        return 1;
    }
    CastwellTest::LoopbackServices services;
    const QString programData =
        environment.dataHome() + QStringLiteral("/" ORGANISATION_FOLDER "/CastwellApp/ClientSettings.cw");
    if (!services.install() || !services.writeConfiguration(programData)) {
        err << "cannot start the loopback services" << Qt::endl;
        return 1;
    }
    CastwellTest::PulseServer pulse;
    if (!pulse.start({nullSink(QStringLiteral("speaker")), nullSink(QStringLiteral("receiverout"))})) {
        err << "cannot start PulseAudio: " << pulse.error() << Qt::endl;
        return 1;
    }
    pulse.pactl({QStringLiteral("set-default-sink"), QStringLiteral("speaker")});
    CastwellTest::StandInReceiverProcess receiver;
    QProcessEnvironment receiverEnvironment = QProcessEnvironment::systemEnvironment();
    receiverEnvironment.insert(QStringLiteral("PULSE_SINK"), QStringLiteral("receiverout"));
    receiver.setEnvironment(receiverEnvironment);
    if (!receiver.start()) {
        err << "cannot start the stand-in receiver: " << receiver.errorString() << Qt::endl;
        return 1;
    }

    QTemporaryDir programTemp;
    QProcess program;
    QProcessEnvironment programEnvironment = environment.processEnvironment();
    // A temporary folder of its own keeps its single-instance key apart from other runs.
    programEnvironment.insert(QStringLiteral("TMPDIR"), programTemp.path());
    programEnvironment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    programEnvironment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en_GB"));
    programEnvironment.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_GB.UTF-8"));
    program.setProcessEnvironment(programEnvironment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.setStandardOutputFile(programTemp.filePath(QStringLiteral("program.log")));
    program.start(QStringLiteral(CASTWELL_APP_PATH), QStringList());
    const auto stopProgram = [&] {
        program.terminate();
        if (!program.waitForFinished(10000))
            program.kill();
        receiver.stop();
    };
    X11User user(kScreen);
    if (!program.waitForStarted(10000) || !user.isValid()
        || !waitForScreen(user, [](const QImage &p) { return areaOf(p, kAccent).width() > 200; }, kJoinMs)) {
        err << "the program did not show its join panel" << Qt::endl;
        stopProgram();
        return 1;
    }
    out() << "program pid=" << program.processId() << Qt::endl;
    QTest::qWait(2000);
    measure(QStringLiteral("join_screen"), program.processId(), seconds);

    // Name, session id, Enter: the fields sit above the Join button.
    const QRect join = areaOf(user.look(), kAccent);
    const int step = join.height() + 12;
    user.click(join.center() - QPoint(0, 2 * step));
    user.type(QStringLiteral("Ada"));
    user.click(join.center() - QPoint(0, step));
    user.type(receiver.sessionId());
    user.key(XK_Return);
    if (!waitForScreen(user, [](const QImage &p) { return areaOf(p, kDanger, QRect(960, 600, 960, 480)).isValid(); },
                       kJoinMs)) {
        err << "the program did not join the meeting" << Qt::endl;
        QFile log(programTemp.filePath(QStringLiteral("program.log")));
        if (log.open(QIODevice::ReadOnly))
            err << log.readAll().right(4000) << Qt::endl;
        stopProgram();
        return 1;
    }
    QTest::qWait(3000);
    measure(QStringLiteral("in_meeting"), program.processId(), seconds);
    if (hold > 0) {
        out() << "program held for " << hold << " s, pid=" << program.processId() << Qt::endl;
        QTest::qWait(hold * 1000);
    }
    stopProgram();
    return 0;
}
