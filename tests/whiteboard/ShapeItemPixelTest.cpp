/*
 * Draws whiteboard shapes in a real window and compares the grabbed pixels with a reference that
 * QPainter paints, for drawn outlines, from the path the item or its smoother reports. One window
 * is opened before the first test and shared by all of them; each test hangs its own item under
 * the window's content item and destroys it on return, so the next grab starts from an empty white
 * window. Both pictures use a white background, so anything clearly darker counts as ink. The
 * comparison tolerates small differences at edges but checks amount, place and colour of the ink.
 */
#include "FixedShapeItem.h"
#include "ImageModel.h"
#include "NoiseReductionSmooth.h"
#include "PenItem.h"
#include "ShapeFactory.h"

#include "TestMain.h"

#include <QPainter>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <memory>

namespace {

const QSize kWindowSize(480, 360);

// The three channels of white add up to 765, and a pixel is ink below 675. A faint edge pixel such
// as (230, 230, 230) adds up to 690 and is ignored, while (220, 220, 220) with 660 counts.
bool isInk(QRgb pixel)
{
    return qRed(pixel) + qGreen(pixel) + qBlue(pixel) < 3 * 255 - 90;
}

// Searches a square, not a circle: radius 2 covers 5 by 5 pixels. Positions outside the image are
// skipped and so count as having no ink.
bool inkNear(const QImage &image, int x, int y, int radius)
{
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const int px = x + dx;
            const int py = y + dy;
            if (px >= 0 && py >= 0 && px < image.width() && py < image.height() && isInk(image.pixel(px, py)))
                return true;
        }
    }
    return false;
}

struct Comparison
{
    int inkDrawn = 0;
    int inkExpected = 0;
    int strayPixels = 0;   // drawn where the reference has no ink nearby
    int missingPixels = 0; // expected where the drawing has no ink nearby
};

// Compares with a tolerance of two pixels for the edges, where the triangulated
// outline and the painter's rasteriser may round differently.
Comparison compare(const QImage &drawn, const QImage &expected)
{
    // The loops take their bounds from the drawn image and use the same coordinates in the
    // expected one, so both must have equal size. verifyMatches checks that before calling.
    Comparison result;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const bool inkHere = isInk(drawn.pixel(x, y));
            const bool expectedHere = isInk(expected.pixel(x, y));
            result.inkDrawn += inkHere;
            result.inkExpected += expectedHere;
            if (inkHere && !inkNear(expected, x, y, 2))
                ++result.strayPixels;
            if (expectedHere && !inkNear(drawn, x, y, 2))
                ++result.missingPixels;
        }
    }
    return result;
}

