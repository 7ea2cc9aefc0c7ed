/*
 * Drives the canvas's current tool with press, move and release events and checks which shapes,
 * selection and open action remain. Setting the current shape decides which tool answers, so each
 * case sets it before fetching the tool; a canvas left as built draws pen strokes. The second
 * argument of an event tells pointers apart, which the cases with several fingers or a repeated
 * press rely on.
 */
#include "GroupedShape.h"
#include "IShape.h"
#include "MoveTool.h"
#include "ShapeFactory.h"
#include "WhiteboardCanvas.h"
#include "WhiteboardTool.h"

#include "LogCapture.h"
#include "TestMain.h"

#include <QSignalSpy>

namespace {
// Builds a finished text box without going through a tool, so the cases can place boxes whatever
// tool is current. The box is 80 by 40: placed at (20, 20) it reaches to (100, 60).
IShape *textBox(WhiteboardCanvas &canvas, const QPointF &at)
{
    IShape *item = ShapeFactory::instance().createItemForType(FennickTypes::Text, &canvas);
    item->setText(QStringLiteral("note"), false);
    item->setShapePosition(at);
    item->setShapeSize(QSizeF(80, 40));
    item->setCurrentState(FennickTypes::Drawed);
    canvas.addShape(item, false);
    return item;
}

// Works through whatever tool is current, so it gives a pen stroke only before another shape is
// chosen.
IShape *stroke(WhiteboardCanvas &canvas, const QPointF &from, const QPointF &to)
{
    WhiteboardTool *tool = canvas.currentTool();
    tool->pressEvent(from, 0, 0);
    tool->moveEvent((from + to) / 2, 0, 0);
    tool->moveEvent(to, 0, 0);
    tool->releaseEvent(to, 0, 0);
    return canvas.item();
}
} // namespace

class WhiteboardToolTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rubberBand_data();
    void rubberBand();
    void textBoxSize_data();
    void textBoxSize();
    void pressWhileEditingOnlyEndsTheEditing();
    void noteAtTheLastFingerLifted();
    void tapMakesADot();
    void secondPressOfOnePointerIsRefused();
    void canvasGoesWhileASelectionIsHeld();
};

// The boxes cover x 20 to 100 and 220 to 300, both at y 20 to 60, and the stroke runs at y 300 to
// 310. A band 140 wide therefore takes in one box, and one 400 wide takes in both. With one box
// the group is dissolved and the tool holds the box itself, hence 0 members; pen strokes are not
// selected even when the band covers them.
void WhiteboardToolTest::rubberBand_data()
{
    QTest::addColumn<QRectF>("band");
    QTest::addColumn<int>("members");
    QTest::addColumn<bool>("single");
    QTest::addColumn<bool>("groupDeleted");
    QTest::newRow("over pen strokes only") << QRectF(0, 250, 400, 100) << 0 << false << true;
    QTest::newRow("one text box") << QRectF(0, 0, 140, 100) << 0 << true << true;
    QTest::newRow("two text boxes") << QRectF(0, 0, 400, 100) << 2 << false << false;
}

void WhiteboardToolTest::rubberBand()
{
    QFETCH(QRectF, band);
    QFETCH(int, members);
    QFETCH(bool, single);
    QFETCH(bool, groupDeleted);
    WhiteboardCanvas canvas;
    canvas.setSize(QSizeF(800, 600));
    IShape *first = textBox(canvas, QPointF(20, 20));
    textBox(canvas, QPointF(220, 20));
    // The stroke has to come before the switch to Selection, or these events would go to the
    // selection tool.
    stroke(canvas, QPointF(20, 300), QPointF(380, 310));
    canvas.setCurrentShape(FennickTypes::Selection);
    auto *tool = qobject_cast<MoveTool *>(canvas.currentTool());
    QVERIFY(tool);

    // The spy and the log capture start before the press, so they see the whole gesture.
    QSignalSpy selection(tool, &MoveTool::selectionChanged);
    CastwellTest::LogCapture log;
    tool->pressEvent(band.topLeft(), 0, 0);
    QVERIFY(canvas.selecting());
    QVERIFY(canvas.currentSelectionInProgress());
    tool->moveEvent(band.bottomRight(), 0, 0);
    tool->releaseEvent(band.bottomRight(), 0, 0);
    QVERIFY(!canvas.selecting());
    QVERIFY(!canvas.currentSelectionInProgress());
    QCOMPARE(tool->singleSelection(), single ? first : nullptr);
    QCOMPARE(tool->group() == nullptr, groupDeleted);
    if (!groupDeleted)
        QCOMPARE(tool->group()->children().size(), members);
    QCOMPARE(log.linesContaining(QStringLiteral("DELETING CURRENT SELECTION")).size(), groupDeleted ? 1 : 0);
    // The last signal has to match what the tool holds at the end, which is null when the group
    // was dissolved.
    QCOMPARE(selection.constLast().at(0).value<GroupedShape *>(), tool->group());
    // A held selection keeps the action open until it ends.
    QCOMPARE(canvas.actionInProgress(), single || members > 0);
    canvas.cleanSelection();
    QVERIFY(!canvas.actionInProgress());
    // Shapes held by the selection are not counted on the canvas after it is cleaned: 3 - 1 = 2
    // for a single box, 3 - 2 = 1 for a pair, and all 3 when nothing was selected.
    QCOMPARE(canvas.getShapesNumber(), 3 - (single ? 1 : members));
}

