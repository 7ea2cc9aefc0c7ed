/*
 * Picks the concrete injector and holds the coordinate scaling that injectors share.
 */
#include "SystemCursor.h"

#include "XTestSystemCursor.h"

namespace orvel {

std::unique_ptr<SystemCursor> SystemCursor::create()
{
    return std::make_unique<XTestSystemCursor>();
}

SystemCursor::~SystemCursor() = default;

QPoint SystemCursor::toScreen(int x, int y, const QSize &scaledSize, const QSize &screenSize)
{
    // Testing the sizes first also keeps the divisions below from dividing by zero.
    if (scaledSize == screenSize || scaledSize.width() <= 0 || scaledSize.height() <= 0 || screenSize.width() <= 0
        || screenSize.height() <= 0)
        return QPoint(x, y);
    // The ratio is taken in double because integer division would lose it: 1920 over 1280 scales x
    // = 100 to 150, not 100.
    const double scaledX = double(screenSize.width()) / scaledSize.width() * x;
    const double scaledY = double(screenSize.height()) / scaledSize.height() * y;
    // Far outside the screen either way; kept representable.
    const auto bounded = [](double value) { return int(qBound(-1.0e9, value, 1.0e9)); };
    return QPoint(bounded(scaledX), bounded(scaledY));
}

} // namespace orvel
