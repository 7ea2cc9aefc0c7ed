/*
 * Turns pointer events into shape items, with m_shapesInProgress mapping each pointer id to its
 * unfinished item. A press creates, styles and seeds the item, and moves append points. A release
 * takes the entry out of the map and calls finishShape; the item's shapeEnded then leads to
 * finishStroke, which hands a valid item to the canvas and discards an invalid one. A surface
 * borrowed for a freehand stroke goes back to the canvas on completion and on reset. One further
 * shape, m_externalShape, is driven by the caller through startShape, updateShape and endShape.
 */
#include "DrawingTool.h"

#include "IShape.h"
#include "ShapeFactory.h"
#include "WhiteboardCanvas.h"
#include "WhiteboardLog.h"

namespace {
bool isFreehand(FennickTypes::ShapeType type)
{
    return type == FennickTypes::Pen || type == FennickTypes::Highlight || type == FennickTypes::Eraser;
}

// Centres a square frame on the position: margin 36 at (100, 100) gives a 72 by 72 frame starting
// at (64, 64).
void placeAround(IShape *item, const QPointF &position, int margin)
{
    item->setShapePosition(position - QPointF(margin, margin));
    item->setShapeSize(QSizeF(2 * margin, 2 * margin));
}
} // namespace

DrawingTool::DrawingTool(WhiteboardCanvas *canvas)
    : WhiteboardTool(canvas)
{
}

// A second press for an id still in the map is refused, because inserting it would overwrite the
// entry and lose track of the first item. The limit is tested before insertion, so with a maximum
// of 2 a third pointer is turned away.
bool DrawingTool::mayStart(uchar pointId) const
{
    if (m_shapesInProgress.contains(pointId)) {
        WhiteboardLog::warn(Q_FUNC_INFO, QStringLiteral("%1 already in use").arg(pointId));
        return false;
    }
    return m_shapesInProgress.size() < int(m_canvas->maxSimultaneousDrawings());
}

// Leaves the alpha level alone; the callers set it afterwards for the kinds that need one.
void DrawingTool::applyCanvasStyle(IShape *item) const
{
    item->setSmoothParameters(m_canvas->smoothFactor(), m_canvas->smoothStretchSize(),
                              m_canvas->smoothBackwardMatch());
    item->setBlurContour(m_canvas->blurContour());
    item->setLineColor(m_canvas->lineColor());
    item->setLineWidth(m_canvas->lineWidth());
    item->setBrushColor(m_canvas->brushColor());
}

void DrawingTool::applyEraserStyle(IShape *item) const
{
    item->setLineColor(Qt::black);
    item->setLineWidth(kEraserLineWidth);
    item->setAlphaLevel(kEraserAlpha);
}

void DrawingTool::pressEvent(const QPointF &position, uchar pointId, qint64 timestamp)
{
    if (!mayStart(pointId))
        return;
    const FennickTypes::ShapeType type = m_canvas->currentShape();
    IShape *item = ShapeFactory::instance().createItemForType(type, m_canvas);
    if (!item)
        return;
    // The base hears of the press only once an item exists, so a refused press does not reach it.
    WhiteboardTool::pressEvent(position, pointId, timestamp);

    if (isFreehand(type)) {
        if (IShape *surface = m_canvas->popSurface()) {
            surface->setShapePosition(m_canvas->visibleAreaPos());
            // The surface shows the stroke in place of the hidden item, so it takes the item's
            // depth and, below, the same style.
            surface->setZOrder(item->z());
            applyCanvasStyle(surface);
            if (type == FennickTypes::Highlight)
                surface->setAlphaLevel(kHighlightAlpha);
            else if (type == FennickTypes::Eraser)
                applyEraserStyle(surface);
            item->setShapePosition(m_canvas->visibleAreaPos());
            item->setSurface(surface);
            item->setVisible(false);
        } else {
            placeAround(item, position, kFallbackFrameMargin);
        }
    } else {
        item->setShapePosition(m_canvas->visibleAreaPos());
        item->setShapeSize(m_canvas->visibleAreaSize());
    }

    // The canvas style goes first, since the cases below override its colours and width for the
    // eraser kinds.
    applyCanvasStyle(item);
    switch (type) {
    case FennickTypes::Highlight:
        item->setAlphaLevel(kHighlightAlpha);
        break;
    case FennickTypes::Eraser:
        applyEraserStyle(item);
        break;
    case FennickTypes::EraseSelection:
        item->setLineColor(Qt::black);
        item->setLineWidth(kEraseSelectionLineWidth);
        item->setAlphaLevel(kEraserAlpha);
        item->setBrushColor(QColor(0, 0, 0, kEraserAlpha));
        break;
    default:
        break;
    }
    // A press alone leaves a dot, or a shape of no extent.
    item->addPoint(position);
    item->addPoint(position);
    m_shapesInProgress.insert(pointId, item);
    Q_EMIT shapeStart(item, position);
}

