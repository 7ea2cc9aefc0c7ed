// The canvas's registry of shape items, selection bookkeeping, area queries,
// the action bracket and the live action reports.
#include "WhiteboardCanvas.h"
#include "WhiteboardPage.h"

#include "FennickAPIImpl.h"
#include "GroupedShape.h"
#include "IShape.h"
#include "LiveActionSink.h"
#include "MoveTool.h"
#include "PixelErasableImage.h"
#include "ShapeGeometry.h"
#include "ShapeModel.h"
#include "WhiteboardLog.h"

#include <QMutexLocker>

#include <algorithm>
#include <cmath>

// Decides whether a shape is painted by m_erasableLayer or by itself. registerShape,
// unregisterShape and newPage all rely on it, so a kind added here is hidden and handed to the
// layer, and taken back from it, without further changes.
bool WhiteboardCanvas::paintsOnLayer(FennickTypes::ShapeType type)
{
    // The kinds the erasable layer can draw; every other kind (pictures, text
    // boxes, notes, office documents) stays an item of its own.
    switch (type) {
    case FennickTypes::Pen:
    case FennickTypes::Highlight:
    case FennickTypes::Eraser:
    case FennickTypes::Rectangle:
    case FennickTypes::EraseSelection:
    case FennickTypes::Ellipse:
    case FennickTypes::Line:
    case FennickTypes::Arrow:
        return true;
    default:
        return false;
    }
}

// Judges by the chosen shape type only; callers still cast m_currentTool before using it as a
// MoveTool.
bool WhiteboardCanvas::isSelectionTool() const
{
    return m_currentShape == FennickTypes::Move || m_currentShape == FennickTypes::Selection;
}

// Action bracket -----------------------------------------------------------

void WhiteboardCanvas::onActionStarted()
{
    // Sent for every start, nested ones included, whereas actionInProgressChanged marks only the
    // outermost pair.
    Q_EMIT m_api->lockUndoRedo();
    setActionInProgress(true);
}

void WhiteboardCanvas::onActionEnded()
{
    Q_EMIT m_api->unlockUndoRedo();
    setActionInProgress(false);
}

// Counts nested actions. Two starts followed by two ends run 1, 2, 1, 0, and only the first and
// the last step count as a change.
void WhiteboardCanvas::setActionInProgress(bool inProgress)
{
    bool changed = false;
    {
        QMutexLocker locker(&m_actionsMutex);
        if (inProgress) {
            changed = ++m_actionsInProgress == 1;
        } else if (m_actionsInProgress > 0) {
            changed = --m_actionsInProgress == 0;
        }
    }
    // Emitted once the lock is released, so that a receiver may open or
    // close an action itself.
    if (changed)
        Q_EMIT actionInProgressChanged();
}

bool WhiteboardCanvas::actionInProgress() const
{
    // Takes the same mutex as setActionInProgress, so it could not be called from a receiver of
    // the signal if that were emitted under the lock.
    QMutexLocker locker(&m_actionsMutex);
    return m_actionsInProgress > 0;
}

// Registry -----------------------------------------------------------------

void WhiteboardCanvas::wireShape(IShape *shape)
{
    // Must run once per shape, since a second run would double the reports. popPage therefore
    // registers shapes without wiring them again. Connections whose context is the shape itself
    // last as long as the shape.
    connect(shape, &IShape::clicked, this, &WhiteboardCanvas::onShapeClicked);
    connect(shape, &IShape::trasformed, shape, [this](QString id, ShapeTransform transform, bool notify) {
        m_api->emitShapeTransformed(QUuid(id), transform, notify);
    }, Qt::DirectConnection);
    connect(shape, &IShape::multipleTrasformed, this, &WhiteboardCanvas::onItemMultipleTransformed,
            Qt::DirectConnection);
    connect(shape, &IShape::resized, shape, [this](QString id, ShapeResize resize, bool notify) {
        m_api->emitShapeResized(QUuid(id), resize, notify);
    }, Qt::DirectConnection);
    connect(shape, &IShape::textChanged, shape, [this](QString id, bool notify) {
        m_api->emitTextShapeChanged(QUuid(id), notify);
    }, Qt::DirectConnection);
    connect(shape, &IShape::currentStateChanged, this, &WhiteboardCanvas::onShapeStateChanged);
    // The shape is still emitting when deleteItem runs, which works because detachShape defers the
    // deletion. No notification is requested for this removal.
    connect(shape, &IShape::removed, shape, [this, shape] { deleteItem(shape, false); }, Qt::DirectConnection);
}

