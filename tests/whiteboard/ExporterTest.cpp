/*
 * Runs the PDF and picture exporters against a whiteboard canvas in a real window and checks both
 * the signals they send and the files they leave behind. Before each test function or data row,
 * init() builds a fresh window and canvas, while the temporary folder is shared by the whole run,
 * so files written by one test are still there in the next. A test builds an exporter, attaches an
 * Outcome to it, calls run() and then waits on the Outcome, in that order, so that even a signal
 * sent from inside run() is recorded. The results are then read back from disk, and for PDF pages
 * through the pdfinfo and pdftoppm programs.
 */
#include "ImageExporter.h"
#include "PDFExporter.h"
#include "WhiteboardCanvas.h"

#include "TestMain.h"

#include <QDir>
#include <QProcess>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

namespace {
// A file that cannot be opened gives the same empty array as an empty file, so callers compare
// with known content or a prefix, which fails in both cases.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY returns only from this helper: a failed open marks the test as failed, but the caller
// carries on. The file is closed when the function ends, so the bytes are on disk before an
// exporter touches the path.
void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Saves a single-coloured picture, so that one probed pixel is enough to tell which picture landed
// on a page.
QString picture(const QTemporaryDir &folder, const QString &name, const QSize &size, const QColor &color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    const QString path = folder.filePath(name);
    image.save(path);
    return path;
}

// Allows 30 steps per channel for colour changes on the way through PDF and rendering. Against
// pure red (255, 0, 0), a pixel (225, 30, 30) still passes and (224, 0, 0) does not.
bool near(QRgb pixel, const QColor &color)
{
    return qAbs(qRed(pixel) - color.red()) <= 30 && qAbs(qGreen(pixel) - color.green()) <= 30
        && qAbs(qBlue(pixel) - color.blue()) <= 30;
}

// The three signals of an exporter, as one word each, in arrival order.
template <typename Exporter>
struct Outcome
{
    // Holds more than the first signal on purpose: comparing the whole list with a single word
    // also catches an exporter that reports two outcomes.
    QStringList events;
    QString path;
    // The lambdas capture this, so an Outcome has to stay where it was built while its exporter
    // can still send signals.
    explicit Outcome(Exporter &exporter)
    {
        QObject::connect(&exporter, &Exporter::completed, [this](const QString &p) { events << "completed"; path = p; });
        QObject::connect(&exporter, &Exporter::failed, [this] { events << "failed"; });
        QObject::connect(&exporter, &Exporter::canceled, [this] { events << "canceled"; });
    }
    // Returns at once if a signal has already arrived, otherwise spins the event loop for up to 8
    // seconds. False means that no outcome came at all, which is different from a "failed" event.
    bool wait() { return QTest::qWaitFor([this] { return !events.isEmpty(); }, 8000); }
};
} // namespace

class ExporterTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void suffixes_data();
    void suffixes();
    void unfinishedExportKeepsTheEarlierFile_data();
    void unfinishedExportKeepsTheEarlierFile();
    void picturesGiveOneA1LandscapePageEach();
    void canvasIsSavedAsPdfAndPng();
    void writeErrorIsReported();
    void onlyAFileIsATarget_data();
    void onlyAFileIsATarget();
    void allBoardsDoesNothing();

private:
    std::unique_ptr<QQuickWindow> m_window;
    // Created with the window's content item as parent, so it is not deleted here; the pointer is
    // only good between init() and cleanup().
    WhiteboardCanvas *m_canvas = nullptr;
    // Lives as long as the test object, and the folder is removed with it. Tests that must not see
    // each other's files need different names.
    QTemporaryDir m_folder;
};

// The canvas has to sit in an exposed window, because an item can only be grabbed when its window
// is being rendered.
void ExporterTest::init()
{
    m_window = std::make_unique<QQuickWindow>();
    m_window->setColor(Qt::white);
    m_window->resize(320, 240);
    m_canvas = new WhiteboardCanvas(m_window->contentItem());
    m_canvas->setSize(QSizeF(320, 240));
    m_canvas->setVisibleAreaSize(QSizeF(320, 240));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void ExporterTest::cleanup()
{
    m_window.reset();
    // The window has just been destroyed together with its content, so the old pointer must not
    // survive into the next test.
    m_canvas = nullptr;
}

// A suffix is kept when it is all lower or all upper case; anything else gets the lower-case one
// appended. So "board.Pdf" becomes "board.Pdf.pdf", and the other exporter's suffix counts as part
// of the name: "board.pdf" becomes "board.pdf.png".
void ExporterTest::suffixes_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("pdf");
    QTest::addColumn<QString>("png");
    QTest::newRow("bare") << "board" << "board.pdf" << "board.png";
    QTest::newRow("lower") << "board.pdf" << "board.pdf" << "board.pdf.png";
    QTest::newRow("upper") << "board.PDF" << "board.PDF" << "board.PDF.png";
    QTest::newRow("mixed") << "board.Pdf" << "board.Pdf.pdf" << "board.Pdf.png";
    QTest::newRow("picture") << "board.PNG" << "board.PNG.pdf" << "board.PNG";
}

