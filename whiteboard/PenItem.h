#pragma once

#include "PenShapeItem.h"
#include "StrokeNodeBuilder.h"

// Draws a freehand stroke: its smoother builds one geometry node per stroke
// segment, so a scene-graph update while drawing rebuilds only the open one.
class PenItem : public PenShapeItem, public StrokeNodeBuilder
{
    Q_OBJECT

public:
    explicit PenItem(QQuickItem *parent = nullptr, PenModel *model = nullptr);

    void addPoint(const QPointF &point) override;
    void finishShape() override;
    void setSurface(IShape *surface) override { m_surface = surface; }
    IShape *detachSurface() override;
    void clearDrawing() override;
    void setAlphaLevel(int alpha) override { PenShapeItem::setAlphaLevel(alpha); }
    void bindModel() override;
    void setLineColor(const QColor &color) override { PenShapeItem::setLineColor(color); }
    void setLineWidth(int width) override { PenShapeItem::setLineWidth(width); }

    FennickTypes::ShapeState nodeState() const override { return m_paintState; }
    int nodeAlpha() const override { return m_paintPen.color().alpha(); }
    QSGNode *buildPathNode(const QPainterPath &path, QSGNode *node, bool opaque) override;

protected:
    void refreshSnapshot() override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    IShape *m_surface = nullptr;
    QPointF m_lastPoint;
    // Copied on the GUI thread for the next scene-graph update.
    QPen m_paintPen;
    FennickTypes::ShapeState m_paintState = FennickTypes::Drawing;
};
