/*
 * Reports the primary screen's size as text for the display context.
 */
#include "DisplayInfoUtils.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace orvel::cwanalytics {

contexts::DisplayInfo DisplayInfoUtils::displayInfo() const
{
    return contexts::DisplayInfo(windowSize(QGuiApplication::primaryScreen()).toStdString());
}

QString DisplayInfoUtils::windowSize(const QScreen *screen)
{
    if (!screen)
        return QStringLiteral("0x0");
    // Qt gives the size in device-independent pixels, so it is scaled back: 1280x720 at ratio 1.5
    // gives "1920x1080".
    const qreal ratio = screen->devicePixelRatio();
    const QSize size = screen->size();
    return QStringLiteral("%1x%2")
        .arg(qRound(size.width() * ratio))
        .arg(qRound(size.height() * ratio));
}

} // namespace orvel::cwanalytics
