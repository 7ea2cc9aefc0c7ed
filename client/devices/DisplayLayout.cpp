/*
 * Reads the monitors of an X display through XRandR and derives the primary screen and the sizes
 * from them. The lookups go through screens(), which asks the server on each call, so a result is
 * a snapshot and nothing here caches the layout. Functions without a display argument use the
 * connection from sharedDisplay(), which also empties that connection's event queue whenever it is
 * called.
 */
#include "DisplayLayout.h"

#include <QByteArray>
#include <QtGlobal>

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace orvel {

namespace {

// XRRGetMonitors needs RandR 1.5 on the server: 1.4 gives false here, 1.5 and 2.0 give true.
bool hasMonitors(Display *display)
{
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    return XRRQueryExtension(display, &eventBase, &errorBase) && XRRQueryVersion(display, &major, &minor)
        && (major > 1 || (major == 1 && minor >= 5));
}

// Closes the shared connection at exit.
struct SharedConnection
{
    Display *display = nullptr;
    ~SharedConnection()
    {
        if (display)
            XCloseDisplay(display);
    }
};

// The result points into the given list, so callers keep that list in a local variable while they
// use it.
const DisplayLayout::Screen *primaryOf(const QList<DisplayLayout::Screen> &screens)
{
    for (const DisplayLayout::Screen &screen : screens) {
        if (screen.primary)
            return &screen;
    }
    return screens.isEmpty() ? nullptr : &screens.constFirst();
}

} // namespace

bool DisplayLayout::isWaylandSession()
{
    // Either variable is enough to count as Wayland, so an X display reachable through XWayland is
    // not opened by sharedDisplay().
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || qgetenv("XDG_SESSION_TYPE").compare("wayland", Qt::CaseInsensitive) == 0;
}

Display *DisplayLayout::sharedDisplay()
{
    static SharedConnection connection;
    // A failed open leaves the pointer null, and the next call tries again.
    if (!connection.display && !isWaylandSession())
        connection.display = XOpenDisplay(nullptr);
    // Nothing reads this connection's events; the MappingNotify and other
    // events every client gets would pile up in Xlib's queue.
    if (connection.display) {
        XEvent event;
        while (XPending(connection.display) > 0)
            XNextEvent(connection.display, &event);
    }
    return connection.display;
}

QList<DisplayLayout::Screen> DisplayLayout::screens()
{
    return screens(sharedDisplay());
}

QList<DisplayLayout::Screen> DisplayLayout::screens(Display *display)
{
    QList<Screen> result;
    if (!display)
        return result;
    const Window root = DefaultRootWindow(display);
    if (!hasMonitors(display)) {
        const int number = DefaultScreen(display);
        result.append({0, QRect(0, 0, DisplayWidth(display, number), DisplayHeight(display, number)), true});
        return result;
    }
    int count = 0;
    // True asks for active monitors only. The array is copied into the result and then has to be
    // freed with XRRFreeMonitors.
    XRRMonitorInfo *monitors = XRRGetMonitors(display, root, True, &count);
    for (int i = 0; i < count; ++i) {
        const XRRMonitorInfo &monitor = monitors[i];
        result.append({int(monitor.name), QRect(monitor.x, monitor.y, monitor.width, monitor.height),
                       monitor.primary != 0});
    }
    if (monitors)
        XRRFreeMonitors(monitors);
    return result;
}

int DisplayLayout::primaryScreenId()
{
    const QList<Screen> all = screens();
    const Screen *primary = primaryOf(all);
    return primary ? primary->id : -1;
}

QRect DisplayLayout::primaryScreenGeometry(Display *display)
{
    const QList<Screen> all = screens(display);
    const Screen *primary = primaryOf(all);
    return primary ? primary->geometry : QRect();
}

QSize DisplayLayout::screenSize(int id)
{
    const QList<Screen> all = screens();
    for (const Screen &screen : all) {
        if (screen.id == id)
            return screen.geometry.size();
    }
    const Screen *primary = primaryOf(all);
    return primary ? primary->geometry.size() : QSize();
}

} // namespace orvel
