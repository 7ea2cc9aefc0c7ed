/*
 * Runs a small X client on one thread, which makes all the Xlib calls: it opens the window, then
 * serves clear requests and presses until told to stop. Other threads reach it through atomic
 * counters and flags, and through the press list under its mutex. The constructor returns once the
 * window is up or has failed, so isValid() is settled by then.
 */
#include "ClickPainter.h"

#include <QThread>

#include <poll.h>
#include <time.h>

// Last: the X11 headers define names Qt uses.
#include <X11/Xlib.h>

ClickPainter::ClickPainter(const QSize &screen)
    : m_screen(screen)
{
    // Started in the body, when all members are constructed, including m_started, which is
    // declared after the thread.
    m_thread = std::thread([this] { run(); });
    while (!m_started.load())
        QThread::msleep(5);
}

ClickPainter::~ClickPainter()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

int64_t ClickPainter::nowMicros()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

void ClickPainter::clear()
{
    // Each call waits for its own number to be served. Without a window nobody would serve it, so
    // it returns at once.
    const int wanted = ++m_clearRequests;
    while (m_valid && m_clearsDone.load() < wanted)
        QThread::msleep(2);
}

QVector<ClickPainter::Press> ClickPainter::presses() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_presses;
}

void ClickPainter::run()
{
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        // Set on failure too, or the constructor would wait forever; m_valid stays false.
        m_started = true;
        return;
    }
    const int screen = DefaultScreen(display);
    XSetWindowAttributes attributes;
    attributes.override_redirect = True;
    attributes.background_pixel = BlackPixel(display, screen);
    attributes.event_mask = ButtonPressMask | ExposureMask;
    const Window window = XCreateWindow(display, DefaultRootWindow(display), 0, 0, unsigned(m_screen.width()),
                                        unsigned(m_screen.height()), 0, CopyFromParent, InputOutput, CopyFromParent,
                                        CWOverrideRedirect | CWBackPixel | CWEventMask, &attributes);
    const GC white = XCreateGC(display, window, 0, nullptr);
    XSetForeground(display, white, WhitePixel(display, screen));
    XMapRaised(display, window);
    XSync(display, False);
    // Must precede m_started: that atomic store is what makes this plain bool visible to the
    // constructor's thread.
    m_valid = true;
    m_started = true;

    int clearsDone = 0;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (!m_stop.load()) {
        if (m_clearRequests.load() > clearsDone) {
            // One clearing serves all requests counted here: with 1 done and 3 asked, done becomes
            // 3. A later request gets another round.
            const int requests = m_clearRequests.load();
            XClearWindow(display, window);
            XSync(display, False);
            {
                std::lock_guard<std::mutex> lock(m_lock);
                m_presses.clear();
            }
            clearsDone = requests;
            // Published last, so clear() returns only when the screen is black and the list empty.
            m_clearsDone = clearsDone;
        }
        // Xlib may already hold events it has read, which poll() on the socket would not report.
        // The 2 ms limit lets the loop notice a clear or a stop.
        if (XPending(display) == 0) {
            poll(&connection, 1, 2);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != ButtonPress)
            continue;
        Press press;
        press.pressedUs = nowMicros();
        press.at = QPoint(event.xbutton.x, event.xbutton.y);
        XFillRectangle(display, window, white, press.at.x() - kSquare / 2, press.at.y() - kSquare / 2, kSquare,
                       kSquare);
        // Drawing requests are buffered; without this round trip paintedUs would be taken before
        // the server had the square.
        XSync(display, False);
        press.paintedUs = nowMicros();
        std::lock_guard<std::mutex> lock(m_lock);
        m_presses.append(press);
    }
    XFreeGC(display, white);
    XDestroyWindow(display, window);
    XCloseDisplay(display);
}
