#include "CapturerOptions.h"

#include <QDebug>

#include <X11/Xlib.h>

#include <mutex>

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

} // namespace

bool isWindows10OrGreater()
{
    return false;
}

webrtc::DesktopCaptureOptions createCapturerOptions()
{
    installXErrorHandler();
    webrtc::DesktopCaptureOptions options = webrtc::DesktopCaptureOptions::CreateDefault();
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
