#pragma once

#include "GroupedShapeItem.h"

// The selection group with its dashed frame, hidden while the group is Selected.
class GroupedShape : public GroupedShapeItem
{
    Q_OBJECT

public:
    explicit GroupedShape(QQuickItem *parent = nullptr);

    bool isFrameHidden() const { return m_frameHidden; }

protected:
    void refreshSnapshot() override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    bool m_frameHidden = false;
    QPainterPath m_paintFrame;
    bool m_paintHidden = false;
};
