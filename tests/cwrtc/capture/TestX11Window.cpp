/*
 * Drives one bare X window over a display connection of its own; the static helpers each open and
 * close a separate connection to read the screen size, define a monitor or move the pointer. The
 * constructor connects, creates the window and sets its properties before mapping it. If there is
 * no display, m_window stays 0 and the setters, paint and close return early through isValid().
 * Calls that change what the server shows end in XSync, so the server has processed them before a
 * caller looks through another connection.
 */
#include "TestX11Window.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrandr.h>

#include <QByteArray>

namespace CaptureTest {

TestX11Window::TestX11Window(const QRect &geometry, const QColor &colour, const QString &title)
    : m_display(XOpenDisplay(nullptr))
{
    if (!m_display)
        return;
    const int screen = DefaultScreen(m_display);
    XSetWindowAttributes attributes{};
    // Packed as 0xRRGGBB, the pixel layout of a usual 24-bit TrueColor visual: red 255, green 128,
    // blue 0 gives 0xFF8000.
    attributes.background_pixel = (unsigned long)(colour.red()) << 16 | colour.green() << 8 | colour.blue();
    m_window = XCreateWindow(m_display, RootWindow(m_display, screen), geometry.x(), geometry.y(),
                             unsigned(geometry.width()), unsigned(geometry.height()), 0, CopyFromParent, InputOutput,
                             CopyFromParent, CWBackPixel, &attributes);
    setTitle(title);
    const Atom normal = atom("_NET_WM_WINDOW_TYPE_NORMAL");
    // Xlib takes format 32 data as an array of C longs, even where a long has 64 bits; an Atom is
    // an unsigned long, so its address serves as an array of one.
    XChangeProperty(m_display, m_window, atom("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(&normal), 1);
    setState(Normal);
    XMapRaised(m_display, m_window);
    XSync(m_display, False);
}

TestX11Window::~TestX11Window()
{
    // Has to come before XCloseDisplay, as it still sends requests; after an explicit close() it
    // does nothing.
    close();
    if (m_display)
        XCloseDisplay(m_display);
}

QSize TestX11Window::screenSize()
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return QSize();
    const QSize size(DisplayWidth(display, DefaultScreen(display)), DisplayHeight(display, DefaultScreen(display)));
    XCloseDisplay(display);
    return size;
}

int TestX11Window::defineMonitor(const QString &name, const QRect &geometry)
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return 0;
    const Window root = DefaultRootWindow(display);
    XRRScreenResources *resources = XRRGetScreenResourcesCurrent(display, root);
    if (!resources || resources->noutput < 1) {
        if (resources)
            XRRFreeScreenResources(resources);
        XCloseDisplay(display);
        return 0;
    }
    XRRMonitorInfo *monitor = XRRAllocateMonitor(display, 1);
    monitor->name = XInternAtom(display, name.toLatin1().constData(), False);
    monitor->primary = True;
    monitor->x = geometry.x();
    monitor->y = geometry.y();
    monitor->width = geometry.width();
    monitor->height = geometry.height();
    // The size in millimetres, at about 102 dpi: 1920 pixels become 480 mm.
    monitor->mwidth = geometry.width() / 4;
    monitor->mheight = geometry.height() / 4;
    // A monitor that claims an output takes it away from the server's automatic monitor, which is
    // how this one replaces it.
    monitor->outputs[0] = resources->outputs[0];
    const int id = int(monitor->name);
    XRRSetMonitor(display, root, monitor);
    XRRFreeMonitors(monitor);
    XRRFreeScreenResources(resources);
    XSync(display, False);
    XCloseDisplay(display);
    return id;
}

void TestX11Window::movePointer(const QPoint &position)
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return;
    XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, position.x(), position.y());
    XSync(display, False);
    XCloseDisplay(display);
}

unsigned long TestX11Window::atom(const char *name) const
{
    return XInternAtom(m_display, name, False);
}

void TestX11Window::setTitle(const QString &title)
{
    if (!isValid())
        return;
    const QByteArray utf8 = title.toUtf8();
    // The length is in bytes, not characters. XStoreName below also sets the older WM_NAME, for
    // clients that read only that.
    XChangeProperty(m_display, m_window, atom("_NET_WM_NAME"), atom("UTF8_STRING"), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(utf8.constData()), utf8.size());
    XStoreName(m_display, m_window, utf8.constData());
    XSync(m_display, False);
}

void TestX11Window::setState(State state)
{
    if (!isValid())
        return;
    // The second item is the icon window, 0 for none. The property's type is the WM_STATE atom
    // itself, hence wmState twice below.
    const long value[2] = {long(state), 0};
    const Atom wmState = atom("WM_STATE");
    XChangeProperty(m_display, m_window, wmState, wmState, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(value), 2);
    XSync(m_display, False);
}

void TestX11Window::paint(const QRect &area, const QColor &colour)
{
    if (!isValid())
        return;
    const GC gc = XCreateGC(m_display, m_window, 0, nullptr);
    XSetForeground(m_display, gc, (unsigned long)(colour.red()) << 16 | colour.green() << 8 | colour.blue());
    XFillRectangle(m_display, m_window, gc, area.x(), area.y(), unsigned(area.width()), unsigned(area.height()));
    XFreeGC(m_display, gc);
    XSync(m_display, False);
}

void TestX11Window::close()
{
    if (!isValid())
        return;
    XDestroyWindow(m_display, m_window);
    XSync(m_display, False);
    // Makes isValid() false, so a second close() or a late paint() does not use the destroyed
    // window's id.
    m_window = 0;
}

} // namespace CaptureTest
