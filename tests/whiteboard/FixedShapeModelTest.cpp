/*
 * Checks the geometry behind the whiteboard's shapes: how a drag turns into a position, a size and
 * inner points, and how rectangles behave when rotated or scaled. The models are fed points in the
 * order of a drag, with the first as the fixed end. The free functions are tested with small
 * numbers that can be worked out by hand, with angles in degrees and y growing downwards.
 */
#include "RectangleModel.h"
#include "ShapeGeometry.h"
#include "TextModel.h"

#include "TestMain.h"

#include <QtMath>

class FixedShapeModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void frameFollowsTheDrag_data();
    void frameFollowsTheDrag();
    void textFrameIsNotClamped();
    void variantMapDefaults();
    void rotatedRectsIntersect_data();
    void rotatedRectsIntersect();
    void rotateCornerAboutTheCentre();
    void scaledPositionIsInverted();
};

// A margin of 36 surrounds the drag, and start and end are relative to the frame. A press at (100,
// 100) gives position 64 and size 72. The drag is limited to 2560 x 1440 from the first point:
// dragging from (3000, 2000) to (0, 0) gives x = 3000 - 2560 - 36 = 404 and width 2560 + 72 =
// 2632.
void FixedShapeModelTest::frameFollowsTheDrag_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QPointF>("start");
    QTest::addColumn<QPointF>("end");

    QTest::newRow("single press") << QPointF(100, 100) << QPointF(100, 100) << QPointF(64, 64) << QSizeF(72, 72)
                                  << QPointF(36, 36) << QPointF(36, 36);
    QTest::newRow("clamped to the right") << QPointF(100, 100) << QPointF(3000, 200) << QPointF(64, 64)
                                          << QSizeF(2632, 172) << QPointF(36, 36) << QPointF(2596, 136);
    QTest::newRow("clamped up and left") << QPointF(3000, 2000) << QPointF(0, 0) << QPointF(404, 524)
                                         << QSizeF(2632, 1512) << QPointF(2596, 1476) << QPointF(36, 36);
    QTest::newRow("towards the top left") << QPointF(300, 300) << QPointF(100, 200) << QPointF(64, 164)
                                          << QSizeF(272, 172) << QPointF(236, 136) << QPointF(36, 36);
}

void FixedShapeModelTest::frameFollowsTheDrag()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    RectangleModel model;
    QSignalSpy endChanged(&model, &FixedShapeModel::endPointChanged);
    model.addPoint(from);
    // An intermediate point, which the next one must replace without trace. It also makes the end
    // point move in the "single press" row, where the first and last points are equal.
    model.addPoint(QPointF(from.x() + 5, from.y() + 5));
    model.addPoint(to);
    QTEST(model.position(), "position");
    QTEST(model.size(), "size");
    QTEST(model.startPoint(), "start");
    QTEST(model.endPoint(), "end");
    QVERIFY(endChanged.count() >= 2);
}

// Text has a margin of 18 and no size limit: x = 100 - 18 = 82, and the width is 4900 + 36 = 4936,
// well past the 2560 allowed for a rectangle.
void FixedShapeModelTest::textFrameIsNotClamped()
{
    TextModel model;
    model.addPoint(QPointF(100, 100));
    model.addPoint(QPointF(5000, 50));
    QCOMPARE(model.position(), QPointF(82, 32));
    QCOMPARE(model.size(), QSizeF(4936, 86));
}

// Keys missing from the map leave the model's current values alone instead of resetting them, so a
// partial map is enough for an update.
void FixedShapeModelTest::variantMapDefaults()
{
    RectangleModel model;
    model.setStartPoint(QPointF(1, 2));
    bool ok = false;
    model.fromVariantMap({{"endPoint", QPointF(9, 8)}}, &ok);
    QVERIFY(ok);
    QCOMPARE(model.startPoint(), QPointF(1, 2));
    QCOMPARE(model.endPoint(), QPointF(9, 8));

    TextModel text;
    text.setBackgroundColor(Qt::green);
    text.fromVariantMap({{"text", "<p>x</p>"}});
    QCOMPARE(text.text(), QStringLiteral("<p>x</p>"));
    QCOMPARE(text.backgroundColor(), QColor(Qt::green));
}

