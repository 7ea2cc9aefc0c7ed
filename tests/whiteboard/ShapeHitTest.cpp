/*
 * Tests which points on the canvas count as touching a shape. Each row of the main table builds an
 * item from input points, finishes it, applies state, rotation and scale, and asks isInHitArea()
 * about one point mapped into the item. Unfilled shapes answer along their outline, filled or
 * selected ones over their inside or frame. The remaining tests cover the ellipse's polyline, a
 * line whose end moves back during a drag, and shapes with no extent.
 */
#include "EllipseShapeItem.h"
#include "IShape.h"
#include "ShapeFactory.h"
#include "ShapeModel.h"

#include "TestMain.h"

#include <QQuickItem>

#include <memory>

using Points = QVector<QPointF>;
Q_DECLARE_METATYPE(Points)

class ShapeHitTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hits_data();
    void hits();
    void tinyEllipseHasASinglePoint();
    void hitPathFollowsTheLinesPoints();
    void pressAndReleaseAtOnePointIsNotValid_data();
    void pressAndReleaseAtOnePointIsNotValid();
};

void ShapeHitTest::hits_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<Points>("input");
    QTest::addColumn<QColor>("brush");
    QTest::addColumn<int>("state");
    QTest::addColumn<double>("rotation");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<int>("tolerance");
    QTest::addColumn<bool>("hit");

    // A transparent brush means outline only, so the inside of such a shape must not react.
    const QColor none = Qt::transparent;
    const QColor fill = Qt::yellow;
    const int drawn = FennickTypes::Drawed;
    const int selected = FennickTypes::Selected;
    const int line = FennickTypes::Line;
    const int arrow = FennickTypes::Arrow;
    const int rect = FennickTypes::Rectangle;
    const int ellipse = FennickTypes::Ellipse;
    const int pen = FennickTypes::Pen;
    const int image = FennickTypes::Image;
    // The line is 290 long with its centre at (155, 10), the point that rotation and scale turn
    // about. The box below is 300 by 200 around (250, 200).
    const Points horizontal{{10, 10}, {300, 10}};
    const Points box{{100, 100}, {400, 300}};
    const Points stroke{{100, 100}, {150, 100}, {200, 100}, {250, 100}, {300, 100}};

    QTest::newRow("line near its middle") << line << horizontal << none << drawn << 0.0 << 1.0 << QPointF(150, 12) << -1 << true;
    QTest::newRow("line at its start") << line << horizontal << none << drawn << 0.0 << 1.0 << QPointF(12, 10) << 10 << true;
    QTest::newRow("line at its end") << line << horizontal << none << drawn << 0.0 << 1.0 << QPointF(298, 10) << 10 << true;
    QTest::newRow("line out of reach") << line << horizontal << none << drawn << 0.0 << 1.0 << QPointF(150, 60) << -1 << false;
    // With a tolerance of 10, a point 4 off the line hits and one 7 off, in the next row, misses.
    // The reach to one side is therefore smaller than the tolerance itself.
    QTest::newRow("line just within tolerance") << line << horizontal << none << drawn << 0.0 << 1.0 << QPointF(150, 14) << 10 << true;
    QTest::newRow("line just beyond tolerance") << line << horizontal << none << drawn << 0.0 << 1.0 << QPointF(150, 17) << 10 << false;
    // Turned about (155, 10), half the length, 145, points up and down, so the line covers y from
    // -135 to 155 at x = 155. The next row's (60, 10) is then 95 away from it.
    QTest::newRow("line turned upright") << line << horizontal << none << drawn << 90.0 << 1.0 << QPointF(155, 100) << 10 << true;
    QTest::newRow("turned line left its old place") << line << horizontal << none << drawn << 90.0 << 1.0 << QPointF(60, 10) << 10 << false;
    // Doubled about its centre, the line reaches 290 to each side and ends at x = 445, so 420 lies
    // on it, although the unscaled line stops at 300.
    QTest::newRow("scaled line reaches further") << line << horizontal << none << drawn << 0.0 << 2.0 << QPointF(420, 10) << 10 << true;
    // 30 below the line, which would miss on the line itself. Once selected, a shape reacts over
    // its whole frame, so it can be grabbed more easily.
    QTest::newRow("selected line by its frame") << line << horizontal << none << selected << 0.0 << 1.0 << QPointF(150, 40) << 10 << true;
    QTest::newRow("arrow as its line") << arrow << horizontal << none << drawn << 0.0 << 1.0 << QPointF(200, 11) << 10 << true;

    QTest::newRow("outline rectangle centre") << rect << box << none << drawn << 0.0 << 1.0 << QPointF(250, 200) << -1 << false;
    QTest::newRow("outline rectangle edge") << rect << box << none << drawn << 0.0 << 1.0 << QPointF(100, 200) << -1 << true;
    // 20 outside the right edge at x = 400, within reach because of the larger tolerance of 50.
    QTest::newRow("outline rectangle from outside") << rect << box << none << drawn << 0.0 << 1.0 << QPointF(420, 200) << 50 << true;
    QTest::newRow("outline rectangle far outside") << rect << box << none << drawn << 0.0 << 1.0 << QPointF(50, 50) << -1 << false;
    QTest::newRow("filled rectangle centre") << rect << box << fill << drawn << 0.0 << 1.0 << QPointF(250, 200) << -1 << true;
    QTest::newRow("selected rectangle centre") << rect << box << none << selected << 0.0 << 1.0 << QPointF(250, 200) << -1 << true;
    QTest::newRow("rotated rectangle corner moved") << rect << box << none << drawn << 45.0 << 1.0 << QPointF(100, 100) << 10 << false;
    // A quarter turn makes the box 200 wide and 300 high around the same centre, so its top edge
    // runs at 200 - 150 = 50.
    QTest::newRow("rotated rectangle edge") << rect << box << none << drawn << 90.0 << 1.0 << QPointF(250, 50) << 10 << true;
    // Halved, the box is 150 wide and its left edge lies at 250 - 75 = 175.
    QTest::newRow("halved rectangle edge") << rect << box << none << drawn << 0.0 << 0.5 << QPointF(175, 200) << 10 << true;

    QTest::newRow("outline ellipse centre") << ellipse << box << none << drawn << 0.0 << 1.0 << QPointF(250, 200) << -1 << false;
    QTest::newRow("outline ellipse rim") << ellipse << box << none << drawn << 0.0 << 1.0 << QPointF(400, 200) << 10 << true;
    // Inside the bounding box but outside the curve, so this tells a test on the ellipse from a
    // test on its frame.
    QTest::newRow("outline ellipse frame corner") << ellipse << box << none << drawn << 0.0 << 1.0 << QPointF(110, 110) << 10 << false;
    QTest::newRow("filled ellipse centre") << ellipse << box << fill << drawn << 0.0 << 1.0 << QPointF(250, 200) << -1 << true;
    QTest::newRow("selected ellipse centre") << ellipse << box << none << selected << 0.0 << 1.0 << QPointF(250, 200) << -1 << true;
    // The long half axis of 150 now points down, so the rim is at 200 + 150 = 350.
    QTest::newRow("turned ellipse rim") << ellipse << box << none << drawn << 90.0 << 1.0 << QPointF(250, 350) << 10 << true;

    QTest::newRow("pen along the stroke") << pen << stroke << none << drawn << 0.0 << 1.0 << QPointF(180, 104) << -1 << true;
    QTest::newRow("pen beside the stroke") << pen << stroke << none << drawn << 0.0 << 1.0 << QPointF(180, 130) << -1 << false;
    QTest::newRow("pen turned upright") << pen << stroke << none << drawn << 90.0 << 1.0 << QPointF(200, 160) << -1 << true;
    // Undoing the scale about the centre x = 200 gives 200 + 145 / 2 = 272.5. That is just before
    // 275, the midpoint between the last two inputs, where the smoothed curve ends.
    QTest::newRow("pen scaled up") << pen << stroke << none << drawn << 0.0 << 2.0 << QPointF(345, 100) << -1 << true;
    QTest::newRow("selected pen by its frame") << pen << stroke << none << selected << 0.0 << 1.0 << QPointF(180, 120) << -1 << true;

    // Images take no points. Their frame is the 100 by 80 set in the test body, so (50, 40) is its
    // middle and x = 150 lies beyond it.
    QTest::newRow("image inside its frame") << image << Points{} << none << drawn << 0.0 << 1.0 << QPointF(50, 40) << -1 << true;
    QTest::newRow("image outside its frame") << image << Points{} << none << drawn << 0.0 << 1.0 << QPointF(150, 40) << -1 << false;
}

