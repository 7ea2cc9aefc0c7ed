/*
 * Runs a Session against real WhiteboardCanvas objects and checks which shapes reach the canvas
 * and which are announced by whiteboardShapeAdded. Shapes enter in two ways: through the canvas's
 * current tool, as local input does, or as a finished model handed to whiteboardAddShape, as a
 * received one is. Only the first way may raise the signal. The tests also attach, detach and
 * destroy the two sides in different orders to see what is kept, dropped or freed.
 */
#include "Session.h"

#include "IShape.h"
#include "PenModel.h"
#include "ShapeFactory.h"
#include "WhiteboardCanvas.h"
#include "WhiteboardTool.h"

#include "LogCapture.h"
#include "TestMain.h"

#include <QPointer>

#include <memory>

using orvel::Session;

namespace {
QJsonObject node()
{
    return QJsonObject{{"uid", "participant-1"}, {"name", "Participant"}, {"deviceType", "desktop"}};
}

// The model has no parent, so the caller owns it until whiteboardAddShape takes it over.
PenModel *stroke()
{
    auto *model = new PenModel;
    model->addPoint(QPointF(10, 10));
    model->addPoint(QPointF(60, 40));
    return model;
}

void drawByHand(WhiteboardCanvas &canvas)
{
    WhiteboardTool *tool = canvas.currentTool();
    tool->pressEvent(QPointF(5, 5), 0, 0);
    tool->moveEvent(QPointF(25, 15), 0, 0);
    tool->releaseEvent(QPointF(25, 15), 0, 0);
}

// The lambda captures this without a context object, so the counter must stay at one address and
// nothing may be announced after it is gone.
struct Announced
{
    int count = 0;
    explicit Announced(Session &session)
    {
        QObject::connect(&session, &Session::whiteboardShapeAdded, [this](const ShapeModel *) { ++count; });
    }
};
} // namespace

class SessionWhiteboardTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void localStrokeIsAnnouncedOnceRemoteOneIsNot();
    void strokeWithoutCanvasIsDroppedAndFreed();
    void clearWithoutCanvasDrawsNothing();
    void destroyingTheSessionCleansAndReleasesTheCanvas();
    void movedStrokeArrivesWhereItWasMoved_data();
    void movedStrokeArrivesWhereItWasMoved();
};

void SessionWhiteboardTest::localStrokeIsAnnouncedOnceRemoteOneIsNot()
{
    WhiteboardCanvas canvas;
    Session session(node());
    Announced announced(session);
    session.setWhiteboard(&canvas);

    drawByHand(canvas);
    QCOMPARE(announced.count, 1);
    QCOMPARE(canvas.getShapesNumber(), 1);

    session.whiteboardAddShape(stroke());
    QCOMPARE(canvas.getShapesNumber(), 2);
    QCOMPARE(announced.count, 1);

    session.whiteboardClear();
    QCOMPARE(canvas.getShapesNumber(), 0);
}

void SessionWhiteboardTest::strokeWithoutCanvasIsDroppedAndFreed()
{
    Session session(node());
    CastwellTest::LogCapture log;
    // QPointer turns null when its object is deleted. No event loop runs before the check, so the
    // stroke must be freed inside the call itself.
    QPointer<PenModel> received(stroke());
    session.whiteboardAddShape(received);
    QCOMPARE(log.linesContaining("No WhiteBoard in WbManager").size(), 1);
    QVERIFY(received.isNull());

    WhiteboardCanvas canvas;
    session.setWhiteboard(&canvas);
    // A canvas set later stays empty, which shows the stroke was dropped and not queued.
    QCOMPARE(canvas.getShapesNumber(), 0);
    session.whiteboardAddShape(nullptr);
    QCOMPARE(canvas.getShapesNumber(), 0);
}

