#pragma once

#include "PenModel.h"
#include "Shape.h"

// Logic of a freehand stroke item: validity and the hit test along the stroke.
class PenShapeItem : public Shape<PenModel>
{
    Q_OBJECT

public:
    explicit PenShapeItem(QQuickItem *parent = nullptr, PenModel *model = nullptr);

    void createModel() override;
    bool isValid() const override;
    bool isInHitArea(QPointF point, int tolerance = -1) override;
    Q_INVOKABLE void emitShapeEnded();

protected:
    double m_hitMargin = 10.0;
    bool m_requirePoints = true;
};
