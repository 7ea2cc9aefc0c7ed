// The touch-back round trip through the real program: CastwellApp under a
// private X server (1280x720) presents its screen to the stand-in receiver
// (its own process and media engine, in a private network namespace); the
// receiver sends a click over touch-back, a window on the shared screen
// paints a white square where it landed, and the receiver notes when it
// decodes the first frame showing the square. Per click:
//   injection  receiver sent the record -> the press reached the window
//   repaint    press -> the X server has the square
//   to_decoded the square painted -> the receiver decoded a frame showing it
//              (capture wait, capture, encode, network and decode together:
//              the engine's stage log lives in the program's process)
// and the whole round trip, p50 and p95 over the runs, with the frame rate
// the receiver decoded while idle and while clicked.
#include "LoopbackServices.h"
#include "PrivateDisplay.h"
#include "PrivateNetwork.h"
#include "PulseServer.h"
#include "StandInReceiverProcess.h"
#include "TestEnvironment.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTest>
#include <QTextStream>
#include <QVector>

#include <algorithm>

// Last: the X11 headers they bring define names Qt uses.
#include "ClickPainter.h"
#include "FrontEndProgram.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>

using CastwellTest::areaOf;
using CastwellTest::kAccent;
using CastwellTest::kDanger;
using CastwellTest::kPanel;
using CastwellTest::kPresenting;
using CastwellTest::PulseServer;

namespace {

const QSize kScreen(1280, 720);
constexpr int kWaitMs = 60000;
const QString kScreenLabel = QStringLiteral("screen");

double percentile(QVector<double> values, double fraction)
{
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    const int index = qBound(0, int(fraction * (values.size() - 1) + 0.5), values.size() - 1);
    return values.at(index);
}

struct Figures
{
    QVector<double> roundTrip;
    QVector<double> injection;
    QVector<double> repaint;
    QVector<double> toDecoded;
};

class Bench
{
public:
    Bench(int runs, int clicks, bool smooth)
        : m_runs(runs)
        , m_clicks(clicks)
        , m_smooth(smooth)
    {
    }

    int run();

private:
    bool setUp();
    bool joinAndPresent();
    bool clickOnce(ClickPainter &painter, const QPoint &at, Figures *figures);
    double decodedFps(int ms);
    QString output() { return m_program.output(2000) + QString::fromUtf8(m_receiver.log().right(2000)); }

