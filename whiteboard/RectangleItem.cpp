#include "RectangleItem.h"

RectangleItem::RectangleItem(QQuickItem *parent, FixedShapeModel *model)
    : RectangleShapeItem(parent, model)
{
}

QPainterPath RectangleItem::outlinePath() const
{
    QPainterPath path;
    if (!m_model)
        return path;
    const QPointF start = m_model->startPoint();
    const QPointF end = m_model->endPoint();
    path.moveTo(start);
    path.addRect(start.x(), start.y(), end.x() - start.x(), end.y() - start.y());
    return path;
}