void WhiteboardCanvas::onItemMultipleTransformed(QList<QUuid> ids, QList<ShapeTransform> transforms, bool notify)
{
    m_api->emitMultipleShapesTransformed(ids, transforms, notify);
}

void WhiteboardCanvas::registerShape(IShape *shape)
{
    // Replaces an entry with the same id without touching the old item, so callers deal with
    // duplicates beforehand.
    m_shapes.insert(QUuid(shape->id()), shape);
    if (paintsOnLayer(shape->type())) {
        // The layer paints these kinds; leaving the item visible would draw it twice.
        shape->setVisible(false);
        m_erasableLayer->addShape(shape);
    }
    Q_EMIT itemCompleted(shape);
    // Keeps the layer above the shapes that are registered. With the layer at 3, a shape at 5
    // lifts it to 6, while a shape at 2 leaves it alone.
    if (m_erasableLayer->z() < shape->z())
        m_erasableLayer->setZ(shape->z() + 1);
}

// Undoes the map and layer parts of registerShape but deletes nothing; the caller decides what
// becomes of the item.
void WhiteboardCanvas::unregisterShape(IShape *shape)
{
    m_shapes.remove(QUuid(shape->id()));
    if (paintsOnLayer(shape->type()))
        m_erasableLayer->removeShape(shape);
}

void WhiteboardCanvas::detachShape(IShape *shape)
{
    // Both ways: a deleted item must not report to the canvas any more.
    disconnect(this, nullptr, shape, nullptr);
    disconnect(shape, nullptr, this, nullptr);
    shape->setVisible(false);
    // Deferred so that a shape can be removed from within its own signal, and so that callers may
    // still read its id afterwards.
    shape->deleteLater();
}

// An id already present is refused unless the stored item is marked for deletion, in which case
// the new shape takes its place. A refused shape is deleted, so the caller must not go on using
// it.
void WhiteboardCanvas::addShape(IShape *shape, bool notify)
{
    if (!shape)
        return;
    const QUuid id(shape->id());
    if (IShape *stored = m_shapes.value(id)) {
        if (!stored->isMarkedForDeletion()) {
            WhiteboardLog::warn(Q_FUNC_INFO, QStringLiteral("Discard %1 because it is in collection")
                                                 .arg(id.toString()));
            shape->deleteLater();
            return;
        }
        // Leaves the Locked, Persisting or Selected state, in which deleteItem could merely mark
        // the item again and keep it registered.
        stored->setCurrentState(FennickTypes::Drawed);
        deleteItem(stored, false);
    }
    wireShape(shape);
    registerShape(shape);
    // A shape without content joins the registry but is not reported as created.
    if (shape->hasContent())
        m_api->emitShapeCreated(shape->model(), notify);
}

// Removes a shape now or, when its state forbids that, marks it and leaves it registered. Callers
// cannot assume the shape is gone on return.
void WhiteboardCanvas::deleteItem(IShape *shape, bool notify)
{
    if (!shape)
        return;
    switch (shape->currentState()) {
    case FennickTypes::Locked:
        shape->markForDeletion();
        return;
    // A shape being persisted is hidden at once, while a locked one stays in view; both keep their
    // registry entry.
    case FennickTypes::Persisting:
        shape->markForDeletion();
        shape->setVisible(false);
        return;
    default:
        break;
    }
    // Removing the group only asks for the selection to be dissolved; its members are not deleted
    // here.
    if (qobject_cast<GroupedShape *>(shape)) {
        Q_EMIT removeSelection();
        return;
    }
    if (isSelectionTool()) {
        // The tool has to let go of the shape before it is detached, or it would keep a pointer to
        // an item about to be deleted.
        if (auto *tool = qobject_cast<MoveTool *>(m_currentTool)) {
            tool->removeFromSelection(shape);
            tool->reset();
        }
    } else if (shape->currentState() == FennickTypes::Selected) {
        shape->markForDeletion();
        return;
    }
    const QUuid id(shape->id());
    unregisterShape(shape);
    // A shape held by the pointer is released while it is still alive, which updates the pressed
    // count and the rubbish bin.
    if (m_pressedShapes.contains(id))
        shapeReleased(shape);
    // The set holds plain pointers, so the entry is dropped here rather than left to a state
    // change that may not come.
    m_selectedShapes.remove(shape);
    detachShape(shape);
    m_api->emitShapeRemoved(id, notify);
    // The sink is optional and hears only of removals that ask for notification; the unlock goes
    // out before the remove.
    if (notify && m_liveActionSink) {
        m_liveActionSink->sendUnlock(shape->id());
        m_liveActionSink->sendRemove(shape->id());
    }
    refreshHasSelected();
}

