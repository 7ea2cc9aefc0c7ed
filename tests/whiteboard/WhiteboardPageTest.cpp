/*
 * Checks that a canvas can put its shapes aside as a page and bring the latest page back. Shapes
 * arrive either as pen events through the current tool or as ready-made models; newPage then
 * empties the canvas and stacks what was there, and popPage or reloadPage takes from the top of
 * that stack. Three cases read the canvas state, while the last grabs pixels from a shown window,
 * since the shape lists cannot tell how often a stroke is painted.
 */
#include "IShape.h"
#include "PixelErasableImage.h"
#include "RectangleModel.h"
#include "WhiteboardCanvas.h"
#include "WhiteboardPage.h"
#include "WhiteboardTool.h"

#include "LogCapture.h"
#include "TestMain.h"

#include <QQuickWindow>

#include <memory>

namespace {
// Sends one press, twenty evenly spaced moves and a release. Dividing by 20.0 matters: an integer
// division would give 0 for the first nineteen moves. From (10, 100) to (200, 120) each move
// advances by (9.5, 1), and the last one lands on the release point.
void drawStroke(WhiteboardCanvas &canvas, const QPointF &from, const QPointF &to)
{
    WhiteboardTool *tool = canvas.currentTool();
    tool->pressEvent(from, 0, 0);
    for (int i = 1; i <= 20; ++i)
        tool->moveEvent(from + (to - from) * (i / 20.0), 0, 0);
    tool->releaseEvent(to, 0, 0);
}

void addRectangle(WhiteboardCanvas &canvas, double x)
{
    auto *model = new RectangleModel;
    model->addPoint(QPointF(x, 10));
    model->addPoint(QPointF(x + 30, 40));
    canvas.addModel(model, false, true);
}

int pageNumber(const WhiteboardPage *page)
{
    // toInt gives 0 for a name without digits after the prefix, so the caller checks the prefix
    // first.
    return page->objectName().mid(int(qstrlen("WhiteboardPage"))).toInt();
}
} // namespace

class WhiteboardPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pagesAreNumberedAcrossCanvases();
    void popRestoresTheLastPageOnly();
    void emptyStackIsLogged();
    void freshPageShowsNothingAndPopShowsTheStrokeOnce();
};

void WhiteboardPageTest::pagesAreNumberedAcrossCanvases()
{
    WhiteboardCanvas first;
    WhiteboardCanvas second;
    first.newPage();
    second.newPage();
    QVERIFY(first.lastPage()->objectName().startsWith("WhiteboardPage"));
    // Only the difference is compared, because the numbering goes on from one canvas to another
    // and its start depends on pages made earlier.
    QCOMPARE(pageNumber(second.lastPage()), pageNumber(first.lastPage()) + 1);
    QCOMPARE(first.lastPage()->parentItem(), &first);
    QCOMPARE(first.lastPage()->scale(), first.pageScale());
    // An empty page gives nothing back and goes.
    first.popPage();
    QCOMPARE(first.pageCount(), 0);
    QCOMPARE(first.getShapesNumber(), 0);
}

void WhiteboardPageTest::popRestoresTheLastPageOnly()
{
    WhiteboardCanvas canvas;
    addRectangle(canvas, 0);
    addRectangle(canvas, 50);
    canvas.newPage();
    QCOMPARE(canvas.getShapesNumber(), 0);
    drawStroke(canvas, QPointF(10, 100), QPointF(200, 120));
    // The pointer is kept across newPage to show that the same object comes back later, not a copy
    // of it.
    const QList<IShape *> secondPage = canvas.shapes().values();
    QCOMPARE(secondPage.size(), 1);
    canvas.newPage();
    QCOMPARE(canvas.pageCount(), 2);
    QCOMPARE(secondPage.first()->currentState(), FennickTypes::Saved);
    // This shape belongs to no saved page and has to survive the reload: with the restored stroke
    // that makes two.
    addRectangle(canvas, 300);

    canvas.reloadPage();
    QCOMPARE(canvas.pageCount(), 1);
    QCOMPARE(canvas.getShapesNumber(), 2);
    QVERIFY(canvas.shapes().values().contains(secondPage.first()));
    QCOMPARE(secondPage.first()->currentState(), FennickTypes::Drawed);
    QCOMPARE(secondPage.first()->parentItem(), &canvas);
    // The restored stroke is in the layer once.
    QCOMPARE(canvas.erasableLayer()->shapes().count(secondPage.first()), 1);
    QCOMPARE(canvas.lastPage()->shapes().size(), 2);
}

void WhiteboardPageTest::emptyStackIsLogged()
{
    WhiteboardCanvas canvas;
    addRectangle(canvas, 0);
    CastwellTest::LogCapture log;
    canvas.popPage();
    QCOMPARE(log.linesContaining("There are no saved pages").size(), 1);
    QCOMPARE(canvas.getShapesNumber(), 1);
}

// A translucent stroke shows whether it is painted once, twice or not at all.
void WhiteboardPageTest::freshPageShowsNothingAndPopShowsTheStrokeOnce()
{
    const QSize size(400, 300);
    QQuickWindow window;
    window.setColor(Qt::white);
    window.resize(size);
    auto *canvas = new WhiteboardCanvas(window.contentItem());
    canvas->setSize(size);
    canvas->setVisibleAreaSize(size);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto grab = [&window] {
        // Waiting runs the event loop, so a pending repaint reaches the window before the grab.
        QTest::qWait(100);
        return window.grabWindow().convertToFormat(QImage::Format_RGB32);
    };
    // The probe is halfway along the stroke and on its centre line, clear of the smoothed edges.
    const QPoint probe(200, 150);
    const QRgb empty = grab().pixel(probe);

    canvas->setLineColor(QColor(200, 20, 20, 120));
    canvas->setLineWidth(12);
    drawStroke(*canvas, QPointF(50, 150), QPointF(350, 150));
    const QRgb drawn = grab().pixel(probe);
    QVERIFY2(drawn != empty, qPrintable(QColor(drawn).name()));

    canvas->newPage();
    QCOMPARE(QColor(grab().pixel(probe)).name(), QColor(empty).name());

    canvas->popPage();
    const QRgb restored = grab().pixel(probe);
    // By plain blending on white, green is 255 without the stroke, about 144 when painted once and
    // about 86 when painted twice, so a tolerance of 6 still separates them.
    QVERIFY2(qAbs(qGreen(restored) - qGreen(drawn)) <= 6,
             qPrintable(QColor(restored).name() + " after, " + QColor(drawn).name() + " before"));
}

CASTWELL_TEST_GUI_MAIN(WhiteboardPageTest)
#include "WhiteboardPageTest.moc"