    int m_runs;
    int m_clicks;
    bool m_smooth;
    QTextStream m_out{stdout};
    QTextStream m_err{stderr};
    CastwellTest::LoopbackServices m_services;
    CastwellTest::PulseServer m_pulse;
    CastwellTest::StandInReceiverProcess m_receiver;
    CastwellTest::FrontEndProgram m_program{kScreen, QStringLiteral(SCREENS_FOLDER)};
};

bool Bench::setUp()
{
    if (!m_program.user().isValid() || !CastwellTest::addCallsLink() || !m_services.install()
        || !m_program.writeConfiguration(m_services.baseUrl())) {
        m_err << "cannot set up the X user, the calls link or the services" << Qt::endl;
        return false;
    }
    if (!m_pulse.start({PulseServer::nullSink(QStringLiteral("speaker")),
                        PulseServer::nullSink(QStringLiteral("receiverout"))})) {
        m_err << "cannot start PulseAudio: " << m_pulse.error() << Qt::endl;
        return false;
    }
    m_pulse.pactl({QStringLiteral("set-default-sink"), QStringLiteral("speaker")});
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PULSE_SINK"), QStringLiteral("receiverout"));
    m_receiver.setEnvironment(environment);
    if (!m_receiver.start()) {
        m_err << "cannot start the stand-in receiver: " << m_receiver.errorString() << Qt::endl;
        return false;
    }
    // A receiver that allows smooth video: the capture then runs at the
    // rate the settings say (30 frames a second with "Smooth video" on).
    if (m_smooth
        && !m_receiver.script(QStringLiteral("connect"), QStringLiteral("connected"),
                              {{QStringLiteral("limitations"), QJsonObject{{QStringLiteral("vidrelAllow"), true}}}})) {
        m_err << "cannot script the receiver" << Qt::endl;
        return false;
    }
    return m_program.start();
}

bool Bench::joinAndPresent()
{
    CastwellTest::X11User &user = m_program.user();
    if (!m_program.waitFor([](const QImage &p) { return areaOf(p, kAccent).width() > 200; }, kWaitMs)) {
        m_err << "no join panel: " << output() << Qt::endl;
        return false;
    }
    const QRect join = areaOf(user.look(), kAccent);
    const int step = join.height() + 12;
    user.click(join.center() - QPoint(0, 2 * step));
    user.type(QStringLiteral("Ada"));
    user.click(join.center() - QPoint(0, step));
    user.type(m_receiver.sessionId());
    user.key(XK_Return);
    const QRect bottomRight(kScreen.width() / 2, kScreen.height() / 2, kScreen.width() / 2, kScreen.height() / 2);
    if (!m_program.waitFor([&](const QImage &p) { return areaOf(p, kDanger, bottomRight).isValid(); }, kWaitMs)) {
        m_err << "not joined: " << output() << Qt::endl;
        return false;
    }
    QTest::qWait(500);
    // Share has the keyboard: the source dialog, then Enter on the first screen.
    user.key(XK_Return);
    if (!m_program.waitFor([](const QImage &p) { return areaOf(p, kPanel).width() > 600; }, 10000)) {
        m_err << "no source dialog: " << output() << Qt::endl;
        return false;
    }
    QTest::qWait(1500);
    user.key(XK_Return);
    if (!m_program.waitFor([](const QImage &p) { return areaOf(p, kPresenting).isValid(); }, kWaitMs)
        || !QTest::qWaitFor([this] { return m_receiver.framesDecoded(kScreenLabel) >= 10; }, kWaitMs)) {
        m_err << "not presenting: " << output() << Qt::endl;
        return false;
    }
    m_program.screen(QStringLiteral("presenting"));
    return true;
}

double Bench::decodedFps(int ms)
{
    const int before = m_receiver.framesDecoded(kScreenLabel);
    QElapsedTimer timer;
    timer.start();
    QTest::qWait(ms);
    return (m_receiver.framesDecoded(kScreenLabel) - before) * 1000.0 / timer.elapsed();
}

// One click at a point still black: the receiver watches it, sends the
// press and the release, and notes the first decoded frame showing white.
bool Bench::clickOnce(ClickPainter &painter, const QPoint &at, Figures *figures)
{
    const int pressesBefore = painter.presses().size();
    const QPoint watched = at + ClickPainter::kWatchOffset;
    const QJsonObject watch{{QStringLiteral("command"), QStringLiteral("watch")},
                            {QStringLiteral("label"), kScreenLabel},
                            {QStringLiteral("x"), watched.x()},
                            {QStringLiteral("y"), watched.y()},
                            {QStringLiteral("width"), kScreen.width()},
                            {QStringLiteral("height"), kScreen.height()}};
    const QJsonObject watching = m_receiver.command(watch);
    if (!watching.value(QStringLiteral("ok")).toBool()) {
        m_err << "watch: " << watching.value(QStringLiteral("error")).toString() << Qt::endl;
        return false;
    }
    QJsonObject press{{QStringLiteral("command"), QStringLiteral("touchback")},
                      {QStringLiteral("kind"), QStringLiteral("mouse")},
                      {QStringLiteral("accepted"), true},
                      {QStringLiteral("button"), 1},
                      {QStringLiteral("buttons"), 1},
                      {QStringLiteral("x"), at.x()},
                      {QStringLiteral("y"), at.y()}};
    const QJsonObject sent = m_receiver.command(press);
    if (!sent.value(QStringLiteral("ok")).toBool()) {
        m_err << "touch-back: " << sent.value(QStringLiteral("error")).toString() << Qt::endl;
        return false;
    }
    press.insert(QStringLiteral("buttons"), 0);
    m_receiver.command(press);
    const double sentUs = sent.value(QStringLiteral("sentAtUs")).toDouble();
    double changedUs = -1;
    QTest::qWaitFor(
        [&] {
            changedUs = m_receiver.track(kScreenLabel).value(QStringLiteral("changedAtUs")).toDouble(-1);
            return changedUs >= 0;
        },
        5000);
    const QVector<ClickPainter::Press> presses = painter.presses();
    if (changedUs < 0 || presses.size() <= pressesBefore) {
        m_program.screen(QStringLiteral("missed-click"));
        m_err << "click at " << at.x() << "," << at.y() << ": " << (presses.size() > pressesBefore ? "" : "no press, ")
              << (changedUs < 0 ? "no decoded change" : "") << " (luma there "
              << m_receiver.track(kScreenLabel).value(QStringLiteral("watchedLuma")).toInt() << ")" << Qt::endl;
        return false;
    }
    const ClickPainter::Press &landed = presses.at(pressesBefore);
    figures->roundTrip.append((changedUs - sentUs) / 1000.0);
    figures->injection.append((landed.pressedUs - sentUs) / 1000.0);
    figures->repaint.append((landed.paintedUs - landed.pressedUs) / 1000.0);
    figures->toDecoded.append((changedUs - landed.paintedUs) / 1000.0);
    return true;
}

int Bench::run()
{
    if (!setUp() || !joinAndPresent())
        return 1;
    ClickPainter painter(kScreen);
    if (!painter.isValid()) {
        m_err << "no painter window" << Qt::endl;
        return 1;
    }
    QTest::qWait(1500);
    const double idleFps = decodedFps(3000);
    Figures figures;
    QVector<double> runP50;
    int failed = 0;
    QElapsedTimer clicking;
    int framesAtStart = m_receiver.framesDecoded(kScreenLabel);
    clicking.start();
    for (int run = 0; run < m_runs; ++run) {
        painter.clear();
        QTest::qWait(700);
        Figures ofRun;
        for (int click = 0; click < m_clicks; ++click) {
            // A grid of points, each painted once a run; a random pause puts
            // each click at another moment of the capture's rhythm.
            const QPoint at(80 + (click % 5) * 240, 100 + (click / 5) * 160);
            if (!clickOnce(painter, at, &ofRun))
                ++failed;
            QTest::qWait(80 + QRandomGenerator::global()->bounded(70));
        }
        runP50.append(percentile(ofRun.roundTrip, 0.5));
        m_out << "run " << run + 1 << " clicks=" << ofRun.roundTrip.size() << " p50_ms=" << percentile(ofRun.roundTrip, 0.5)
              << " p95_ms=" << percentile(ofRun.roundTrip, 0.95) << Qt::endl;
        figures.roundTrip += ofRun.roundTrip;
        figures.injection += ofRun.injection;
        figures.repaint += ofRun.repaint;
        figures.toDecoded += ofRun.toDecoded;
    }
    const double clickedFps = (m_receiver.framesDecoded(kScreenLabel) - framesAtStart) * 1000.0 / clicking.elapsed();
    m_out << "clicks=" << figures.roundTrip.size() << " failed=" << failed << Qt::endl;
    m_out << "decoded_fps idle=" << idleFps << " while_clicked=" << clickedFps << Qt::endl;
    m_out << "round_trip p50_ms=" << percentile(figures.roundTrip, 0.5)
          << " p95_ms=" << percentile(figures.roundTrip, 0.95) << " runs_p50_range_ms="
          << *std::min_element(runP50.cbegin(), runP50.cend()) << ".." << *std::max_element(runP50.cbegin(), runP50.cend())
          << Qt::endl;
    const auto stage = [this](const char *name, const QVector<double> &values) {
        m_out << "stage " << name << " p50_ms=" << percentile(values, 0.5) << " p95_ms=" << percentile(values, 0.95)
              << Qt::endl;
    };
    stage("injection", figures.injection);
    stage("repaint", figures.repaint);
    stage("to_decoded", figures.toDecoded);
    m_program.stop();
    m_receiver.stop();
    return failed == 0 ? 0 : 2;
}

} // namespace

int main(int argc, char *argv[])
{
    XInitThreads();
    CastwellTest::enterPrivateNetwork(argv);
    CastwellTest::startPrivateDisplay(kScreen, {{QStringLiteral("MAIN"), QRect(QPoint(0, 0), kScreen), true}});
    CastwellTest::TestEnvironment environment;
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const auto option = [&arguments](const QString &name, int fallback) {
        const int at = arguments.indexOf(name);
        return at > 0 && at + 1 < arguments.size() ? qMax(1, arguments.at(at + 1).toInt()) : fallback;
    };
    Bench bench(option(QStringLiteral("--runs"), 12), option(QStringLiteral("--clicks"), 20),
                !arguments.contains(QStringLiteral("--no-smooth")));
    return bench.run();
}
