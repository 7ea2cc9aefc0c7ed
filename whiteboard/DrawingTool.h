#pragma once

#include "WhiteboardTool.h"

// Freehand pen, highlighter and eraser, the eraser rectangle and the fixed
// shapes: one item per pointer, at most the canvas's maxSimultaneousDrawings
// at once. A freehand stroke is shown on a pooled full-area surface while it is
// drawn, when the canvas has one to lend.
class DrawingTool : public WhiteboardTool
{
    Q_OBJECT

public:
    static constexpr int kFallbackFrameMargin = 36;
    static constexpr int kExternalFrameMargin = 500;
    static constexpr int kEraserLineWidth = 36;
    static constexpr int kEraseSelectionLineWidth = 2;
    static constexpr int kEraserAlpha = 50;
    static constexpr int kHighlightAlpha = 100;

    explicit DrawingTool(WhiteboardCanvas *canvas);

    void pressEvent(const QPointF &position, uchar pointId, qint64 timestamp) override;
    void releaseEvent(const QPointF &position, uchar pointId, qint64 timestamp) override;
    void moveEvent(const QPointF &position, uchar pointId, qint64 timestamp) override;
    void startShape(IShape *shape, const QPointF &position) override;
    void updateShape(const QPointF &position) override;
    void endShape(const QPointF &position, bool notify) override;
    void reset() override;

    // The eraser end of a stylus: an eraser stroke whatever the canvas's kind.
    void pressEventForEraser(const QPointF &position, uchar pointId, qint64 timestamp);

private:
    bool mayStart(uchar pointId) const;
    void applyCanvasStyle(IShape *item) const;
    void applyEraserStyle(IShape *item) const;
    void finishStroke(IShape *item, const QPointF &position, uchar pointId);
};