// Both sizes are 150 wide, so the height decides: at 150 the box falls back to its starting size
// of 450 by 60, at 250 the dragged size stays.
void WhiteboardToolTest::textBoxSize_data()
{
    QTest::addColumn<QSizeF>("dragged");
    QTest::addColumn<QSizeF>("expected");
    QTest::newRow("small") << QSizeF(150, 150) << QSizeF(450, 60);
    QTest::newRow("tall") << QSizeF(150, 250) << QSizeF(150, 250);
}

void WhiteboardToolTest::textBoxSize()
{
    QFETCH(QSizeF, dragged);
    QFETCH(QSizeF, expected);
    WhiteboardCanvas canvas;
    canvas.setCurrentShape(FennickTypes::Text);
    WhiteboardTool *tool = canvas.currentTool();
    QSignalSpy started(tool, &WhiteboardTool::shapeStart);
    QSignalSpy ended(tool, &WhiteboardTool::shapeEnd);
    tool->pressEvent(QPointF(50, 60), 0, 0);
    QCOMPARE(started.count(), 1);
    // The start signal hands out the shape while it is still being made, which lets the test
    // resize it before the release.
    auto *item = started.at(0).at(0).value<IShape *>();
    QCOMPARE(item->position(), QPointF(50, 60));
    QCOMPARE(item->size(), QSizeF(450, 60));
    // The size is set on the item directly, without move events, so the release judges exactly
    // this size.
    item->setShapeSize(dragged);
    tool->releaseEvent(QPointF(50, 60), 0, 0);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(item->size(), expected);
    QCOMPARE(canvas.getShape(QUuid(item->id())), item);
    QCOMPARE(item->currentState(), FennickTypes::Drawed);
}

void WhiteboardToolTest::pressWhileEditingOnlyEndsTheEditing()
{
    WhiteboardCanvas canvas;
    canvas.setCurrentShape(FennickTypes::Text);
    canvas.setTextEditorActive(true);
    WhiteboardTool *tool = canvas.currentTool();
    tool->pressEvent(QPointF(10, 10), 0, 0);
    // The release must not create a box either, although the press has already cleared the editing
    // flag.
    tool->releaseEvent(QPointF(10, 10), 0, 0);
    QVERIFY(!canvas.textEditorActive());
    QCOMPARE(canvas.getShapesNumber(), 0);
}

void WhiteboardToolTest::noteAtTheLastFingerLifted()
{
    WhiteboardCanvas canvas;
    canvas.setCurrentShape(FennickTypes::PostIt);
    WhiteboardTool *tool = canvas.currentTool();
    tool->pressEvent(QPointF(10, 10), 1, 0);
    tool->pressEvent(QPointF(200, 150), 2, 0);
    tool->releaseEvent(QPointF(12, 12), 1, 0);
    // Pointer 2 is still down, so lifting pointer 1 must not place a note yet.
    QCOMPARE(canvas.getShapesNumber(), 0);
    tool->releaseEvent(QPointF(210, 160), 2, 0);
    QCOMPARE(canvas.getShapesNumber(), 1);
    // The note goes where the last pointer was released, not where it was pressed at (200, 150).
    QCOMPARE(canvas.item()->position(), QPointF(210, 160));
    QCOMPARE(canvas.item()->size(), QSizeF(300, 300));
    QCOMPARE(canvas.item()->type(), FennickTypes::PostIt);
}

void WhiteboardToolTest::tapMakesADot()
{
    WhiteboardCanvas canvas;
    WhiteboardTool *tool = canvas.currentTool();
    tool->pressEvent(QPointF(40, 40), 0, 0);
    tool->releaseEvent(QPointF(40, 40), 0, 0);
    QCOMPARE(canvas.getShapesNumber(), 1);
    QVERIFY(canvas.item()->isValid());
    // Press and release share one point, yet the shape needs an area of its own to be visible.
    QVERIFY(!canvas.item()->shapeRect().isEmpty());
}

void WhiteboardToolTest::secondPressOfOnePointerIsRefused()
{
    WhiteboardCanvas canvas;
    WhiteboardTool *tool = canvas.currentTool();
    CastwellTest::LogCapture log;
    tool->pressEvent(QPointF(40, 40), 7, 0);
    tool->pressEvent(QPointF(90, 90), 7, 0);
    // The refused press must leave the first stroke alone: the move and the single release that
    // follow still finish it as one shape and close the action.
    QCOMPARE(log.linesContaining(QStringLiteral("7 already in use")).size(), 1);
    tool->moveEvent(QPointF(60, 50), 7, 0);
    tool->releaseEvent(QPointF(60, 50), 7, 0);
    QCOMPARE(canvas.getShapesNumber(), 1);
    QVERIFY(!canvas.actionInProgress());
}

void WhiteboardToolTest::canvasGoesWhileASelectionIsHeld()
{
    // Allocated on the heap so that the test can delete it while the selection is held.
    auto *canvas = new WhiteboardCanvas;
    textBox(*canvas, QPointF(20, 20));
    textBox(*canvas, QPointF(220, 20));
    canvas->setCurrentShape(FennickTypes::Move);
    WhiteboardTool *tool = canvas->currentTool();
    tool->pressEvent(QPointF(0, 0), 0, 0);
    tool->moveEvent(QPointF(400, 100), 0, 0);
    tool->releaseEvent(QPointF(400, 100), 0, 0);
    // Without a group in hand, deleting the canvas would not exercise the path this case is about.
    QVERIFY(qobject_cast<MoveTool *>(tool)->group());
    // The tool gives the members back and reports the empty selection while
    // the canvas still has its engine interface.
    delete canvas;
}

CASTWELL_TEST_GUI_MAIN(WhiteboardToolTest)
#include "WhiteboardToolTest.moc"
