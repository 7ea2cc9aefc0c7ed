/*
 * Tests how pen input becomes a smooth curve, both in the smoother alone and through the model
 * that owns it. Points go in with addPoint(), curves come out as paths ending at the midpoints
 * between inputs, and updateNode() turns them into scene graph nodes, one per stretch of the
 * stroke. A recording builder takes the place of the item, which lets the tests count how much
 * geometry each update rebuilds. The rest covers finishing, framing, scaling, moving, resetting
 * and the JSON round trip. Updates matter as much as points: a stretch is closed during an update,
 * not while a point is added.
 */
#include "NoiseReductionSmooth.h"
#include "PenModel.h"
#include "StrokeNodeBuilder.h"

#include "TestMain.h"

#include <QJsonArray>
#include <QSGNode>

#include <memory>

namespace {

// One quadratic piece of a path: where it ends and its control point.
struct Quad
{
    QPointF end;
    QPointF control;
};

// QPainterPath keeps quadratic curves as cubic ones; recover the quadratic
// control point from the first cubic control point (c1 = s + 2/3 (q - s)).
QVector<Quad> quadsOf(const QPainterPath &path)
{
    QVector<Quad> quads;
    // Starts at 1 because element 0 is the opening move and each curve needs the element before it
    // as its start.
    for (int i = 1; i < path.elementCount(); ++i) {
        // A cubic takes three elements: the first is the curve element, the next two are its data.
        // isCurveTo() is true for the first alone, so the data elements are skipped here and i + 2
        // is the curve's end.
        if (!path.elementAt(i).isCurveTo())
            continue;
        const QPointF start = path.elementAt(i - 1);
        const QPointF c1 = path.elementAt(i);
        const QPointF end = path.elementAt(i + 2);
        // Inverts the formula above. With a start at 0 and a quadratic control at 15, the first
        // cubic control is 10, and 10 * 1.5 gives 15 again.
        quads.append({end, start + (c1 - start) * 1.5});
    }
    return quads;
}

// An absolute tolerance, needed because the trip through cubic form and back leaves rounding
// errors. It suits the coordinates used here, which stay far below the size where 1e-9 is lost in
// a double.
bool fuzzyPoint(const QPointF &a, const QPointF &b)
{
    return qAbs(a.x() - b.x()) < 1e-9 && qAbs(a.y() - b.y()) < 1e-9;
}

// Needs a path with at least one element, as does lastPoint().
QPointF firstPoint(const QPainterPath &path)
{
    return path.elementAt(0);
}

QPointF lastPoint(const QPainterPath &path)
{
    return path.elementAt(path.elementCount() - 1);
}

// Stands in for the pen item: records the geometry it is asked to build.
class RecordingBuilder : public StrokeNodeBuilder
{
public:
    // What the smoother sees as the state of the item. A test sets it to Drawed to play the end of
    // the stroke.
    FennickTypes::ShapeState state = FennickTypes::Drawing;
    QVector<int> builtElementCounts;

    FennickTypes::ShapeState nodeState() const override { return state; }
    int nodeAlpha() const override { return 255; }
    // Reuses the node it is given and allocates one only when there is none, so the child count
    // under the root shows how many stretches the smoother keeps. The element count is noted
    // before that, for new and reused nodes alike.
    QSGNode *buildPathNode(const QPainterPath &path, QSGNode *node, bool) override
    {
        builtElementCounts.append(path.elementCount());
        return node ? node : new QSGNode;
    }
};

// Neighbours differ by 10 in x, so none is dropped as a duplicate, and y alternates between 0 and
// 15 so that each joint is a real bend: point 48 is (480, 0), point 49 is (490, 15).
QPointF zigzag(int i)
{
    return QPointF(10.0 * i, (i % 2) * 15.0);
}

} // namespace

class PenModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void smoothsIntoMidpointCurves();
    void modelPathMatchesTheSmoothedCurve();
    void duplicatePointsIgnoredBySmootherOnly();
    void singleTapLeavesADot();
    void twoPointStrokeShowsOnFinish();
    void segmentClosesWhenAnUpdateSees50Points();
    void segmentGrowsUntilAnUpdateSeesAMultipleOf50();
    void longStrokeRebuildsOnlyTheOpenSegment();
    void finishedStrokeRebuildsEverySegmentNode();
    void finishFrameWrapsTheStroke();
    void jsonRebuildsTheStroke();
    void jsonWithoutPoints();
    void scaleAfterFinish();
    void translateByZero();
    void resetStrokeStartsOver();
    void smoothedPathWhileDrawing();
};

