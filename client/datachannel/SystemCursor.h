#pragma once

#include <QPoint>
#include <QSize>
#include <QtGlobal>

#include <memory>

namespace orvel {

// Injects the touch-back input that the receiver's display sends into this
// computer as real input, one injector per WebRTC session. Coordinates are
// pixels of the shared (primary) screen, as the display saw its picture; they
// are scaled from scaledSize to screenSize when the two differ and kept on
// the screen. Main thread.
class SystemCursor
{
public:
    // The injector for this session: XTest on the program's X display. Under
    // Wayland, or without an X server with XTest, an injector that injects
    // nothing (said once in the log).
    static std::unique_ptr<SystemCursor> create();

    virtual ~SystemCursor();

    // The fields of a mouse record, in record order. button and buttons are
    // Qt mouse buttons (1 left, 2 right).
    virtual void mouseEvent(bool accepted, int button, int buttons, bool wasHeld, int modifiers, int x, int y,
                            const QSize &scaledSize, const QSize &screenSize) = 0;
    // The fields of a wheel record, in record order; the vertical angle delta
    // scrolls (120 to a notch), the rest is not used.
    virtual void wheelEvent(bool accepted, const QPoint &angleDelta, int buttons, int modifiers,
                            const QPoint &pixelDelta, int x, int y, const QSize &scaledSize,
                            const QSize &screenSize) = 0;
    // A Qt key code, or a UTF-16 code unit when isUnicode (also for a Qt key
    // that has no key of its own). The modifiers are not used: the display
    // sends its modifier keys as keys.
    virtual void keyPress(quint32 key, quint32 modifiers, bool isUnicode) = 0;
    virtual void keyRelease(quint32 key, quint32 modifiers, bool isUnicode) = 0;

protected:
    SystemCursor() = default;

    // The point in screen pixels: scaled by screenSize / scaledSize when the
    // sizes differ and both are real sizes, else as given.
    static QPoint toScreen(int x, int y, const QSize &scaledSize, const QSize &screenSize);
};

} // namespace orvel
