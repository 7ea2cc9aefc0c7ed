// Draws one long synthetic stroke into a pen item, one pointer move per frame,
// and reports the time from each move to the frame that shows it: median and
// 95th percentile per block of points, and whether the time grows with the
// stroke's length.

#include "FrameTiming.h"
#include "IShape.h"
#include "ShapeFactory.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

using FrameTiming::percentile;
using FrameTiming::waitForFrame;

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const int points = argc > 1 ? std::max(100, atoi(argv[1])) : 6000;
    const int block = std::max(100, points / 6);

    QQuickWindow window;
    window.resize(1200, 800);
    window.setColor(Qt::white);
    window.show();
    if (!waitForFrame(window, 5000)) {
        std::fprintf(stderr, "no frame rendered: is DISPLAY set to a running X server?\n");
        return 1;
    }

    std::unique_ptr<IShape> pen(ShapeFactory::instance().createItemForType(FennickTypes::Pen, window.contentItem()));
    pen->setLineColor(QColor(20, 60, 200));
    pen->setLineWidth(6);
    pen->setShapePosition(QPointF(0, 0));

    std::vector<double> latencies;
    latencies.reserve(size_t(points));
    QElapsedTimer timer;
    int missed = 0;
    for (int i = 0; i < points; ++i) {
        // A spiral-free zigzag sweep that stays inside the window.
        const double x = 50 + std::fmod(i * 1.7, 1100.0);
        const double y = 400 + 300 * std::sin(i / 25.0);
        timer.start();
        pen->addPoint(QPointF(x, y));
        if (!waitForFrame(window, 1000))
            ++missed;
        latencies.push_back(double(timer.nsecsElapsed()) / 1e6);
    }

    std::printf("pen stroke of %d points, move-to-frame latency in ms\n", points);
    std::printf("%12s %10s %10s\n", "points", "median", "p95");
    std::vector<double> medians;
    for (int start = 0; start < points; start += block) {
        const int end = std::min(points, start + block);
        std::vector<double> slice(latencies.begin() + start, latencies.begin() + end);
        const double median = percentile(slice, 0.5);
        medians.push_back(median);
        std::printf("%5d-%-6d %10.3f %10.3f\n", start + 1, end, median, percentile(slice, 0.95));
    }
    std::printf("all points   %10.3f %10.3f\n", percentile(latencies, 0.5), percentile(latencies, 0.95));
    const double growth = medians.front() > 0 ? medians.back() / medians.front() : 0;
    std::printf("median of the last block / first block: %.2f (%s)\n", growth,
                growth < 1.5 ? "does not grow with the stroke" : "grows with the stroke");
    if (missed > 0)
        std::printf("moves without a frame within 1 s: %d\n", missed);
    return 0;
}
