/*
 * Computes where rotated and scaled rectangles end up. The overlap test builds a polygon for each
 * rectangle from its turned corners, while the two position functions shift a top-left so that
 * scaling leaves the centre in place.
 */
#include "ShapeGeometry.h"

#include <QtMath>

namespace {
constexpr double kDegreesToRadians = 0.017453292519943295;
}

QPointF rotateCorner(const QPointF &corner, const QRectF &rect, const double &rotation)
{
    const double angle = rotation * kDegreesToRadians;
    QPointF centre(0, 0);
    // Rect (0, 0, 4, 2) turned by 90 degrees: corner (0, 0) lies (-2, -1) from the centre (2, 1)
    // and lands on (3, -1).
    if (corner == rect.topLeft() || corner == rect.topRight() || corner == rect.bottomLeft()
        || corner == rect.bottomRight())
        centre = rect.center();
    const double dx = corner.x() - centre.x();
    const double dy = corner.y() - centre.y();
    return QPointF(dx * std::cos(angle) - dy * std::sin(angle) + centre.x(),
                   dx * std::sin(angle) + dy * std::cos(angle) + centre.y());
}

QPolygonF rotatedRectPolygon(const QRectF &rect, const double &rotation)
{
    QPolygonF polygon;
    for (const QPointF &corner : {rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()})
        polygon << rotateCorner(corner, rect, rotation);
    return polygon;
}

bool rotatedRectsIntersect(const QRectF &a, const double &rotationA, const QRectF &b, const double &rotationB)
{
    if (rotationA == 0.0 && rotationB == 0.0)
        return a.intersects(b);
    return !rotatedRectPolygon(a, rotationA).intersected(rotatedRectPolygon(b, rotationB)).isEmpty();
}

QPointF scaledPosition(const QPointF &position, const QSizeF &size, const double &factor)
{
    return QPointF(position.x() - (factor * size.width() - size.width()) / 2,
                   position.y() - (factor * size.height() - size.height()) / 2);
}

// Both functions take the size before scaling: x 50, width 100 and factor 2 scale to 0, and this
// adds the 50 back.
QPointF unscaledPosition(const QPointF &position, const QSizeF &size, const double &factor)
{
    return QPointF(position.x() + (factor * size.width() - size.width()) / 2,
                   position.y() + (factor * size.height() - size.height()) / 2);
}
