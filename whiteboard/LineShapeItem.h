#pragma once

#include "FixedShapeItem.h"

// A straight line; hit along a path sampled at unit steps between its points.
class LineShapeItem : public FixedShapeItem
{
    Q_OBJECT

public:
    explicit LineShapeItem(QQuickItem *parent = nullptr, FixedShapeModel *model = nullptr);

    void createModel() override;
    bool isInHitArea(QPointF point, int tolerance = -1) override;
    void updateHitPath() override;

protected:
    void invalidateHitPath() override { m_hitPath = QPainterPath(); }
    QPainterPath m_hitPath;
};
