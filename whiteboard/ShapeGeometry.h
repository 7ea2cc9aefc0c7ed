#pragma once

#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>

// Geometry of rotated and scaled shape frames (angles in degrees). GUI thread.

bool rotatedRectsIntersect(const QRectF &a, const double &rotationA, const QRectF &b, const double &rotationB);
// Corners in the order top-left, top-right, bottom-right, bottom-left.
QPolygonF rotatedRectPolygon(const QRectF &rect, const double &rotation);
// Rotates a corner of rect about the rectangle's centre; any other point turns about (0, 0).
QPointF rotateCorner(const QPointF &corner, const QRectF &rect, const double &rotation);
// New top-left of a frame scaled by factor about its centre, and its inverse.
QPointF scaledPosition(const QPointF &position, const QSizeF &size, const double &factor);
QPointF unscaledPosition(const QPointF &position, const QSizeF &size, const double &factor);
