/*
 * Runs a real WhiteboardCanvas in a shown window and checks how content gets onto it and how it is
 * saved. Sizes and positions are checked directly on the canvas; images, snapshots, exports and
 * screenshots finish later, so those tests attach a signal spy before the call and then wait.
 * Pictures come from a temporary folder or a local HTTP server. The canvas is built anew for each
 * test row, while the folder is shared by the whole run.
 */
#include "FennickAPIListener.h"
#include "IShape.h"
#include "ShapeModel.h"
#include "WhiteboardCanvas.h"

#include "LocalHttpServer.h"
#include "LogCapture.h"
#include "TestMain.h"

#include <QBuffer>
#include <QQuickWindow>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using CastwellTest::HttpRequest;
using CastwellTest::HttpResponse;

namespace {
const QSize kBoard(1920, 1080);

// Encodes in memory, so the same bytes can be written to a file or served over HTTP.
QByteArray png(const QSize &size, const QColor &color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Records the notify flag of each created shape, so the length of the list is also the number of
// callbacks.
class CreationListener : public FennickAPIListener
{
public:
    QList<bool> created;
    void onShapeCreated(AddShapeResult, bool notify) override { created << notify; }
    void onLockUndoRedo() override {}
    void onUnlockUndoRedo() override {}
};
} // namespace

class CanvasContentTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void fitting_data();
    void fitting();
    void placing();
    void images_data();
    void images();
    void officeDocument();
    void snapshotSuffix_data();
    void snapshotSuffix();
    void snapshotOfAGoneCanvasReportsNothing();
    void snapshotNeedsAFile_data();
    void snapshotNeedsAFile();
    void pdfExportOneAtATime();
    void imageExportWithoutTarget();
    void desktopScreenshotOneAtATime();

private:
    std::unique_ptr<QQuickWindow> m_window;
    // Not owned here: the canvas is created under the window's content item and goes away with the
    // window.
    WhiteboardCanvas *m_canvas = nullptr;
    // Lives as long as the test object, so files of earlier tests and rows are still there; tests
    // that expect a file to be absent need a name of their own.
    QTemporaryDir m_folder;
};

// Qt Test calls this before every data row, not just once per test function. The window has to be
// exposed before a test starts, because snapshots need a rendered scene.
void CanvasContentTest::init()
{
    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(640, 480);
    m_canvas = new WhiteboardCanvas(m_window->contentItem());
    m_canvas->setSize(QSizeF(640, 480));
    // Larger than the 640x480 item on purpose: the expected content sizes follow from this area
    // and not from the window.
    m_canvas->setVisibleAreaSize(kBoard);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void CanvasContentTest::cleanup()
{
    m_window.reset();
    m_canvas = nullptr;
}

// Content is scaled, keeping its proportions, into half the visible area. For 1920x1080 that is
// 960x540: 4000x1000 shrinks by 0.24 to 960x240, and 100x400 grows by 1.35 to 135x540.
void CanvasContentTest::fitting_data()
{
    QTest::addColumn<QSizeF>("content");
    QTest::addColumn<QSizeF>("visibleArea");
    QTest::addColumn<QSizeF>("fitted");
    QTest::newRow("wide, scaled down") << QSizeF(4000, 1000) << QSizeF(1920, 1080) << QSizeF(960, 240);
    QTest::newRow("small, scaled up") << QSizeF(100, 100) << QSizeF(1920, 1080) << QSizeF(540, 540);
    QTest::newRow("tall") << QSizeF(100, 400) << QSizeF(1920, 1080) << QSizeF(135, 540);
    // Half of this board would allow 3000x3000, so the result shows an upper limit that does not
    // depend on the board.
    QTest::newRow("huge board, capped") << QSizeF(1000, 1000) << QSizeF(8000, 6000) << QSizeF(1440, 1440);
    // A zero side has no usable scale; the answer is a default QSizeF, which is invalid, and not
    // an empty size.
    QTest::newRow("no width") << QSizeF(0, 100) << QSizeF(1920, 1080) << QSizeF();
    QTest::newRow("no height") << QSizeF(100, 0) << QSizeF(1920, 1080) << QSizeF();
}

void CanvasContentTest::fitting()
{
    QFETCH(QSizeF, content);
    QFETCH(QSizeF, visibleArea);
    QFETCH(QSizeF, fitted);
    QCOMPARE(WhiteboardCanvas::fitContent(content, visibleArea), fitted);
}

void CanvasContentTest::placing()
{
    m_canvas->setVisibleAreaPos(QPointF(30, 40));
    // The visible area's position is added to the point, and centring takes off half the size: 500
    // + 30 - 100 = 430 and 500 + 40 - 50 = 490. Without centring the point becomes the top-left
    // corner.
    QCOMPARE(m_canvas->placeContent(QSizeF(200, 100), QPointF(500, 500), true), QPointF(430, 490));
    QCOMPARE(m_canvas->placeContent(QSizeF(200, 100), QPointF(500, 500), false), QPointF(530, 540));
}

void CanvasContentTest::images_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QSizeF>("size");
    QTest::newRow("local file") << "local" << QString() << QSizeF(960, 240);
    // A file URL whose file does not exist ends with the same warning as a failed download, not
    // with one of its own.
    QTest::newRow("missing local file is fetched") << "missing" << "Error when retrieving image" << QSizeF();
    QTest::newRow("over HTTP") << "/picture.png" << QString() << QSizeF(960, 240);
    QTest::newRow("HTTP 404") << "/absent.png" << "Error when retrieving image" << QSizeF();
    // The download itself succeeds here, so the failure comes from decoding and has a different
    // warning.
    QTest::newRow("HTTP body is no picture") << "/page.html" << "Created image is not valid" << QSizeF();
}

