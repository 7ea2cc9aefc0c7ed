#pragma once

#include "FennickTypes.h"

#include <QJsonObject>

class IShape;
class QQuickItem;
class ShapeModel;

// Process-wide maker of shape models from their JSON form and of the item
// class that shows a model or a kind. GUI thread only.
class ShapeFactory
{
public:
    static ShapeFactory &instance();

    FennickTypes::SmoothAlgorithm smoothAlgorithm() const { return m_smoothAlgorithm; }
    // Only the noise-reduction smoother exists; any other value is ignored.
    void setSmoothAlgorithm(int algorithm);

    // The model of the object's "type", read from the object; null (and a
    // warning) for a kind that has no model. The caller owns the model.
    ShapeModel *create(const QJsonObject &json) const;
    // The item for a model (which the item takes over), or null for a kind without an item.
    IShape *createItem(ShapeModel *model, QQuickItem *parent) const;
    // The item for a kind, with a fresh model of its own.
    IShape *createItemForType(const FennickTypes::ShapeType &type, QQuickItem *parent) const;

private:
    ShapeFactory() = default;

    FennickTypes::SmoothAlgorithm m_smoothAlgorithm = FennickTypes::NoiseReductionSmooth;
};