void ExporterTest::suffixes()
{
    QFETCH(QString, given);
    QFETCH(QString, pdf);
    QFETCH(QString, png);
    QCOMPARE(PDFExporter::withSuffix(given), pdf);
    QCOMPARE(ImageExporter::withSuffix(given), png);
}

void ExporterTest::unfinishedExportKeepsTheEarlierFile_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<bool>("grabbable");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("canceled") << true << true << "canceled";
    QTest::newRow("item cannot be grabbed") << false << false << "failed";
}

// Puts known bytes at the target, lets the export end early, and expects the same bytes
// afterwards. An exporter that opened or truncated the target before its result was ready would
// fail here.
void ExporterTest::unfinishedExportKeepsTheEarlierFile()
{
    QFETCH(bool, cancel);
    QFETCH(bool, grabbable);
    QFETCH(QString, outcome);
    const QString path = m_folder.filePath("kept.pdf");
    const QByteArray earlier("%PDF-1.4 the earlier export\n");
    write(path, earlier);

    // Has no window, so grabbing it cannot work. It is declared before the exporters because they
    // hold a pointer to it and must be destroyed first.
    WhiteboardCanvas detached;
    PDFExporter exporter(grabbable ? m_canvas : &detached);
    Outcome<PDFExporter> result(exporter);
    exporter.run(false, QUrl::fromLocalFile(path), {});
    // No event loop runs between run() and cancel(), so the export is still pending and "canceled"
    // must be the one outcome.
    if (cancel)
        exporter.cancel();
    QVERIFY(result.wait());
    QCOMPARE(result.events, QStringList{outcome});
    QCOMPARE(readAll(path), earlier);
    // The exporter must already count as idle when the outcome has been delivered, not at some
    // later time.
    QVERIFY(!exporter.isRunning());

    // The picture exporter replaces nothing either.
    const QString picturePath = m_folder.filePath("kept.png");
    write(picturePath, earlier);
    ImageExporter image(grabbable ? m_canvas : &detached);
    Outcome<ImageExporter> imageResult(image);
    image.run(false, QUrl::fromLocalFile(picturePath));
    if (cancel)
        image.cancel();
    QVERIFY(imageResult.wait());
    QCOMPARE(imageResult.events, QStringList{outcome});
    QCOMPARE(readAll(picturePath), earlier);
}

