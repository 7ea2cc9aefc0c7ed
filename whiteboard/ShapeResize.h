#pragma once

#include <QMetaType>
#include <QPointF>
#include <QSizeF>

// The frame a resize handle left a shape with.
struct ShapeResize
{
    QPointF position;
    QSizeF size;
};

Q_DECLARE_METATYPE(ShapeResize)