// Points are given on the canvas and mapped into the item, as the canvas does.
void ShapeHitTest::hits()
{
    QFETCH(int, type);
    QFETCH(Points, input);
    QFETCH(QColor, brush);
    QFETCH(int, state);
    QFETCH(double, rotation);
    QFETCH(double, scale);
    QFETCH(QPointF, point);
    QFETCH(int, tolerance);

    QQuickItem canvas;
    std::unique_ptr<IShape> item(ShapeFactory::instance().createItemForType(FennickTypes::ShapeType(type), &canvas));
    QVERIFY(item);
    // The same width for each row, so that differences in reach come from the tolerance and not
    // from the line.
    item->setLineWidth(4);
    item->setBrushColor(brush);
    // An image gets its frame from a size, the other kinds from their points. Those start at
    // position (0, 0), so that the input can be read as canvas coordinates.
    if (type == FennickTypes::Image)
        item->setShapeSize(QSizeF(100, 80));
    else
        item->setShapePosition(QPointF(0, 0));
    for (const QPointF &p : input)
        item->addPoint(p);
    // Finishing comes first because it settles the frame, and rotation and scale work about the
    // centre of that frame.
    item->finishShape();
    item->setCurrentState(FennickTypes::ShapeState(state));
    item->model()->setRotation(rotation);
    item->setScale(scale);
    // Rotation is set on the model and has to reach the item. Without this check, a rotation that
    // got lost would show up only as puzzling results in the turned rows.
    QCOMPARE(item->rotation(), rotation);

    // mapFromItem() undoes the item's position, rotation and scale, so the hit test itself works
    // in the unturned, unscaled shape.
    QTEST(item->isInHitArea(item->mapFromItem(&canvas, point), tolerance), "hit");
}

