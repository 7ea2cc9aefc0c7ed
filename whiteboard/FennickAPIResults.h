#pragma once

#include "ShapeResize.h"
#include "ShapeTransform.h"

#include <QList>
#include <QMetaType>
#include <QStringList>
#include <QUuid>

class ShapeModel;

// What the engine interface reports after a change on the canvas. The models
// are the canvas's own; a receiver must not keep them beyond the change.

struct AddShapeResult
{
    QUuid id;
    ShapeModel *model = nullptr;
};

// Declared for shapeUpdated, which is never emitted.
struct UpdateShapeResult
{
    QUuid id;
};

struct RemoveShapeResult
{
    QUuid id;
};

struct RemoveShapesResult
{
    QList<QUuid> ids;
};

struct TransformShapeResult
{
    QUuid id;
    ShapeTransform transform;
    ShapeModel *model = nullptr;
};

struct TransformShapesResult
{
    QList<QUuid> ids;
    // The model of each id; null for an id no longer on the canvas.
    QList<ShapeModel *> models;
};

struct ResizeShapeResult
{
    QUuid id;
    ShapeResize resize;
    ShapeModel *model = nullptr;
};

struct UpdateSelectionResult
{
    QStringList ids;
};

// Declared for backgroundChanged, which is never emitted.
struct BackgroundChangedResult
{
};

Q_DECLARE_METATYPE(AddShapeResult)
Q_DECLARE_METATYPE(UpdateShapeResult)
Q_DECLARE_METATYPE(RemoveShapeResult)
Q_DECLARE_METATYPE(RemoveShapesResult)
Q_DECLARE_METATYPE(TransformShapeResult)
Q_DECLARE_METATYPE(TransformShapesResult)
Q_DECLARE_METATYPE(ResizeShapeResult)
Q_DECLARE_METATYPE(UpdateSelectionResult)
Q_DECLARE_METATYPE(BackgroundChangedResult)
