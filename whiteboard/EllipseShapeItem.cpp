/*
 * Hit-tests an ellipse against a cached path. updateHitPath stores a true ellipse when the shape
 * is filled or selected and a polyline otherwise, and records which in m_hitPathFilled.
 * isInHitArea rebuilds the path when it is empty or that choice no longer holds.
 */
#include "EllipseShapeItem.h"

#include "EllipseModel.h"

#include <QtMath>

EllipseShapeItem::EllipseShapeItem(QQuickItem *parent, FixedShapeModel *model)
    : FixedShapeItem(parent, model)
{
    setAreaSelectable(false);
}

void EllipseShapeItem::createModel()
{
    if (!m_model)
        adoptModel(new EllipseModel);
}

QRectF EllipseShapeItem::spannedRect() const
{
    const QPointF start = m_model->startPoint();
    const QPointF end = m_model->endPoint();
    return QRectF(qMin(start.x(), end.x()), qMin(start.y(), end.y()), qAbs(end.x() - start.x()),
                  qAbs(end.y() - start.y()));
}

QPainterPath EllipseShapeItem::polyline() const
{
    QPainterPath path;
    if (!m_model)
        return path;
    const QRectF r = spannedRect();
    const QPointF centre = (m_model->startPoint() + m_model->endPoint()) / 2;
    // The segment count grows with the size: a 100 by 100 circle gets 50 points, about 6.3 apart.
    // Below a combined width and height of 4 the count is 0 and only the start point remains.
    const int n = int((r.width() + r.height()) / 4);
    const double rx = r.width() / 2;
    const double ry = r.height() / 2;
    path.moveTo(centre + QPointF(rx, 0));
    if (n <= 0)
        return path;
    const double step = 2 * M_PI / n;
    double angle = 0;
    for (int i = 0; i < n; ++i) {
        angle += step;
        path.lineTo(centre + QPointF(rx * std::cos(angle), ry * std::sin(angle)));
    }
    return path;
}

void EllipseShapeItem::updateHitPath()
{
    m_hitPath = QPainterPath();
    if (!m_model)
        return;
    m_hitPathFilled = isFilled() || isSelected();
    if (m_hitPathFilled)
        m_hitPath.addEllipse(spannedRect());
    else
        m_hitPath = polyline();
}

bool EllipseShapeItem::isInHitArea(QPointF point, int tolerance)
{
    if (!m_model)
        return false;
    // The hit path follows the brush and the selection state it was built for.
    if (m_hitPath.elementCount() == 0 || m_hitPathFilled != (isFilled() || isSelected()))
        updateHitPath();
    const QRectF square = hitSquare(point, tolerance);
    if (m_hitPathFilled)
        return m_hitPath.intersects(square);
    // An outline is hit when one of its vertices lies in the square; the segments between them are
    // not tested, so the point spacing matters.
    for (int i = 0; i < m_hitPath.elementCount(); ++i) {
        if (square.contains(QPointF(m_hitPath.elementAt(i))))
            return true;
    }
    return false;
}
