/*
 * Shows a whiteboard canvas in a real window and checks what ends up on screen and what input
 * reaches it. init() builds a new window and canvas for each test run, draw() plays a stroke
 * through the canvas's tool, and grab() waits for a frame and returns it as an image whose pixels
 * are compared with expected colours. Other tests send mouse and touch events to the window, or
 * ask the X server for its input region, so an X display is needed. Several tests run once per
 * data row, for instance with and without pooled surfaces.
 */
#include "ArrowModel.h"
#include "FennickAPIImpl.h"
#include "PenModel.h"
#include "RectangleModel.h"
#include "WhiteboardCanvas.h"
#include "WhiteboardTool.h"

#include "TestMain.h"

#include <QQuickWindow>
#include <QSignalSpy>

#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

#include <cmath>
#include <memory>

namespace {
const QSize kWindowSize(480, 360);
// The window shows through wherever the canvas paints nothing.
const QColor kWindowColor(0, 200, 0);
// These three differ by more than the default tolerance of near() in at least one channel, so none
// can pass for another. The closest pair, red and violet, is 70 apart in red.
const QColor kRed(220, 30, 30);
const QColor kBlue(30, 30, 220);
const QColor kViolet(150, 40, 170);

// Compares channel by channel, with the limit included, and ignores alpha. With the default
// tolerance a red value of 220 accepts anything from 196 up.
bool near(QRgb pixel, const QColor &color, int tolerance = 24)
{
    return qAbs(qRed(pixel) - color.red()) <= tolerance && qAbs(qGreen(pixel) - color.green()) <= tolerance
        && qAbs(qBlue(pixel) - color.blue()) <= tolerance;
}

QString describe(const QImage &image, const QPoint &at)
{
    return QStringLiteral("%1,%2 is %3").arg(at.x()).arg(at.y()).arg(QColor(image.pixel(at)).name());
}

// Returns steps + 1 points with both ends included: 40 steps from x = 40 to x = 440 give 41
// points, 10 apart. The steps value is a divisor, so it must be at least 1.
QVector<QPointF> line(const QPointF &from, const QPointF &to, int steps)
{
    QVector<QPointF> points;
    for (int i = 0; i <= steps; ++i)
        points.append(from + (to - from) * (double(i) / steps));
    return points;
}

// The number of input rectangles of an X window (none: input passes through).
int inputRectangles(WId window)
{
    // Uses a connection of its own, closed before returning. A failed connection gives -1, which
    // cannot be mistaken for the 0 of a window that lets input through.
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return -1;
    int count = 0;
    int ordering = 0;
    XRectangle *rectangles = XShapeGetRectangles(display, Window(window), ShapeInput, &count, &ordering);
    if (rectangles)
        XFree(rectangles);
    XCloseDisplay(display);
    return count;
}
} // namespace

class WhiteboardCanvasPixelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void eraserClearsWhereItPasses_data();
    void eraserClearsWhereItPasses();
    void earlierCreationPaintsUnderneath();
    void arrowHeadPoints();
    void background_data();
    void background();
    void clickThroughLetsInputPass();
    void inputReachesTheModel_data();
    void inputReachesTheModel();

private:
    QImage grab();
    void draw(FennickTypes::ShapeType kind, const QColor &color, const QVector<QPointF> &points);

    std::unique_ptr<QQuickWindow> m_window;
    WhiteboardCanvas *m_canvas = nullptr;
};