void WhiteboardCanvas::deleteItemById(const QUuid &id, bool notify)
{
    if (IShape *shape = m_shapes.value(id))
        deleteItem(shape, notify);
}

// Batch removal with one report for all ids. Unlike deleteItem it skips locked and persisting
// shapes without marking them, so they stay on the canvas.
void WhiteboardCanvas::removeShapes(const QList<IShape *> &items, bool notify)
{
    if (items.isEmpty())
        return;
    auto *tool = isSelectionTool() ? qobject_cast<MoveTool *>(m_currentTool) : nullptr;
    QList<QUuid> removed;
    for (IShape *shape : items) {
        if (!shape)
            continue;
        const FennickTypes::ShapeState state = shape->currentState();
        if (state == FennickTypes::Locked || state == FennickTypes::Persisting)
            continue;
        if (tool)
            tool->removeFromSelection(shape);
        unregisterShape(shape);
        m_selectedShapes.remove(shape);
        detachShape(shape);
        if (notify && m_liveActionSink) {
            m_liveActionSink->sendUnlock(shape->id());
            m_liveActionSink->sendRemove(shape->id());
        }
        // Still readable after detachShape, because the deletion waits for the event loop.
        removed.append(QUuid(shape->id()));
    }
    // Sent even when every shape was skipped, with an empty list; only an empty input suppresses
    // it.
    m_api->emitMultipleShapesRemoved(removed, notify);
    refreshHasSelected();
}

void WhiteboardCanvas::clean(bool notify)
{
    if (!m_currentTool)
        return;
    // The tool drops its work before the shapes it may refer to are removed.
    m_currentTool->reset();
    // values() returns a copy, so unregistering shapes does not disturb the loop that walks the
    // list.
    removeShapes(m_shapes.values(), notify);
}

void WhiteboardCanvas::cleanSelection()
{
    Q_EMIT removeSelection();
}

// Swaps a shape without notifying. If the old one is locked or persisting, deleteItem only marks
// it, and addShape completes the swap provided newItem carries the same id.
void WhiteboardCanvas::replaceShape(const QUuid &id, IShape *newItem)
{
    IShape *old = m_shapes.value(id);
    if (!old || !newItem)
        return;
    // Read before the deletion, since afterwards the old item no longer tells whether it was part
    // of a group.
    const FennickTypes::ShapeState oldState = old->currentState();
    deleteItem(old, false);
    addShape(newItem, false);
    if (oldState == FennickTypes::Grouped && isSelectionTool()) {
        if (auto *tool = qobject_cast<MoveTool *>(m_currentTool))
            tool->addToSelection(newItem);
    }
}

IShape *WhiteboardCanvas::getShape(ShapeId id) const
{
    // Null for an unknown id.
    return m_shapes.value(id);
}

int WhiteboardCanvas::getShapesNumber() const
{
    return m_shapes.size();
}

// Selection ----------------------------------------------------------------

void WhiteboardCanvas::refreshHasSelected()
{
    const bool has = !m_selectedShapes.isEmpty();
    // Signals only the change between none and some: going from one selected shape to two emits
    // nothing.
    if (has == m_hasSelected)
        return;
    m_hasSelected = has;
    Q_EMIT hasSelectedChanged();
}

void WhiteboardCanvas::onShapeStateChanged()
{
    // sender() is set only while a signal is being delivered; called directly, this slot does
    // nothing.
    auto *shape = qobject_cast<IShape *>(sender());
    if (!shape)
        return;
    if (shape->currentState() == FennickTypes::Selected)
        m_selectedShapes.insert(shape);
    else
        m_selectedShapes.remove(shape);
    refreshHasSelected();
}

