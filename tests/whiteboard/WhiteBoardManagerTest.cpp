/*
 * Checks how a manager passes shapes between its callers and the canvas attached to it. Shapes
 * added while no canvas is attached wait in a pending list and are replayed on the next attach,
 * while a canvas that is attached or let go is emptied of what it held. Strokes drawn through the
 * canvas's tool or added with addShape() are announced by shapeCreated, and remote or replayed
 * ones are not. The tests count announcements, pending shapes and the shapes on the canvas to tell
 * these paths apart.
 */
#include "FennickAPIImpl.h"
#include "FennickAPIListener.h"
#include "IShape.h"
#include "PenModel.h"
#include "WhiteBoardManager.h"
#include "WhiteboardCanvas.h"
#include "WhiteboardTool.h"

#include "TestMain.h"

#include <memory>

using orvel::WhiteBoardManager;

namespace {
// Names the shapes a canvas reports as created, in the order it made them.
class CreationListener : public FennickAPIListener
{
public:
    QList<QUuid> created;
    void onShapeCreated(AddShapeResult result, bool) override { created << result.id; }
    void onMultipleShapesRemoved(RemoveShapesResult, bool) override {}
    void onLockUndoRedo() override {}
    void onUnlockUndoRedo() override {}
};

// Builds a pen stroke of three points that falls slightly to the right: stroke(100) gives (10,
// 100), (60, 105) and (120, 110). The caller receives a new model and has to see to its ownership.
PenModel *stroke(double y)
{
    auto *model = new PenModel;
    model->addPoint(QPointF(10, y));
    model->addPoint(QPointF(60, y + 5));
    model->addPoint(QPointF(120, y + 10));
    return model;
}

void drawByHand(WhiteboardCanvas &canvas)
{
    // Goes through the tool as user input does, so the canvas treats the stroke as local. No shape
    // kind is chosen here, so the canvas's default applies, which the tests expect to be the pen.
    WhiteboardTool *tool = canvas.currentTool();
    tool->pressEvent(QPointF(5, 5), 0, 0);
    tool->moveEvent(QPointF(25, 15), 0, 0);
    tool->moveEvent(QPointF(45, 30), 0, 0);
    tool->releaseEvent(QPointF(45, 30), 0, 0);
}

} // namespace

class WhiteBoardManagerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pendingStrokesAreReplayedInOrderUnannounced();
    void remoteStrokeIsNotEchoedLocalOneIsAnnouncedOnce();
    void attachingTheSameCanvasAgainDoesNothing();
    void secondCanvasCleansAndReleasesTheFirst();
    void detachKeepsPendingClearDropsThem();
    void destructionCleansTheCanvas();
};

void WhiteBoardManagerTest::pendingStrokesAreReplayedInOrderUnannounced()
{
    WhiteBoardManager manager;
    QList<const ShapeModel *> announced;
    QObject::connect(&manager, &WhiteBoardManager::shapeCreated, [&](const ShapeModel *s) { announced << s; });
    QList<QUuid> given;
    for (double y : {100.0, 200.0, 300.0}) {
        // The model is deleted at the end of each pass, well before the canvas is attached, so the
        // pending list cannot depend on the caller's object staying alive.
        std::unique_ptr<PenModel> model(stroke(y));
        given << model->uuid();
        manager.addRemoteShape(model.get());
    }
    QCOMPARE(manager.pendingCount(), 3);

    WhiteboardCanvas canvas;
    canvas.addModel(stroke(400), false, true);
    // Set after the old stroke was added and before the attach, so it records exactly the replayed
    // shapes.
    CreationListener watcher;
    canvas.setApiListener(&watcher);
    manager.setWhiteboard(&canvas);

    QCOMPARE(manager.pendingCount(), 0);
    // The stroke that was there before is gone; the three come in their order.
    QCOMPARE(canvas.getShapesNumber(), 3);
    QCOMPARE(watcher.created, given);
    for (const QUuid &id : given)
        QCOMPARE(canvas.shapes().value(id)->model()->type(), FennickTypes::Pen);
    // The connection was made before the shapes were added, so this covers both the time they were
    // pending and their replay.
    QCOMPARE(announced.count(), 0);
}

void WhiteBoardManagerTest::remoteStrokeIsNotEchoedLocalOneIsAnnouncedOnce()
{
    WhiteboardCanvas canvas;
    WhiteBoardManager manager;
    manager.setWhiteboard(&canvas);
    QList<const ShapeModel *> announced;
    QObject::connect(&manager, &WhiteBoardManager::shapeCreated, [&](const ShapeModel *s) { announced << s; });

    manager.addRemoteShape(stroke(50));
    QCOMPARE(canvas.getShapesNumber(), 1);
    QCOMPARE(announced.count(), 0);

    drawByHand(canvas);
    QCOMPARE(canvas.getShapesNumber(), 2);
    QCOMPARE(announced.count(), 1);
    const ShapeModel *shape = announced.at(0);
    QVERIFY(shape);
    QCOMPARE(shape->type(), FennickTypes::Pen);

    // Unlike addRemoteShape() above, addShape() is announced, which takes the count from 1 to 2.
    manager.addShape(stroke(80));
    QCOMPARE(announced.count(), 2);
}

