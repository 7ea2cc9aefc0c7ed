/*
 * Outlines the ellipse inside the drawn rectangle; without a model the path stays empty.
 */
#include "EllipseItem.h"

EllipseItem::EllipseItem(QQuickItem *parent, FixedShapeModel *model)
    : EllipseShapeItem(parent, model)
{
}

QPainterPath EllipseItem::outlinePath() const
{
    QPainterPath path;
    if (m_model)
        path.addEllipse(drawnRect());
    return path;
}
