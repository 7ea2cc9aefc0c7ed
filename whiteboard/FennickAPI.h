#pragma once

#include "ShapeProperties.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QStringList>
#include <QUuid>

class ShapeModel;

struct AddShapeRequest
{
    ShapeModel *model = nullptr; // handed over to the canvas
};

struct RemoveShapeRequest
{
    QUuid id;
};

struct UpdatePropertiesRequest
{
    QUuid id;
    ShapeProperties properties;
};

struct ReplaceShapeRequest
{
    QUuid id;
    ShapeProperties properties;
    ShapeModel *model = nullptr; // the replacement, handed over to the canvas
};

// The programmatic interface of the whiteboard engine next to its QML canvas:
// query, add, remove, replace, restyle and select shapes, clear the board.
// Results come back as the signals of the implementation. GUI thread only.
class FennickAPI
{
public:
    virtual ShapeModel *getShape(const QUuid &id) = 0;
    virtual QList<ShapeModel *> getShapesInArea(const QRectF &area) = 0;
    virtual QList<ShapeModel *> getShapesAtPoint(const QPointF &point) = 0;
    virtual QList<ShapeModel *> getAllShapes() = 0;
    virtual void addShape(const AddShapeRequest &request, bool notify) = 0;
    virtual void removeShape(const RemoveShapeRequest &request, bool notify) = 0;
    virtual void updateShapeProperties(const UpdatePropertiesRequest &request, bool notify) = 0;
    virtual void replaceShape(const ReplaceShapeRequest &request, bool notify) = 0;
    virtual void selectShapes(const QStringList &ids) = 0;
    virtual void clear() = 0;
    // Reserved; without effect in this engine.
    virtual void setBackground(const QString &background) = 0;
    virtual void setReadOnly(bool readOnly) = 0;
};