void WhiteboardCanvas::onShapeClicked(IShape *item)
{
    if (!item)
        return;
    if (m_currentTool)
        m_currentTool->reset();
    // The canvas takes over the clicked shape's style. All three values are stored before the
    // first signal, so a receiver reading the others gets matching ones.
    m_lineColor = item->lineColor();
    m_brushColor = item->brushColor();
    m_lineWidth = item->lineWidth();
    Q_EMIT lineWidthChanged();
    Q_EMIT lineColorChanged();
    Q_EMIT brushColorChanged();
}

// A null selection still sends an update, with an empty id list, which is how a cleared selection
// is reported.
void WhiteboardCanvas::onSelectionChanged(GroupedShape *selection)
{
    UpdateSelectionResult result;
    if (selection) {
        // The same group can be announced repeatedly; the unique connection keeps each click from
        // being handled more than once.
        connect(selection, &IShape::clicked, this, &WhiteboardCanvas::onShapeClicked, Qt::UniqueConnection);
        connect(selection, &IShape::multipleTrasformed, this, &WhiteboardCanvas::onItemMultipleTransformed,
                Qt::UniqueConnection);
        Q_EMIT itemCompleted(selection);
        for (IShape *member : selection->children())
            result.ids.append(QString::fromLatin1(member->id()));
    }
    m_api->emitSelectionUpdated(result);
}

bool WhiteboardCanvas::currentSelectionInProgress() const
{
    if (!isSelectionTool())
        return false;
    auto *tool = qobject_cast<MoveTool *>(m_currentTool);
    return tool && tool->isSelecting();
}

// Queries ------------------------------------------------------------------

QList<IShape *> WhiteboardCanvas::shapesInArea(const QRectF &area) const
{
    QList<IShape *> found;
    for (IShape *shape : m_shapes) {
        const FennickTypes::ShapeState state = shape->currentState();
        if (state == FennickTypes::Locked || state == FennickTypes::Persisting || !shape->isAreaSelectable())
            continue;
        // Width and height lose their fraction, so 100.7 counts as 100.
        const QRectF frame(shape->position(), QSizeF(int(shape->width()), int(shape->height())));
        // The plain test serves unrotated shapes; rotated ones are tested at their own angle
        // against the unrotated area. Two rectangles that merely share an edge do not intersect in
        // the plain test.
        const bool hit = shape->rotation() == 0 ? frame.intersects(area)
                                                : rotatedRectsIntersect(frame, shape->rotation(), area, 0);
        if (hit)
            found.append(shape);
    }
    return found;
}

void WhiteboardCanvas::markShapesInArea(const QRectF &area)
{
    // Computed once, before any state changes, so the loop below works from a fixed answer.
    const QList<IShape *> inside = shapesInArea(area);
    for (IShape *shape : qAsConst(m_shapes)) {
        const FennickTypes::ShapeState state = shape->currentState();
        // The same filter as in shapesInArea. Without it, locked and persisting shapes would be
        // missing from the list and have their state overwritten with Drawed.
        if (state == FennickTypes::Locked || state == FennickTypes::Persisting || !shape->isAreaSelectable())
            continue;
        // Shapes outside the area are deselected, so a selection frame that shrinks lets go of
        // what it leaves. onShapeStateChanged keeps m_selectedShapes in step.
        shape->setCurrentState(inside.contains(shape) ? FennickTypes::Selected : FennickTypes::Drawed);
    }
}

// Unknown ids are skipped, and with none known the result is a null rectangle. Rectangles (0, 0,
// 10, 10) and (20, 5, 10, 10) unite to (0, 0, 30, 15).
QRectF WhiteboardCanvas::selectionBounds(const QStringList &ids) const
{
    QRectF bounds;
    for (const QString &text : ids) {
        if (IShape *shape = m_shapes.value(QUuid(text)))
            bounds = bounds.united(shape->shapeRect());
    }
    return bounds;
}

// Finds the nearest shape beneath the pressed one at the pointer, or null when there is none.
IShape *WhiteboardCanvas::nextShapeInDepth(IShape *pressedShape, QPointF relativePos)
{
    if (!pressedShape)
        return nullptr;
    const QPointF p = mapFromItem(pressedShape, relativePos);
    // A point has no area to intersect, so a small square ending at the point is used: (100, 80)
    // gives the square from (95, 75) to (100, 80).
    QList<IShape *> below = shapesInArea(QRectF(p - QPointF(5, 5), QSizeF(5, 5)));
    // Highest first, so the first shape below the pressed one is the closest. With shapes at 7, 5
    // and 3 and the one at 5 pressed, the one at 3 is returned; shapes at equal depth are passed
    // over.
    std::stable_sort(below.begin(), below.end(), [](IShape *a, IShape *b) { return a->z() > b->z(); });
    for (IShape *shape : qAsConst(below)) {
        if (shape->z() < pressedShape->z())
            return shape;
    }
    return nullptr;
}