void PenModelTest::smoothsIntoMidpointCurves()
{
    NoiseReductionSmooth smoother;
    const QPointF offset(100, 50);
    for (const QPointF &p : {QPointF(100, 50), QPointF(110, 50), QPointF(120, 60), QPointF(130, 60)})
        smoother.addPoint(p, offset);

    // Canvas coordinates: curves end halfway between inputs, with the inputs as control points.
    const QVector<Quad> whole = quadsOf(smoother.wholePath());
    // Four inputs give three curves. The first runs from (100, 50) to (105, 50), the middle of the
    // first two inputs; the second bends at (110, 50) and ends at (115, 55). The last input, (130,
    // 60), is not reached, since the curve waits for a further point.
    const QVector<Quad> expected{{{105, 50}, {100, 50}}, {{115, 55}, {110, 50}}, {{125, 60}, {120, 60}}};
    QCOMPARE(whole.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QVERIFY2(fuzzyPoint(whole[i].end, expected[i].end), qPrintable(QString::number(i)));
        QVERIFY2(fuzzyPoint(whole[i].control, expected[i].control), qPrintable(QString::number(i)));
    }
    QCOMPARE(firstPoint(smoother.wholePath()), QPointF(100, 50));

    // The segment is the same chain relative to the offset.
    const QVector<Quad> segment = quadsOf(smoother.segmentPath());
    // Subtracting the offset (100, 50) turns the end (115, 55) into (15, 5) and the control (120,
    // 60) into (20, 10).
    QCOMPARE(segment.size(), 3);
    QVERIFY(fuzzyPoint(segment[1].end, QPointF(15, 5)));
    QVERIFY(fuzzyPoint(segment[2].control, QPointF(20, 10)));
    QCOMPARE(firstPoint(smoother.segmentPath()), QPointF(0, 0));

    QPainterPath taken;
    // takePath() reports whether anything has changed since it was last taken: true at first,
    // false when asked again at once, true once another point has arrived.
    QVERIFY(smoother.takePath(taken, offset));
    QVERIFY(fuzzyPoint(lastPoint(taken), QPointF(25, 10)));
    QVERIFY(!smoother.takePath(taken, offset));
    smoother.addPoint(QPointF(140, 70), offset);
    QVERIFY(smoother.takePath(taken, offset));
}

void PenModelTest::modelPathMatchesTheSmoothedCurve()
{
    PenModel model;
    model.setPosition(QPointF(10, 10));
    for (const QPointF &p : {QPointF(10, 10), QPointF(30, 10), QPointF(40, 30)})
        model.addPoint(p);
    const QVector<Quad> quads = quadsOf(model.smoothedPath());
    QCOMPARE(quads.size(), 2);
    // The model passes its position as the offset, so the first control (10, 10) becomes (0, 0).
    // The second curve ends at the middle of (30, 10) and (40, 30), which is (35, 20), or (25, 10)
    // relative to the position.
    QVERIFY(fuzzyPoint(quads[0].control, QPointF(0, 0)));
    QVERIFY(fuzzyPoint(quads[1].end, QPointF(25, 10)));
    QCOMPARE(model.points().size(), 3);
}

// The model keeps raw input, and that is what gets saved, while the smoother skips a point equal
// to its last one. The two lists can therefore differ in length, and an index into one must not be
// used in the other.
void PenModelTest::duplicatePointsIgnoredBySmootherOnly()
{
    PenModel model;
    model.setPosition(QPointF(0, 0));
    model.addPoint(QPointF(5, 5));
    model.addPoint(QPointF(9, 9));
    // The cast is unchecked and relies on the model using this smoother.
    auto *smoother = static_cast<NoiseReductionSmooth *>(model.smoother());
    const QPainterPath before = smoother->wholePath();
    model.addPoint(QPointF(9, 9));
    QCOMPARE(smoother->wholePath(), before);
    QCOMPARE(smoother->points().size(), 2);
    QCOMPARE(model.points().size(), 3);
    QJsonObject json;
    model.toJson(json);
    QCOMPARE(json.value("points").toArray().size(), 3);
}

