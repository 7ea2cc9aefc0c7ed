#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <X11/Xlib.h>

namespace CastwellTest {

// For tests of touch-back: an X window over the whole screen that records
// the button presses reaching it, as "press <button> at <x>,<y>". Include it
// after every Qt header (the X11 headers define names Qt uses); link x11.
class ClickWindow
{
public:
    explicit ClickWindow(const QSize &screen)
        : m_display(XOpenDisplay(nullptr))
    {
        if (!m_display)
            return;
        XSetWindowAttributes attributes;
        attributes.override_redirect = True;
        attributes.event_mask = ButtonPressMask;
        m_window = XCreateWindow(m_display, DefaultRootWindow(m_display), 0, 0, unsigned(screen.width()),
                                 unsigned(screen.height()), 0, CopyFromParent, InputOutput, CopyFromParent,
                                 CWOverrideRedirect | CWEventMask, &attributes);
        XMapRaised(m_display, m_window);
        XSync(m_display, False);
    }
    ~ClickWindow()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }

    bool isValid() const { return m_display && m_window; }

    QStringList presses()
    {
        XSync(m_display, False);
        while (XPending(m_display) > 0) {
            XEvent event;
            XNextEvent(m_display, &event);
            if (event.type == ButtonPress)
                m_presses << QStringLiteral("press %1 at %2,%3")
                                 .arg(event.xbutton.button)
                                 .arg(event.xbutton.x)
                                 .arg(event.xbutton.y);
        }
        return m_presses;
    }

private:
    Display *m_display = nullptr;
    Window m_window = 0;
    QStringList m_presses;
};

} // namespace CastwellTest
