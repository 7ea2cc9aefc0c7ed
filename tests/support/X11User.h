/*
 * Drives a program through the X server as a person would: injects pointer and key events, grabs
 * the root window as an image and searches that image for colours. A rectangle that areaOf finds
 * in a picture from look is in screen coordinates, so a point inside it can be passed to click.
 * isValid has to be true before the other methods are used, since they pass the display on
 * unchecked.
 */
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTest>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <climits>

// For tests and benchmarks that drive the real program under a private X
// server: XTest pointer and keyboard events, the screen read back, and where
// a colour is on it. Link x11 and xtst.
namespace CastwellTest {

// The X server as the user's hands and eyes.
class X11User
{
public:
    explicit X11User(const QSize &screen)
        : m_display(XOpenDisplay(nullptr))
        , m_screen(screen)
    {
    }
    ~X11User()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    bool isValid() const { return m_display; }

    QImage look() const
    {
        // The grabbed rectangle has to lie inside the root window, otherwise XGetImage raises a
        // BadMatch error, so the size given to the constructor must not exceed the real screen.
        const Window root = DefaultRootWindow(m_display);
        XImage *image = XGetImage(m_display, root, 0, 0, unsigned(m_screen.width()), unsigned(m_screen.height()),
                                  AllPlanes, ZPixmap);
        if (!image)
            return {};
        QImage picture(m_screen, QImage::Format_RGB32);
        // XGetPixel hides the image's byte order and row padding. RGB32 expects 0xff in the top
        // byte, so a pixel 0x336699 is stored as 0xff336699.
        for (int y = 0; y < m_screen.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
            for (int x = 0; x < m_screen.width(); ++x)
                line[x] = QRgb(XGetPixel(image, x, y)) | 0xff000000u;
        }
        XDestroyImage(image);
        return picture;
    }

    void click(const QPoint &point)
    {
        // Screen -1 means the one the pointer is on. The last argument is a delay in milliseconds,
        // so the release follows 30 ms after the press.
        XTestFakeMotionEvent(m_display, -1, point.x(), point.y(), 0);
        XTestFakeButtonEvent(m_display, 1, True, 0);
        XTestFakeButtonEvent(m_display, 1, False, 30);
        XSync(m_display, False);
        // Spins this process's event loop while the program under test reacts to the click.
        QTest::qWait(300);
    }

    void key(KeySym symbol, KeySym modifier = NoSymbol)
    {
        // A modifier that no key produces gives code 0 and is left out. Otherwise it goes down
        // before the key and up after it.
        const KeyCode modifierCode = modifier == NoSymbol ? 0 : XKeysymToKeycode(m_display, modifier);
        const KeyCode code = XKeysymToKeycode(m_display, symbol);
        if (modifierCode)
            XTestFakeKeyEvent(m_display, modifierCode, True, 0);
        XTestFakeKeyEvent(m_display, code, True, 0);
        XTestFakeKeyEvent(m_display, code, False, 10);
        if (modifierCode)
            XTestFakeKeyEvent(m_display, modifierCode, False, 0);
        XSync(m_display, False);
        QTest::qWait(60);
    }

    // What a window manager sends when the user closes the window of that
    // title. Only a window on the screen counts: Qt's hidden leader window
    // carries the application's name too.
    bool closeWindow(const QString &title)
    {
        const Window root = DefaultRootWindow(m_display);
        Window rootReturn = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(m_display, root, &rootReturn, &parent, &children, &count))
            return false;
        bool sent = false;
        // Only direct children of the root are tried, where top-level windows sit when no window
        // manager reparents them. The first match ends the loop.
        for (unsigned i = 0; i < count && !sent; ++i) {
            char *name = nullptr;
            XWindowAttributes attributes;
            if (!XGetWindowAttributes(m_display, children[i], &attributes) || attributes.map_state != IsViewable)
                continue;
            if (XFetchName(m_display, children[i], &name) && name) {
                if (QString::fromUtf8(name) == title) {
                    XEvent event = {};
                    event.xclient.type = ClientMessage;
                    event.xclient.window = children[i];
                    event.xclient.message_type = XInternAtom(m_display, "WM_PROTOCOLS", False);
                    event.xclient.format = 32;
                    event.xclient.data.l[0] = long(XInternAtom(m_display, "WM_DELETE_WINDOW", False));
                    event.xclient.data.l[1] = CurrentTime;
                    // With an empty event mask the server delivers the message to the client that
                    // created the window.
                    sent = XSendEvent(m_display, children[i], False, NoEventMask, &event);
                }
                XFree(name);
            }
        }
        XFree(children);
        XSync(m_display, False);
        return sent;
    }

    // Letters and digits, as typed.
    void type(const QString &text)
    {
        for (const QChar c : text) {
            // The lower-case keysym names the key and Shift makes the capital: "A1" becomes Shift
            // with a, then 1 alone.
            const KeySym symbol = XStringToKeysym(QString(c.toLower()).toLatin1().constData());
            key(symbol, c.isUpper() ? XK_Shift_L : NoSymbol);
        }
    }

private:
    Display *m_display = nullptr;
    QSize m_screen;
};

// The bounding box of the pixels of one colour, optionally within an area.
inline QRect areaOf(const QImage &picture, QRgb colour, const QRect &within = QRect())
{
    const QRect area = within.isNull() ? picture.rect() : within.intersected(picture.rect());
    // right stays -1 when nothing matches, which gives a null rectangle. Matches at (3,5) and
    // (7,2) give left 3, top 2, right 7, bottom 5: a box of 5 by 4 pixels, as both corners are
    // included.
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            if ((line[x] & 0xffffff) == (colour & 0xffffff)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Unlike in areaOf, a null rectangle selects nothing here and the count is 0. Rows are read as
// QRgb, so the picture needs a 32-bit format such as the one look returns.
inline int pixelsOf(const QImage &picture, QRgb colour, const QRect &within)
{
    int count = 0;
    const QRect area = within.intersected(picture.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            count += (line[x] & 0xffffff) == (colour & 0xffffff);
    }
    return count;
}

} // namespace CastwellTest