void ExporterTest::picturesGiveOneA1LandscapePageEach()
{
    // The first picture sets the scale for all pages, so the order and the sizes matter to the
    // probes below.
    const QStringList sources{picture(m_folder, "a.png", QSize(400, 300), Qt::red),
                              picture(m_folder, "b.png", QSize(200, 100), Qt::green),
                              picture(m_folder, "c.png", QSize(300, 300), Qt::blue)};
    const QString path = m_folder.filePath("pages.pdf");
    write(path, "earlier");
    PDFExporter exporter(m_canvas);
    Outcome<PDFExporter> result(exporter);
    // The target is given without a suffix, while the older content sits in "pages.pdf": the
    // export has to add the suffix and replace that file.
    exporter.run(false, QUrl::fromLocalFile(m_folder.filePath("pages")), sources);
    QVERIFY(result.wait());
    QCOMPARE(result.events, QStringList{"completed"});
    QCOMPARE(result.path, path);

    QProcess info;
    info.start("pdfinfo", {path});
    // Also false when the program could not be started, so this test needs pdfinfo and pdftoppm on
    // the path.
    QVERIFY(info.waitForFinished(10000));
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    QVERIFY2(text.contains(QRegularExpression("Pages:\\s+3\\b")), qPrintable(text));
    // A1 is 841 x 594 mm: 2384 x 1684 points, wider than high.
    QVERIFY2(text.contains(QRegularExpression("Page size:\\s+238[34](\\.\\d+)? x 168[34]")), qPrintable(text));

    QProcess render;
    // At 10 dots per inch a page is about 331 x 234 pixels, enough for the probes and quick to
    // render. With fewer than ten pages the files are named page-1.png and so on; from ten pages
    // on the number would be padded with zeros.
    render.start("pdftoppm", {"-r", "10", "-png", path, m_folder.filePath("page")});
    QVERIFY(render.waitForFinished(20000));
    QVERIFY(render.exitCode() == 0);
    // Every page is laid out with the first picture's scale: it fills the
    // height, and the smaller pictures sit at the same top left corner.
    struct Probe
    {
        QPointF at; // fraction of the page
        QColor color;
    };
    // The scale is 594 mm / 300 pixels = 1.98 mm per pixel. The first picture is then 792 x 594
    // mm, or 94% of the width, so x = 0.99 is white. The second is 396 x 198 mm, 47% by 33% of the
    // page, and the third is 594 x 594 mm, 71% of the width. Changing a picture's size means
    // working out these fractions again.
    const QVector<QVector<Probe>> expected{
        {{{0.5, 0.5}, Qt::red}, {{0.1, 0.95}, Qt::red}, {{0.99, 0.5}, Qt::white}},
        {{{0.25, 0.16}, Qt::green}, {{0.25, 0.5}, Qt::white}, {{0.75, 0.16}, Qt::white}},
        {{{0.4, 0.5}, Qt::blue}, {{0.9, 0.5}, Qt::white}},
    };
    for (int page = 0; page < 3; ++page) {
        const QImage image(m_folder.filePath(QStringLiteral("page-%1.png").arg(page + 1)));
        QVERIFY2(!image.isNull(), qPrintable(QString::number(page + 1)));
        QVERIFY(image.width() > image.height());
        for (const Probe &probe : expected[page]) {
            // Scaling by width - 1 and height - 1 keeps a fraction of 1.0 on the last pixel
            // instead of one past it.
            const QPoint at(int(probe.at.x() * (image.width() - 1)), int(probe.at.y() * (image.height() - 1)));
            QVERIFY2(near(image.pixel(at), probe.color),
                     qPrintable(QStringLiteral("page %1 at %2,%3 is %4").arg(page + 1).arg(at.x()).arg(at.y())
                                    .arg(QColor(image.pixel(at)).name())));
        }
    }
}

void ExporterTest::canvasIsSavedAsPdfAndPng()
{
    m_canvas->setTransparent(false);
    PDFExporter pdf(m_canvas);
    Outcome<PDFExporter> pdfResult(pdf);
    const QString pdfPath = m_folder.filePath("canvas.pdf");
    write(pdfPath, "earlier");
    // With an empty list of pictures the PDF is made from the canvas itself.
    pdf.run(false, QUrl::fromLocalFile(pdfPath), {});
    QVERIFY(pdfResult.wait());
    QCOMPARE(pdfResult.events, QStringList{"completed"});
    QVERIFY(readAll(pdfPath).startsWith("%PDF"));

    ImageExporter image(m_canvas);
    // Half the canvas in both directions, so the proportions are kept and the saved file must have
    // exactly this size.
    image.setTargetSize(QSize(160, 120));
    Outcome<ImageExporter> imageResult(image);
    image.run(false, QUrl::fromLocalFile(m_folder.filePath("canvas")));
    QVERIFY(imageResult.wait());
    QCOMPARE(imageResult.events, QStringList{"completed"});
    QCOMPARE(imageResult.path, m_folder.filePath("canvas.png"));
    QCOMPARE(QImage(imageResult.path).size(), QSize(160, 120));
}

// The parent folder does not exist, and the exporters must not create it. The PDF goes through the
// picture list and the PNG through the canvas, so both kinds of source are covered.
void ExporterTest::writeErrorIsReported()
{
    const QString missing = m_folder.filePath("no-such-folder/board");
    PDFExporter pdf(m_canvas);
    Outcome<PDFExporter> pdfResult(pdf);
    pdf.run(false, QUrl::fromLocalFile(missing), {picture(m_folder, "a.png", QSize(40, 30), Qt::red)});
    QVERIFY(pdfResult.wait());
    QCOMPARE(pdfResult.events, QStringList{"failed"});

    ImageExporter image(m_canvas);
    Outcome<ImageExporter> imageResult(image);
    image.run(false, QUrl::fromLocalFile(missing));
    QVERIFY(imageResult.wait());
    QCOMPARE(imageResult.events, QStringList{"failed"});
    QVERIFY(!QFile::exists(missing + ".png"));
}