void WhiteboardCanvasPixelTest::init()
{
    m_window = std::make_unique<QQuickWindow>();
    m_window->setColor(kWindowColor);
    m_window->resize(kWindowSize);
    m_canvas = new WhiteboardCanvas(m_window->contentItem());
    m_canvas->setSize(kWindowSize);
    // What the front end binds: the whole canvas is the visible area.
    m_canvas->setVisibleAreaSize(kWindowSize);
    m_window->show();
    // A window that is not yet exposed may have nothing to grab. A failure here keeps the test
    // function from running.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void WhiteboardCanvasPixelTest::cleanup()
{
    // The canvas was created under the window's content item, so it is not deleted separately. The
    // plain pointer is cleared because it must not be used after this.
    m_window.reset();
    m_canvas = nullptr;
}

QImage WhiteboardCanvasPixelTest::grab()
{
    // Runs the event loop for a while, so that pending updates are rendered before the window is
    // read back.
    QTest::qWait(80);
    return m_window->grabWindow().convertToFormat(QImage::Format_RGB32);
}

void WhiteboardCanvasPixelTest::draw(FennickTypes::ShapeType kind, const QColor &color, const QVector<QPointF> &points)
{
    m_canvas->setCurrentShape(kind);
    m_canvas->setLineColor(color);
    m_canvas->setLineWidth(8);
    WhiteboardTool *tool = m_canvas->currentTool();
    // The first point is sent as the press and again as a move, and the last one as a move and
    // again as the release. A list of 41 points therefore makes 41 moves.
    tool->pressEvent(points.constFirst(), 0, 0);
    for (const QPointF &point : points)
        tool->moveEvent(point, 0, 0);
    tool->releaseEvent(points.constLast(), 0, 0);
    // Apart in time, so that each stroke has its own creation date.
    QTest::qWait(5);
}

void WhiteboardCanvasPixelTest::eraserClearsWhereItPasses_data()
{
    QTest::addColumn<int>("surfaces");
    QTest::newRow("strokes drawn on their own items") << 0;
    // Two surfaces are fewer than the four strokes the test draws, so there cannot be one surface
    // for each stroke.
    QTest::newRow("strokes drawn on pooled surfaces") << 2;
}

void WhiteboardCanvasPixelTest::eraserClearsWhereItPasses()
{
    QFETCH(int, surfaces);
    m_canvas->createCanvasSurface(surfaces);
    draw(FennickTypes::Pen, kRed, line(QPointF(40, 100), QPointF(440, 100), 40));
    draw(FennickTypes::Pen, kBlue, line(QPointF(40, 220), QPointF(440, 220), 40));
    // Runs down x = 240 across both strokes. The cleared pixels checked below lie up to 6 to the
    // side, further than the 4 that half the line width of 8 would reach, and the nearest kept
    // ones are 40 away.
    draw(FennickTypes::Eraser, Qt::black, line(QPointF(240, 40), QPointF(240, 300), 26));
    QImage image = grab();
    for (const QPoint &kept : {QPoint(100, 100), QPoint(380, 100), QPoint(200, 100)})
        QVERIFY2(near(image.pixel(kept), kRed), qPrintable(describe(image, kept)));
    for (const QPoint &kept : {QPoint(100, 220), QPoint(380, 220), QPoint(280, 220)})
        QVERIFY2(near(image.pixel(kept), kBlue), qPrintable(describe(image, kept)));
    // Cleared down to the canvas's white background.
    for (const QPoint &cleared : {QPoint(240, 100), QPoint(234, 101), QPoint(246, 219), QPoint(240, 220)})
        QVERIFY2(near(image.pixel(cleared), Qt::white), qPrintable(describe(image, cleared)));

    // A stroke drawn later lies on top of the cleared pixels.
    draw(FennickTypes::Pen, kViolet, line(QPointF(240, 60), QPointF(240, 280), 22));
    image = grab();
    for (const QPoint &over : {QPoint(240, 100), QPoint(240, 220), QPoint(240, 160)})
        QVERIFY2(near(image.pixel(over), kViolet), qPrintable(describe(image, over)));
    QVERIFY2(near(image.pixel(100, 100), kRed), qPrintable(describe(image, QPoint(100, 100))));

    // A resized layer starts from an empty image and paints everything again.
    m_window->resize(kWindowSize + QSize(40, 40));
    // The canvas does not follow the window's size by itself here, so both are enlarged.
    m_canvas->setSize(kWindowSize + QSize(40, 40));
    image = grab();
    QVERIFY2(near(image.pixel(100, 100), kRed), qPrintable(describe(image, QPoint(100, 100))));
    QVERIFY2(near(image.pixel(240, 160), kViolet), qPrintable(describe(image, QPoint(240, 160))));
    // The violet stroke covers about x = 236 to 244, so this pixel shows the erased part of the
    // blue one. It stays white if the repaint applies the eraser after the blue stroke; otherwise
    // blue would come back.
    QVERIFY2(near(image.pixel(246, 219), Qt::white), qPrintable(describe(image, QPoint(246, 219))));
}

void WhiteboardCanvasPixelTest::earlierCreationPaintsUnderneath()
{
    // Border and fill get the same colour, so any pixel of the rectangle can be tested. The
    // creation date is passed in to set the painting order independently of the order of adding.
    auto rectangle = [](const QRectF &frame, const QColor &fill, qint64 created) {
        auto *model = new RectangleModel;
        model->addPoint(frame.topLeft());
        model->addPoint(frame.bottomRight());
        model->setBrushColor(fill);
        model->setLineColor(fill);
        model->setCreationDate(created);
        return model;
    };
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    m_canvas->addModel(rectangle(QRectF(60, 60, 200, 160), kRed, now), false, true);
    // Added second but made earlier: it goes underneath.
    m_canvas->addModel(rectangle(QRectF(160, 120, 220, 180), kBlue, now - 60000), false, true);
    const QImage image = grab();
    // The rectangles overlap from (160, 120) to (260, 220), and this point lies inside that area,
    // so it shows which one is on top. The next two points are each covered by one rectangle alone
    // and show that both were painted.
    QVERIFY2(near(image.pixel(200, 160), kRed), qPrintable(describe(image, QPoint(200, 160))));
    QVERIFY2(near(image.pixel(100, 100), kRed), qPrintable(describe(image, QPoint(100, 100))));
    QVERIFY2(near(image.pixel(330, 260), kBlue), qPrintable(describe(image, QPoint(330, 260))));
}

void WhiteboardCanvasPixelTest::arrowHeadPoints()
{
    m_canvas->setCurrentShape(FennickTypes::Arrow);
    m_canvas->setLineColor(Qt::black);
    m_canvas->setLineWidth(6);
    WhiteboardTool *tool = m_canvas->currentTool();
    tool->pressEvent(QPointF(100, 150), 0, 0);
    tool->moveEvent(QPointF(300, 150), 0, 0);
    tool->releaseEvent(QPointF(300, 150), 0, 0);
    QCOMPARE(m_canvas->getShapesNumber(), 1);
    const QImage image = grab();
    // Length 6 + 10 at 60 degrees from the shaft: (300 - 16 sin 60, 150 -+ 8).
    const double back = 16 * std::sin(M_PI / 3);
    // 16 sin 60 is about 13.86, so the corners round to (286, 142) and (286, 158). They lie at the
    // very ends of the head's lines, where a pixel may be partly covered, hence the wide
    // tolerance.
    for (const QPointF &corner : {QPointF(300 - back, 142), QPointF(300 - back, 158)}) {
        const QPoint at = corner.toPoint();
        QVERIFY2(near(image.pixel(at), Qt::black, 90), qPrintable(describe(image, at)));
    }
    // The head is open on the far side of its corners.
    for (const QPoint &outside : {QPoint(280, 132), QPoint(280, 168), QPoint(310, 150)})
        QVERIFY2(near(image.pixel(outside), Qt::white), qPrintable(describe(image, outside)));
}

void WhiteboardCanvasPixelTest::background_data()
{
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("white") << false << QColor(Qt::white);
    QTest::newRow("transparent") << true << kWindowColor;
}

void WhiteboardCanvasPixelTest::background()
{
    QFETCH(bool, transparent);
    QFETCH(QColor, expected);
    // Sets and renders the opposite value first, so that the tested value is a real change and
    // anything left over from the earlier frame would show.
    m_canvas->setTransparent(!transparent);
    grab();
    m_canvas->setTransparent(transparent);
    draw(FennickTypes::Pen, kRed, line(QPointF(40, 100), QPointF(440, 100), 40));
    const QImage image = grab();
    // Well away from the stroke at y = 100 there is nothing but flat background, so the tolerance
    // can be tight. The stroke itself must be visible on both backgrounds.
    QVERIFY2(near(image.pixel(200, 250), expected, 4), qPrintable(describe(image, QPoint(200, 250))));
    QVERIFY2(near(image.pixel(200, 100), kRed), qPrintable(describe(image, QPoint(200, 100))));
}

void WhiteboardCanvasPixelTest::clickThroughLetsInputPass()
{
    const WId window = m_window->winId();
    const int normal = inputRectangles(window);
    // Rejects both the -1 of a failed query and a window that takes no input to begin with, either
    // of which would make the comparisons below meaningless.
    QVERIFY(normal > 0);
    m_canvas->clickThrough(true);
    // The change has to reach the X server before another connection can see it, so the query is
    // repeated until it matches or times out.
    QTRY_COMPARE(inputRectangles(window), 0);
    m_canvas->clickThrough(false);
    QTRY_COMPARE(inputRectangles(window), normal);
}

void WhiteboardCanvasPixelTest::inputReachesTheModel_data()
{
    QTest::addColumn<bool>("byTouch");
    QTest::addColumn<int>("surfaces");
    QTest::newRow("mouse") << false << 0;
    QTest::newRow("mouse on a pooled surface") << false << 2;
    QTest::newRow("touch") << true << 0;
    QTest::newRow("touch on a pooled surface") << true << 2;
}

void WhiteboardCanvasPixelTest::inputReachesTheModel()
{
    QFETCH(bool, byTouch);
    QFETCH(int, surfaces);
    m_canvas->createCanvasSurface(surfaces);
    QSignalSpy created(m_canvas->api(), &FennickAPIImpl::shapeCreated);
    QVector<QPointF> points;
    // Makes 61 points along a wave, with x from 40 to 400. The y values are rounded because events
    // are sent at whole pixels, and the model's points are later compared exactly. Point 30 is
    // (220, 129): 90 sin 3.75 is about -51.4, rounded to -51.
    for (int i = 0; i <= 60; ++i)
        points.append(QPointF(40 + i * 6, 180 + std::round(90 * std::sin(i / 8.0))));

    // Static, so the data rows share one touch device instead of registering a new one each time.
    static QTouchDevice *device = QTest::createTouchDevice();
    if (byTouch) {
        // The window hands on at most one touch move per frame; each move
        // here comes once the one before has arrived, as a hand's moves do.
        QSignalSpy moved(m_canvas->currentTool(), &WhiteboardTool::shapeUpdate);
        QTest::touchEvent(m_window.get(), device).press(1, points.constFirst().toPoint(), m_window.get());
        // Starts at 1 because point 0 was the press. The press must not count as an update, since
        // after move i exactly i updates are expected.
        for (int i = 1; i < points.size(); ++i) {
            QTest::touchEvent(m_window.get(), device).move(1, points.at(i).toPoint(), m_window.get());
            QTRY_COMPARE_WITH_TIMEOUT(moved.count(), i, 2000);
        }
        QTest::touchEvent(m_window.get(), device).release(1, points.constLast().toPoint(), m_window.get());
    } else {
        QTest::mousePress(m_window.get(), Qt::LeftButton, {}, points.constFirst().toPoint());
        for (int i = 1; i < points.size(); ++i)
            QTest::mouseMove(m_window.get(), points.at(i).toPoint());
        QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, points.constLast().toPoint());
    }
    QTRY_COMPARE(created.count(), 1);
    // The cast gives null if the shape is not a pen stroke, and the check after it ends the test
    // before the pointer is used.
    auto *model = qobject_cast<PenModel *>(created.at(0).at(0).value<AddShapeResult>().model);
    QVERIFY(model);
    // All 61 points must arrive once and in order. The release repeats the last position, and that
    // must not add another point.
    QCOMPARE(model->points(), points);
    // With the stroke finished, the count must again be what createCanvasSurface() was given, 0 or
    // 2.
    QCOMPARE(m_canvas->surfaceCount(), surfaces);
    QVERIFY(!m_canvas->actionInProgress());

    const QImage image = grab();
    const QPoint middle = points.at(30).toPoint();
    // No line colour was set in this test, so the stroke is expected in the canvas's default
    // black. The tolerance is wider because the line's width is left at its default as well.
    QVERIFY2(near(image.pixel(middle), Qt::black, 60), qPrintable(describe(image, middle)));
}

CASTWELL_TEST_GUI_MAIN(WhiteboardCanvasPixelTest)
#include "WhiteboardCanvasPixelTest.moc"
