/*
 * Adds an outline path to the ellipse item, which inherits its hit testing.
 */
#pragma once

#include "EllipseShapeItem.h"

class EllipseItem : public EllipseShapeItem
{
    Q_OBJECT

public:
    explicit EllipseItem(QQuickItem *parent = nullptr, FixedShapeModel *model = nullptr);

    QPainterPath outlinePath() const override;
};
