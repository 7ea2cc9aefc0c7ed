#pragma once

#include "SystemCursor.h"

#include <QHash>
#include <QList>

struct _XDisplay;

namespace orvel {

// The injector over the XTest extension of the program's X display, on a
// connection of its own. Pointer moves land on the primary screen (the shared
// one), clamped to it; the left and right buttons are X buttons 1 and 3, the
// wheel buttons 4 and 5. Keys go as the keysym's keycode; a character the
// keyboard has no key for is typed through a spare keycode (one without
// keysyms) remapped to it for the key press. Remapped keycodes are reused
// least recently used first, so a mapping stays valid while clients read it,
// and are cleared again, with any key still held released, on destruction.
// Without a usable display every operation does nothing. Main thread.
class XTestSystemCursor : public SystemCursor
{
public:
    XTestSystemCursor();
    ~XTestSystemCursor() override;
    XTestSystemCursor(const XTestSystemCursor &) = delete;
    XTestSystemCursor &operator=(const XTestSystemCursor &) = delete;

    // False when nothing can be injected (Wayland, no X server, no XTest).
    bool isActive() const { return m_display != nullptr; }

    void mouseEvent(bool accepted, int button, int buttons, bool wasHeld, int modifiers, int x, int y,
                    const QSize &scaledSize, const QSize &screenSize) override;
    void wheelEvent(bool accepted, const QPoint &angleDelta, int buttons, int modifiers, const QPoint &pixelDelta,
                    int x, int y, const QSize &scaledSize, const QSize &screenSize) override;
    void keyPress(quint32 key, quint32 modifiers, bool isUnicode) override;
    void keyRelease(quint32 key, quint32 modifiers, bool isUnicode) override;

    // Moves the pointer to (x, y) of the primary screen; nothing for a
    // negative coordinate.
    void moveTo(int x, int y);

private:
    // The keysym a record stands for; 0 when it types nothing.
    unsigned long keysymFor(quint32 key, bool isUnicode, bool press);
    int keycodeFor(unsigned long keysym, bool exactLevel);
    int remapSpareKeycode(unsigned long keysym);
    void findSpareKeycodes();
    void button(unsigned int number, bool press);
    void key(int keycode, bool press);

    _XDisplay *m_display = nullptr;
    int m_keysymsPerKeycode = 0;
    // Spare keycodes, least recently used first, and what each is mapped to.
    QList<int> m_spareKeycodes;
    QHash<int, unsigned long> m_remapped;
    // Keysym -> keycode of each key held down.
    QHash<unsigned long, int> m_held;
    // The high half of a surrogate pair waiting for its low half, and the
    // keysym each pressed low half typed.
    quint32 m_pendingHighSurrogate = 0;
    QHash<quint32, unsigned long> m_pairKeysyms;
    qint64 m_wheelRemainder = 0;
};

} // namespace orvel
