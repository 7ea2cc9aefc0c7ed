// Times a pointer move on the whiteboard canvas (with its erasable layer and a
// pooled pen surface) to the frame that shows it: for a stroke drawn on a board
// that already holds 10, 100 and 1000 strokes, and along one long stroke.
// Moves are real mouse events delivered through the window. Reports median and
// 95th percentile in ms, and how the median at the end compares to the first.

#include "FrameTiming.h"
#include "WhiteboardCanvas.h"
#include "WhiteboardTool.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <vector>

using FrameTiming::percentile;
using FrameTiming::waitForFrame;

namespace {
const QSize kWindowSize(1200, 800);

void sendMouse(QQuickWindow &window, QEvent::Type type, const QPointF &at)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, at, window.mapToGlobal(at.toPoint()), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
}

QPointF wave(int i, int stroke)
{
    return QPointF(50 + std::fmod(i * 1.7 + stroke * 37, 1100.0),
                   100 + std::fmod(stroke * 53.0, 600.0) + 40 * std::sin(i / 9.0));
}

// A stroke drawn without waiting for frames, to fill the board.
void drawQuickly(WhiteboardCanvas &canvas, int stroke, int points)
{
    WhiteboardTool *tool = canvas.currentTool();
    tool->pressEvent(wave(0, stroke), 0, 0);
    for (int i = 1; i < points; ++i)
        tool->moveEvent(wave(i, stroke), 0, 0);
    tool->releaseEvent(wave(points - 1, stroke), 0, 0);
}

// One stroke through the window, a frame after every move; the time of each move.
std::vector<double> timedStroke(QQuickWindow &window, int stroke, int points, int *missed)
{
    std::vector<double> latencies;
    latencies.reserve(size_t(points));
    sendMouse(window, QEvent::MouseButtonPress, wave(0, stroke));
    waitForFrame(window, 1000);
    QElapsedTimer timer;
    for (int i = 1; i <= points; ++i) {
        timer.start();
        sendMouse(window, QEvent::MouseMove, wave(i, stroke));
        if (!waitForFrame(window, 1000))
            ++*missed;
        latencies.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    sendMouse(window, QEvent::MouseButtonRelease, wave(points, stroke));
    waitForFrame(window, 1000);
    return latencies;
}

void printRow(const char *label, const std::vector<double> &values)
{
    std::printf("%-28s %10.3f %10.3f\n", label, percentile(values, 0.5), percentile(values, 0.95));
}
} // namespace

int main(int argc, char *argv[])
{
    // The canvas keeps its settings in the user's store: a throw-away one here.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QGuiApplication app(argc, argv);
    const int longStroke = argc > 1 ? std::max(600, atoi(argv[1])) : 6000;
    const int measured = 300;

    QQuickWindow window;
    window.resize(kWindowSize);
    window.setColor(Qt::white);
    auto *canvas = new WhiteboardCanvas(window.contentItem());
    canvas->setSize(kWindowSize);
    canvas->setVisibleAreaSize(kWindowSize);
    canvas->setResourcesMonitor(false);
    canvas->createCanvasSurface(2);
    window.show();
    if (!waitForFrame(window, 5000)) {
        std::fprintf(stderr, "no frame rendered: is DISPLAY set to a running X server?\n");
        return 1;
    }

    int missed = 0;
    std::printf("canvas with erasable layer, move-to-frame latency in ms\n");
    std::printf("%-28s %10s %10s\n", "", "median", "p95");
    std::vector<double> medians;
    int drawn = 0;
    for (int target : {10, 100, 1000}) {
        while (drawn < target)
            drawQuickly(*canvas, drawn++, 60);
        waitForFrame(window, 5000);
        const std::vector<double> latencies = timedStroke(window, drawn, measured, &missed);
        ++drawn;
        char label[64];
        std::snprintf(label, sizeof label, "stroke after %d strokes", target);
        printRow(label, latencies);
        medians.push_back(percentile(latencies, 0.5));
    }
    std::printf("median after 1000 strokes / after 10: %.2f\n", medians.front() > 0 ? medians.back() / medians.front() : 0);

    canvas->clean(false);
    waitForFrame(window, 5000);
    const std::vector<double> lone = timedStroke(window, 0, longStroke, &missed);
    const size_t block = std::max<size_t>(100, lone.size() / 6);
    std::vector<double> first(lone.begin(), lone.begin() + long(block));
    std::vector<double> last(lone.end() - long(block), lone.end());
    char label[64];
    std::snprintf(label, sizeof label, "%d-point stroke, first %zu", longStroke, block);
    printRow(label, first);
    std::snprintf(label, sizeof label, "%d-point stroke, last %zu", longStroke, block);
    printRow(label, last);
    printRow("whole long stroke", lone);
    std::printf("median at the end / at the start: %.2f\n",
                percentile(first, 0.5) > 0 ? percentile(last, 0.5) / percentile(first, 0.5) : 0);
    if (missed > 0)
        std::printf("moves without a frame within 1 s: %d\n", missed);
    return 0;
}
