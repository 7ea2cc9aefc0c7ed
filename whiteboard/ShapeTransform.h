#pragma once

#include <QMetaType>
#include <QPointF>

// How a drag or pinch left a shape: its scale, rotation (degrees) and position.
struct ShapeTransform
{
    double scale = 1.0;
    double rotation = 0.0;
    QPointF position;
};

Q_DECLARE_METATYPE(ShapeTransform)
