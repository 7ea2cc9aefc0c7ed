/*
 * Builds the rectangle's outline afresh from drawnRect on each call; without a model the path is
 * empty.
 */
#include "RectangleItem.h"

RectangleItem::RectangleItem(QQuickItem *parent, FixedShapeModel *model)
    : RectangleShapeItem(parent, model)
{
}

QPainterPath RectangleItem::outlinePath() const
{
    QPainterPath path;
    if (m_model)
        path.addRect(drawnRect());
    return path;
}
