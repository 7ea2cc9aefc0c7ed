/*
 * Runs the rubber-band selection as a small state machine around the pointer that owns it, the
 * group and the single selection. A press creates the group as the band, moves stretch it, and the
 * release either turns it into a real group, swaps it for one single shape or drops it. The base
 * tool's press and release open and close the action, so they are skipped while a selection keeps
 * it open. Style changes and removal arrive as canvas signals and go to whichever selection is
 * held; selectionChanged reports the group back, or null when there is none.
 */
#include "MoveTool.h"

#include "GroupedShape.h"
#include "ShapeGeometry.h"
#include "ShapeModel.h"
#include "WhiteboardCanvas.h"
#include "WhiteboardLog.h"

MoveTool::MoveTool(WhiteboardCanvas *canvas)
    : WhiteboardTool(canvas)
{
    connect(canvas, &WhiteboardCanvas::lineColorChanged, this, &MoveTool::onLineColorChanged);
    connect(canvas, &WhiteboardCanvas::brushColorChanged, this, &MoveTool::onBrushColorChanged);
    connect(canvas, &WhiteboardCanvas::lineWidthChanged, this, &MoveTool::onLineWidthChanged);
    connect(canvas, &WhiteboardCanvas::removeSelection, this, &MoveTool::onRemoveSelection);
    connect(this, &MoveTool::selectionChanged, canvas, &WhiteboardCanvas::onSelectionChanged);
}

// The order matters: canvas signals are cut first so no slot runs during teardown, while the
// tool's own signal stays connected until the canvas has heard that the selection is gone.
MoveTool::~MoveTool()
{
    disconnect(m_canvas, nullptr, this, nullptr);
    if (m_group) {
        // The loop runs over its own list, so taking members out of the group cannot disturb it.
        const QList<IShape *> members = m_group->children();
        for (IShape *member : members)
            m_group->removeChild(member, true);
        m_group->setCurrentState(FennickTypes::Drawed);
        // The canvas, its parent, deletes it.
        m_group = nullptr;
    }
    Q_EMIT selectionChanged(nullptr);
    disconnect(this, &MoveTool::selectionChanged, m_canvas, nullptr);
}

// True while a band is being dragged. A pointer held on a single selection does not count, as
// there is no group then.
bool MoveTool::isSelecting() const
{
    return m_group && m_activePointer != kNoPointer;
}

QRectF MoveTool::bandRect() const
{
    // Fractions of the size are cut off, not rounded: a band 10.9 wide searches 10.
    return QRectF(m_group->position(), QSizeF(int(m_group->width()), int(m_group->height())));
}

QRectF MoveTool::unionRect(const QList<IShape *> &shapes)
{
    // A null rectangle is ignored by united, so the result is not stretched to the origin; an
    // empty list returns it unchanged.
    QRectF bounds;
    for (IShape *shape : shapes)
        bounds = bounds.united(rotatedRectPolygon(shape->shapeRect(), shape->rotation()).boundingRect());
    return bounds;
}

// Does nothing while a pointer is active. Otherwise it also emits when nothing was held.
void MoveTool::clearSelection()
{
    if (m_activePointer != kNoPointer)
        return;
    if (m_group) {
        // Members must leave before the delete below, or they could go down with the group.
        const QList<IShape *> members = m_group->children();
        for (IShape *member : members)
            m_group->removeChild(member, true);
        delete m_group;
        m_group = nullptr;
    }
    if (m_singleSelection) {
        m_singleSelection->setCurrentState(FennickTypes::Drawed);
        m_singleSelection = nullptr;
    }
    m_activePointer = kNoPointer;
    Q_EMIT selectionChanged(nullptr);
}

void MoveTool::pressEvent(const QPointF &position, uchar pointId, qint64 timestamp)
{
    // One pointer at a time: further fingers are ignored until the owner is released.
    if (m_activePointer != kNoPointer)
        return;
    if (m_group && m_group->currentState() == FennickTypes::Selected)
        return;
    m_canvas->setSelecting(true);
    // With a selection held the action is already open, so the base press is not repeated. This
    // has to be tested before clearSelection empties both pointers.
    if (!m_group && !m_singleSelection)
        WhiteboardTool::pressEvent(position, pointId, timestamp);
    // Works only because no pointer is active yet; the new one is therefore recorded further down.
    clearSelection();
    m_group = new GroupedShape(m_canvas);
    m_group->createModel();
    m_group->addPoint(position);
    m_activePointer = pointId;
    m_shapesInProgress.insert(pointId, m_group);
}

void MoveTool::moveEvent(const QPointF &position, uchar pointId, qint64)
{
    if (pointId != m_activePointer || !m_group)
        return;
    // The band grows first, so that marking uses the area up to the current position.
    m_group->addPoint(position);
    m_canvas->markShapesInArea(bandRect());
}

