#pragma once

#include "FixedShapeItem.h"

// An ellipse in the rectangle its two points span; an outline is hit near its
// polyline, a filled or selected one anywhere inside.
class EllipseShapeItem : public FixedShapeItem
{
    Q_OBJECT

public:
    explicit EllipseShapeItem(QQuickItem *parent = nullptr, FixedShapeModel *model = nullptr);

    void createModel() override;
    bool isInHitArea(QPointF point, int tolerance = -1) override;
    void updateHitPath() override;

    QPainterPath polyline() const;

protected:
    void invalidateHitPath() override { m_hitPath = QPainterPath(); }
    QRectF spannedRect() const;

    QPainterPath m_hitPath;
    bool m_hitPathFilled = false;
};
