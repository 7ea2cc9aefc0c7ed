/*
 * Grabs a whole screen for a QML image request, picking the screen by the first part of the id and
 * scaling the picture if a size was asked for.
 */
#include "DesktopPictureProvider.h"

#include <QDebug>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

namespace orvel {

namespace {

QScreen *screenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return QGuiApplication::primaryScreen();
}

} // namespace

DesktopPictureProvider::DesktopPictureProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

QImage DesktopPictureProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    // "DP-1/7" gives "DP-1"; an id without a slash is taken whole.
    const QString screenName = id.section(QLatin1Char('/'), 0, 0);
    QScreen *screen = screenNamed(screenName);
    if (!screen) {
        qWarning() << "Desktop picture: no screen";
        return QImage();
    }
    QImage picture = screen->grabWindow(0).toImage();
    if (picture.isNull())
        qWarning() << "Desktop picture: the screen" << screen->name() << "could not be grabbed";
    // Reports the size as grabbed, before any scaling.
    if (size)
        *size = picture.size();
    // A request such as 800x0 is valid but empty, and leaves the picture unscaled.
    if (!picture.isNull() && requestedSize.isValid() && !requestedSize.isEmpty())
        picture = picture.scaled(requestedSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return picture;
}

} // namespace orvel
