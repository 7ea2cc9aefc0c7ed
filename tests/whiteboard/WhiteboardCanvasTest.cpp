/*
 * Drives a whiteboard canvas from the outside and checks the shapes, signals, settings and live
 * messages that result. Input takes one of two paths: straight into the current tool's press, move
 * and release methods, or as hand-made mouse and touch events through the canvas's own handlers.
 * Finished shapes can also be registered directly, which leaves the tools out of the test. Each
 * test starts from emptied settings and builds its own canvas, because a canvas reads settings
 * when it is constructed and writes some back when it is destroyed. Signal spies are attached just
 * before the step under test, so their counts cover that step alone.
 */
#include "DrawingTool.h"
#include "FennickAPIImpl.h"
#include "GroupedShape.h"
#include "IShape.h"
#include "LiveActionSink.h"
#include "MoveTool.h"
#include "PenModel.h"
#include "PixelErasableImage.h"
#include "Settings.h"
#include "ShapeFactory.h"
#include "WhiteboardCanvas.h"
#include "WhiteboardQml.h"

#include "LogCapture.h"
#include "TestMain.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTouchEvent>

#include <cmath>
#include <memory>

namespace {
// The canvas with its input handlers reachable, as a window would call them.
class Canvas : public WhiteboardCanvas
{
public:
    using WhiteboardCanvas::mouseMoveEvent;
    using WhiteboardCanvas::mousePressEvent;
    using WhiteboardCanvas::mouseReleaseEvent;
    using WhiteboardCanvas::touchEvent;
};

// Anything that is neither a press nor a move goes to the release handler. Local, window and
// screen positions are all the same point, so a scale set on the canvas is not reflected in the
// event itself.
void mouse(Canvas &canvas, QEvent::Type type, const QPointF &at, Qt::MouseButton button = Qt::LeftButton)
{
    // Follows Qt's convention: a move names no button as its cause but still lists the held one in
    // buttons(), while a release names the button and no longer lists it. A handler that looks at
    // the wrong one of the two would misread a drag.
    QMouseEvent event(type, at, at, at, type == QEvent::MouseMove ? Qt::NoButton : button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button), Qt::NoModifier);
    if (type == QEvent::MouseButtonPress)
        canvas.mousePressEvent(&event);
    else if (type == QEvent::MouseMove)
        canvas.mouseMoveEvent(&event);
    else
        canvas.mouseReleaseEvent(&event);
}

// The default of no flags gives a plain finger; a test passes flags to imitate a stylus. As with
// the mouse helper, the local, scene and screen positions are equal.
QTouchEvent::TouchPoint touchPoint(int id, const QPointF &at, Qt::TouchPointState state, int flags = 0)
{
    QTouchEvent::TouchPoint point(id);
    point.setPos(at);
    point.setScenePos(at);
    point.setScreenPos(at);
    point.setState(state);
    point.setFlags(QTouchEvent::TouchPoint::InfoFlags(flags));
    return point;
}

// Calls the handler directly, so no window tracks the points between events: each call must list
// exactly the points it wants handled, with their states.
void touch(Canvas &canvas, QEvent::Type type, const QList<QTouchEvent::TouchPoint> &points)
{
    // Created once and shared by all tests, since the device is registered with Qt for the life of
    // the process.
    static QTouchDevice *device = QTest::createTouchDevice();
    // Starts empty and collects the state of each point, as Qt does for a real event. One pressed
    // and one moved point give both bits.
    Qt::TouchPointStates states;
    for (const auto &point : points)
        states |= point.state();
    QTouchEvent event(type, device, Qt::NoModifier, states, points);
    canvas.touchEvent(&event);
}

// A finished rectangle that belongs to no tool.
IShape *rectangle(WhiteboardCanvas &canvas, const QPointF &from = QPointF(10, 10), const QPointF &to = QPointF(90, 60))
{
    // The shape gets the canvas as parent but is not yet registered with it; callers pass it to
    // addShape() for that, and may change its id or state first.
    IShape *item = ShapeFactory::instance().createItemForType(FennickTypes::Rectangle, &canvas);
    item->addPoint(from);
    item->addPoint(to);
    item->setCurrentState(FennickTypes::Drawed);
    return item;
}

// Stands at the receiving end of the live reports and keeps each message as a parsed JSON object
// in order of arrival. Text that does not parse would be kept as an empty object, so it still
// shows up in the count, with code 0.
class RecordingSink : public LiveActionSink
{
public:
    void send(const QString &message) override { actions.append(QJsonDocument::fromJson(message.toUtf8()).object()); }
    // Reduces the messages to their action numbers, so that a test can compare a whole sequence in
    // one go. A message without an action gives 0.
    QList<int> codes() const
    {
        QList<int> out;
        for (const QJsonObject &action : actions)
            out.append(action.value(QStringLiteral("action")).toInt());
        return out;
    }
    // Grows until a test clears it. Tests do so between steps, because codes() covers everything
    // since the last clear.
    QList<QJsonObject> actions;
};

// A failing QVERIFY here returns from this helper only; the test is still marked as failed.
// Truncating matters because the file is rewritten before every test row.
void writeDocumentsFolder(const QString &folder)
{
    // Qt reads the user's documents folder from user-dirs.dirs in the
    // (private) configuration folder of the test.
    QFile dirs(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/user-dirs.dirs");
    QVERIFY(dirs.open(QIODevice::WriteOnly | QIODevice::Truncate));
    dirs.write(QStringLiteral("XDG_DOCUMENTS_DIR=\"%1\"\n").arg(folder).toUtf8());
}
} // namespace