// The white fill has to match the window's clear colour, or the whole background would differ.
QImage blankReference()
{
    QImage image(kWindowSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QPen roundPen(const QColor &color, int width)
{
    return QPen(QBrush(color), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

} // namespace

class ShapeItemPixelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void drawsEachKind_data();
    void drawsEachKind();
    void penStrokeMatchesItsPath();
    void bentStrokeLeavesItsInsideEmpty();
    void pictureShowsInItsFrame();

private:
    QImage grab();
    void verifyMatches(const QImage &drawn, const QImage &expected, const QColor &color);

    // Items created by the tests are children of this window's content item, so they have to be
    // gone before cleanupTestCase resets it.
    std::unique_ptr<QQuickWindow> m_window;
};

void ShapeItemPixelTest::initTestCase()
{
    m_window = std::make_unique<QQuickWindow>();
    m_window->setColor(Qt::white);
    m_window->resize(kWindowSize);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // Skipping here, in initTestCase, makes Qt Test skip all the test functions, not just this
    // one.
    if (m_window->rendererInterface()->graphicsApi() != QSGRendererInterface::OpenGL)
        QSKIP("custom geometry needs the OpenGL scene graph");
}

void ShapeItemPixelTest::cleanupTestCase()
{
    m_window.reset();
}

QImage ShapeItemPixelTest::grab()
{
    // The wait runs the event loop, so updates still queued by the item are handled before the
    // window is grabbed. The conversion gives the grab the same pixel format as the reference.
    QTest::qWait(50);
    QImage image = m_window->grabWindow();
    return image.convertToFormat(QImage::Format_RGB32);
}

void ShapeItemPixelTest::verifyMatches(const QImage &drawn, const QImage &expected, const QColor &color)
{
    // The reference is sized in logical pixels while a grab comes in device pixels, so this holds
    // only at a scale factor of 1.
    QCOMPARE(drawn.size(), expected.size());
    const Comparison result = compare(drawn, expected);
    const QString summary = QStringLiteral("drawn %1, expected %2, stray %3, missing %4")
                                .arg(result.inkDrawn).arg(result.inkExpected)
                                .arg(result.strayPixels).arg(result.missingPixels);
    // Requires real content first, since an empty reference and an empty drawing would agree in
    // every later check. With 3000 expected pixels the next three checks allow a difference of 300
    // in the total, and 17 stray and 17 missing pixels. The total catches a stroke that is too
    // thick or thin within the two-pixel tolerance; the other two catch ink in the wrong place.
    QVERIFY2(result.inkExpected > 100, qPrintable(summary));
    QVERIFY2(qAbs(result.inkDrawn - result.inkExpected) <= result.inkExpected / 10, qPrintable(summary));
    QVERIFY2(result.strayPixels <= result.inkExpected / 200 + 2, qPrintable(summary));
    QVERIFY2(result.missingPixels <= result.inkExpected / 200 + 2, qPrintable(summary));

    // Away from the edges the ink has the shape's colour.
    int checked = 0;
    // The margin of two keeps the look-ups at x - 2, x + 2, y - 2 and y + 2 inside the image. Only
    // pixels whose neighbours at that distance are ink as well are checked for colour, which
    // leaves out blended edges.
    for (int y = 2; y < drawn.height() - 2; ++y) {
        for (int x = 2; x < drawn.width() - 2; ++x) {
            if (!isInk(expected.pixel(x, y)) || !isInk(expected.pixel(x - 2, y)) || !isInk(expected.pixel(x + 2, y))
                || !isInk(expected.pixel(x, y - 2)) || !isInk(expected.pixel(x, y + 2)))
                continue;
            const QColor seen(drawn.pixel(x, y));
            QVERIFY2(qAbs(seen.red() - color.red()) <= 8 && qAbs(seen.green() - color.green()) <= 8
                         && qAbs(seen.blue() - color.blue()) <= 8,
                     qPrintable(QStringLiteral("%1,%2 is %3").arg(x).arg(y).arg(seen.name())));
            ++checked;
        }
    }
    // Without this a shape too thin to have such inner pixels would pass with no colour compared
    // at all.
    QVERIFY(checked > 0);
}

void ShapeItemPixelTest::drawsEachKind_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QColor>("brush");
    QTest::addColumn<int>("width");

    // An alpha of zero tells drawsEachKind that the row is an outline without a fill.
    const QColor none = Qt::transparent;
    QTest::newRow("line") << int(FennickTypes::Line) << QPointF(60, 80) << QPointF(400, 260) << none << 9;
    QTest::newRow("arrow") << int(FennickTypes::Arrow) << QPointF(80, 280) << QPointF(380, 90) << none << 6;
    QTest::newRow("ellipse") << int(FennickTypes::Ellipse) << QPointF(70, 60) << QPointF(410, 300) << none << 8;
    QTest::newRow("rectangle") << int(FennickTypes::Rectangle) << QPointF(90, 70) << QPointF(390, 290) << none << 7;
    QTest::newRow("filled rectangle") << int(FennickTypes::Rectangle) << QPointF(120, 100) << QPointF(330, 250)
                                      << QColor(30, 160, 60) << 5;
    QTest::newRow("filled ellipse") << int(FennickTypes::Ellipse) << QPointF(100, 90) << QPointF(380, 270)
                                    << QColor(200, 40, 40) << 4;
}

void ShapeItemPixelTest::drawsEachKind()
{
    QFETCH(int, type);
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(QColor, brush);
    QFETCH(int, width);
    const QColor line(20, 40, 200);

    std::unique_ptr<IShape> item(
        ShapeFactory::instance().createItemForType(FennickTypes::ShapeType(type), m_window->contentItem()));
    QVERIFY(item);
    item->setLineColor(line);
    item->setBrushColor(brush);
    item->setLineWidth(width);
    // Three points imitate a drag with one intermediate position. The line row passes through (60,
    // 80), (230, 170) and (400, 260).
    item->addPoint(from);
    item->addPoint((from + to) / 2);
    item->addPoint(to);
    item->setCurrentState(FennickTypes::Drawed);
    auto *fixed = qobject_cast<FixedShapeItem *>(item.get());
    QVERIFY(fixed);
    QCOMPARE(item->position(), item->model()->position());

    QImage expected = blankReference();
    {
        QPainter painter(&expected);
        // outlinePath is in the item's own coordinates, so the painter is moved to where the item
        // sits in the window.
        painter.translate(item->position());
        const bool filled = brush.alpha() != 0;
        // A filled shape is expected to have its border in the brush colour too, so the blue line
        // colour must not show up in the filled rows.
        const QColor color = filled ? brush : line;
        if (filled)
            painter.fillPath(fixed->outlinePath(), color);
        painter.strokePath(fixed->outlinePath(), roundPen(color, width));
    }
    verifyMatches(grab(), expected, brush.alpha() != 0 ? brush : line);
}

void ShapeItemPixelTest::penStrokeMatchesItsPath()
{
    std::unique_ptr<IShape> item(ShapeFactory::instance().createItemForType(FennickTypes::Pen, m_window->contentItem()));
    auto *pen = qobject_cast<PenItem *>(item.get());
    QVERIFY(pen);
    const QColor color(120, 20, 160);
    pen->setLineColor(color);
    pen->setLineWidth(6);
    // With the item at the origin, path coordinates equal window coordinates, and the reference
    // below needs no translation.
    pen->setShapePosition(QPointF(0, 0));
    // A long wave, so that the stroke spans several segment nodes.
    // Each point is followed by a frame, as when a hand draws it.
    QSignalSpy frames(m_window.get(), &QQuickWindow::frameSwapped);
    // The wave runs from x 40 to 440 and y 80 to 280, which stays inside the window. Each wait
    // ends with the next frame or after 200 ms; its result is ignored, so a missed frame costs
    // time but does not fail the test.
    for (int i = 0; i <= 160; ++i) {
        pen->addPoint(QPointF(40 + i * 2.5, 180 + 100 * std::sin(i / 12.0)));
        frames.wait(200);
    }
    auto *smoother = static_cast<NoiseReductionSmooth *>(pen->typedModel()->smoother());
    // Read before finishShape, so the reference holds the stroke as it stood just before it was
    // finished.
    const QPainterPath whole = smoother->wholePath();
    pen->finishShape();
    pen->setCurrentState(FennickTypes::Drawed);
    // With fewer than two closed segments the test would not cover the joins between them.
    QVERIFY(smoother->closedSegments().size() >= 2);

    QImage expected = blankReference();
    {
        QPainter painter(&expected);
        painter.strokePath(whole, roundPen(color, 6));
    }
    verifyMatches(grab(), expected, color);
}

void ShapeItemPixelTest::bentStrokeLeavesItsInsideEmpty()
{
    std::unique_ptr<IShape> item(ShapeFactory::instance().createItemForType(FennickTypes::Pen, m_window->contentItem()));
    const QColor color(0, 0, 0);
    item->setLineColor(color);
    item->setLineWidth(16);
    item->setShapePosition(QPointF(0, 0));
    // A sharp V: down from the left, up to the right.
    for (int i = 0; i <= 20; ++i)
        item->addPoint(QPointF(100 + i * 7, 40 + i * 13));
    // Starts at 1 because the first loop already ended at the tip, (240, 300).
    for (int i = 1; i <= 20; ++i)
        item->addPoint(QPointF(240 + i * 7, 300 - i * 13));
    item->finishShape();
    item->setCurrentState(FennickTypes::Drawed);
    const QImage drawn = grab();

    // On the arms there is ink, between them nothing.
    QVERIFY(isInk(drawn.pixel(135, 105)));
    // Both probes lie on the centre line of an arm: step 5 going down is (135, 105) and step 15
    // going up is (345, 105). At height 200 the left arm is near x 186, so the inside probe at x
    // 240 is well clear of the 16 pixel stroke.
    QVERIFY(isInk(drawn.pixel(345, 105)));
    for (const QPoint &inside : {QPoint(240, 120), QPoint(240, 200), QPoint(200, 80), QPoint(280, 80)})
        QVERIFY2(!isInk(drawn.pixel(inside)), qPrintable(QStringLiteral("%1,%2").arg(inside.x()).arg(inside.y())));
}

void ShapeItemPixelTest::pictureShowsInItsFrame()
{
    QTemporaryDir dir;
    QImage picture(80, 60, QImage::Format_RGB32);
    picture.fill(QColor(220, 30, 30));
    const QString file = dir.filePath(QStringLiteral("picture.png"));
    QVERIFY(picture.save(file));
    auto *model = new ImageModel(file);
    model->setPosition(QPointF(150, 120));
    std::unique_ptr<IShape> item(ShapeFactory::instance().createItem(model, m_window->contentItem()));
    QVERIFY(item);
    const QImage drawn = grab();
    // At (150, 120) the 80 by 60 picture covers x 150 to 229 and y 120 to 179. The probes are its
    // middle, a spot near its top left corner, and one spot beyond each side. Exact colours can be
    // compared because PNG is lossless.
    QCOMPARE(QColor(drawn.pixel(190, 150)), QColor(220, 30, 30));
    QCOMPARE(QColor(drawn.pixel(152, 122)), QColor(220, 30, 30));
    QCOMPARE(QColor(drawn.pixel(140, 150)), QColor(Qt::white));
    QCOMPARE(QColor(drawn.pixel(240, 150)), QColor(Qt::white));
}

// The moc output is included below because the Q_OBJECT class is declared in a source file, not in
// a header.
CASTWELL_TEST_GUI_MAIN(ShapeItemPixelTest)
#include "ShapeItemPixelTest.moc"
