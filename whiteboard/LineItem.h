/*
 * A concrete line that adds its drawn outline to the model creation and hit testing it inherits.
 */
#pragma once

#include "LineShapeItem.h"

class LineItem : public LineShapeItem
{
    Q_OBJECT

public:
    explicit LineItem(QQuickItem *parent = nullptr, FixedShapeModel *model = nullptr);

    QPainterPath outlinePath() const override;
};