// Qt Test runs these slots in the order declared. A slot ending in _data supplies the rows for the
// test of the same name, and init() runs again before each row.
class WhiteboardCanvasTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void freshCanvasDefaults();
    void pageScaleFromSettings_data();
    void pageScaleFromSettings();
    void dumpFolderAtConstruction_data();
    void dumpFolderAtConstruction();
    void toolForEachKind_data();
    void toolForEachKind();
    void touchModeRuleOnUnchangedValue();
    void toolSwitchMidStrokeResetsEachStroke();
    void surfacePoolEdges();
    void strokeOnPooledSurfaceKeepsItsPoints();
    void duplicateIdIsDiscardedUnlessMarked_data();
    void duplicateIdIsDiscardedUnlessMarked();
    void deleteSelectedShape_data();
    void deleteSelectedShape();
    void cleanKeepsLockedShapes();
    void layerPaintsOnlyTheKindsItCanDraw_data();
    void layerPaintsOnlyTheKindsItCanDraw();
    void actionBracketCountsOpenActions();
    void touchPointsReachTheToolsOnlyInTouchMode_data();
    void touchPointsReachTheToolsOnlyInTouchMode();
    void eleventhFingerDrawsNothing();
    void touchRateIsAlwaysANumber();
    void longPress_data();
    void longPress();
    void onlyTheLeftButtonDraws();
    void liveActionsReachAnAttachedSink();
    void createdFromQml();

private:
    // One folder serves the whole run, so what a test leaves in it is seen by later ones. The dump
    // folder test relies on nothing having created "fennick_dumps" here.
    QTemporaryDir m_documents;
};

void WhiteboardCanvasTest::init()
{
    writeDocumentsFolder(m_documents.path());
    // Removes what earlier canvases wrote back on destruction, such as the page scale, which would
    // otherwise replace the defaults the next test expects.
    Settings().clear();
}

// Pins the values of a canvas built with no settings stored. The second half checks that
// transparency acts through the alpha of the background color and that white comes back
// afterwards.
void WhiteboardCanvasTest::freshCanvasDefaults()
{
    WhiteboardCanvas canvas;
    QCOMPARE(canvas.objectName(), QStringLiteral("whiteboard"));
    QCOMPARE(canvas.currentShape(), FennickTypes::Pen);
    QVERIFY(qobject_cast<DrawingTool *>(canvas.currentTool()));
    QCOMPARE(canvas.lineWidth(), 6);
    QCOMPARE(canvas.lineColor(), QColor(Qt::black));
    QCOMPARE(canvas.brushColor(), QColor(Qt::transparent));
    QCOMPARE(canvas.smoothFactor(), 0.9);
    QVERIFY(canvas.touchMode());
    QVERIFY(canvas.touchActions());
    QVERIFY(!canvas.transparent());
    QCOMPARE(canvas.backgroundColor(), QColor(Qt::white));
    QVERIFY(canvas.flickable());
    QCOMPARE(canvas.minThickness(), 2);
    QCOMPARE(canvas.maxThickness(), 18);
    QCOMPARE(canvas.item(), nullptr);
    // 0.1f widened to double is about 0.1000000015, too far from the double 0.1 for QCOMPARE's
    // tolerance, so the expected value has to take the same detour through float.
    QCOMPARE(canvas.pageScale(), double(0.1f));
    QCOMPARE(canvas.maxCurrentZ(), 10.0);
    QVERIFY(canvas.resourcesMonitor());
    QCOMPARE(canvas.acceptedMouseButtons(), Qt::MouseButtons(Qt::LeftButton));

    QSignalSpy transparentChanged(&canvas, &WhiteboardCanvas::transparentChanged);
    canvas.setTransparent(true);
    QCOMPARE(canvas.backgroundColor().alpha(), 0);
    // Setting the same value again must stay silent: three calls with true, true and false give
    // two signals.
    canvas.setTransparent(true);
    canvas.setTransparent(false);
    QCOMPARE(canvas.backgroundColor(), QColor(Qt::white));
    QCOMPARE(transparentChanged.count(), 2);
}

void WhiteboardCanvasTest::pageScaleFromSettings_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<double>("expected");
    // An invalid variant stands for "nothing stored"; the test then writes no key at all instead
    // of an empty value.
    QTest::newRow("none") << QVariant() << double(0.1f);
    QTest::newRow("zero is ignored") << QVariant(0.0) << double(0.1f);
    QTest::newRow("half") << QVariant(0.5) << 0.5;
    // Text that is not a number must end at the default, just as a stored zero does, and never as
    // a scale of 0.
    QTest::newRow("not a number") << QVariant(QStringLiteral("big")) << double(0.1f);
}

void WhiteboardCanvasTest::pageScaleFromSettings()
{
    QFETCH(QVariant, stored);
    QFETCH(double, expected);
    if (stored.isValid())
        Settings().setValue(QStringLiteral("pageScale"), stored);
    {
        // The inner scope ends the canvas before the settings are read again. Without it the write
        // in the destructor would come after the comparisons below.
        WhiteboardCanvas canvas;
        QCOMPARE(canvas.pageScale(), expected);
    }
    // Written back when the canvas goes, with the smoothing algorithm.
    QCOMPARE(Settings().value(QStringLiteral("pageScale")).toDouble(), expected);
    QCOMPARE(Settings().value(QStringLiteral("smoothAlgorithm")).toInt(), int(FennickTypes::NoiseReductionSmooth));
}

