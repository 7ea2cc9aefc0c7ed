#pragma once

#include "FixedShapeItem.h"

// A rectangle (also the rectangular eraser); an outline is hit near its edges,
// a filled or selected one anywhere inside.
class RectangleShapeItem : public FixedShapeItem
{
    Q_OBJECT

public:
    explicit RectangleShapeItem(QQuickItem *parent = nullptr, FixedShapeModel *model = nullptr);

    void createModel() override;
    bool isInHitArea(QPointF point, int tolerance = -1) override;
};