void ShapeHitTest::tinyEllipseHasASinglePoint()
{
    QQuickItem canvas;
    std::unique_ptr<IShape> item(ShapeFactory::instance().createItemForType(FennickTypes::Ellipse, &canvas));
    item->addPoint(QPointF(10, 10));
    item->addPoint(QPointF(11, 12));
    auto *ellipse = qobject_cast<EllipseShapeItem *>(item.get());
    QVERIFY(ellipse);
    // The ellipse spans 1 by 2, and (1 + 2) / 4 is 0 in whole numbers, which leaves just the
    // starting point.
    QCOMPARE(ellipse->polyline().elementCount(), 1);
    // Replaces the moving corner and leaves the first one, so the span is now 20 by 16 and the
    // polyline has 1 + 36 / 4 = 10 elements.
    item->addPoint(QPointF(30, 26));
    QCOMPARE(ellipse->polyline().elementCount(), 1 + (20 + 16) / 4);
}

void ShapeHitTest::hitPathFollowsTheLinesPoints()
{
    QQuickItem canvas;
    std::unique_ptr<IShape> item(ShapeFactory::instance().createItemForType(FennickTypes::Line, &canvas));
    item->setShapePosition(QPointF(0, 0));
    item->addPoint(QPointF(10, 10));
    item->addPoint(QPointF(100, 10));
    // Maps the point anew at each call, because the item's frame can change with each point added.
    const auto hitOnCanvas = [&](const QPointF &p) { return item->isInHitArea(item->mapFromItem(&canvas, p), 10); };
    // Asked before the line shrinks on purpose: a hit path kept from this call would still cover x
    // = 90 afterwards and fail the next check.
    QVERIFY(hitOnCanvas(QPointF(90, 10)));
    item->addPoint(QPointF(50, 10)); // the drag comes back
    QVERIFY(!hitOnCanvas(QPointF(90, 10)));
    QVERIFY(hitOnCanvas(QPointF(45, 10)));
}

void ShapeHitTest::pressAndReleaseAtOnePointIsNotValid_data()
{
    QTest::addColumn<int>("type");
    // The row names come from the enum's meta-object, so a failure names the kind rather than its
    // number.
    for (int type : {FennickTypes::Line, FennickTypes::Arrow, FennickTypes::Ellipse, FennickTypes::Rectangle})
        QTest::newRow(QMetaEnum::fromType<FennickTypes::ShapeType>().valueToKey(type)) << type;
}

void ShapeHitTest::pressAndReleaseAtOnePointIsNotValid()
{
    QFETCH(int, type);
    QQuickItem canvas;
    std::unique_ptr<IShape> item(ShapeFactory::instance().createItemForType(FennickTypes::ShapeType(type), &canvas));
    item->addPoint(QPointF(40, 40));
    item->addPoint(QPointF(40, 40));
    // The second point falls on the first, as in a click without a drag, and leaves nothing to
    // keep.
    QVERIFY(!item->isValid());
    // One unit in x is enough for the shape to be valid, even for a rectangle or ellipse with no
    // height, but it is still too small to be selected by area. The two checks have different
    // limits and cannot stand in for each other.
    item->addPoint(QPointF(41, 40));
    QVERIFY(item->isValid());
    QVERIFY(!item->isAreaSelectable());
}

CASTWELL_TEST_GUI_MAIN(ShapeHitTest)
#include "ShapeHitTest.moc"