void PenModelTest::singleTapLeavesADot()
{
    PenModel model;
    model.setPosition(QPointF(0, 0));
    model.addPoint(QPointF(50, 40));
    RecordingBuilder item;
    item.state = FennickTypes::Drawed;
    // The first update gets no root and returns a new one, which the caller owns. Deleting the
    // root takes its child nodes with it.
    std::unique_ptr<QSGNode> root(model.smoother()->updateNode(item, nullptr));
    QCOMPARE(root->childCount(), 1);
    auto *smoother = static_cast<NoiseReductionSmooth *>(model.smoother());
    const QPainterPath segment = smoother->segmentPath();
    QCOMPARE(segment.elementCount(), 2);
    // A single point has no length to draw, so finishing adds a line to a spot 0.1 further in x
    // and y. The path then has two elements, the move and the line, and the input points are
    // cleared.
    QVERIFY(fuzzyPoint(lastPoint(segment), QPointF(50.1, 40.1)));
    QVERIFY(smoother->points().isEmpty());

    QVERIFY(model.closeDot());
    const QPainterPath path = model.smoothedPath();
    QVERIFY(path.elementAt(path.elementCount() - 1).isLineTo());
    // Asking again does not pile up dots.
    QCOMPARE(model.smoothedPath().elementCount(), path.elementCount());
}

// Two points still count as a dot for closeDot(); with the third it returns false.
void PenModelTest::twoPointStrokeShowsOnFinish()
{
    PenModel model;
    model.setPosition(QPointF(0, 0));
    model.addPoint(QPointF(10, 10));
    model.addPoint(QPointF(20, 10));
    QVERIFY(model.closeDot());
    model.addPoint(QPointF(30, 10));
    QVERIFY(!model.closeDot());
}

void PenModelTest::segmentClosesWhenAnUpdateSees50Points()
{
    NoiseReductionSmooth smoother;
    RecordingBuilder item;
    QSGNode *root = nullptr;
    for (int i = 0; i < 51; ++i) {
        // An update follows each point, so the one that sees exactly 50 points does occur, and it
        // closes the stretch. Point 51 then starts to fill the next one.
        smoother.addPoint(zigzag(i), QPointF());
        root = smoother.updateNode(item, root);
    }
    std::unique_ptr<QSGNode> owner(root);
    QCOMPARE(smoother.closedSegments().size(), 1);
    QCOMPARE(root->childCount(), 2);
    const QPainterPath &closed = smoother.closedSegments().first();
    // The join is the middle of points 48 and 49, (485, 7.5). The closed path must end there and
    // the open one begin there, or the stroke would show a gap.
    const QPointF join = (zigzag(48) + zigzag(49)) * 0.5;
    QVERIFY(fuzzyPoint(lastPoint(closed), join));
    QVERIFY(fuzzyPoint(firstPoint(smoother.segmentPath()), join));
    const QVector<Quad> open = quadsOf(smoother.segmentPath());
    QCOMPARE(open.size(), 1);
    // The open stretch keeps the last input of the closed one, point 49, as its first control.
    // That makes the curve run on smoothly across the join to (495, 7.5).
    QVERIFY(fuzzyPoint(open[0].control, zigzag(49)));
    QVERIFY(fuzzyPoint(open[0].end, (zigzag(49) + zigzag(50)) * 0.5));
}

void PenModelTest::segmentGrowsUntilAnUpdateSeesAMultipleOf50()
{
    NoiseReductionSmooth smoother;
    RecordingBuilder item;
    int added = 0;
    // Counts on across calls, so the zigzag continues where the last batch stopped.
    auto add = [&](int count) {
        while (count-- > 0)
            smoother.addPoint(zigzag(added++), QPointF());
    };
    QSGNode *root = nullptr;
    add(1);
    root = smoother.updateNode(item, root);
    while (added < 99) { // updates see 3, 5, ..., 99 points: never 50
        add(2);
        root = smoother.updateNode(item, root);
    }
    add(1);
    root = smoother.updateNode(item, root); // sees 100
    // Added without an update, so this point cannot change what was closed at 100. The 100 points
    // before it give 99 curves in one stretch, because the count passed 50 between two updates.
    add(1);
    std::unique_ptr<QSGNode> owner(root);
    QCOMPARE(smoother.closedSegments().size(), 1);
    QCOMPARE(quadsOf(smoother.closedSegments().first()).size(), 99);
}

