/*
 * Copies outline, colours and pen in refreshSnapshot, so that updatePaintNode builds the stroke
 * node from those copies and never reads the model.
 */
#include "FixedShapeItem.h"

#include "StrokeGeometry.h"

FixedShapeItem::FixedShapeItem(QQuickItem *parent, FixedShapeModel *model)
    : FixedShape(parent, model)
{
}

QPainterPath FixedShapeItem::outlinePath() const
{
    return QPainterPath();
}

QRectF FixedShapeItem::drawnRect() const
{
    // QRectF keeps a negative width or height when the end lies left of or above the start.
    return m_model ? QRectF(m_model->startPoint(), m_model->endPoint()) : QRectF();
}

void FixedShapeItem::refreshSnapshot()
{
    m_paintPath = outlinePath();
    m_paintFilled = isFilled();
    m_paintColor = m_paintFilled ? brushColor() : lineColor();
    m_paintPen = QPen(QBrush(m_paintColor), lineWidth(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QSGNode *FixedShapeItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    return StrokeGeometry::strokeNode(m_paintPath, oldNode, m_paintPen, m_paintColor, m_paintFilled);
}