// Pointer-held shapes and rubbish bin ----------------------------------------

void WhiteboardCanvas::shapeClicked(IShape *item)
{
    if (!item)
        return;
    if (isSelectionTool()) {
        if (auto *tool = qobject_cast<MoveTool *>(m_currentTool)) {
            // During an area selection the press is ignored altogether, so the shape does not
            // count as held.
            if (tool->isSelecting())
                return;
            tool->shapeClicked(item);
        }
    }
    // The value tells whether the held shape is over the rubbish bin; a new press starts with
    // false.
    m_pressedShapes.insert(QUuid(item->id()), false);
    Q_EMIT selectionChanged(m_pressedShapes.size());
    m_flickable = false;
    Q_EMIT flickableChanged(item);
}

void WhiteboardCanvas::shapeReleased(IShape *item)
{
    if (!item)
        return;
    if (isSelectionTool()) {
        if (auto *tool = qobject_cast<MoveTool *>(m_currentTool))
            tool->shapeReleased(item);
    }
    // Removed before the check below, so the bin stays open only for shapes that are still held.
    m_pressedShapes.remove(QUuid(item->id()));
    const bool overBin = std::any_of(m_pressedShapes.cbegin(), m_pressedShapes.cend(), [](bool v) { return v; });
    if (overBin)
        Q_EMIT openRubbishBin();
    else
        Q_EMIT closeRubbishBin();
    Q_EMIT selectionChanged(m_pressedShapes.size());
}

// The point is in the shape's own coordinates. Each call signals the bin to open or close, whether
// or not its state differs from the last call.
bool WhiteboardCanvas::shapeOverRubbishBin(IShape *shape, QPointF point)
{
    if (!m_rubbishBin || !shape)
        return false;
    // The size is divided by the canvas scale: a bin 100 wide counts as 50 at scale 2 and as 200
    // at scale 0.5.
    const QRectF area(0, 0, std::round(int(m_rubbishBin->width()) / scale()),
                      std::round(int(m_rubbishBin->height()) / scale()));
    const bool over = area.contains(m_rubbishBin->mapFromItem(shape, point));
    if (over)
        Q_EMIT openRubbishBin();
    else
        Q_EMIT closeRubbishBin();
    return over;
}

// Live action reports --------------------------------------------------------

QList<QByteArray> WhiteboardCanvas::memberIds(IShape *shape)
{
    // Empty for a shape that is not a group, so callers check the kind first and use the
    // single-shape message otherwise.
    QList<QByteArray> ids;
    if (auto *group = qobject_cast<GroupedShape *>(shape)) {
        for (IShape *member : group->children())
            ids.append(member->id());
    }
    return ids;
}

// Opens an action that unlock closes, so the two must be paired. Without a sink neither touches
// the action count.
void WhiteboardCanvas::lock(IShape *shape)
{
    if (!m_liveActionSink || !shape)
        return;
    onActionStarted();
    if (qobject_cast<GroupedShape *>(shape))
        m_liveActionSink->sendGroupLock(memberIds(shape));
    else
        m_liveActionSink->sendLock(shape->id());
}

void WhiteboardCanvas::unlock(IShape *shape)
{
    if (!m_liveActionSink || !shape)
        return;
    if (qobject_cast<GroupedShape *>(shape))
        m_liveActionSink->sendGroupUnlock(memberIds(shape));
    else
        m_liveActionSink->sendUnlock(shape->id());
    // Closed last, after the unlock has been handed to the sink.
    onActionEnded();
}

void WhiteboardCanvas::updatePosition(IShape *shape, int x, int y)
{
    if (!m_liveActionSink || !shape)
        return;
    // The coordinates passed in are used for a group only; a single shape reports its own
    // position.
    if (qobject_cast<GroupedShape *>(shape))
        m_liveActionSink->sendGroupPositionUpdate(memberIds(shape), int(shape->type()), QPointF(x, y));
    else
        m_liveActionSink->sendPositionUpdate(shape->id(), int(shape->type()), shape->position());
}

