/*
 * Operates a whiteboard canvas through its API, its items' signals and its current tool, and
 * checks which notifications reach an attached listener. The listener turns each callback into a
 * line of text with ids replaced by short names, so a test compares one list of strings, order
 * included. Board sets up two shapes and attaches the listener last, so the setup itself leaves no
 * lines. In the table-driven test each row is a closure run on a fresh Board. Models handed to the
 * canvas belong to it from then on, and a row that does not hand over the spare model deletes it.
 */
#include "FennickAPIImpl.h"
#include "FennickAPIListener.h"
#include "IShape.h"
#include "RectangleModel.h"
#include "ShapeFactory.h"
#include "ShapeModel.h"
#include "TextModel.h"
#include "WhiteboardCanvas.h"
#include "WhiteboardTool.h"

#include "TestMain.h"

#include <QTemporaryDir>

#include <functional>

namespace {
// Writes each notification as one line, with the ids replaced by names.
class RecordingListener : public FennickAPIListener
{
public:
    QStringList events;
    // Filled by Board; ids are random on each run, so expected lines can only be written with
    // names.
    QMap<QUuid, QString> names;

    // An id without a name becomes "?", which lets a row expect a shape whose id it cannot know
    // beforehand.
    QString name(const QUuid &id) const { return names.value(id, QStringLiteral("?")); }
    QString names_(const QList<QUuid> &ids) const
    {
        QStringList out;
        for (const QUuid &id : ids)
            out.append(name(id));
        return out.join(',');
    }
    static QString flag(bool notify) { return notify ? QStringLiteral("notify") : QStringLiteral("quiet"); }

    void onShapeCreated(AddShapeResult r, bool n) override
    {
        // The line is stored before the check, because a failing QCOMPARE returns from this
        // callback and would otherwise leave the event out of the list.
        events << QStringLiteral("created %1 %2").arg(name(r.id), flag(n));
        QCOMPARE(r.model ? r.model->uuid() : QUuid(), r.id);
    }
    // No row expects this line, so a property change that did reach the listener would make its
    // row fail.
    void onShapeUpdated(UpdateShapeResult, bool) override { events << QStringLiteral("updated"); }
    void onShapeRemoved(RemoveShapeResult r, bool n) override
    {
        events << QStringLiteral("removed %1 %2").arg(name(r.id), flag(n));
    }
    void onMultipleShapesRemoved(RemoveShapesResult r, bool n) override
    {
        // In registry order, which is the ids' order: sorted by name here.
        QStringList removed = names_(r.ids).split(',');
        // The ids are random, so a may come before or after b; sorting the names makes the line
        // the same on each run.
        removed.sort();
        events << QStringLiteral("removed [%1] %2").arg(removed.join(','), flag(n));
    }
    void onShapeTransformed(TransformShapeResult r, bool n) override
    {
        // The single arguments fill %1 to %5 in turn, and the last call fills %6 and %7 together.
        // A new field has to keep the numbers in step with the order of the calls.
        events << QStringLiteral("transformed %1 scale %2 rotation %3 at %4,%5 model %6 %7")
                      .arg(name(r.id))
                      .arg(r.transform.scale)
                      .arg(r.transform.rotation)
                      .arg(r.transform.position.x())
                      .arg(r.transform.position.y())
                      .arg(r.model ? name(r.model->uuid()) : QStringLiteral("none"), flag(n));
    }
    void onMultipleShapesTransformed(TransformShapesResult r, bool n) override
    {
        events << QStringLiteral("transformed [%1] %2 models %3").arg(names_(r.ids), flag(n)).arg(r.models.size());
    }
    void onShapeResized(ResizeShapeResult r, bool n) override
    {
        events << QStringLiteral("resized %1 %2x%3 %4")
                      .arg(name(r.id))
                      .arg(r.resize.size.width())
                      .arg(r.resize.size.height())
                      .arg(flag(n));
    }
    void onSelectionUpdated(UpdateSelectionResult r) override
    {
        // The selection carries its ids as strings, which must be turned back into QUuid before
        // the names can be looked up.
        QList<QUuid> ids;
        for (const QString &id : r.ids)
            ids.append(QUuid(id));
        events << QStringLiteral("selection [%1]").arg(names_(ids));
    }
    // Clearing the board is expected to arrive as the removal of several shapes, so this line
    // would make the "clear" row fail.
    void onCleared() override { events << QStringLiteral("cleared"); }
    void onBackgroundChanged(BackgroundChangedResult) override { events << QStringLiteral("background"); }
    void onTextShapeChanged(ShapeModel *model, bool n) override
    {
        events << QStringLiteral("text %1 %2").arg(model ? name(model->uuid()) : QStringLiteral("none"), flag(n));
    }
    void onLockUndoRedo() override { events << QStringLiteral("lock"); }
    void onUnlockUndoRedo() override { events << QStringLiteral("unlock"); }
};

// The two points stand for the press and the end of a drag. The caller owns the model until it is
// given to a canvas.
ShapeModel *rectangleModel(const QPointF &from, const QPointF &to)
{
    auto *model = new RectangleModel;
    model->addPoint(from);
    model->addPoint(to);
    return model;
}

// Two rectangles on the board, named a and b, plus the name c for a model not yet there.
struct Board
{
    WhiteboardCanvas canvas;
    RecordingListener listener;
    QUuid a;
    QUuid b;
    // Not owned by Board: an operation either passes it to the canvas or deletes it, and doing
    // both would free it twice.
    ShapeModel *c = nullptr;

