/*
 * Supplies the model, validity and hit test of freehand items; the test looks for the smoothed
 * path inside a square around the pointer, or uses the bounding rectangle when the item is
 * selected.
 */
#include "PenShapeItem.h"

#include <cmath>

PenShapeItem::PenShapeItem(QQuickItem *parent, PenModel *model)
    : Shape<PenModel>(parent, model)
{
    setAreaSelectable(false);
}

void PenShapeItem::createModel()
{
    if (!m_model)
        adoptModel(new PenModel);
}

bool PenShapeItem::isValid() const
{
    if (!m_requirePoints)
        return true;
    return m_model && !m_model->points().isEmpty();
}

void PenShapeItem::emitShapeEnded()
{
    Q_EMIT shapeEnded();
    repaint();
}

bool PenShapeItem::isInHitArea(QPointF point, int tolerance)
{
    if (!m_model)
        return false;
    if (currentState() == FennickTypes::Selected)
        return boundingRect().contains(point);
    const int w = tolerance == -1 ? lineWidth() : tolerance;
    // Comes to w plus the margin: a width of 4 gives 8 + 6 = 14, a square 28 wide.
    const double half = 2 * w + int(m_hitMargin - w);
    const QRectF square(point - QPointF(half, half), point + QPointF(half, half));
    const double side = square.width();
    const QPainterPath path = m_model->smoothedPath();
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPointF element = path.elementAt(i);
        if (i > 0) {
            const QPointF previous = path.elementAt(i - 1);
            const QPointF delta = element - previous;
            const double length = std::hypot(delta.x(), delta.y());
            if (length > side) {
                // Both ends of a long segment can miss the square, so it is sampled one side
                // apart: length 70 and side 28 give t = 0, 0.4 and 0.8.
                const double step = side / length;
                for (double t = 0; t <= 1.0; t += step) {
                    if (square.contains(previous + delta * t))
                        return true;
                }
            }
        }
        if (square.contains(element))
            return true;
    }
    return false;
}
