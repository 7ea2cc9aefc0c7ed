#pragma once

#include "ArrowShapeItem.h"

class ArrowItem : public ArrowShapeItem
{
    Q_OBJECT

public:
    explicit ArrowItem(QQuickItem *parent = nullptr, FixedShapeModel *model = nullptr);

    // The line and a closed head at the end point, with barbs 60 degrees off the shaft.
    QPainterPath outlinePath() const override;
};
