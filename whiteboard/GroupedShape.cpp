/*
 * Draws the group's bounding rectangle as a dashed frame; state and size changes ask for a
 * repaint, and refreshSnapshot copies the flag and the rectangle that updatePaintNode reads.
 */
#include "GroupedShape.h"

#include "StrokeGeometry.h"

namespace {
const QColor kFrameColor(250, 0, 0, 100);
}

GroupedShape::GroupedShape(QQuickItem *parent)
    : GroupedShapeItem(parent)
{
    connect(this, &IShape::currentStateChanged, this, [this] {
        m_frameHidden = currentState() == FennickTypes::Selected;
        repaint();
    });
    connect(this, &QQuickItem::widthChanged, this, [this] { repaint(); });
    connect(this, &QQuickItem::heightChanged, this, [this] { repaint(); });
}

void GroupedShape::refreshSnapshot()
{
    m_paintHidden = m_frameHidden;
    m_paintFrame = QPainterPath();
    m_paintFrame.addRect(boundingRect());
}

QSGNode *GroupedShape::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    if (m_paintHidden || m_paintFrame.isEmpty()) {
        // Returning null takes the frame out of the scene, but the old node is ours to delete;
        // otherwise it would leak.
        delete oldNode;
        return nullptr;
    }
    const QPen pen(QBrush(kFrameColor), 3, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin);
    return StrokeGeometry::strokeNode(m_paintFrame, oldNode, pen, kFrameColor, false);
}
