#pragma once

// Wakes a screen capture thread when the X server reports that the screen
// changed. Private to the media engine.

#include <cstdint>

typedef struct _XDisplay Display;

namespace cwrtc {

// Watches the root window of the display named by DISPLAY through the DAMAGE
// extension, on an X connection of its own (the capturer's connection is
// libwebrtc's and is read by its thread). open, wait and close run on one
// thread, the capture thread; wake may be called from any thread, also
// before open and after close, and makes the current or the next wait
// return at once.
class XDamageWatcher
{
public:
    enum class Wakeup { Damage, Woken, Timeout, Error };

    XDamageWatcher();
    ~XDamageWatcher();
    XDamageWatcher(const XDamageWatcher &) = delete;
    XDamageWatcher &operator=(const XDamageWatcher &) = delete;

    // False when there is no display or it lacks the DAMAGE extension; the
    // caller then captures on a fixed tick.
    bool open();
    void close();
    bool isOpen() const { return m_display != nullptr; }

    // Blocks until the screen changed since the last wait that returned
    // Damage, wake was called, or timeoutMs passed (negative: no limit).
    // Damage already reported is taken, so one change wakes one wait.
    Wakeup wait(int timeoutMs);
    void wake();

private:
    bool takeDamage();
    bool takeWakeup();

    Display *m_display = nullptr;
    unsigned long m_damage = 0;
    int m_eventBase = 0;
    const int m_wakeFd;
};

} // namespace cwrtc