void ExporterTest::onlyAFileIsATarget_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("written");
    // Targets relative to the test's folder: "@" stands for its path.
    QTest::newRow("empty") << "" << "";
    QTest::newRow("name without scheme") << "board" << "";
    QTest::newRow("name with suffix, no scheme") << "board.pdf" << "";
    QTest::newRow("file URL without path") << "file:" << "";
    QTest::newRow("file URL of a folder") << "file://@" << "";
    QTest::newRow("file URL ending in a slash") << "file://@/sub/" << "";
    QTest::newRow("web URL") << "http://127.0.0.1/board" << "";
    QTest::newRow("resource URL") << "qrc:/board" << "";
    QTest::newRow("file URL") << "file://@/board" << "board";
    // The one form without a scheme that is accepted: the path is absolute, so it does not depend
    // on the current folder.
    QTest::newRow("absolute path without scheme") << "@/plain" << "plain";
}

// A target that names no file fails and writes nothing, neither where it
// points nor in the current folder; a real file is written.
void ExporterTest::onlyAFileIsATarget()
{
    QFETCH(QString, target);
    QFETCH(QString, written);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("sub")));
    const QString before = QDir::currentPath();
    // A bare name such as "board" would resolve against the current folder, so that is moved into
    // the watched folder, where a stray file would show up in the listing.
    QVERIFY(QDir::setCurrent(folder.path()));
    const QUrl url(target.replace(QLatin1Char('@'), folder.path()));
    m_canvas->setTransparent(false);
    PDFExporter pdf(m_canvas);
    Outcome<PDFExporter> pdfResult(pdf);
    pdf.run(false, url, {});
    // The results are stored rather than checked here, because a failing QVERIFY would return and
    // leave the process in the temporary folder for the tests that follow.
    const bool pdfDone = pdfResult.wait();
    ImageExporter image(m_canvas);
    Outcome<ImageExporter> imageResult(image);
    image.run(false, url);
    const bool imageDone = imageResult.wait();
    QDir::setCurrent(before);
    QVERIFY(pdfDone && imageDone);

    QStringList expected{QStringLiteral("sub")};
    if (!written.isEmpty())
        expected << written + QStringLiteral(".pdf") << written + QStringLiteral(".png");
    // The listing below is sorted by name, so the expected names must be too: "board.pdf",
    // "board.png", "sub".
    expected.sort();
    // Hidden entries are included so that a leftover temporary file with a leading dot is noticed
    // as well.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
             expected);
    QCOMPARE(QDir(folder.filePath(QStringLiteral("sub"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
    const QString outcome = written.isEmpty() ? QStringLiteral("failed") : QStringLiteral("completed");
    QCOMPARE(pdfResult.events, QStringList{outcome});
    QCOMPARE(imageResult.events, QStringList{outcome});
    if (!written.isEmpty()) {
        QCOMPARE(pdfResult.path, folder.filePath(written + QStringLiteral(".pdf")));
        QCOMPARE(imageResult.path, folder.filePath(written + QStringLiteral(".png")));
        QVERIFY(readAll(pdfResult.path).startsWith("%PDF"));
        QVERIFY(!QImage(imageResult.path).isNull());
    }
}

// With true as the first argument, run() sends no signal at all, so there is nothing to wait for;
// a fixed 300 ms gives a wrong signal time to arrive. Callers must not wait for an outcome in this
// mode.
void ExporterTest::allBoardsDoesNothing()
{
    PDFExporter pdf(m_canvas);
    ImageExporter image(m_canvas);
    Outcome<PDFExporter> pdfResult(pdf);
    Outcome<ImageExporter> imageResult(image);
    pdf.run(true, QUrl::fromLocalFile(m_folder.filePath("all")), {});
    image.run(true, QUrl::fromLocalFile(m_folder.filePath("all")));
    QTest::qWait(300);
    QVERIFY(pdfResult.events.isEmpty() && imageResult.events.isEmpty());
    QVERIFY(!pdf.isRunning());
    QVERIFY(!QFile::exists(m_folder.filePath("all.pdf")) && !QFile::exists(m_folder.filePath("all.png")));
}

// The .moc include below is needed because a class with Q_OBJECT is declared in this source file;
// its meta-object is how the test framework finds the private slots.
CASTWELL_TEST_GUI_MAIN(ExporterTest)
#include "ExporterTest.moc"
