/*
 * Gives the test process an X server to itself and lays out its screen. The Wayland variables are
 * cleared first, then Xvfb is started, and last a short Xlib connection defines the monitors. That
 * order is needed because defineMonitors() connects to whatever DISPLAY names, which must by then
 * be the new server.
 */
#include "PrivateDisplay.h"

#include "XvfbServer.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace CastwellTest {

namespace {

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "private display: %s\n", what);
    std::exit(2); // the exit handlers stop the server
}

void defineMonitors(const QList<PrivateMonitor> &monitors)
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        fail("cannot connect to the X server");
    const Window root = DefaultRootWindow(display);
    XRRScreenResources *resources = XRRGetScreenResourcesCurrent(display, root);
    if (!resources || resources->noutput < 1)
        fail("the X server has no RandR output");
    bool first = true;
    for (const PrivateMonitor &wanted : monitors) {
        // The monitor holding the output replaces the server's own monitor.
        XRRMonitorInfo *monitor = XRRAllocateMonitor(display, first ? 1 : 0);
        monitor->name = XInternAtom(display, wanted.name.toLatin1().constData(), False);
        monitor->primary = wanted.primary;
        monitor->x = wanted.geometry.x();
        monitor->y = wanted.geometry.y();
        monitor->width = wanted.geometry.width();
        monitor->height = wanted.geometry.height();
        // The size in millimetres is pixels divided by four, which is about 100 dots per inch:
        // 1280 pixels give 320 mm.
        monitor->mwidth = wanted.geometry.width() / 4;
        monitor->mheight = wanted.geometry.height() / 4;
        if (first)
            monitor->outputs[0] = resources->outputs[0];
        XRRSetMonitor(display, root, monitor);
        XRRFreeMonitors(monitor);
        first = false;
    }
    XRRFreeScreenResources(resources);
    // Waits until the server has handled the requests, so the monitors exist once this function
    // returns.
    XSync(display, False);
    XCloseDisplay(display);
}

} // namespace

void startPrivateDisplay(const QSize &screen, const QList<PrivateMonitor> &monitors)
{
    // Touch-back and screen code look for Wayland first; this is X.
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("XDG_SESSION_TYPE");
    // Xvfb takes the screen as width x height x depth, for example "2304x1024x24".
    const std::string size = std::to_string(screen.width()) + "x" + std::to_string(screen.height()) + "x24";
    startXvfb({"-noreset", "-screen", "0", size});
    if (!monitors.isEmpty())
        defineMonitors(monitors);
}

} // namespace CastwellTest
