#include "PrivateDisplay.h"

#include "ChildOfTest.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace CastwellTest {

namespace {

pid_t serverPid = 0;

void stopServer()
{
    if (serverPid > 0) {
        kill(serverPid, SIGTERM);
        waitpid(serverPid, nullptr, 0);
        serverPid = 0;
    }
}

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "private display: %s\n", what);
    stopServer();
    _exit(2);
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
        monitor->mwidth = wanted.geometry.width() / 4;
        monitor->mheight = wanted.geometry.height() / 4;
        if (first)
            monitor->outputs[0] = resources->outputs[0];
        XRRSetMonitor(display, root, monitor);
        XRRFreeMonitors(monitor);
        first = false;
    }
    XRRFreeScreenResources(resources);
    XSync(display, False);
    XCloseDisplay(display);
}

} // namespace

void startPrivateDisplay(const QSize &screen, const QList<PrivateMonitor> &monitors)
{
    // Touch-back and screen code look for Wayland first; this is X.
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("XDG_SESSION_TYPE");
    int fds[2];
    if (pipe(fds) != 0)
        fail("no pipe");
    const std::string size = std::to_string(screen.width()) + "x" + std::to_string(screen.height()) + "x24";
    const pid_t testPid = getpid();
    serverPid = fork();
    if (serverPid == 0) {
        CastwellTest::endWithTest(testPid);
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-noreset", "-screen", "0",
               size.c_str(), static_cast<char *>(nullptr));
        std::perror("cannot start Xvfb");
        _exit(2);
    }
    close(fds[1]);
    // Xvfb writes the display number once it accepts connections.
    std::string number;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    if (serverPid < 0 || number.empty())
        fail("no X server");
    setenv("DISPLAY", (":" + number).c_str(), 1);
    std::atexit(stopServer);
    if (!monitors.isEmpty())
        defineMonitors(monitors);
}

} // namespace CastwellTest