// Borrows no surface and leaves the canvas's current shape unread. The frame reaches 500 to each
// side of the press, and smoothing is set here because applyEraserStyle covers only colour, width
// and alpha.
void DrawingTool::pressEventForEraser(const QPointF &position, uchar pointId, qint64 timestamp)
{
    if (!mayStart(pointId))
        return;
    IShape *item = ShapeFactory::instance().createItemForType(FennickTypes::Eraser, m_canvas);
    if (!item)
        return;
    WhiteboardTool::pressEvent(position, pointId, timestamp);
    placeAround(item, position, kExternalFrameMargin);
    item->setSmoothParameters(m_canvas->smoothFactor(), m_canvas->smoothStretchSize(),
                              m_canvas->smoothBackwardMatch());
    applyEraserStyle(item);
    item->addPoint(position);
    item->addPoint(position);
    m_shapesInProgress.insert(pointId, item);
    Q_EMIT shapeStart(item, position);
}

void DrawingTool::moveEvent(const QPointF &position, uchar pointId, qint64)
{
    // value() gives null for an unknown id, so moves that follow a refused press are ignored.
    IShape *item = m_shapesInProgress.value(pointId);
    if (!item)
        return;
    item->addPoint(position);
    Q_EMIT shapeUpdate(item->id(), item->type(), position);
}

void DrawingTool::releaseEvent(const QPointF &position, uchar pointId, qint64 timestamp)
{
    IShape *item = m_shapesInProgress.value(pointId);
    if (!item) {
        WhiteboardTool::releaseEvent(position, pointId, timestamp);
        m_shapesInProgress.remove(pointId);
        return;
    }
    // The completion runs when the item says it is finished: at once, or later
    // on this thread for an item that finishes its stroke on a task worker.
    connect(item, &IShape::shapeEnded, item, [this, item, position, pointId] {
        finishStroke(item, position, pointId);
    }, Qt::DirectConnection);
    // Taken out before finishing, so the id is free for a new press while a worker still completes
    // this stroke, and reset() no longer touches the item.
    m_shapesInProgress.remove(pointId);
    // Has to follow the connect above: an item that finishes at once emits shapeEnded inside this
    // call.
    item->finishShape();
}

void DrawingTool::finishStroke(IShape *item, const QPointF &position, uchar pointId)
{
    // One completion per stroke: a repeated shapeEnded would otherwise add the item to the canvas
    // again.
    disconnect(item, &IShape::shapeEnded, item, nullptr);
    IShape *surface = item->detachSurface();
    if (surface) {
        // Wiped before it returns to the canvas, so the next stroke to borrow it does not start
        // with this one's drawing.
        surface->clearDrawing();
        surface->update();
        item->setVisible(true);
    }
    m_canvas->pushSurface(surface);
    item->setCurrentState(FennickTypes::Drawed);
    if (item->isValid()) {
        m_canvas->addShape(item, true);
        Q_EMIT shapeEnd(item->id(), item->type(), position);
    } else {
        warnInvalid(Q_FUNC_INFO, item);
        // Not deleted here: its shapeEnded is still being emitted.
        item->deleteLater();
    }
    WhiteboardTool::releaseEvent(position, pointId, 0);
}

void DrawingTool::reset()
{
    // Works on a copy of the values, so a slot of shapeReset that changes the map cannot disturb
    // the loop.
    const QList<IShape *> items = m_shapesInProgress.values();
    for (IShape *item : items) {
        Q_EMIT shapeReset(item->id(), item->type());
        // A stroke lent a surface gives it back before its item goes.
        if (IShape *surface = item->detachSurface()) {
            surface->clearDrawing();
            m_canvas->pushSurface(surface);
        }
        item->deleteLater();
        // One base release for each item given up, as each had one base press.
        WhiteboardTool::releaseEvent(QPointF(0, 0), 0, 0);
    }
    m_shapesInProgress.clear();
    if (m_externalShape) {
        m_externalShape->setVisible(false);
        m_externalShape->deleteLater();
        m_externalShape = nullptr;
    }
    WhiteboardTool::reset();
}

// The external shape is kept apart from the map, so it does not count towards the limit on
// simultaneous drawings.
void DrawingTool::startShape(IShape *shape, const QPointF &position)
{
    if (!shape)
        return;
    m_externalShape = shape;
    placeAround(shape, position, kExternalFrameMargin);
    shape->addPoint(position);
    shape->addPoint(position);
}

void DrawingTool::updateShape(const QPointF &position)
{
    if (m_externalShape)
        m_externalShape->addPoint(position);
}

void DrawingTool::endShape(const QPointF &, bool notify)
{
    IShape *shape = m_externalShape;
    // Cleared before finishing, so later updateShape calls add no points and reset() does not
    // delete a shape that is still ending.
    m_externalShape = nullptr;
    if (!shape)
        return;
    connect(shape, &IShape::shapeEnded, shape, [this, shape, notify] {
        disconnect(shape, &IShape::shapeEnded, shape, nullptr);
        shape->setCurrentState(FennickTypes::Drawed);
        if (shape->isValid()) {
            m_canvas->addShape(shape, notify);
        } else {
            warnInvalid(Q_FUNC_INFO, shape);
            shape->deleteLater();
        }
    }, Qt::DirectConnection);
    shape->finishShape();
}
