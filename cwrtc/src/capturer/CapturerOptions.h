#pragma once

// Options of every screen and window capturer the engine makes. Private to
// the media engine (includes libwebrtc).

#include "modules/desktop_capture/desktop_capture_options.h"

namespace cwrtc {

// The DirectX desktop duplication capturer exists only on Windows 10 and
// later; everywhere else this is false.
bool isWindows10OrGreater();

// libwebrtc's default options (on Linux: the X11 capturers on the display
// named by DISPLAY). Also installs, once per process, an Xlib error handler
// that logs instead of ending the process: a window that goes away while it
// is listed or captured raises BadWindow, which Xlib's own handler treats as
// fatal. May be called from any thread.
webrtc::DesktopCaptureOptions createCapturerOptions();

} // namespace cwrtc
