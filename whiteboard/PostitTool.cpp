/*
 * Turns a tap into a note of fixed size. Presses only record which fingers are down; the release
 * that empties the map creates the item, places it and announces its start and end together. A
 * caller that already has an item uses startShape and then endShape instead, with m_externalShape
 * holding the item in between.
 */
#include "PostitTool.h"

#include "IShape.h"
#include "ShapeFactory.h"
#include "WhiteboardCanvas.h"

PostitTool::PostitTool(WhiteboardCanvas *canvas)
    : WhiteboardTool(canvas)
{
}

void PostitTool::pressEvent(const QPointF &, uchar pointId, qint64)
{
    m_shapesInProgress.insert(pointId, nullptr);
}

void PostitTool::moveEvent(const QPointF &, uchar, qint64)
{
}

void PostitTool::releaseEvent(const QPointF &position, uchar pointId, qint64)
{
    m_shapesInProgress.remove(pointId);
    if (!m_shapesInProgress.isEmpty())
        return;
    // Reached when no finger is left, so two fingers lifted one after the other give one note, at
    // the second position.
    IShape *item = ShapeFactory::instance().createItemForType(m_canvas->currentShape(), m_canvas);
    if (!item)
        return;
    item->setShapePosition(position);
    if (item->isValid()) {
        item->setShapeSize(QSizeF(kNoteWidth, kNoteHeight));
        m_canvas->addShape(item, true);
        item->setCurrentState(FennickTypes::Drawed);
        Q_EMIT shapeStart(item, position);
        Q_EMIT shapeEnd(item->id(), item->type(), position);
        m_canvas->setActionInProgress(false);
    } else {
        warnInvalid(Q_FUNC_INFO, item);
        delete item;
    }
}

void PostitTool::startShape(IShape *shape, const QPointF &position)
{
    if (!shape)
        return;
    m_externalShape = shape;
    shape->setShapePosition(position);
}

void PostitTool::endShape(const QPointF &, bool notify)
{
    IShape *shape = m_externalShape;
    // Cleared before any work, so a second endShape without a new startShape does nothing.
    m_externalShape = nullptr;
    if (!shape)
        return;
    shape->setShapeSize(QSizeF(kNoteWidth, kNoteHeight));
    shape->setCurrentState(FennickTypes::Drawed);
    // From here the item either goes to the canvas or is deleted, so a caller must not keep using
    // a pointer to an invalid one.
    if (shape->isValid()) {
        m_canvas->addShape(shape, notify);
    } else {
        warnInvalid(Q_FUNC_INFO, shape);
        delete shape;
    }
}

void PostitTool::reset()
{
    // The map holds no items, only the fingers that are down.
    WhiteboardTool::reset();
}