// Covers the ways a stored folder can turn out: absent, existing, missing but possible to create,
// and impossible to create. Only the first and last fall back to the default folder.
void WhiteboardCanvasTest::dumpFolderAtConstruction_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("kept");
    QTest::newRow("nothing stored") << QString() << false;
    QTest::newRow("chosen and present") << QStringLiteral("present") << true;
    // Both levels are missing, so accepting this path takes more than looking for an existing
    // folder.
    QTest::newRow("chosen and makeable") << QStringLiteral("gone/again") << true;
    // Nobody can create folders under /proc, not even root, so this row fails in the same way
    // whoever runs the test.
    QTest::newRow("chosen and impossible") << QStringLiteral("/proc/self/no/such") << false;
}

void WhiteboardCanvasTest::dumpFolderAtConstruction()
{
    QFETCH(QString, stored);
    QFETCH(bool, kept);
    QTemporaryDir chosenRoot;
    QString chosen = stored;
    // Relative names are placed inside a temporary folder that goes with the test; the absolute
    // one is used as it stands.
    if (!stored.isEmpty() && !stored.startsWith('/'))
        chosen = chosenRoot.filePath(stored);
    if (stored == QStringLiteral("present"))
        QVERIFY(QDir().mkpath(chosen));
    if (!chosen.isEmpty())
        Settings().setValue(QStringLiteral("fennickDumpFolder"), chosen);

    // The default lies below the documents folder that init() wrote into user-dirs.dirs, so it
    // depends on that file having been read.
    const QString fallback = QDir(m_documents.path()).absoluteFilePath(QStringLiteral("fennick_dumps"));
    WhiteboardCanvas canvas;
    QCOMPARE(canvas.dumpFolder(), kept ? chosen : fallback);
    // Made by what first writes into it, not at every start.
    QCOMPARE(QFileInfo(canvas.dumpFolder()).isDir(), stored == QStringLiteral("present"));
    if (stored == QStringLiteral("gone/again"))
        QVERIFY(!QFileInfo::exists(chosenRoot.filePath(QStringLiteral("gone"))));

    // Unlike the constructor, setDumpFolder() creates the folder at once, with all its levels. The
    // repeated call changes nothing and gives no second signal, and a folder that cannot be made
    // leaves the previous one in force and logs an error.
    QSignalSpy changed(&canvas, &WhiteboardCanvas::dumpFolderChanged);
    const QString next = chosenRoot.filePath(QStringLiteral("next/level"));
    canvas.setDumpFolder(next);
    canvas.setDumpFolder(next);
    QCOMPARE(changed.count(), 1);
    QVERIFY(QFileInfo(next).isDir());
    CastwellTest::LogCapture log;
    canvas.setDumpFolder(QStringLiteral("/proc/self/no/such"));
    QCOMPARE(canvas.dumpFolder(), next);
    QCOMPARE(log.linesContaining(QStringLiteral("Error creating /proc/self/no/such")).size(), 1);
}

// Maps each kind to the class name of the tool that serves it. Several kinds share a tool class,
// which is why the test must not start from a kind of the same tool.
void WhiteboardCanvasTest::toolForEachKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("tool");
    const QByteArray drawing("DrawingTool");
    for (int kind : {1, 2, 3, 4, 5, 6, 7, 9, 10})
        QTest::newRow(qPrintable(QString::number(kind))) << kind << drawing;
    QTest::newRow("move") << int(FennickTypes::Move) << QByteArray("MoveTool");
    QTest::newRow("selection") << int(FennickTypes::Selection) << QByteArray("MoveTool");
    QTest::newRow("text") << int(FennickTypes::Text) << QByteArray("TextTool");
    QTest::newRow("note") << int(FennickTypes::PostIt) << QByteArray("PostitTool");
    for (int kind : {0, 8, 11, 13, 17, 18})
        QTest::newRow(qPrintable(QString::number(kind))) << kind << QByteArray("NoneTool");
}

void WhiteboardCanvasTest::toolForEachKind()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, tool);
    WhiteboardCanvas canvas;
    // Start from a kind of another tool, so that every row makes a new one.
    canvas.setCurrentShape(kind == FennickTypes::Text ? FennickTypes::PostIt : FennickTypes::Text);
    // Attached after the preparing switch, so the expected count of 1 belongs to the row's own
    // switch.
    QSignalSpy changed(&canvas, &WhiteboardCanvas::currentShapeChanged);
    QSignalSpy flickable(&canvas, &WhiteboardCanvas::flickableChanged);
    canvas.setCurrentShape(FennickTypes::ShapeType(kind));
    // Both sides are const char *, which QCOMPARE compares by content and not by address.
    QCOMPARE(canvas.currentTool()->metaObject()->className(), tool.constData());
    QCOMPARE(canvas.currentTool()->parent(), &canvas);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(flickable.count(), 1);
    // Depends on the kind, not on the tool object: a kind that ends up with NoneTool still counts
    // as selected unless it is None itself.
    QCOMPARE(canvas.isToolSelected(), kind != FennickTypes::None);
}

// Choosing the kind that is already current is not a complete no-op. It turns touch mode back on,
// yet keeps the same tool object and sends no shape change, so an early return on an equal value
// must come after the touch mode step.
void WhiteboardCanvasTest::touchModeRuleOnUnchangedValue()
{
    WhiteboardCanvas canvas;
    canvas.setTouchMode(false);
    WhiteboardTool *tool = canvas.currentTool();
    QSignalSpy touchModeChanged(&canvas, &WhiteboardCanvas::touchModeChanged);
    QSignalSpy shapeChanged(&canvas, &WhiteboardCanvas::currentShapeChanged);
    canvas.setCurrentShape(FennickTypes::Pen);
    QVERIFY(canvas.touchMode());
    QCOMPARE(touchModeChanged.count(), 1);
    QCOMPARE(shapeChanged.count(), 0);
    QCOMPARE(canvas.currentTool(), tool);
}

