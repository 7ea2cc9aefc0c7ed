#pragma once

#include <QCoreApplication>
#include <QList>
#include <QRect>
#include <QString>

namespace orvel {

// The name a screen is offered under in the source dialog: its number, where
// it sits among the other screens and its size ("Screen 1 — left,
// 1920×1080"), so that the user can tell which is which. A screen is "left"
// when another lies wholly to its right and none wholly to its left, and so
// on; a lone screen, or one that others overlap on both axes (a mirror),
// gets no position.
class ScreenNaming
{
    Q_DECLARE_TR_FUNCTIONS(ScreenNaming)

public:
    // number counts from 1; geometry is one of all.
    static QString title(int number, const QRect &geometry, const QList<QRect> &all);
    // The position word alone; empty when there is none.
    static QString position(const QRect &geometry, const QList<QRect> &all);
};

} // namespace orvel
