#include "XDamageWatcher.h"

#include <QDebug>

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <cerrno>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace cwrtc {

XDamageWatcher::XDamageWatcher()
    : m_wakeFd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
}

XDamageWatcher::~XDamageWatcher()
{
    close();
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
}

bool XDamageWatcher::open()
{
    if (m_display)
        return true;
    if (m_wakeFd < 0)
        return false;
    m_display = XOpenDisplay(nullptr);
    if (!m_display)
        return false;
    int errorBase = 0;
    if (!XDamageQueryExtension(m_display, &m_eventBase, &errorBase)) {
        qDebug() << "The X server has no DAMAGE extension; the screen is captured on a fixed tick";
        close();
        return false;
    }
    // One event per change of an undamaged screen: the events stop until the
    // damage is subtracted, so a busy screen costs one event per capture.
    m_damage = XDamageCreate(m_display, DefaultRootWindow(m_display), XDamageReportNonEmpty);
    if (!m_damage) {
        close();
        return false;
    }
    // The server reports the whole screen as damaged when the object is
    // made; that is no change, and is dropped.
    XDamageSubtract(m_display, m_damage, None, None);
    XSync(m_display, False);
    while (XPending(m_display) > 0) {
        XEvent event;
        XNextEvent(m_display, &event);
    }
    return true;
}

void XDamageWatcher::close()
{
    if (!m_display)
        return;
    if (m_damage)
        XDamageDestroy(m_display, m_damage);
    m_damage = 0;
    XCloseDisplay(m_display);
    m_display = nullptr;
}

void XDamageWatcher::wake()
{
    if (m_wakeFd < 0)
        return;
    const uint64_t one = 1;
    // A full counter already wakes the wait; nothing is lost.
    [[maybe_unused]] const ssize_t written = ::write(m_wakeFd, &one, sizeof(one));
}

bool XDamageWatcher::takeWakeup()
{
    uint64_t count = 0;
    return ::read(m_wakeFd, &count, sizeof(count)) == ssize_t(sizeof(count)) && count > 0;
}

bool XDamageWatcher::takeDamage()
{
    bool damaged = false;
    while (XPending(m_display) > 0) {
        XEvent event;
        XNextEvent(m_display, &event);
        if (event.type == m_eventBase + XDamageNotify)
            damaged = true;
    }
    if (damaged) {
        // Rearms the report: the next change sends the next event.
        XDamageSubtract(m_display, m_damage, None, None);
        XFlush(m_display);
    }
    return damaged;
}

XDamageWatcher::Wakeup XDamageWatcher::wait(int timeoutMs)
{
    if (!m_display)
        return Wakeup::Error;
    if (takeWakeup())
        return Wakeup::Woken;
    if (takeDamage())
        return Wakeup::Damage;
    pollfd fds[2] = {{ConnectionNumber(m_display), POLLIN, 0}, {m_wakeFd, POLLIN, 0}};
    int ready = 0;
    do {
        ready = ::poll(fds, 2, timeoutMs < 0 ? -1 : timeoutMs);
    } while (ready < 0 && errno == EINTR);
    if (ready < 0)
        return Wakeup::Error;
    if (ready == 0)
        return Wakeup::Timeout;
    if ((fds[0].revents & (POLLERR | POLLHUP)) != 0)
        return Wakeup::Error;
    if (takeWakeup())
        return Wakeup::Woken;
    return takeDamage() ? Wakeup::Damage : Wakeup::Timeout;
}

} // namespace cwrtc