    Board()
    {
        ShapeModel *first = rectangleModel(QPointF(0, 0), QPointF(100, 50));
        ShapeModel *second = rectangleModel(QPointF(200, 200), QPointF(260, 240));
        // The ids are read before the models are handed over, so nothing here relies on the models
        // afterwards.
        a = first->uuid();
        b = second->uuid();
        canvas.addModel(first, false, true);
        canvas.addModel(second, false, true);
        c = rectangleModel(QPointF(300, 300), QPointF(320, 330));
        // A rotation other than 0 lets the "replace" row show that the new model's rotation ends
        // up in the notification.
        c->setRotation(30);
        listener.names = {{a, QStringLiteral("a")}, {b, QStringLiteral("b")}, {c->uuid(), QStringLiteral("c")}};
        // Attached after both shapes were added; earlier, each row's list would begin with their
        // "created" lines.
        canvas.setApiListener(&listener);
    }
    // Gives null for an id that is not on the board, so c has an item only after it was added.
    IShape *item(const QUuid &id) const { return canvas.shapes().value(id); }
};

using Operation = std::function<void(Board &)>;
} // namespace

// Lets the test table keep a std::function in a QVariant. The macro specialises a Qt template and
// so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Operation)

class FennickAPITest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void notifications_data();
    void notifications();
    void queries();
    void propertiesReachTheItem_data();
    void propertiesReachTheItem();
    void detachingRemovesEveryReceiver();
};

