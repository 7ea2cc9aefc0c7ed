#include "ScreenNaming.h"

namespace orvel {

namespace {

enum class Side { None, Low, High, Between };

// Low: others lie wholly beyond this one's end and none wholly before its
// start (left, top); High the reverse; Between: others on both sides.
Side sideOf(int start, int end, const QList<QPair<int, int>> &others)
{
    bool before = false;
    bool after = false;
    for (const auto &other : others) {
        before = before || other.second < start;
        after = after || other.first > end;
    }
    if (before && after)
        return Side::Between;
    if (after)
        return Side::Low;
    if (before)
        return Side::High;
    return Side::None;
}

} // namespace

QString ScreenNaming::position(const QRect &geometry, const QList<QRect> &all)
{
    QList<QPair<int, int>> columns;
    QList<QPair<int, int>> rows;
    bool skippedSelf = false;
    for (const QRect &other : all) {
        if (!skippedSelf && other == geometry) {
            skippedSelf = true;
            continue;
        }
        columns.append({other.left(), other.right()});
        rows.append({other.top(), other.bottom()});
    }
    const Side horizontal = sideOf(geometry.left(), geometry.right(), columns);
    const Side vertical = sideOf(geometry.top(), geometry.bottom(), rows);
    const bool sideways = horizontal == Side::Low || horizontal == Side::High;
    const bool upDown = vertical == Side::Low || vertical == Side::High;
    if (sideways && upDown) {
        if (vertical == Side::Low)
            return horizontal == Side::Low ? tr("top left") : tr("top right");
        return horizontal == Side::Low ? tr("bottom left") : tr("bottom right");
    }
    if (sideways)
        return horizontal == Side::Low ? tr("left") : tr("right");
    if (upDown)
        return vertical == Side::Low ? tr("top") : tr("bottom");
    if (horizontal == Side::Between || vertical == Side::Between)
        return tr("centre");
    return QString();
}

QString ScreenNaming::title(int number, const QRect &geometry, const QList<QRect> &all)
{
    const QString where = position(geometry, all);
    const QString width = QString::number(geometry.width());
    const QString height = QString::number(geometry.height());
    if (where.isEmpty()) {
        //: The number of a screen, then its width and height in pixels.
        return tr("Screen %1 — %2×%3").arg(QString::number(number), width, height);
    }
    //: The number of a screen, where it is among the others, then its width and height in pixels.
    return tr("Screen %1 — %2, %3×%4").arg(QString::number(number), where, width, height);
}

} // namespace orvel
