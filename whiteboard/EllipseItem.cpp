#include "EllipseItem.h"

EllipseItem::EllipseItem(QQuickItem *parent, FixedShapeModel *model)
    : EllipseShapeItem(parent, model)
{
}

QPainterPath EllipseItem::outlinePath() const
{
    QPainterPath path;
    if (!m_model)
        return path;
    const QPointF start = m_model->startPoint();
    const QPointF end = m_model->endPoint();
    path.moveTo(start);
    path.addEllipse(start.x(), start.y(), end.x() - start.x(), end.y() - start.y());
    return path;
}