// The operations pass true or false for the notify argument, and the listener prints it as
// "notify" or "quiet". An empty expected list means that the listener must hear nothing, even
// where the call asked for a notification.
void FennickAPITest::notifications_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("add, notified") << Operation([](Board &board) {
        board.canvas.api()->addShape(AddShapeRequest{board.c}, true);
    }) << QStringList{"created c notify"};
    QTest::newRow("add from outside") << Operation([](Board &board) {
        // With false as the last argument the shape is reported as quiet, and its item does not
        // count as created by the user.
        board.canvas.addModel(board.c, false, false);
        QVERIFY(!board.item(board.c->uuid())->createByUser());
    }) << QStringList{"created c quiet"};
    QTest::newRow("add an empty text") << Operation([](Board &board) {
        delete board.c;
        board.canvas.api()->addShape(AddShapeRequest{new TextModel}, true);
        // The empty text is on the board, as the third shape, although nobody was told about it.
        QCOMPARE(board.canvas.getShapesNumber(), 3);
    }) << QStringList{};
    QTest::newRow("add a kind without an item") << Operation([](Board &board) {
        delete board.c;
        auto *grouped = new RectangleModel;
        grouped->setType(FennickTypes::GroupedShape);
        // The API takes over the model even when no item can be made for it and has to delete it;
        // the guard turns null when that has happened.
        QPointer<ShapeModel> guard(grouped);
        board.canvas.api()->addShape(AddShapeRequest{grouped}, true);
        QCOMPARE(board.canvas.getShapesNumber(), 2);
        QVERIFY(guard.isNull());
    }) << QStringList{};
    QTest::newRow("remove") << Operation([](Board &board) {
        board.canvas.api()->removeShape(RemoveShapeRequest{board.a}, true);
        delete board.c;
    }) << QStringList{"removed a notify"};
    QTest::newRow("remove an unknown id") << Operation([](Board &board) {
        board.canvas.api()->removeShape(RemoveShapeRequest{board.c->uuid()}, true);
        delete board.c;
    }) << QStringList{};
    QTest::newRow("clear") << Operation([](Board &board) {
        // Both shapes are reported in one notification rather than one for each.
        board.canvas.api()->clear();
        delete board.c;
    }) << QStringList{"removed [a,b] notify"};
    QTest::newRow("replace") << Operation([](Board &board) {
        // The old item's scale must not carry over: the notification below expects scale 1, along
        // with rotation 30 and position 7,9 from the new model.
        board.item(board.a)->setScale(3);
        // The new model takes over the replaced shape's id, so all three lines carry the name a.
        // Only the last one passes on the caller's notify flag; the removal and the creation are
        // quiet.
        board.c->setId(board.a.toByteArray());
        board.c->setPosition(QPointF(7, 9));
        board.canvas.api()->replaceShape(ReplaceShapeRequest{board.a, {}, board.c}, true);
        QCOMPARE(board.canvas.getShapesNumber(), 2);
    }) << QStringList{"removed a quiet", "created a quiet", "transformed a scale 1 rotation 30 at 7,9 model a notify"};
    QTest::newRow("replace an unknown id") << Operation([](Board &board) {
        // With nothing to replace, the model stays with the caller, which therefore deletes it.
        board.canvas.api()->replaceShape(ReplaceShapeRequest{QUuid::createUuid(), {}, board.c}, true);
        delete board.c;
    }) << QStringList{};
    QTest::newRow("restyle") << Operation([](Board &board) {
        ShapeProperties properties;
        properties.setLineColor(Qt::red);
        board.canvas.api()->updateShapeProperties(UpdatePropertiesRequest{board.a, properties}, true);
        delete board.c;
    }) << QStringList{};
    QTest::newRow("select") << Operation([](Board &board) {
        // The unknown id is dropped, and the others keep the order of the request: b before a.
        board.canvas.api()->selectShapes({board.b.toString(), QUuid::createUuid().toString(), board.a.toString()});
        delete board.c;
    }) << QStringList{"selection [b,a]"};
    QTest::newRow("an item moved") << Operation([](Board &board) {
        // Sent by the item itself, as when it is moved on the board. The API adds the model, found
        // by its id, before the listener is told.
        Q_EMIT board.item(board.b)->trasformed(board.b.toString(), ShapeTransform{2, 45, QPointF(1, 2)}, true);
        delete board.c;
    }) << QStringList{"transformed b scale 2 rotation 45 at 1,2 model b notify"};
    QTest::newRow("a group moved") << Operation([](Board &board) {
        // c is not on the board, yet its id is passed on and the list of models still has two
        // entries, one per id.
        Q_EMIT board.item(board.a)->multipleTrasformed({board.a, board.c->uuid()}, {{}, {}}, false);
        delete board.c;
    }) << QStringList{"transformed [a,c] quiet models 2"};
    QTest::newRow("an item resized") << Operation([](Board &board) {
        Q_EMIT board.item(board.a)->resized(board.a.toString(), ShapeResize{QPointF(), QSizeF(40, 30)}, true);
        delete board.c;
    }) << QStringList{"resized a 40x30 notify"};
    QTest::newRow("a text changed") << Operation([](Board &board) {
        Q_EMIT board.item(board.a)->textChanged(board.a.toString(), false);
        delete board.c;
    }) << QStringList{"text a quiet"};
    QTest::newRow("an item's properties changed") << Operation([](Board &board) {
        Q_EMIT board.item(board.a)->updated(board.a.toString(), ShapeProperties(), true);
        delete board.c;
    }) << QStringList{};
    QTest::newRow("a stroke drawn") << Operation([](Board &board) {
        delete board.c;
        // Uses the tool that a new canvas starts with. The whole stroke must lie between "lock"
        // and "unlock", so undo and redo are held off until the shape has been announced.
        WhiteboardTool *tool = board.canvas.currentTool();
        tool->pressEvent(QPointF(5, 5), 0, 0);
        tool->moveEvent(QPointF(25, 15), 0, 0);
        tool->releaseEvent(QPointF(25, 15), 0, 0);
    // The stroke's id is not one of the named ones.
    }) << QStringList{"lock", "created ? notify", "unlock"};
}