void WhiteboardCanvasTest::toolSwitchMidStrokeResetsEachStroke()
{
    WhiteboardCanvas canvas;
    // One surface for two strokes: the first press borrows it and the second finds the pool empty,
    // so the switch has to clean up a stroke of each sort.
    canvas.createCanvasSurface(1);
    QSignalSpy unlocks(canvas.api(), &FennickAPIImpl::unlockUndoRedo);
    QSignalSpy inProgress(&canvas, &WhiteboardCanvas::actionInProgressChanged);
    WhiteboardTool *tool = canvas.currentTool();
    // The spies keep their own counts, so these can still be read after the switch has replaced
    // the tool they watch.
    QSignalSpy resets(tool, &WhiteboardTool::shapeReset);
    QSignalSpy ends(tool, &WhiteboardTool::actionEnd);
    tool->pressEvent(QPointF(10, 10), 0, 0);
    tool->pressEvent(QPointF(50, 50), 1, 0);
    tool->moveEvent(QPointF(20, 20), 0, 0);
    QVERIFY(canvas.actionInProgress());

    canvas.setCurrentShape(FennickTypes::Rectangle);
    // Two strokes were open, hence two resets, but they formed a single action: one end, one
    // unlock, and two progress changes for its start and its finish. Nothing unfinished may be
    // left as a shape.
    QCOMPARE(resets.count(), 2);
    QCOMPARE(ends.count(), 1);
    QCOMPARE(unlocks.count(), 1);
    QVERIFY(!canvas.actionInProgress());
    QCOMPARE(inProgress.count(), 2);
    QCOMPARE(canvas.getShapesNumber(), 0);
    // The surface the first stroke was lent is back in the pool, hidden and empty.
    QCOMPARE(canvas.surfaceCount(), 1);
    // The points must be gone already at this moment, or the next stroke to borrow the surface
    // would begin with the old ones.
    IShape *surface = canvas.popSurface();
    QVERIFY(qobject_cast<PenModel *>(surface->model())->points().isEmpty());
}

// Follows a surface from creation through lending to its return, including empty and null cases.
// Lending makes it visible, returning hides it.
void WhiteboardCanvasTest::surfacePoolEdges()
{
    WhiteboardCanvas canvas;
    QSignalSpy ready(&canvas, &WhiteboardCanvas::surfaceReady);
    // Asking for no surfaces, by the default argument or by a negative number, creates none but
    // still answers with surfaceReady, so a caller waiting for that signal is not left hanging.
    canvas.createCanvasSurface();
    canvas.createCanvasSurface(-2);
    QCOMPARE(ready.count(), 2);
    QCOMPARE(canvas.surfaceCount(), 0);
    QCOMPARE(canvas.popSurface(), nullptr);

    // Set before the surfaces exist, to show that new ones take over the current visible area and
    // not just later changes to it.
    canvas.setVisibleAreaPos(QPointF(5, 7));
    canvas.setVisibleAreaSize(QSizeF(640, 480));
    canvas.createCanvasSurface(2);
    QCOMPARE(canvas.surfaceCount(), 2);
    IShape *surface = canvas.popSurface();
    QVERIFY(surface);
    QVERIFY(surface->isVisible());
    QCOMPARE(surface->position(), QPointF(5, 7));
    QCOMPARE(surface->size(), QSizeF(640, 480));
    // Returning null is ignored: the count stays at 1 and does not become 2 through an empty
    // entry.
    canvas.pushSurface(nullptr);
    QCOMPARE(canvas.surfaceCount(), 1);
    canvas.pushSurface(surface);
    QVERIFY(!surface->isVisible());
    QCOMPARE(canvas.surfaceCount(), 2);

    // The visible area reaches pooled surfaces, and is reported even unchanged.
    QSignalSpy area(&canvas, &WhiteboardCanvas::visibleAreaChanged);
    canvas.setVisibleAreaPos(QPointF(5, 7));
    canvas.setVisibleAreaPos(QPointF(1, 2));
    QCOMPARE(area.count(), 2);
    QCOMPARE(surface->position(), QPointF(1, 2));
}

// The stroke is drawn on a borrowed surface, but its points have to end up in the model of the
// created shape, because the surface is emptied on its way back to the pool.
void WhiteboardCanvasTest::strokeOnPooledSurfaceKeepsItsPoints()
{
    WhiteboardCanvas canvas;
    canvas.setVisibleAreaSize(QSizeF(800, 600));
    canvas.createCanvasSurface(1);
    QSignalSpy created(canvas.api(), &FennickAPIImpl::shapeCreated);
    WhiteboardTool *tool = canvas.currentTool();
    tool->pressEvent(QPointF(100, 100), 0, 0);
    QCOMPARE(canvas.surfaceCount(), 0);
    // The last move and the release share the point (160,135). The press and four moves make five
    // expected points, so the release must not add a sixth.
    const QVector<QPointF> moves{{110, 104}, {125, 111}, {140, 130}, {160, 135}};
    for (const QPointF &point : moves)
        tool->moveEvent(point, 0, 0);
    tool->releaseEvent(QPointF(160, 135), 0, 0);

    QCOMPARE(canvas.surfaceCount(), 1);
    QCOMPARE(created.count(), 1);
    auto *model = qobject_cast<PenModel *>(created.at(0).at(0).value<AddShapeResult>().model);
    QVERIFY(model);
    QVector<QPointF> expected{QPointF(100, 100)};
    expected += moves;
    QCOMPARE(model->points(), expected);
    // The lent surface went back empty.
    IShape *surface = canvas.popSurface();
    QVERIFY(qobject_cast<PenModel *>(surface->model())->points().isEmpty());
}

