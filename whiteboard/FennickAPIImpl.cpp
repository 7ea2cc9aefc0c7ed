/*
 * Carries out API requests on the canvas's shape map and reports canvas changes as signals.
 * ShapeFactory turns a model from a request into an item, which the canvas then takes over. The
 * emit methods mostly receive ids and look the model up at that moment, so their results reflect
 * what the canvas holds when they are called.
 */
#include "FennickAPIImpl.h"

#include "GroupedShape.h"
#include "IShape.h"
#include "ShapeFactory.h"
#include "ShapeModel.h"
#include "WhiteboardCanvas.h"

#include <algorithm>

namespace {
QList<ShapeModel *> modelsOf(const QList<IShape *> &items)
{
    // One entry per item in the same order; a null model stays as a null entry.
    QList<ShapeModel *> models;
    for (IShape *item : items)
        models.append(item->model());
    return models;
}
} // namespace

FennickAPIImpl::FennickAPIImpl(WhiteboardCanvas *canvas)
    : QObject(canvas)
    , m_canvas(canvas)
{
}

// Matches on the item's own id rather than the map key used elsewhere here, comparing the text
// form that QUuid writes with braces. The scan is linear, and an id without a match gives null.
ShapeModel *FennickAPIImpl::getShape(const QUuid &id)
{
    const QByteArray text = id.toByteArray();
    const auto &shapes = m_canvas->shapes();
    for (auto it = shapes.cbegin(); it != shapes.cend(); ++it) {
        if (it.value()->id() == text)
            return it.value()->model();
    }
    return nullptr;
}

QList<ShapeModel *> FennickAPIImpl::getShapesInArea(const QRectF &area)
{
    return modelsOf(m_canvas->shapesInArea(area));
}

QList<ShapeModel *> FennickAPIImpl::getShapesAtPoint(const QPointF &point)
{
    // The point becomes the top left corner of a 1 by 1 area: (10, 20) covers 10 to 11 across and
    // 20 to 21 down.
    return getShapesInArea(QRectF(point, QSizeF(1, 1)));
}

QList<ShapeModel *> FennickAPIImpl::getAllShapes()
{
    return modelsOf(m_canvas->shapes().values());
}

void FennickAPIImpl::addShape(const AddShapeRequest &request, bool notify)
{
    addShape(request.model, notify, true);
}

void FennickAPIImpl::addShape(ShapeModel *model, bool notify, bool visible)
{
    IShape *item = ShapeFactory::instance().createItem(model, m_canvas);
    if (!item) {
        // The request handed the model over; a kind without an item ends here.
        delete model;
        return;
    }
    // Both flags are set before the canvas takes the item, so whatever runs inside its addShape
    // already sees them.
    item->setCreateByUser(notify);
    item->setVisible(visible);
    m_canvas->addShape(item, notify);
}

void FennickAPIImpl::removeShape(const RemoveShapeRequest &request, bool notify)
{
    m_canvas->deleteItemById(request.id, notify);
}

// An unknown id is ignored, and the notify argument has no effect.
void FennickAPIImpl::updateShapeProperties(const UpdatePropertiesRequest &request, bool)
{
    IShape *item = m_canvas->shapes().value(request.id);
    if (!item)
        return;
    item->setLineColor(request.properties.lineColor());
    item->setBrushColor(request.properties.brushColor());
    // A negative width is raised to 0, so -3 is applied as 0.
    item->setLineWidth(std::max(0, request.properties.lineWidth()));
}

void FennickAPIImpl::replaceShape(const ReplaceShapeRequest &request, bool notify)
{
    if (!m_canvas->shapes().contains(request.id))
        return;
    IShape *item = ShapeFactory::instance().createItem(request.model, m_canvas);
    if (!item) {
        delete request.model;
        return;
    }
    m_canvas->replaceShape(request.id, item);
    ShapeModel *model = item->model();
    const ShapeTransform transform{1.0, model->rotation(), model->position()};
    // The interface has no signal for a replacement, so it is reported as a transform: the id is
    // the requested one, the model the new item's.
    Q_EMIT shapeTransformed(TransformShapeResult{request.id, transform, model}, notify);
}

// Ids that match no shape are skipped. With no match at all, an empty group still goes to the
// canvas as the new selection.
void FennickAPIImpl::selectShapes(const QStringList &ids)
{
    auto *group = new GroupedShape(m_canvas);
    group->createModel();
    const QRectF bounds = m_canvas->selectionBounds(ids);
    group->setShapeSize(bounds.size());
    for (const QString &text : ids) {
        if (IShape *item = m_canvas->shapes().value(QUuid(text)))
            group->addChild(item);
    }
    m_canvas->onSelectionChanged(group);
}

void FennickAPIImpl::clear()
{
    m_canvas->clean(true);
}

void FennickAPIImpl::emitShapeCreated(ShapeModel *model, bool notify)
{
    // The id is read from the model, so without one there is nothing to report.
    if (!model)
        return;
    Q_EMIT shapeCreated(AddShapeResult{model->uuid(), model}, notify);
}

void FennickAPIImpl::emitShapeUpdated(const QUuid &, const ShapeProperties &, bool)
{
    // Property changes of an item are not reported.
}

void FennickAPIImpl::emitShapeRemoved(const QUuid &id, bool notify)
{
    // Carries just the id, so it works after the shape has left the canvas.
    Q_EMIT shapeRemoved(RemoveShapeResult{id}, notify);
}

void FennickAPIImpl::emitMultipleShapesRemoved(const QList<QUuid> &ids, bool notify)
{
    Q_EMIT multipleShapesRemoved(RemoveShapesResult{ids}, notify);
}

void FennickAPIImpl::emitShapeTransformed(const QUuid &id, const ShapeTransform &transform, bool notify)
{
    // The lookup needs the shape to be on the canvas still; otherwise the result carries a null
    // model.
    Q_EMIT shapeTransformed(TransformShapeResult{id, transform, getShape(id)}, notify);
}

void FennickAPIImpl::emitMultipleShapesTransformed(const QList<QUuid> &ids, const QList<ShapeTransform> &,
                                                   bool notify)
{
    TransformShapesResult result{ids, {}};
    // Nulls are kept so that models[i] belongs to ids[i]: with B gone, ids A, B, C give A's model,
    // null, C's model. The transforms passed in are not forwarded.
    for (const QUuid &id : ids)
        result.models.append(getShape(id));
    Q_EMIT multipleShapesTransformed(result, notify);
}

void FennickAPIImpl::emitShapeResized(const QUuid &id, const ShapeResize &resize, bool notify)
{
    Q_EMIT shapeResized(ResizeShapeResult{id, resize, getShape(id)}, notify);
}

void FennickAPIImpl::emitSelectionUpdated(const UpdateSelectionResult &result)
{
    Q_EMIT selectionUpdated(result);
}

void FennickAPIImpl::emitTextShapeChanged(const QUuid &id, bool notify)
{
    // The signal has no id, so a shape no longer on the canvas reaches the listener as a bare
    // null.
    Q_EMIT textShapeChanged(getShape(id), notify);
}
