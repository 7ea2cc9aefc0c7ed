/*
 * Forwards input points to the model and turns each later change of its two points into a dropped
 * hit path and a repaint, beside small tests the concrete kinds share.
 */
#include "FixedShape.h"

FixedShape::FixedShape(QQuickItem *parent, FixedShapeModel *model)
    : Shape<FixedShapeModel>(parent, model)
{
}

void FixedShape::addPoint(const QPointF &point)
{
    if (m_model)
        m_model->addPoint(point);
}

void FixedShape::bindModel()
{
    Shape<FixedShapeModel>::bindModel();
    if (!m_model)
        return;
    connect(m_model, &FixedShapeModel::startPointChanged, this, [this] {
        invalidateHitPath();
        repaint();
    });
    connect(m_model, &FixedShapeModel::endPointChanged, this, [this] {
        invalidateHitPath();
        repaint();
    });
}

bool FixedShape::isValid() const
{
    return m_model && !(m_model->startPoint() == m_model->endPoint());
}

QRectF FixedShape::hitSquare(const QPointF &point, int tolerance)
{
    // The default -1 reaches 36 each way, a 72-unit square; otherwise integer division drops an
    // odd unit, so 5 reaches 2.
    const double half = tolerance == -1 ? 36.0 : double(tolerance / 2);
    return QRectF(point - QPointF(half, half), point + QPointF(half, half));
}

bool FixedShape::isFilled() const
{
    return brushColor().alpha() != 0;
}
