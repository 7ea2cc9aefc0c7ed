#pragma once

// An X server of this test program's own, with the screen split into RandR
// monitors, so tests of screens and injected input see a known layout and
// nothing of other tests running in parallel. Xlib stays in the .cpp.

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

namespace CastwellTest {

struct PrivateMonitor
{
    QString name;
    QRect geometry;
    bool primary = false;
};

// Starts Xvfb (no TCP, no reset between clients) with one screen of the
// given size on a free display, points DISPLAY at it, defines the monitors
// (the first takes over the server's one output) and stops the server by its
// pid when the program exits. Call first in main. Exits when no server comes up.
void startPrivateDisplay(const QSize &screen, const QList<PrivateMonitor> &monitors);

} // namespace CastwellTest
