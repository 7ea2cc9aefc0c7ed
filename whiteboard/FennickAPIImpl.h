/*
 * Joins the request interface and its result signals in one QObject per canvas. Requests go down
 * to the canvas, and the canvas calls the emit methods to send results up, with the notify flag
 * passed along as notifyPersistence.
 */
#pragma once

#include "FennickAPI.h"
#include "FennickAPIResults.h"

#include <QObject>

class WhiteboardCanvas;

// The engine interface of one canvas (its child): runs the operations on the
// canvas and turns the canvas's changes into result signals for the attached
// listener. GUI thread only; listeners are connected directly, so every
// result is delivered inside the change that caused it.
class FennickAPIImpl : public QObject, public FennickAPI
{
    Q_OBJECT

public:
    // The canvas becomes the QObject parent and so deletes this object; it must not be null, since
    // requests use it unchecked.
    explicit FennickAPIImpl(WhiteboardCanvas *canvas);

    ShapeModel *getShape(const QUuid &id) override;
    QList<ShapeModel *> getShapesInArea(const QRectF &area) override;
    QList<ShapeModel *> getShapesAtPoint(const QPointF &point) override;
    QList<ShapeModel *> getAllShapes() override;
    void addShape(const AddShapeRequest &request, bool notify) override;
    // The request form above calls this one with visible set to true; call it directly to add a
    // shape that starts hidden.
    void addShape(ShapeModel *model, bool notify, bool visible);
    void removeShape(const RemoveShapeRequest &request, bool notify) override;
    void updateShapeProperties(const UpdatePropertiesRequest &request, bool notify) override;
    void replaceShape(const ReplaceShapeRequest &request, bool notify) override;
    void selectShapes(const QStringList &ids) override;
    void clear() override;
    // Accepted and ignored, as is the read-only switch below: no state here records either.
    void setBackground(const QString &) override {}
    void setReadOnly(bool) override {}

    // Called by the canvas when its shapes change.
    void emitShapeCreated(ShapeModel *model, bool notify);
    // Does nothing, so calling it does not raise shapeUpdated.
    void emitShapeUpdated(const QUuid &id, const ShapeProperties &properties, bool notify);
    // The removal results hold ids only, so no model has to be alive for them.
    void emitShapeRemoved(const QUuid &id, bool notify);
    void emitMultipleShapesRemoved(const QList<QUuid> &ids, bool notify);
    void emitShapeTransformed(const QUuid &id, const ShapeTransform &transform, bool notify);
    // The transforms are not part of the result; a receiver reads the new state from the models.
    void emitMultipleShapesTransformed(const QList<QUuid> &ids, const QList<ShapeTransform> &transforms, bool notify);
    void emitShapeResized(const QUuid &id, const ShapeResize &resize, bool notify);
    void emitSelectionUpdated(const UpdateSelectionResult &result);
    void emitTextShapeChanged(const QUuid &id, bool notify);

Q_SIGNALS:
    void shapeCreated(AddShapeResult result, bool notifyPersistence);
    void shapeUpdated(UpdateShapeResult result, bool notifyPersistence);
    void shapeRemoved(RemoveShapeResult result, bool notifyPersistence);
    void multipleShapesRemoved(RemoveShapesResult result, bool notifyPersistence);
    void shapeTransformed(TransformShapeResult result, bool notifyPersistence);
    void multipleShapesTransformed(TransformShapesResult result, bool notifyPersistence);
    void shapeResized(ResizeShapeResult result, bool notifyPersistence);
    void selectionUpdated(UpdateSelectionResult result);
    // clear() does not emit this itself; it hands the work to the canvas.
    void cleared();
    void backgroundChanged(BackgroundChangedResult result);
    void textShapeChanged(ShapeModel *model, bool notifyPersistence);
    void lockUndoRedo();
    void unlockUndoRedo();

private:
    // Not owned: the canvas is the parent, and the pointer is set once in the constructor.
    WhiteboardCanvas *m_canvas;
};