// Each rectangle turns about its own centre. In "rotation reaches the other" the bar turns about
// (50, 50) and then covers x 45 to 55 and y 0 to 100, which includes the square at the top. In
// "both rotated" the centres are about 14 apart, less than the two inner radii of 10 together, so
// they overlap at any angle.
void FixedShapeModelTest::rotatedRectsIntersect_data()
{
    QTest::addColumn<QRectF>("a");
    QTest::addColumn<double>("rotationA");
    QTest::addColumn<QRectF>("b");
    QTest::addColumn<double>("rotationB");
    QTest::addColumn<bool>("intersect");

    QTest::newRow("rotation moves the bar away") << QRectF(0, 0, 100, 10) << 45.0 << QRectF(0, 8, 10, 10) << 0.0 << false;
    QTest::newRow("plain overlap") << QRectF(0, 0, 100, 10) << 0.0 << QRectF(0, 8, 10, 10) << 0.0 << true;
    QTest::newRow("plain apart") << QRectF(0, 0, 10, 10) << 0.0 << QRectF(20, 20, 10, 10) << 0.0 << false;
    QTest::newRow("rotation reaches the other") << QRectF(0, 45, 100, 10) << 90.0 << QRectF(45, 0, 10, 10) << 0.0 << true;
    QTest::newRow("both rotated") << QRectF(0, 0, 20, 20) << 45.0 << QRectF(10, 10, 20, 20) << 30.0 << true;
}

void FixedShapeModelTest::rotatedRectsIntersect()
{
    QFETCH(QRectF, a);
    QFETCH(double, rotationA);
    QFETCH(QRectF, b);
    QFETCH(double, rotationB);
    // The leading :: is needed because this test function has the same name and would hide the
    // free function.
    QTEST(::rotatedRectsIntersect(a, rotationA, b, rotationB), "intersect");
}

void FixedShapeModelTest::rotateCornerAboutTheCentre()
{
    const QRectF rect(0, 0, 100, 50);
    // The centre is (50, 25), so the corner lies at (-50, -25) from it. A quarter turn makes that
    // (25, -50), which gives (75, -25).
    const QPointF turned = rotateCorner(rect.topLeft(), rect, 90);
    // Sine and cosine of such angles are not exact in floating point, hence the small tolerance.
    QVERIFY(qAbs(turned.x() - 75) < 1e-9 && qAbs(turned.y() + 25) < 1e-9);
    // A point that is not a corner is turned about the origin instead of the centre: (10, 0)
    // becomes (0, 10).
    const QPointF notACorner = rotateCorner(QPointF(10, 0), rect, 90);
    QVERIFY(qAbs(notACorner.x()) < 1e-9 && qAbs(notACorner.y() - 10) < 1e-9);
    const QPolygonF polygon = rotatedRectPolygon(rect, 180);
    // The polygon is left open: four points starting with the top left corner, which is not
    // repeated at the end.
    QCOMPARE(polygon.size(), 4);
    QVERIFY(qAbs(polygon[0].x() - 100) < 1e-9 && qAbs(polygon[0].y() - 50) < 1e-9);
}

void FixedShapeModelTest::scaledPositionIsInverted()
{
    const QPointF position(10, 20);
    const QSizeF size(100, 40);
    // Scaling keeps the centre in place, so the corner moves by half the growth: 10 - 100 * (3 -
    // 1) / 2 = -90 and 20 - 40 * (3 - 1) / 2 = -20.
    const QPointF scaled = scaledPosition(position, size, 3);
    QCOMPARE(scaled, QPointF(-90, -20));
    QCOMPARE(unscaledPosition(scaled, size, 3), position);
}

CASTWELL_TEST_MAIN(FixedShapeModelTest)
#include "FixedShapeModelTest.moc"