void SessionWhiteboardTest::clearWithoutCanvasDrawsNothing()
{
    Session session(node());
    WhiteboardCanvas canvas;
    session.setWhiteboard(&canvas);
    session.whiteboardAddShape(stroke());
    session.removeWhiteboard();
    QCOMPARE(canvas.getShapesNumber(), 0);
    // Clearing while detached must leave nothing pending, or the old stroke could return when the
    // canvas is attached again.
    session.whiteboardClear();
    QCOMPARE(session.whiteboardManager().pendingCount(), 0);
    session.setWhiteboard(&canvas);
    QCOMPARE(canvas.getShapesNumber(), 0);
}

void SessionWhiteboardTest::destroyingTheSessionCleansAndReleasesTheCanvas()
{
    WhiteboardCanvas canvas;
    int announced = 0;
    {
        // The inner scope ends the session while the canvas lives on, so the canvas must be
        // emptied and disconnected by then.
        Session session(node());
        QObject::connect(&session, &Session::whiteboardShapeAdded, [&announced](const ShapeModel *) { ++announced; });
        session.setWhiteboard(&canvas);
        session.whiteboardAddShape(stroke());
        QCOMPARE(canvas.getShapesNumber(), 1);
    }
    QCOMPARE(canvas.getShapesNumber(), 0);
    // Nothing drawn on it afterwards reaches anyone.
    drawByHand(canvas);
    QCOMPARE(announced, 0);
    QCOMPARE(canvas.getShapesNumber(), 1);
}

void SessionWhiteboardTest::movedStrokeArrivesWhereItWasMoved_data()
{
    QTest::addColumn<QPointF>("move");
    QTest::newRow("not moved") << QPointF();
    QTest::newRow("moved") << QPointF(400, 300);
    QTest::newRow("moved back and up") << QPointF(-60, -80);
}

// A stroke finished on one participant's canvas, moved there, sent as JSON
// and drawn on another's appears where the first one shows it now.
void SessionWhiteboardTest::movedStrokeArrivesWhereItWasMoved()
{
    QFETCH(QPointF, move);
    WhiteboardCanvas drawnOn;
    Session local(node());
    const ShapeModel *announced = nullptr;
    QObject::connect(&local, &Session::whiteboardShapeAdded, [&announced](const ShapeModel *s) { announced = s; });
    local.setWhiteboard(&drawnOn);
    WhiteboardTool *tool = drawnOn.currentTool();
    tool->pressEvent(QPointF(100, 100), 0, 0);
    // The points run in a straight line down and right, so the starting point is the top left
    // corner of the bounding box.
    for (int i = 1; i <= 20; ++i)
        tool->moveEvent(QPointF(100 + i * 10, 100 + i * 5), 0, 0);
    tool->releaseEvent(QPointF(300, 200), 0, 0);
    QVERIFY(announced);
    IShape *item = drawnOn.shapes().value(announced->uuid());
    auto *model = static_cast<PenModel *>(item->model());
    // The offset is added to the model's own position. With a move of (-60, -80) the corner goes
    // from (100, 100) to (40, 20).
    item->setShapePosition(model->position() + move);
    const QRectF shown = model->smoothedPath().boundingRect().translated(model->position());
    QCOMPARE(shown.topLeft(), QPointF(100, 100) + move);

    QJsonObject json;
    // Serialising after the move is what puts the new position into the JSON.
    model->toJson(json);
    WhiteboardCanvas receivedOn;
    Session remote(node());
    remote.setWhiteboard(&receivedOn);
    remote.whiteboardAddShape(ShapeFactory::instance().create(json));
    QCOMPARE(receivedOn.getShapesNumber(), 1);
    IShape *received = receivedOn.shapes().first();
    auto *copy = static_cast<PenModel *>(received->model());
    // Here the position comes from the canvas item and not the model, so a copy placed wrongly on
    // the canvas fails too.
    const QRectF arrived = copy->smoothedPath().boundingRect().translated(received->position());
    QCOMPARE(arrived, shown);
}

CASTWELL_TEST_GUI_MAIN(SessionWhiteboardTest)
#include "SessionWhiteboardTest.moc"