void MoveTool::releaseEvent(const QPointF &position, uchar pointId, qint64 timestamp)
{
    if (pointId != m_activePointer)
        return;
    m_shapesInProgress.remove(pointId);
    if (m_group) {
        m_group->addPoint(position);
        m_group->setCurrentState(FennickTypes::Drawed);
        // Zero or one caught shape adds no child, so the group is dropped below; two or more keep
        // it.
        const QList<IShape *> caught = m_canvas->shapesInArea(bandRect());
        if (caught.size() == 1) {
            m_singleSelection = caught.constFirst();
        } else if (caught.size() > 1) {
            const QRectF bounds = unionRect(caught);
            // The band shrinks or grows to fit the caught shapes while it has no members yet, so
            // no member needs the position correction done in fitGroupTo.
            m_group->setShapeX(bounds.x());
            m_group->setShapeY(bounds.y());
            m_group->setShapeWidth(bounds.width());
            m_group->setShapeHeight(bounds.height());
            for (IShape *shape : caught)
                m_group->addChild(shape);
        }
        if (m_group->isEmpty()) {
            WhiteboardLog::info(Q_FUNC_INFO, QStringLiteral("DELETING CURRENT SELECTION"));
            m_group->deleteLater();
            m_group = nullptr;
        }
    }
    m_activePointer = kNoPointer;
    // Null here means either nothing or a single shape was caught; singleSelection tells the two
    // apart.
    Q_EMIT selectionChanged(m_group);
    m_canvas->setSelecting(false);
    // The action closes only when nothing was caught.
    if (!m_group && !m_singleSelection)
        WhiteboardTool::releaseEvent(position, pointId, timestamp);
}

void MoveTool::reset()
{
    if (m_activePointer != kNoPointer)
        return;
    if (m_group && m_group->currentState() == FennickTypes::Selected)
        return;
    clearSelection();
    WhiteboardTool::reset();
}

// Claims pointer 0 for the held shape, which makes presses, reset and clearSelection no-ops until
// shapeReleased gives it back.
void MoveTool::shapeClicked(IShape *shape)
{
    if (shape && shape == m_singleSelection && m_activePointer == kNoPointer)
        m_activePointer = 0;
}

// Closes the action but leaves the shape as the single selection.
void MoveTool::shapeReleased(IShape *shape)
{
    if (shape && shape == m_singleSelection && m_activePointer == 0) {
        m_activePointer = kNoPointer;
        WhiteboardTool::releaseEvent(QPointF(), 0, 0);
    }
}

// Needs a group; the callers check. Children are placed relative to the group's corner, so when an
// unrotated, unscaled group moves from (10,10) to (5,5), a member whose model is at (20,20) on the
// canvas must go from local (10,10) to (15,15). A change of size alone leaves local positions
// valid.
void MoveTool::fitGroupTo(const QRectF &rect)
{
    const QPointF previous = m_group->position();
    m_group->setShapeX(rect.x());
    m_group->setShapeY(rect.y());
    m_group->setShapeWidth(rect.width());
    m_group->setShapeHeight(rect.height());
    if (rect.topLeft() != previous) {
        // The group's corner moved: its members go back to their own places.
        for (IShape *member : m_group->children()) {
            if (member->model())
                member->setPosition(m_group->mapFromItem(m_canvas, member->model()->position()));
        }
    }
}

void MoveTool::addToSelection(IShape *shape)
{
    if (!m_group || !shape)
        return;
    // The group's own frame is part of the union, so adding a shape never shrinks it. Fitting
    // comes before addChild, so the loop there moves just the earlier members.
    fitGroupTo(unionRect({shape, m_group}));
    m_group->addChild(shape);
}

void MoveTool::removeFromSelection(IShape *shape)
{
    if (!m_group || !m_group->removeChild(shape, false))
        return;
    // An emptied group is kept at zero size and the action closes; otherwise the frame is fitted
    // to the remaining members and may shrink.
    if (m_group->isEmpty()) {
        m_group->setShapeWidth(0);
        m_group->setShapeHeight(0);
        WhiteboardTool::releaseEvent(QPointF(), 0, 0);
    } else {
        fitGroupTo(unionRect(m_group->children()));
    }
}

// The group takes precedence over the single selection, and with neither the change is ignored
// here. The brush colour and line width slots follow the same rule.
void MoveTool::onLineColorChanged()
{
    if (m_group)
        m_group->setLineColor(m_canvas->lineColor());
    else if (m_singleSelection)
        m_singleSelection->setLineColor(m_canvas->lineColor());
}

void MoveTool::onBrushColorChanged()
{
    if (m_group)
        m_group->setBrushColor(m_canvas->brushColor());
    else if (m_singleSelection)
        m_singleSelection->setBrushColor(m_canvas->brushColor());
}

void MoveTool::onLineWidthChanged()
{
    if (m_group)
        m_group->setLineWidth(m_canvas->lineWidth());
    else if (m_singleSelection)
        m_singleSelection->setLineWidth(m_canvas->lineWidth());
}

void MoveTool::onRemoveSelection()
{
    if (m_group && m_group->currentState() == FennickTypes::Drawed) {
        const QList<IShape *> members = m_group->children();
        for (IShape *member : members) {
            member->setVisible(false);
            // Back to the canvas before the group goes, so no member dies with it.
            m_group->removeChild(member, true);
        }
        // Uses the list taken earlier, since the group no longer holds the members.
        m_canvas->removeShapes(members, true);
        m_group->deleteLater();
        m_group = nullptr;
    } else if (m_singleSelection) {
        IShape *shape = m_singleSelection;
        // Cleared before the deletion so the tool never holds a pointer to a deleted shape.
        m_singleSelection = nullptr;
        m_canvas->deleteItem(shape, true);
    }
    m_activePointer = kNoPointer;
    Q_EMIT selectionChanged(nullptr);
    WhiteboardTool::releaseEvent(QPointF(), 0, 0);
}