void PenModelTest::longStrokeRebuildsOnlyTheOpenSegment()
{
    PenModel model;
    model.setPosition(QPointF(0, 0));
    RecordingBuilder item;
    QSGNode *root = nullptr;
    const int strokeLength = 5000;
    for (int i = 0; i < strokeLength; ++i) {
        model.addPoint(zigzag(i));
        root = model.smoother()->updateNode(item, root);
    }
    std::unique_ptr<QSGNode> owner(root);
    // Each update builds at most the open segment plus, once, the one just closed:
    // the work per update does not grow with the stroke.
    const int segmentElements = 1 + 3 * NoiseReductionSmooth::kSegmentPoints;
    int largest = 0;
    qint64 total = 0;
    for (int count : qAsConst(item.builtElementCounts)) {
        largest = qMax(largest, count);
        total += count;
    }
    QVERIFY2(largest <= segmentElements, qPrintable(QString::number(largest)));
    // Rebuilding the whole stroke at each update would come to about 3 * 5000 * 5000 / 2, or 37.5
    // million elements, far beyond this bound. The cast keeps the multiplication in 64 bits.
    QVERIFY2(total <= qint64(strokeLength) * 2 * segmentElements, qPrintable(QString::number(total)));
    // The stroke stops exactly as a stretch fills up, so there are only closed ones and no node
    // yet for an open one behind them.
    QCOMPARE(root->childCount(), strokeLength / NoiseReductionSmooth::kSegmentPoints);
}

void PenModelTest::finishedStrokeRebuildsEverySegmentNode()
{
    NoiseReductionSmooth smoother;
    RecordingBuilder item;
    QSGNode *root = nullptr;
    for (int i = 0; i < 120; ++i) {
        smoother.addPoint(zigzag(i), QPointF());
        root = smoother.updateNode(item, root);
    }
    std::unique_ptr<QSGNode> owner(root);
    // 120 points make two full stretches and an open one with the rest.
    QCOMPARE(root->childCount(), 3);
    item.builtElementCounts.clear();
    item.state = FennickTypes::Drawed;
    // The root must be the same node, otherwise the owner above would delete the wrong tree.
    // Closed stretches, left alone while drawing, are each built once more for the finished state.
    QCOMPARE(smoother.updateNode(item, root), root);
    QCOMPARE(item.builtElementCounts.size(), 3);
    QCOMPARE(root->childCount(), 3);
}

void PenModelTest::finishFrameWrapsTheStroke()
{
    PenModel model;
    model.setPosition(QPointF(0, 0));
    model.addPoint(QPointF(100, 100));
    model.addPoint(QPointF(200, 150));
    QSignalSpy translated(&model, &PenModel::translated);
    model.finishFrame();
    // The points span 100 by 50 from (100, 100). The frame adds 27 on each side, so it starts at
    // 100 - 27 = 73 and measures 100 + 54 = 154 by 50 + 54 = 104. The signal carries the opposite
    // shift, -73, for the path.
    QCOMPARE(model.position(), QPointF(73, 73));
    QCOMPARE(model.size(), QSizeF(154, 104));
    QCOMPARE(translated.count(), 1);
    QCOMPARE(translated.first().at(0).toDouble(), -73.0);
    // The stroke stays where it was on the canvas.
    const QPainterPath path = model.smoothedPath();
    // The path is relative to the position, so the first point is (27, 27) in it and 73 + 27 gives
    // 100 again.
    QCOMPARE(model.position() + firstPoint(path), QPointF(100, 100));
}

void PenModelTest::jsonRebuildsTheStroke()
{
    PenModel original;
    original.setPosition(QPointF(0, 0));
    original.setLineColor(Qt::blue);
    for (const QPointF &p : {QPointF(100, 100), QPointF(150, 120), QPointF(200, 150)})
        original.addPoint(p);
    original.finishFrame();
    QJsonObject json;
    original.toJson(json);

    PenModel copy;
    // No finishFrame() is called on the copy, so fromJson() has to arrive at the same frame and
    // path by itself.
    copy.fromJson(json);
    QCOMPARE(copy.points(), original.points());
    QCOMPARE(copy.position(), original.position());
    QCOMPARE(copy.size(), original.size());
    QCOMPARE(copy.pathOffset(), QPointF(0, 0));
    QCOMPARE(copy.lineColor(), QColor(Qt::blue));
    QCOMPARE(copy.smoothedPath(), original.smoothedPath());
}

