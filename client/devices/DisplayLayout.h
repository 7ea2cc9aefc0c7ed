#pragma once

#include <QList>
#include <QRect>
#include <QSize>

struct _XDisplay;

namespace orvel {

// The screens (monitors) of the program's X display, named by the ids the
// media engine's screen capture gives them: the XRandR 1.5 monitor's name
// atom, or 0 for the whole desktop when the server has no monitors to offer.
// The primary screen is the monitor flagged primary, else the first one.
//
// The functions without a display use one process-wide connection to the
// display in DISPLAY, opened on first use (none under Wayland or without an
// X server: no screens, primary id -1). Main thread.
class DisplayLayout
{
public:
    struct Screen
    {
        int id = -1;
        QRect geometry;
        bool primary = false;
    };

    static QList<Screen> screens();
    static QList<Screen> screens(_XDisplay *display);
    // -1 when there is no screen.
    static int primaryScreenId();
    // The primary screen's area of the root window; empty without a screen.
    static QRect primaryScreenGeometry(_XDisplay *display);
    // The size of the screen with this id; the primary screen's size when no
    // screen has it.
    static QSize screenSize(int id);

    // A Wayland session: X clients (this program on XWayland included) can
    // neither see the whole desktop nor drive it.
    static bool isWaylandSession();

    // The shared connection, or null; not owned.
    static _XDisplay *sharedDisplay();
};

} // namespace orvel
