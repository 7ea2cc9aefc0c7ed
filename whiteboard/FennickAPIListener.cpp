/*
 * Supplies a fallback for every slot of the listener. Each one ignores its arguments and passes
 * its own signature to a single helper, so an event that a subclass does not override shows up as
 * a warning instead of vanishing.
 */
#include "FennickAPIListener.h"

#include <QDebug>

namespace {
// Takes the name as an argument because Q_FUNC_INFO expands where it is written; used in here, it
// would name this helper.
void unhandled(const char *function)
{
    qWarning().noquote() << "Unimplemented function:" << function;
}
} // namespace

FennickAPIListener::FennickAPIListener(QObject *parent)
    : QObject(parent)
{
}

// An override replaces the warning and need not call the base.
void FennickAPIListener::onShapeCreated(AddShapeResult, bool) { unhandled(Q_FUNC_INFO); }
void FennickAPIListener::onShapeUpdated(UpdateShapeResult, bool) { unhandled(Q_FUNC_INFO); }
void FennickAPIListener::onShapeRemoved(RemoveShapeResult, bool) { unhandled(Q_FUNC_INFO); }
void FennickAPIListener::onMultipleShapesRemoved(RemoveShapesResult, bool) { unhandled(Q_FUNC_INFO); }
void FennickAPIListener::onShapeTransformed(TransformShapeResult, bool) { unhandled(Q_FUNC_INFO); }
void FennickAPIListener::onMultipleShapesTransformed(TransformShapesResult, bool) { unhandled(Q_FUNC_INFO); }
void FennickAPIListener::onShapeResized(ResizeShapeResult, bool) { unhandled(Q_FUNC_INFO); }
void FennickAPIListener::onSelectionUpdated(UpdateSelectionResult) { unhandled(Q_FUNC_INFO); }
void FennickAPIListener::onCleared() { unhandled(Q_FUNC_INFO); }
void FennickAPIListener::onBackgroundChanged(BackgroundChangedResult) { unhandled(Q_FUNC_INFO); }
void FennickAPIListener::onTextShapeChanged(ShapeModel *, bool) { unhandled(Q_FUNC_INFO); }
void FennickAPIListener::onLockUndoRedo() { unhandled(Q_FUNC_INFO); }
void FennickAPIListener::onUnlockUndoRedo() { unhandled(Q_FUNC_INFO); }