void CanvasContentTest::images()
{
    QFETCH(QString, source);
    QFETCH(QString, warning);
    QFETCH(QSizeF, size);
    const QByteArray picture = png(QSize(4000, 1000), Qt::red);
    CastwellTest::LocalHttpServer server;
    QVERIFY(server.listen());
    server.route("GET", "/picture.png", [picture](const HttpRequest &) {
        return HttpResponse::text(200, picture).withHeader("Content-Type", "image/png");
    });
    server.route("GET", "/page.html", [](const HttpRequest &) {
        return HttpResponse::text(200, "<html>no picture</html>").withHeader("Content-Type", "text/html");
    });
    QUrl target;
    if (source == "local") {
        const QString path = m_folder.filePath("local.png");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(picture);
        file.close();
        target = QUrl::fromLocalFile(path);
    } else if (source == "missing") {
        target = QUrl::fromLocalFile(m_folder.filePath("missing.png"));
    } else {
        target = server.url(source);
    }

    CreationListener listener;
    m_canvas->setApiListener(&listener);
    // Created before addImage, so that the change at the start of the action is counted as well.
    QSignalSpy actions(m_canvas, &WhiteboardCanvas::actionInProgressChanged);
    CastwellTest::LogCapture log;
    m_canvas->addImage(target, QPointF(960, 540), true);
    // One change when the action begins and one when it ends; a failed load has to end it too.
    QVERIFY(QTest::qWaitFor([&] { return actions.count() == 2; }, 5000));
    QVERIFY(!m_canvas->actionInProgress());
    // Gives late events a chance to arrive, so that a second shape or callback would show up in
    // the counts below.
    QTest::qWait(50);

    if (!warning.isEmpty()) {
        QVERIFY2(!log.linesContaining(warning).isEmpty(), qPrintable(log.all()));
        QCOMPARE(m_canvas->getShapesNumber(), 0);
        QVERIFY(listener.created.isEmpty());
        return;
    }
    QCOMPARE(m_canvas->getShapesNumber(), 1);
    QCOMPARE(listener.created, QList<bool>{true});
    const ShapeModel *model = m_canvas->shapes().first()->model();
    QCOMPARE(model->size(), size);
    // The given point is the centre of the image: with 960x240 the top-left corner lands at (480,
    // 420).
    QCOMPARE(model->position(), QPointF(960 - size.width() / 2, 540 - size.height() / 2));
    QCOMPARE(model->type(), FennickTypes::Image);
}

void CanvasContentTest::officeDocument()
{
    CastwellTest::LogCapture log;
    m_canvas->addOfficeDocument(QUrl(), QPointF(), false);
    QVERIFY(!log.linesContaining("is not valid").isEmpty());
    // A valid URL to a file that does not exist; like the invalid one before it, it must leave no
    // shape behind.
    m_canvas->addOfficeDocument(QUrl::fromLocalFile(m_folder.filePath("none.odt")), QPointF(), false);
    QCOMPARE(m_canvas->getShapesNumber(), 0);
}

void CanvasContentTest::snapshotSuffix_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("saved");
    // The suffix is added when it is missing and recognised in any letter case, keeping the
    // caller's spelling. The first two rows save to the same file, so the second also covers
    // writing over an existing one.
    QTest::newRow("no suffix") << "snap" << "snap.png";
    QTest::newRow("lower") << "snap.png" << "snap.png";
    QTest::newRow("upper") << "snap2.PNG" << "snap2.PNG";
    QTest::newRow("mixed") << "snap3.Png" << "snap3.Png";
}

void CanvasContentTest::snapshotSuffix()
{
    QFETCH(QString, name);
    QFETCH(QString, saved);
    QSignalSpy captured(m_canvas, &WhiteboardCanvas::screenCaptured);
    m_canvas->saveSnapshot(QUrl::fromLocalFile(m_folder.filePath(name)));
    QVERIFY(captured.wait(5000));
    QCOMPARE(captured.at(0).at(0).toString(), m_folder.filePath(saved));
    QCOMPARE(captured.at(0).at(1).toBool(), true);
    // The snapshot is in device pixels, so on a screen with ratio 2 the 640x480 window gives
    // 1280x960.
    QCOMPARE(QImage(m_folder.filePath(saved)).size(), m_window->size() * m_window->devicePixelRatio());
}

