/*
 * Outlines a line as one straight stroke from the model's start point to its end point, or as an
 * empty path when there is no model.
 */
#include "LineItem.h"

LineItem::LineItem(QQuickItem *parent, FixedShapeModel *model)
    : LineShapeItem(parent, model)
{
}

QPainterPath LineItem::outlinePath() const
{
    QPainterPath path;
    if (!m_model)
        return path;
    path.moveTo(m_model->startPoint());
    path.lineTo(m_model->endPoint());
    return path;
}