// The first shape either is simply registered or is locked and then deleted, which marks it but
// leaves it registered and still found by its id.
void WhiteboardCanvasTest::duplicateIdIsDiscardedUnlessMarked_data()
{
    QTest::addColumn<bool>("lockFirst");
    QTest::newRow("registered") << false;
    QTest::newRow("marked for deletion") << true;
}

// Two shapes never share an id in the collection. Normally the newcomer is destroyed and a line
// logged; if the registered one is marked for deletion, the newcomer takes its place and the old
// one is destroyed. Either way one shape remains.
void WhiteboardCanvasTest::duplicateIdIsDiscardedUnlessMarked()
{
    QFETCH(bool, lockFirst);
    WhiteboardCanvas canvas;
    IShape *first = rectangle(canvas);
    canvas.addShape(first, true);
    if (lockFirst) {
        first->setCurrentState(FennickTypes::Locked);
        canvas.deleteItem(first, true);
        QVERIFY(first->isMarkedForDeletion());
        QCOMPARE(canvas.getShape(QUuid(first->id())), first);
    }
    IShape *second = rectangle(canvas);
    second->setId(first->id());
    // A QPointer turns null when its object is destroyed, so the test can tell which shape
    // survived without touching freed memory.
    QPointer<IShape> firstGuard(first);
    QPointer<IShape> secondGuard(second);
    CastwellTest::LogCapture log;
    canvas.addShape(second, true);
    // deleteLater() waits for an event loop, which this test never enters. Pending deletions are
    // therefore carried out here, before the guards are read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(canvas.getShapesNumber(), 1);
    QCOMPARE(firstGuard.isNull(), lockFirst);
    QCOMPARE(secondGuard.isNull(), !lockFirst);
    QCOMPARE(log.linesContaining(QStringLiteral("because it is in collection")).size(), lockFirst ? 0 : 1);
    // The id is read through the surviving guard only, as the other one is null by now.
    QCOMPARE(canvas.getShape(QUuid(lockFirst ? secondGuard->id() : firstGuard->id())),
             lockFirst ? secondGuard.data() : firstGuard.data());
}

void WhiteboardCanvasTest::deleteSelectedShape_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("removed");
    QTest::newRow("pen tool only marks") << int(FennickTypes::Pen) << false;
    QTest::newRow("move tool removes") << int(FennickTypes::Move) << true;
    QTest::newRow("selection tool removes") << int(FennickTypes::Selection) << true;
}

// What deleting a selected shape does depends on the current tool. Under the move and selection
// tools it goes at once and is announced; under the pen it is merely marked, stays registered and
// selected, and no removal is reported.
void WhiteboardCanvasTest::deleteSelectedShape()
{
    QFETCH(int, kind);
    QFETCH(bool, removed);
    WhiteboardCanvas canvas;
    canvas.setCurrentShape(FennickTypes::ShapeType(kind));
    IShape *item = rectangle(canvas);
    canvas.addShape(item, true);
    item->setCurrentState(FennickTypes::Selected);
    QVERIFY(canvas.hasSelected());
    QSignalSpy removedSpy(canvas.api(), &FennickAPIImpl::shapeRemoved);
    canvas.deleteItem(item, true);
    QCOMPARE(canvas.getShapesNumber(), removed ? 0 : 1);
    QCOMPARE(removedSpy.count(), removed ? 1 : 0);
    // The item is read here even after it was removed, so the canvas must not destroy it within
    // deleteItem() itself.
    QCOMPARE(item->isMarkedForDeletion(), !removed);
    // A removed item no longer counts as selected.
    QCOMPARE(canvas.hasSelected(), !removed);
}

// Cleaning leaves locked shapes alone but reports every time, even when the list of removed ids is
// empty. The first call meets only the locked shape and gives no ids; the second finds one plain
// shape beside it and names just that one.
void WhiteboardCanvasTest::cleanKeepsLockedShapes()
{
    WhiteboardCanvas canvas;
    IShape *locked = rectangle(canvas);
    canvas.addShape(locked, true);
    locked->setCurrentState(FennickTypes::Locked);
    QSignalSpy removed(canvas.api(), &FennickAPIImpl::multipleShapesRemoved);
    canvas.clean(true);
    QCOMPARE(canvas.getShapesNumber(), 1);
    QCOMPARE(removed.count(), 1);
    QVERIFY(removed.at(0).at(0).value<RemoveShapesResult>().ids.isEmpty());
    // The signal's second argument is true for clean(true), so receivers see which way the call
    // was made.
    QCOMPARE(removed.at(0).at(1).toBool(), true);

    IShape *plain = rectangle(canvas);
    canvas.addShape(plain, true);
    canvas.clean(false);
    QCOMPARE(removed.count(), 2);
    // Reads the id from the shape after it was cleaned away, so this too needs the object to
    // outlive the call.
    QCOMPARE(removed.at(1).at(0).value<RemoveShapesResult>().ids, QList<QUuid>{QUuid(plain->id())});
    QCOMPARE(canvas.getShapesNumber(), 1);
}

