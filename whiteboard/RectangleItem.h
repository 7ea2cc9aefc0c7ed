/*
 * Adds the outline path to the model creation and hit test of RectangleShapeItem.
 */
#pragma once

#include "RectangleShapeItem.h"

class RectangleItem : public RectangleShapeItem
{
    Q_OBJECT

public:
    explicit RectangleItem(QQuickItem *parent = nullptr, FixedShapeModel *model = nullptr);

    QPainterPath outlinePath() const override;
};
