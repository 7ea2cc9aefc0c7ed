/*
 * Builds the arrow's path from the line's own path plus a triangular head, whose size follows the
 * line width.
 */
#include "ArrowItem.h"

#include <QtMath>

ArrowItem::ArrowItem(QQuickItem *parent, FixedShapeModel *model)
    : ArrowShapeItem(parent, model)
{
}

QPainterPath ArrowItem::outlinePath() const
{
    QPainterPath path = LineItem::outlinePath();
    if (!m_model)
        return path;
    const QPointF start = m_model->startPoint();
    const QPointF end = m_model->endPoint();
    const QPointF shaft = end - start;
    const double length = std::hypot(shaft.x(), shaft.y());
    if (length <= 0)
        return path; // no direction yet for a head
    double theta = std::acos(shaft.x() / length);
    // acos only yields 0 to pi, so the sign of y picks the other half turn.
    if (shaft.y() >= 0)
        theta = 2 * M_PI - theta;
    // Example: width 2 gives barb 12; a shaft pointing right has theta 2 pi, so p1 is end - (10.4,
    // 6) and p2 is end - (10.4, -6).
    const double barb = lineWidth() + 10;
    const QPointF p1 = end - barb * QPointF(std::sin(theta + M_PI / 3), std::cos(theta + M_PI / 3));
    const QPointF p2 = end - barb * QPointF(std::sin(theta + M_PI - M_PI / 3), std::cos(theta + M_PI - M_PI / 3));
    path.closeSubpath();
    path.moveTo(p1);
    path.lineTo(end);
    path.lineTo(p2);
    path.closeSubpath();
    return path;
}