void WhiteboardCanvasTest::layerPaintsOnlyTheKindsItCanDraw_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("onLayer");
    QTest::newRow("rectangle") << int(FennickTypes::Rectangle) << true;
    QTest::newRow("arrow") << int(FennickTypes::Arrow) << true;
    QTest::newRow("pen") << int(FennickTypes::Pen) << true;
    QTest::newRow("text") << int(FennickTypes::Text) << false;
    QTest::newRow("note") << int(FennickTypes::PostIt) << false;
    QTest::newRow("image") << int(FennickTypes::Image) << false;
    // The layer cannot draw a document: it stays an item of its own.
    QTest::newRow("office document") << int(FennickTypes::OfficeDocument) << false;
}

// A new shape is either taken over by the erasable layer or left as an item of its own. The layer
// must also let go of a shape when it is deleted.
void WhiteboardCanvasTest::layerPaintsOnlyTheKindsItCanDraw()
{
    QFETCH(int, kind);
    QFETCH(bool, onLayer);
    WhiteboardCanvas canvas;
    IShape *item = ShapeFactory::instance().createItemForType(FennickTypes::ShapeType(kind), &canvas);
    QVERIFY(item);
    item->setText(QStringLiteral("content"), false);
    QSignalSpy completed(&canvas, &WhiteboardCanvas::itemCompleted);
    canvas.addShape(item, false);
    QCOMPARE(completed.count(), 1);
    QCOMPARE(canvas.item(), item);
    // A shape on the layer is hidden as an item and one off it stays visible, so exactly one of
    // the two shows it.
    QCOMPARE(item->isVisible(), !onLayer);
    QCOMPARE(canvas.erasableLayer()->shapes().contains(item), onLayer);
    // The layer stays above every shape.
    QVERIFY(canvas.maxCurrentZ() > item->z());
    canvas.deleteItem(item, false);
    QVERIFY(canvas.erasableLayer()->shapes().isEmpty());
}

// Actions nest: the canvas is in progress from the first start to the matching last end, and only
// these two edges send actionInProgressChanged. Locks and unlocks, by contrast, go out with each
// call.
void WhiteboardCanvasTest::actionBracketCountsOpenActions()
{
    WhiteboardCanvas canvas;
    QSignalSpy changed(&canvas, &WhiteboardCanvas::actionInProgressChanged);
    QSignalSpy locks(canvas.api(), &FennickAPIImpl::lockUndoRedo);
    QSignalSpy unlocks(canvas.api(), &FennickAPIImpl::unlockUndoRedo);
    // A receiver may itself open an action when it hears of the change.
    bool reentered = false;
    // Runs inside the signal of the first start, when the count is already 1. Its own start and
    // end take the count to 2 and back to 1, so they cross no edge and cause no further signal.
    connect(&canvas, &WhiteboardCanvas::actionInProgressChanged, &canvas, [&] {
        if (!reentered && canvas.actionInProgress()) {
            reentered = true;
            canvas.onActionStarted();
            canvas.onActionEnded();
        }
    });
    for (int i = 0; i < 10; ++i)
        canvas.onActionStarted();
    QVERIFY(canvas.actionInProgress());
    for (int i = 0; i < 10; ++i)
        canvas.onActionEnded();
    QVERIFY(!canvas.actionInProgress());
    QCOMPARE(changed.count(), 2);
    // An end without a start is absorbed: progress stays false and no change is sent, so the count
    // cannot drop below zero and swallow the next start.
    canvas.onActionEnded();
    QCOMPARE(changed.count(), 2);
    // Ten starts plus the nested one give 11 locks. Ten ends, the nested one and the unmatched one
    // give 12 unlocks.
    QCOMPARE(locks.count(), 11);
    QCOMPARE(unlocks.count(), 12);
    QVERIFY(!canvas.actionInProgress());
}

void WhiteboardCanvasTest::touchPointsReachTheToolsOnlyInTouchMode_data()
{
    QTest::addColumn<bool>("touchMode");
    QTest::addColumn<bool>("touchActions");
    QTest::addColumn<bool>("reaches");
    QTest::newRow("touch mode") << true << true << true;
    QTest::newRow("touch mode off") << false << true << false;
    // Touch mode is off in this row as well, yet the points get through: switching it off holds
    // points back only while touch actions are on.
    QTest::newRow("touch actions off") << false << false << true;
}

void WhiteboardCanvasTest::touchPointsReachTheToolsOnlyInTouchMode()
{
    QFETCH(bool, touchMode);
    QFETCH(bool, touchActions);
    QFETCH(bool, reaches);
    Canvas canvas;
    canvas.setTouchActions(touchActions);
    canvas.setTouchMode(touchMode);
    touch(canvas, QEvent::TouchBegin, {touchPoint(3, QPointF(40, 40), Qt::TouchPointPressed)});
    QCOMPARE(canvas.currentTool()->hasShapesInProgress(), reaches);
    touch(canvas, QEvent::TouchEnd, {touchPoint(3, QPointF(40, 40), Qt::TouchPointReleased)});
    // A press and release on the same spot already makes a shape, so no move event is needed here.
    QCOMPARE(canvas.getShapesNumber(), reaches ? 1 : 0);

    // The eraser end of a stylus goes to the eraser tool, by the same rule.
    const int eraserEnd = QTouchEvent::TouchPoint::Pen | 0x1000;
    // The eraser point comes first and a finger second in the same event, to show that handling
    // stops at the eraser and the finger starts no stroke.
    touch(canvas, QEvent::TouchBegin, {touchPoint(0, QPointF(60, 60), Qt::TouchPointPressed, eraserEnd),
                                       touchPoint(4, QPointF(90, 90), Qt::TouchPointPressed)});
    QCOMPARE(canvas.eraserTool()->hasShapesInProgress(), reaches);
    // No point after the eraser's is handled.
    QVERIFY(!canvas.currentTool()->hasShapesInProgress());
    touch(canvas, QEvent::TouchEnd, {touchPoint(0, QPointF(70, 70), Qt::TouchPointReleased, eraserEnd)});
    QVERIFY(!canvas.eraserTool()->hasShapesInProgress());
    // A finished eraser stroke is counted as a shape too, which takes the number from 1 to 2 where
    // points reach the tools.
    QCOMPARE(canvas.getShapesNumber(), reaches ? 2 : 0);
}

