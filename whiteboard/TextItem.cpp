/*
 * Draws the dotted frame of a text box from a snapshot: refreshSnapshot copies visibility, pen and
 * rectangle out of the item, and updatePaintNode reads just those copies.
 */
#include "TextItem.h"

#include "StrokeGeometry.h"

TextItem::TextItem(QQuickItem *parent, TextModel *model)
    : TextShapeItem(parent, model)
{
    // The snapshot depends on size and state, so a change of either asks for a repaint.
    connect(this, &QQuickItem::widthChanged, this, [this] { repaint(); });
    connect(this, &QQuickItem::heightChanged, this, [this] { repaint(); });
    connect(this, &IShape::currentStateChanged, this, [this] { repaint(); });
}

QPen TextItem::framePen() const
{
    return QPen(QBrush(Qt::black), 3, Qt::DotLine, Qt::RoundCap, Qt::RoundJoin);
}

bool TextItem::frameShown() const
{
    return currentState() == FennickTypes::Drawing;
}

void TextItem::refreshSnapshot()
{
    m_paintShown = frameShown();
    m_paintPen = framePen();
    m_paintFrame = QPainterPath();
    m_paintFrame.addRect(boundingRect());
}

QSGNode *TextItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    if (!m_paintShown || m_paintFrame.isEmpty()) {
        // The old node has to be deleted here, because returning null hands it to nobody else.
        delete oldNode;
        return nullptr;
    }
    return StrokeGeometry::strokeNode(m_paintFrame, oldNode, m_paintPen, m_paintPen.color(), false);
}
