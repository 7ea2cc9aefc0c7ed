#pragma once

#include "FixedShape.h"

#include <QPainterPath>

// Draws a two-point kind as the triangulated stroke of its outline path: in the
// line colour, or with a visible brush filled and stroked in the brush colour.
class FixedShapeItem : public FixedShape
{
    Q_OBJECT

public:
    explicit FixedShapeItem(QQuickItem *parent = nullptr, FixedShapeModel *model = nullptr);

    // The outline in item coordinates (GUI thread); empty when there is nothing to draw.
    virtual QPainterPath outlinePath() const;

protected:
    // The rectangle from the start point to the end point, not normalised: an
    // outline follows the points as drawn, whichever way the end lies.
    QRectF drawnRect() const;

    void refreshSnapshot() override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

    // What the next scene-graph update draws, prepared on the GUI thread.
    QPainterPath m_paintPath;
    QPen m_paintPen;
    QColor m_paintColor;
    bool m_paintFilled = false;
};