// Ten fingers can draw at once. The eleventh is ignored on press and on release alike, so it
// leaves neither a shape nor an open action behind.
void WhiteboardCanvasTest::eleventhFingerDrawsNothing()
{
    Canvas canvas;
    QList<QTouchEvent::TouchPoint> fingers;
    // The fingers are 30 apart, from x = 20 to x = 320, so each one has a stroke of its own.
    for (int id = 0; id < 11; ++id)
        fingers.append(touchPoint(id, QPointF(20 + 30 * id, 50), Qt::TouchPointPressed));
    touch(canvas, QEvent::TouchBegin, fingers);
    QList<QTouchEvent::TouchPoint> lifted;
    for (int id = 0; id < 11; ++id)
        lifted.append(touchPoint(id, QPointF(20 + 30 * id, 90), Qt::TouchPointReleased));
    touch(canvas, QEvent::TouchEnd, lifted);
    QCOMPARE(canvas.getShapesNumber(), 10);
    QVERIFY(!canvas.actionInProgress());
}

void WhiteboardCanvasTest::touchRateIsAlwaysANumber()
{
    Canvas canvas;
    QSignalSpy rates(&canvas, &WhiteboardCanvas::touchEventMeasure);
    // Moves within the first millisecond of a touch have no rate to report.
    for (int round = 0; round < 20; ++round) {
        touch(canvas, QEvent::TouchBegin, {touchPoint(1, QPointF(10, 10), Qt::TouchPointPressed)});
        touch(canvas, QEvent::TouchUpdate, {touchPoint(1, QPointF(20, 10), Qt::TouchPointMoved)});
        touch(canvas, QEvent::TouchUpdate, {touchPoint(1, QPointF(30, 10), Qt::TouchPointMoved)});
        touch(canvas, QEvent::TouchEnd, {touchPoint(1, QPointF(30, 10), Qt::TouchPointReleased)});
    }
    // A division by zero elapsed time would give infinity or NaN, and isfinite() rejects both. No
    // rate at all is also acceptable.
    for (const QList<QVariant> &rate : qAsConst(rates))
        QVERIFY(std::isfinite(rate.at(0).toDouble()));
    canvas.setResourcesMonitor(false);
    const int before = rates.count();
    touch(canvas, QEvent::TouchBegin, {touchPoint(1, QPointF(10, 10), Qt::TouchPointPressed)});
    // Lets measurable time pass, so that the missing signal is due to the switched-off monitor and
    // not to a zero interval.
    QTest::qWait(5);
    touch(canvas, QEvent::TouchUpdate, {touchPoint(1, QPointF(20, 10), Qt::TouchPointMoved)});
    QCOMPARE(rates.count(), before);
}

// The two rows sit on either side of the limit: a finger or mouse may wander by 3 and still count
// as held, while 3.1 makes it a drag.
void WhiteboardCanvasTest::longPress_data()
{
    QTest::addColumn<double>("moveBy");
    QTest::addColumn<bool>("fires");
    QTest::newRow("3") << 3.0 << true;
    QTest::newRow("3.1") << 3.1 << false;
}

void WhiteboardCanvasTest::longPress()
{
    QFETCH(double, moveBy);
    QFETCH(bool, fires);
    Canvas canvas;
    // With a scale of 2 the 3 units become 6 after scaling. The row still fires, so the tolerance
    // is measured in the canvas's own unscaled units.
    canvas.setScale(2);
    QSignalSpy started(&canvas, &WhiteboardCanvas::longPressStarted);
    mouse(canvas, QEvent::MouseButtonPress, QPointF(100, 100));
    mouse(canvas, QEvent::MouseMove, QPointF(100 + moveBy, 100));
    // The margin of 150 ms lets the timer fire on a slow machine; the wait also runs the event
    // loop that the timer needs.
    QTest::qWait(WhiteboardCanvas::kLongPressMs + 150);
    QCOMPARE(started.count(), fires ? 1 : 0);
    if (fires) {
        // The signal carries the press point with the scale applied, 100 * 2 = 200. The moved
        // point would have given x = 206.
        QCOMPARE(started.at(0).at(0).toPointF(), QPointF(200, 200));
        // A long press drops the stroke that the press began, so holding still leaves no dot; a
        // drag keeps its stroke going.
        QVERIFY(!canvas.currentTool()->hasShapesInProgress());
    } else {
        QVERIFY(canvas.currentTool()->hasShapesInProgress());
    }
}

