// castwell-x11-window: small X11 helper for tests that drive the real program.
//   castwell-x11-window wait  <title> <timeout-ms>   exit 0 once a mapped window has that title
//   castwell-x11-window close <title> <timeout-ms>   ask that window to close (WM_DELETE_WINDOW)
// A further argument, a process id, takes only that process's windows
// (_NET_WM_PID): two processes of one program show the same title.
// There is no window manager under Xvfb, so closing is done as one would:
// the WM_DELETE_WINDOW client message the window asked for.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

// Other programs' windows come and go while the tree is walked (tests run in
// parallel on one X server); a window that vanished mid-walk is skipped, not
// fatal as Xlib's default error handler would make it.
int ignoreXError(Display *, XErrorEvent *)
{
    return 0;
}

std::string titleOf(Display *display, Window window)
{
    Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) == Success
        && data && count > 0) {
        title.assign(reinterpret_cast<char *>(data), count);
    } else {
        char *name = nullptr;
        if (XFetchName(display, window, &name) && name) {
            title = name;
            XFree(name);
        }
    }
    if (data)
        XFree(data);
    return title;
}

long processOf(Display *display, Window window)
{
    Atom netPid = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(display, window, netPid, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data)
            == Success
        && data && count == 1 && format == 32)
        pid = *reinterpret_cast<long *>(data);
    if (data)
        XFree(data);
    return pid;
}

long wantedProcess = 0;

bool isViewable(Display *display, Window window)
{
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

Window findWindow(Display *display, Window parent, const std::string &title)
{
    Window root = 0, ignored = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &ignored, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        if (titleOf(display, children[i]) == title && isViewable(display, children[i])
            && (wantedProcess == 0 || processOf(display, children[i]) == wantedProcess))
            found = children[i];
        else
            found = findWindow(display, children[i], title);
    }
    if (children)
        XFree(children);
    return found;
}

Window waitForWindow(Display *display, const std::string &title, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (Window window = findWindow(display, DefaultRootWindow(display), title))
            return window;
        if (std::chrono::steady_clock::now() > deadline)
            return 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

void requestClose(Display *display, Window window)
{
    XEvent event;
    std::memset(&event, 0, sizeof(event));
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: %s wait|close <title> <timeout-ms> [pid]\n", argv[0]);
        return 2;
    }
    if (argc == 5)
        wantedProcess = std::atol(argv[4]);
    const std::string command = argv[1];
    const std::string title = argv[2];
    const int timeoutMs = std::atoi(argv[3]);

    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    XSetErrorHandler(ignoreXError);
    const Window window = waitForWindow(display, title, timeoutMs);
    int result = window ? 0 : 1;
    if (window && command == "close")
        requestClose(display, window);
    else if (command != "wait" && command != "close")
        result = 2;
    XCloseDisplay(display);
    return result;
}