void CanvasContentTest::snapshotOfAGoneCanvasReportsNothing()
{
    QSignalSpy captured(m_canvas, &WhiteboardCanvas::screenCaptured);
    m_canvas->saveSnapshot(QUrl::fromLocalFile(m_folder.filePath("gone")));
    // Deleted while the snapshot is still pending. The wait that follows gives any leftover work
    // time to run, which must neither emit the signal nor write the file.
    delete m_canvas;
    m_canvas = nullptr;
    QTest::qWait(900);
    QCOMPARE(captured.count(), 0);
    QVERIFY(!QFile::exists(m_folder.filePath("gone.png")));
}

void CanvasContentTest::snapshotNeedsAFile_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("empty") << "";
    QTest::newRow("name without scheme") << "board";
    QTest::newRow("web URL") << "http://127.0.0.1/board.png";
}

// Reported as not saved, and nothing lands in the current folder.
void CanvasContentTest::snapshotNeedsAFile()
{
    QFETCH(QString, target);
    QTemporaryDir current;
    const QString before = QDir::currentPath();
    // A relative path would be resolved against the current folder, so an empty one is put in its
    // place, where any stray file is noticed.
    QVERIFY(QDir::setCurrent(current.path()));
    QSignalSpy captured(m_canvas, &WhiteboardCanvas::screenCaptured);
    m_canvas->saveSnapshot(QUrl(target));
    // Stored instead of verified at once: a failing QVERIFY returns from the function, and the
    // process would stay in the temporary folder for the tests that follow.
    const bool reported = captured.wait(5000);
    // Leaves time for a second report or a late file before the counts are taken.
    QTest::qWait(700);
    QDir::setCurrent(before);
    QVERIFY(reported);
    QCOMPARE(captured.count(), 1);
    QCOMPARE(captured.at(0).at(1).toBool(), false);
    QCOMPARE(QDir(current.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

void CanvasContentTest::pdfExportOneAtATime()
{
    QSignalSpy canceled(m_canvas, &WhiteboardCanvas::exportToPDFCanceled);
    QSignalSpy completed(m_canvas, &WhiteboardCanvas::exportToPDFCompleted);
    m_canvas->saveAsPDF(QUrl::fromLocalFile(m_folder.filePath("first")), {});
    QVERIFY(m_canvas->isExportingPDF());
    // Comes while the first export is running and is dropped: it yields no file and no signal of
    // its own, so the cancel below is reported once.
    m_canvas->saveAsPDF(QUrl::fromLocalFile(m_folder.filePath("second")), {});
    m_canvas->cancelExportToPDF();
    QVERIFY(canceled.wait(8000));
    QTest::qWait(200);
    QCOMPARE(canceled.count(), 1);
    QCOMPARE(completed.count(), 0);
    QVERIFY(!QFile::exists(m_folder.filePath("first.pdf")));
    QVERIFY(!QFile::exists(m_folder.filePath("second.pdf")));
    QVERIFY(!m_canvas->isExportingPDF());

    // The next one runs.
    m_canvas->saveAsPDF(QUrl::fromLocalFile(m_folder.filePath("third")), {});
    QVERIFY(completed.wait(8000));
    QCOMPARE(completed.at(0).at(0).toString(), m_folder.filePath("third.pdf"));
}

void CanvasContentTest::imageExportWithoutTarget()
{
    QSignalSpy exported(m_canvas, &WhiteboardCanvas::exportedAsImage);
    // With an empty URL the canvas picks the location itself, and the path is known only from the
    // signal. That is why the test removes the file at the end.
    m_canvas->saveAsImage(QSize(64, 48), "thumb.png", QUrl());
    QVERIFY(exported.wait(5000));
    const QString path = exported.at(0).at(0).toString();
    QVERIFY2(path.endsWith("thumb.png"), qPrintable(path));
    QCOMPARE(exported.at(0).at(1).toString(), QString("thumb.png"));
    QCOMPARE(exported.at(0).at(2).toInt(), 64);
    QCOMPARE(QImage(path).size(), QSize(64, 48));
    QFile::remove(path);
}

void CanvasContentTest::desktopScreenshotOneAtATime()
{
    QSignalSpy finished(m_canvas, &WhiteboardCanvas::captureFinished);
    CastwellTest::LogCapture log;
    m_canvas->attachDesktopScreenshot();
    m_canvas->attachDesktopScreenshot();
    QVERIFY(!log.linesContaining("already being taken").isEmpty());
    QVERIFY(finished.wait(8000));
    // The capture being finished does not mean that the picture is on the board; it is added as an
    // image in a further step, so both the shape and the end of the action are awaited.
    QVERIFY(QTest::qWaitFor([this] { return m_canvas->getShapesNumber() == 1 && !m_canvas->actionInProgress(); }, 5000));
    QTest::qWait(300);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(m_canvas->shapes().first()->model()->type(), FennickTypes::Image);
}

CASTWELL_TEST_GUI_MAIN(CanvasContentTest)
#include "CanvasContentTest.moc"