// A right-button press starts no stroke, but its release is still announced through releaseEvent.
// That is why two releases are counted for one shape, and why the left one is at index 1.
void WhiteboardCanvasTest::onlyTheLeftButtonDraws()
{
    Canvas canvas;
    QSignalSpy released(&canvas, &WhiteboardCanvas::releaseEvent);
    mouse(canvas, QEvent::MouseButtonPress, QPointF(30, 30), Qt::RightButton);
    QVERIFY(!canvas.currentTool()->hasShapesInProgress());
    mouse(canvas, QEvent::MouseButtonRelease, QPointF(31, 32), Qt::RightButton);
    mouse(canvas, QEvent::MouseButtonPress, QPointF(30, 30));
    mouse(canvas, QEvent::MouseMove, QPointF(60, 45));
    mouse(canvas, QEvent::MouseButtonRelease, QPointF(61, 47));
    QCOMPARE(canvas.getShapesNumber(), 1);
    QCOMPARE(released.count(), 2);
    QCOMPARE(released.at(1).at(0).toPoint(), QPoint(61, 47));
}

// Walks through the reports a sink receives for a stroke, a lock, a move, a group and a deletion.
// Reports from one step are cleared before the next, so each expected list stands alone.
void WhiteboardCanvasTest::liveActionsReachAnAttachedSink()
{
    WhiteboardCanvas canvas;
    IShape *a = rectangle(canvas);
    IShape *b = rectangle(canvas, QPointF(100, 100), QPointF(150, 170));
    canvas.addShape(a, false);
    canvas.addShape(b, false);
    // Without a sink the reports have no effect at all.
    canvas.lock(a);
    // Without a sink, lock() does not open an action either. With one attached, as below, the
    // action stays open from lock() to unlock().
    QVERIFY(!canvas.actionInProgress());

    RecordingSink sink;
    canvas.setLiveActionSink(&sink);
    canvas.setCurrentShape(FennickTypes::Line);
    WhiteboardTool *tool = canvas.currentTool();
    tool->pressEvent(QPointF(10, 10), 0, 0);
    tool->moveEvent(QPointF(50, 20), 0, 0);
    tool->releaseEvent(QPointF(50, 20), 0, 0);
    QCOMPARE(sink.codes(), (QList<int>{LiveActionSink::ShapeStart, LiveActionSink::ShapeUpdate, LiveActionSink::ShapeEnd}));
    sink.actions.clear();

    canvas.lock(a);
    QVERIFY(canvas.actionInProgress());
    canvas.updatePosition(a, 99, 99);
    canvas.unlock(a);
    QVERIFY(!canvas.actionInProgress());
    QCOMPARE(sink.codes(), (QList<int>{LiveActionSink::Lock, LiveActionSink::PositionUpdate, LiveActionSink::Unlock}));
    // The reported position is checked against where the shape really is, not against the 99 that
    // was passed in.
    QCOMPARE(sink.actions.at(1).value(QStringLiteral("x")).toDouble(), a->x());
    sink.actions.clear();

    // Lives on the stack although the canvas is its parent. Being declared later it is destroyed
    // first and leaves the canvas's children, so the canvas does not delete it again.
    GroupedShape group(&canvas);
    group.createModel();
    group.addChild(a);
    group.addChild(b);
    canvas.updatePosition(&group, 7, 8);
    const QJsonObject moved = sink.actions.constFirst();
    QCOMPARE(moved.value(QStringLiteral("action")).toInt(), int(LiveActionSink::GroupPositionUpdate));
    QCOMPARE(moved.value(QStringLiteral("type")).toInt(), 11);
    // A group move is one message whose uuid is an array of the children's ids in the order they
    // were added, where a single shape sends a plain string.
    QCOMPARE(moved.value(QStringLiteral("uuid")).toArray(),
             (QJsonArray{QString::fromLatin1(a->id()), QString::fromLatin1(b->id())}));
    // Takes both shapes out of the group again before they are deleted below, so the group is not
    // left holding them.
    group.removeChild(a, true);
    group.removeChild(b, true);
    sink.actions.clear();

    // Copied beforehand, since the shape should not be asked for its id once it has been deleted.
    const QString removedId = QString::fromLatin1(a->id());
    canvas.deleteItem(a, true);
    canvas.deleteItem(b, false);
    // Both messages come from the first deletion, which releases the shape before removing it. The
    // second call passes false and reports nothing.
    QCOMPARE(sink.codes(), (QList<int>{LiveActionSink::Unlock, LiveActionSink::Remove}));
    QCOMPARE(sink.actions.at(1).value(QStringLiteral("uuid")).toString(), removedId);
}

// Checks that the type can be created and bound from QML, including an int property bound to the
// enum-valued currentShape: 12 arrives as Move and brings the MoveTool with it.
void WhiteboardCanvasTest::createdFromQml()
{
    // Has to come before the component is loaded, or its import would find no such module.
    WhiteboardQml::registerQmlTypes();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // As the front end binds its overlay.
    component.setData("import QtQuick 2.15\nimport Orvel 1.0\n"
                      "Whiteboard { property int selectedTool: 12; transparent: true;"
                      " currentShape: selectedTool; lineColor: \"red\"; lineWidth: 9 }",
                      QUrl());
    // create() hands the object to the caller. Declared after the engine, it is destroyed before
    // it, as QML objects require.
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    auto *canvas = qobject_cast<WhiteboardCanvas *>(object.get());
    QVERIFY(canvas);
    QVERIFY(canvas->transparent());
    QCOMPARE(canvas->currentShape(), FennickTypes::Move);
    QVERIFY(qobject_cast<MoveTool *>(canvas->currentTool()));
    QCOMPARE(canvas->lineColor(), QColor(Qt::red));
    QCOMPARE(canvas->lineWidth(), 9);
}

// The class with Q_OBJECT is defined in this source file, so its generated meta-object code has to
// be included at the end, after the full definition.
CASTWELL_TEST_GUI_MAIN(WhiteboardCanvasTest)
#include "WhiteboardCanvasTest.moc"