void PenModelTest::jsonWithoutPoints()
{
    PenModel model;
    model.fromJson(QJsonObject{{"type", 7}, {"points", QJsonArray()}});
    QCOMPARE(model.type(), FennickTypes::Highlight);
    // Without points there is nothing to measure a frame from, and the size is 1000 by 1000.
    QCOMPARE(model.size(), QSizeF(1000, 1000));
    QVERIFY(model.smoothedPath().isEmpty());
    QVERIFY(model.points().isEmpty());
}

void PenModelTest::scaleAfterFinish()
{
    PenModel model;
    model.setPosition(QPointF(0, 0));
    for (const QPointF &p : {QPointF(100, 100), QPointF(150, 120), QPointF(200, 150)})
        model.addPoint(p);
    model.finishFrame();
    const QPainterPath before = model.smoothedPath();
    model.applyScale(2, true);
    const QPainterPath after = model.smoothedPath();
    QCOMPARE(after.elementCount(), before.elementCount());
    for (int i = 0; i < after.elementCount(); ++i)
        QVERIFY(fuzzyPoint(after.elementAt(i), QPointF(before.elementAt(i)) * 2));
    // points() holds the input as given, not relative to the frame, so the last one goes from
    // (200, 150) to (400, 300). The path, in frame coordinates, doubles element by element above.
    QCOMPARE(model.points().last(), QPointF(400, 300));
}

void PenModelTest::translateByZero()
{
    PenModel model;
    model.setPosition(QPointF(0, 0));
    model.addPoint(QPointF(1, 1));
    model.addPoint(QPointF(5, 3));
    auto *smoother = static_cast<NoiseReductionSmooth *>(model.smoother());
    const QPainterPath segment = smoother->segmentPath();
    QSignalSpy translated(&model, &PenModel::translated);
    // A zero move still emits the signal, so listeners must cope with one that changes nothing.
    // The path has to stay exactly equal, not just close.
    model.translate(0, 0);
    QCOMPARE(translated.count(), 1);
    QCOMPARE(smoother->segmentPath(), segment);
    model.translate(3, 4);
    QVERIFY(fuzzyPoint(firstPoint(smoother->segmentPath()), QPointF(4, 5)));
}

void PenModelTest::resetStrokeStartsOver()
{
    PenModel model;
    model.setPosition(QPointF(0, 0));
    model.setSmoothParameters(0.5, 3, 1);
    model.addPoint(QPointF(1, 1));
    model.addPoint(QPointF(5, 3));
    model.resetStroke();
    // Fetched after the reset so that the pointer is the smoother in use from now on.
    auto *smoother = static_cast<NoiseReductionSmooth *>(model.smoother());
    QVERIFY(model.points().isEmpty());
    QVERIFY(smoother->wholePath().isEmpty());
    // The 0.5 set earlier does not survive a reset; parameters have to be set again for the next
    // stroke.
    QCOMPARE(smoother->smoothingFactor(), 0.9);
    model.addPoint(QPointF(7, 7));
    QCOMPARE(model.points(), QVector<QPointF>{QPointF(7, 7)});
    QCOMPARE(firstPoint(smoother->wholePath()), QPointF(7, 7));
}

// Reading the path of a stroke still being drawn updates its size and leaves the
// stroke where it is.
void PenModelTest::smoothedPathWhileDrawing()
{
    PenModel model;
    model.setPosition(QPointF(0, 0));
    model.addPoint(QPointF(100, 100));
    model.addPoint(QPointF(120, 100));
    model.addPoint(QPointF(140, 110));
    auto *smoother = static_cast<NoiseReductionSmooth *>(model.smoother());
    const QPainterPath segment = smoother->segmentPath();
    const QPainterPath path = model.smoothedPath();
    QCOMPARE(model.position(), QPointF(0, 0));
    // The points span 40 by 10, and 27 on each side gives 94 by 64. Unlike finishFrame(), the
    // position stays put, so the path returned begins at (100, 100) and later points continue it
    // without a jump.
    QCOMPARE(model.size(), QSizeF(94, 64));
    QCOMPARE(firstPoint(path), QPointF(100, 100));
    QCOMPARE(smoother->segmentPath(), segment);
}

// These tests need models, paths and bare scene graph nodes but no QQuickItem, hence the main
// macro without GUI in its name.
CASTWELL_TEST_MAIN(PenModelTest)
#include "PenModelTest.moc"
