#pragma once

#include <QQuickImageProvider>

namespace orvel {

// The image provider "desktop": "image://desktop/<screen name>/<serial>" is
// a picture of that screen (the primary one when no screen has the name)
// taken when the image is asked for; the serial only makes each request a
// new one. QML asks on the main thread (a synchronous Image), where the
// screen may be grabbed.
class DesktopPictureProvider : public QQuickImageProvider
{
public:
    DesktopPictureProvider();

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};

} // namespace orvel
