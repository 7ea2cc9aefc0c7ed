#include "CapturerOptions.h"

#include <QDebug>

#include "modules/desktop_capture/linux/x11/shared_x_display.h"

#include <X11/Xlib.h>

#include <chrono>
#include <mutex>
#include <thread>

namespace cwrtc {

namespace {

int logXError(Display *display, XErrorEvent *event)
{
    char text[256] = {};
    XGetErrorText(display, event->error_code, text, sizeof(text) - 1);
    qDebug() << "X error" << int(event->error_code) << text << "request" << int(event->request_code)
             << "resource" << Qt::hex << event->resourceid;
    return 0;
}

void installXErrorHandler()
{
    static std::once_flag once;
    std::call_once(once, [] { XSetErrorHandler(&logXError); });
}

// An X server slow to accept (a loaded machine) refuses new connections for
// a moment with EAGAIN, and Xlib does not try again: the capturer would then
// report the screen as gone. A few more tries ride that out; a server that is
// really not there still fails within half a second, and without a display
// there is nothing to wait for.
rtc::scoped_refptr<webrtc::SharedXDisplay> openXDisplay()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return nullptr;
    constexpr int kTries = 10;
    constexpr auto kPause = std::chrono::milliseconds(50);
    for (int attempt = 1;; ++attempt) {
        rtc::scoped_refptr<webrtc::SharedXDisplay> display = webrtc::SharedXDisplay::CreateDefault();
        if (display || attempt == kTries)
            return display;
        std::this_thread::sleep_for(kPause);
    }
}

} // namespace

bool isWindows10OrGreater()
{
    return false;
}

webrtc::DesktopCaptureOptions createCapturerOptions()
{
    installXErrorHandler();
    webrtc::DesktopCaptureOptions options = webrtc::DesktopCaptureOptions::CreateDefault();
    if (!options.x_display())
        options.set_x_display(openXDisplay());
    if (isWindows10OrGreater()) {
        qDebug() << "Detected Windows 10 or higher. Setting capturer options to DirectX";
    } else {
        qDebug() << "Not running on Windows. Setting capturer options to the X11 capturers";
    }
    // The portal-based capturer asks the user through a desktop dialog; the
    // source dialog of this program does that job.
    options.set_allow_pipewire(false);
    return options;
}

} // namespace cwrtc
