#pragma once

// A plain X window of one colour, for capture tests under Xvfb. There is no
// window manager there, so the window carries what one would set: WM_STATE
// (libwebrtc lists only windows in the normal state), a normal window type
// and its title. Xlib stays in the .cpp: its macros clash with Qt and libwebrtc.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

struct _XDisplay;

namespace CaptureTest {

class TestX11Window
{
public:
    enum State { Normal = 1, Iconic = 3 };

    TestX11Window(const QRect &geometry, const QColor &colour, const QString &title);
    ~TestX11Window();
    TestX11Window(const TestX11Window &) = delete;
    TestX11Window &operator=(const TestX11Window &) = delete;

    // The size of the default screen of DISPLAY; empty without one.
    static QSize screenSize();
    // Makes geometry a RandR monitor of DISPLAY named name, in place of the
    // server's own; returns its id as the screen capturer lists it (0: none).
    static int defineMonitor(const QString &name, const QRect &geometry);
    // Moves the pointer of DISPLAY to position on the root window.
    static void movePointer(const QPoint &position);

    bool isValid() const { return m_display && m_window; }
    unsigned long id() const { return m_window; }
    void setTitle(const QString &title);
    void setState(State state);
    // Draws a filled rectangle (window coordinates) into the mapped window,
    // as an application repainting part of itself does; returns once the X
    // server has drawn it.
    void paint(const QRect &area, const QColor &colour);
    void close();

private:
    unsigned long atom(const char *name) const;

    _XDisplay *m_display = nullptr;
    unsigned long m_window = 0;
};

} // namespace CaptureTest
