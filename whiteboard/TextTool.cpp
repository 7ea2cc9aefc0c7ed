/*
 * Creates text boxes from pointer input. A press makes an item at the default size, moves feed it
 * points, and the release either hands it to the canvas or deletes it if invalid. startShape,
 * updateShape and endShape run the same course for a shape created elsewhere, held in
 * m_externalShape and not in the map.
 */
#include "TextTool.h"

#include "IShape.h"
#include "ShapeFactory.h"
#include "WhiteboardCanvas.h"

TextTool::TextTool(WhiteboardCanvas *canvas)
    : WhiteboardTool(canvas)
{
}

void TextTool::applyDefaultSize(IShape *item)
{
    // Both sides must be too small: a wide but flat box keeps the size it was drawn with.
    if (item->width() < kMinimumExtent && item->height() < kMinimumExtent)
        item->setShapeSize(QSizeF(kDefaultWidth, kDefaultHeight));
}

void TextTool::pressEvent(const QPointF &position, uchar pointId, qint64)
{
    // While an editor is open, a press just closes it and starts no new box.
    if (m_canvas->textEditorActive()) {
        m_canvas->forceActiveFocus();
        m_canvas->setTextEditorActive(false);
        return;
    }
    // One box at a time: a second finger is ignored until the first is lifted.
    if (!m_shapesInProgress.isEmpty())
        return;
    IShape *item = ShapeFactory::instance().createItemForType(m_canvas->currentShape(), m_canvas);
    if (!item)
        return;
    item->setShapePosition(position);
    item->setShapeSize(QSizeF(kDefaultWidth, kDefaultHeight));
    m_shapesInProgress.insert(pointId, item);
    Q_EMIT shapeStart(item, position);
}

void TextTool::moveEvent(const QPointF &position, uchar pointId, qint64)
{
    IShape *item = m_shapesInProgress.value(pointId);
    if (!item)
        return;
    item->addPoint(position);
    Q_EMIT shapeUpdate(item->id(), item->type(), position);
}

void TextTool::releaseEvent(const QPointF &position, uchar pointId, qint64)
{
    IShape *item = m_shapesInProgress.value(pointId);
    if (!item)
        return;
    // Taken out of the map before it is handed over or deleted, so that reset cannot delete it
    // again.
    m_shapesInProgress.remove(pointId);
    if (item->isValid()) {
        applyDefaultSize(item);
        m_canvas->addShape(item, true);
        item->setCurrentState(FennickTypes::Drawed);
        Q_EMIT shapeEnd(item->id(), item->type(), position);
        m_canvas->setActionInProgress(false);
    } else {
        warnInvalid(Q_FUNC_INFO, item);
        delete item;
    }
}

void TextTool::startShape(IShape *shape, const QPointF &position)
{
    if (!shape)
        return;
    m_externalShape = shape;
    shape->setShapePosition(position);
    shape->setShapeSize(QSizeF(kDefaultWidth, kDefaultHeight));
}

void TextTool::updateShape(const QPointF &position)
{
    if (m_externalShape)
        m_externalShape->addPoint(position);
}

void TextTool::endShape(const QPointF &, bool notify)
{
    IShape *shape = m_externalShape;
    // Cleared first, so later updates cannot reach a shape that is finished or deleted below.
    m_externalShape = nullptr;
    if (!shape)
        return;
    applyDefaultSize(shape);
    shape->setCurrentState(FennickTypes::Locked);
    if (shape->isValid()) {
        m_canvas->addShape(shape, notify);
    } else {
        warnInvalid(Q_FUNC_INFO, shape);
        delete shape;
    }
}

void TextTool::reset()
{
    // Items still in the map have not been passed to addShape, so the tool frees them itself.
    qDeleteAll(m_shapesInProgress);
    WhiteboardTool::reset();
}