void WhiteboardCanvas::endUpdatePosition(IShape *shape)
{
    if (!m_liveActionSink || !shape)
        return;
    // A group's end message carries no position, unlike that of a single shape.
    if (qobject_cast<GroupedShape *>(shape))
        m_liveActionSink->sendGroupPositionEnd(memberIds(shape), int(shape->type()));
    else
        m_liveActionSink->sendPositionEnd(shape->id(), int(shape->type()), shape->position());
}

void WhiteboardCanvas::updateTransformation(IShape *shape)
{
    if (!m_liveActionSink || !shape)
        return;
    // Each member is sent separately, with its own rotation but the group's scale.
    // endTransformation combines them in the same way.
    if (auto *group = qobject_cast<GroupedShape *>(shape)) {
        for (IShape *member : group->children())
            m_liveActionSink->sendTransformUpdate(member->id(), int(member->type()), float(member->rotation()),
                                                  float(group->scale()));
    } else {
        m_liveActionSink->sendTransformUpdate(shape->id(), int(shape->type()), float(shape->rotation()),
                                              float(shape->scale()));
    }
}

void WhiteboardCanvas::endTransformation(IShape *shape)
{
    if (!m_liveActionSink || !shape)
        return;
    if (auto *group = qobject_cast<GroupedShape *>(shape)) {
        for (IShape *member : group->children())
            m_liveActionSink->sendTransformEnd(member->id(), int(member->type()), float(member->rotation()),
                                               float(group->scale()));
    } else {
        m_liveActionSink->sendTransformEnd(shape->id(), int(shape->type()), float(shape->rotation()),
                                           float(shape->scale()));
    }
}

void WhiteboardCanvas::updateText(IShape *shape, QString text)
{
    if (m_liveActionSink && shape)
        m_liveActionSink->sendTextUpdate(shape->id(), int(shape->type()), text);
}

void WhiteboardCanvas::updateSize(IShape *shape)
{
    if (m_liveActionSink && shape)
        m_liveActionSink->sendSizeUpdate(shape->id(), int(shape->type()), shape->size());
}

// Pages -------------------------------------------------------------------

void WhiteboardCanvas::newPage()
{
    // Reset while the shapes are still registered, so the tool is not left working on items that
    // move to the page.
    if (m_currentTool)
        m_currentTool->reset();
    auto *page = new WhiteboardPage(this);
    const QList<IShape *> saved = m_shapes.values();
    // The layer would go on painting what the page now holds, and the page
    // gives the strokes back to it when popped.
    for (IShape *shape : saved) {
        if (paintsOnLayer(shape->type()))
            m_erasableLayer->removeShape(shape);
    }
    page->addShapes(saved);
    page->setScale(m_pageScale);
    page->setPosition(QPointF(0, 0));
    // Only the registry is emptied; the items live on in the page until popPage brings them back.
    m_shapes.clear();
    m_pages.append(page);
}

// Pages come back in reverse order of saving: after saving A and then B, B returns first. Shapes
// already on the canvas stay beside the returned ones.
void WhiteboardCanvas::popPage()
{
    if (m_pages.isEmpty()) {
        WhiteboardLog::warn(Q_FUNC_INFO, QStringLiteral("There are no saved pages"));
        return;
    }
    WhiteboardPage *page = m_pages.takeLast();
    if (!page) {
        WhiteboardLog::warn(Q_FUNC_INFO, QStringLiteral("Saved page is NULL"));
        return;
    }
    for (IShape *shape : page->shapes()) {
        if (!shape) {
            WhiteboardLog::warn(Q_FUNC_INFO, QStringLiteral("Saved shape is NULL"));
            continue;
        }
        // Both the owner and the visual parent are set to the canvas before the page is deleted,
        // since a page that still owned the shapes would destroy them with itself.
        shape->setParent(this);
        shape->setParentItem(this);
        shape->markDrawn();
        // Registered rather than added: the shapes return to the map and the layer without being
        // reported as newly created.
        registerShape(shape);
    }
    // The page gives up its list before it is deleted, as the canvas holds these shapes again.
    page->releaseShapes();
    delete page;
}

void WhiteboardCanvas::reloadPage()
{
    popPage();
}
