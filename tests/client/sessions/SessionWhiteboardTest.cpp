#include "Session.h"

#include "PenModel.h"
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
    QPointer<PenModel> received(stroke());
    session.whiteboardAddShape(received);
    QCOMPARE(log.linesContaining("No WhiteBoard in WbManager").size(), 1);
    QVERIFY(received.isNull());

    WhiteboardCanvas canvas;
    session.setWhiteboard(&canvas);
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

CASTWELL_TEST_GUI_MAIN(SessionWhiteboardTest)
#include "SessionWhiteboardTest.moc"