void WhiteBoardManagerTest::attachingTheSameCanvasAgainDoesNothing()
{
    WhiteboardCanvas canvas;
    WhiteBoardManager manager;
    manager.setWhiteboard(&canvas);
    manager.addRemoteShape(stroke(50));
    QList<const ShapeModel *> announced;
    QObject::connect(&manager, &WhiteBoardManager::shapeCreated, [&](const ShapeModel *s) { announced << s; });

    // Attaching a canvas normally empties it, so the same pointer must be recognised first or the
    // stroke would be lost. A second connection would also announce the next stroke twice.
    manager.setWhiteboard(&canvas);
    QCOMPARE(canvas.getShapesNumber(), 1);
    // Still listened to exactly once.
    drawByHand(canvas);
    QCOMPARE(announced.count(), 1);
}

void WhiteBoardManagerTest::secondCanvasCleansAndReleasesTheFirst()
{
    WhiteboardCanvas first;
    WhiteboardCanvas second;
    // Put there before the attach, so that the later count of 0 shows that attaching empties the
    // new canvas too.
    second.addModel(stroke(10), false, true);
    WhiteBoardManager manager;
    manager.setWhiteboard(&first);
    manager.addRemoteShape(stroke(50));
    CreationListener other;
    // A listener that the manager did not install. It has to fall silent as well when the manager
    // lets go of this canvas.
    first.setApiListener(&other);
    QList<const ShapeModel *> announced;
    QObject::connect(&manager, &WhiteBoardManager::shapeCreated, [&](const ShapeModel *s) { announced << s; });

    manager.setWhiteboard(&second);
    QCOMPARE(manager.whiteboard(), &second);
    QCOMPARE(first.getShapesNumber(), 0);
    QCOMPARE(second.getShapesNumber(), 0);
    // Every receiver of the first canvas's engine interface is gone.
    drawByHand(first);
    QCOMPARE(announced.count(), 0);
    QVERIFY(other.created.isEmpty());
    drawByHand(second);
    QCOMPARE(announced.count(), 1);

    // Passing null detaches. The stroke just drawn by hand on the second canvas is removed with
    // it.
    manager.setWhiteboard(nullptr);
    QVERIFY(!manager.whiteboard());
    QCOMPARE(second.getShapesNumber(), 0);
}

void WhiteBoardManagerTest::detachKeepsPendingClearDropsThem()
{
    WhiteboardCanvas canvas;
    WhiteBoardManager manager;
    // The temporary pointer deletes the model as soon as the call returns. With no canvas
    // attached, addShape() puts the shape on the pending list just as addRemoteShape() does.
    manager.addShape(std::unique_ptr<PenModel>(stroke(10)).get());
    // Nothing is attached yet, so this must be harmless and leave the pending shape in place.
    manager.removeWhiteboard();
    QCOMPARE(manager.pendingCount(), 1);
    manager.setWhiteboard(&canvas);
    QCOMPARE(canvas.getShapesNumber(), 1);

    manager.removeWhiteboard();
    manager.addShape(std::unique_ptr<PenModel>(stroke(20)).get());
    // Detached, clear() works on the pending list, so the next attach finds nothing to replay and
    // the canvas ends up empty.
    manager.clear();
    QCOMPARE(manager.pendingCount(), 0);
    manager.setWhiteboard(&canvas);
    QCOMPARE(canvas.getShapesNumber(), 0);

    // With a canvas, clearing empties it.
    manager.addRemoteShape(stroke(30));
    manager.clear();
    QCOMPARE(canvas.getShapesNumber(), 0);
}

void WhiteBoardManagerTest::destructionCleansTheCanvas()
{
    WhiteboardCanvas canvas;
    CreationListener other;
    {
        // The inner scope destroys the manager while the canvas lives on. The listener is
        // installed after the remote shape, so it could record nothing but the stroke drawn
        // afterwards.
        WhiteBoardManager manager;
        manager.setWhiteboard(&canvas);
        manager.addRemoteShape(stroke(30));
        canvas.setApiListener(&other);
    }
    QCOMPARE(canvas.getShapesNumber(), 0);
    drawByHand(canvas);
    QVERIFY(other.created.isEmpty());

    // A canvas destroyed while attached is not touched afterwards.
    WhiteBoardManager manager;
    {
        // Here the canvas dies first, while still attached. The manager must then report no canvas
        // and put new shapes on the pending list again.
        WhiteboardCanvas shortLived;
        manager.setWhiteboard(&shortLived);
    }
    QVERIFY(!manager.whiteboard());
    manager.addRemoteShape(std::unique_ptr<PenModel>(stroke(40)).get());
    QCOMPARE(manager.pendingCount(), 1);
}

CASTWELL_TEST_GUI_MAIN(WhiteBoardManagerTest)
#include "WhiteBoardManagerTest.moc"
