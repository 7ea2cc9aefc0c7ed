#pragma once

#include "FennickAPIResults.h"

#include <QObject>

// Receiver of the engine interface's thirteen result signals, one virtual slot
// per signal in the same order. The base logs each event it is not told how to
// handle. GUI thread only.
class FennickAPIListener : public QObject
{
    Q_OBJECT

public:
    explicit FennickAPIListener(QObject *parent = nullptr);

public Q_SLOTS:
    virtual void onShapeCreated(AddShapeResult result, bool notifyPersistence);
    virtual void onShapeUpdated(UpdateShapeResult result, bool notifyPersistence);
    virtual void onShapeRemoved(RemoveShapeResult result, bool notifyPersistence);
    virtual void onMultipleShapesRemoved(RemoveShapesResult result, bool notifyPersistence);
    virtual void onShapeTransformed(TransformShapeResult result, bool notifyPersistence);
    virtual void onMultipleShapesTransformed(TransformShapesResult result, bool notifyPersistence);
    virtual void onShapeResized(ResizeShapeResult result, bool notifyPersistence);
    virtual void onSelectionUpdated(UpdateSelectionResult result);
    virtual void onCleared();
    virtual void onBackgroundChanged(BackgroundChangedResult result);
    virtual void onTextShapeChanged(ShapeModel *model, bool notifyPersistence);
    virtual void onLockUndoRedo();
    virtual void onUnlockUndoRedo();
};