void FennickAPITest::notifications()
{
    QFETCH(Operation, operation);
    QFETCH(QStringList, expected);
    Board board;
    operation(board);
    // Compared without running the event loop, so notifications have to be delivered directly
    // within the operation; a queued delivery would leave the list empty.
    QCOMPARE(board.listener.events, expected);
}

void FennickAPITest::queries()
{
    Board board;
    FennickAPIImpl *api = board.canvas.api();
    // The API hands out the item's own model, not a copy, and null for an id that is not on the
    // board.
    QCOMPARE(api->getShape(board.a), board.item(board.a)->model());
    QCOMPARE(api->getShape(board.c->uuid()), nullptr);
    QCOMPARE(api->getAllShapes().size(), 2);
    // Rectangles are not caught by area; a picture-like kind is.
    QVERIFY(api->getShapesInArea(QRectF(0, 0, 1000, 1000)).isEmpty());
    // Switches on the flag that decides whether an area query can catch the shape; the point
    // queries below run with it set.
    board.item(board.a)->setAreaSelectable(true);
    // A point on the frame's edge catches the shape.
    IShape *a = board.item(board.a);
    // The item's position is the top left corner of its frame, which still counts as inside. A
    // point 1.5 units further out in both directions does not.
    const QPointF corner = a->position();
    QCOMPARE(api->getShapesAtPoint(corner), QList<ShapeModel *>{a->model()});
    QVERIFY(api->getShapesAtPoint(corner - QPointF(1.5, 1.5)).isEmpty());
    delete board.c;
}

// Zero is a valid width and must arrive as 0, while a negative one is raised to 0.
void FennickAPITest::propertiesReachTheItem_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("expected");
    QTest::newRow("positive") << 9 << 9;
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("negative becomes 0") << -5 << 0;
}

void FennickAPITest::propertiesReachTheItem()
{
    QFETCH(int, width);
    QFETCH(int, expected);
    Board board;
    // Remembered so that the last check can show that restyling b leaves a's line colour alone.
    const QColor untouched = board.item(board.a)->lineColor();
    ShapeProperties properties;
    properties.setLineColor(Qt::red);
    properties.setBrushColor(Qt::blue);
    properties.setLineWidth(width);
    board.canvas.api()->updateShapeProperties(UpdatePropertiesRequest{board.b, properties}, false);
    IShape *item = board.item(board.b);
    QCOMPARE(item->lineColor(), QColor(Qt::red));
    QCOMPARE(item->brushColor(), QColor(Qt::blue));
    QCOMPARE(item->lineWidth(), expected);
    QCOMPARE(board.item(board.a)->lineColor(), untouched);
    delete board.c;
}

// Detaching the listener cuts every connection to the API's signals, including that of a receiver
// connected directly. Code that listens to the API on its own has to connect again afterwards.
void FennickAPITest::detachingRemovesEveryReceiver()
{
    Board board;
    int other = 0;
    QObject receiver;
    QObject::connect(board.canvas.api(), &FennickAPIImpl::shapeRemoved, &receiver, [&other] { ++other; });
    board.canvas.disconnectApiListener();
    board.canvas.api()->removeShape(RemoveShapeRequest{board.a}, true);
    QVERIFY(board.listener.events.isEmpty());
    QCOMPARE(other, 0);
    delete board.c;
}

CASTWELL_TEST_GUI_MAIN(FennickAPITest)
#include "FennickAPITest.moc"
