/*
 * Gives the item a RectangleModel when it has none, and tests a touch square against the rectangle
 * spanned by the model's two points.
 */
#include "RectangleShapeItem.h"

#include "RectangleModel.h"

RectangleShapeItem::RectangleShapeItem(QQuickItem *parent, FixedShapeModel *model)
    : FixedShapeItem(parent, model)
{
    setAreaSelectable(false);
}

void RectangleShapeItem::createModel()
{
    if (!m_model)
        adoptModel(new RectangleModel);
}

bool RectangleShapeItem::isInHitArea(QPointF point, int tolerance)
{
    if (!m_model)
        return false;
    const QPointF start = m_model->startPoint();
    const QPointF end = m_model->endPoint();
    QRectF r = QRectF(start, end).normalized();
    // A flat rectangle has an empty intersection with everything, so a zero width or height is
    // widened to 1 to keep it hittable.
    if (start.x() == end.x())
        r.setWidth(1);
    if (start.y() == end.y())
        r.setHeight(1);
    const QRectF square = hitSquare(point, tolerance);
    const QRectF inside = r.intersected(square);
    if (inside.isEmpty())
        return false;
    if (isFilled() || isSelected())
        return true;
    // An outline is hit when the square reaches an edge, not when it lies wholly inside.
    const QRectF both = r.united(square);
    // The union equals the rectangle only when the square lies inside it. For a rectangle from 100
    // to 200 on both axes, a square from 140 to 160 misses, while one from 195 to 205 moves the
    // right edge to 205 and hits.
    return !(qFuzzyCompare(both.left(), r.left()) && qFuzzyCompare(both.top(), r.top())
             && qFuzzyCompare(both.right(), r.right()) && qFuzzyCompare(both.bottom(), r.bottom()));
}
