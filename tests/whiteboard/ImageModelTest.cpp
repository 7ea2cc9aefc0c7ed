/*
 * Checks how an image model gets its picture: at once in the constructor, or in the background
 * through load(), which ends with the imageLoaded signal. That signal comes on failure too, so
 * isLoaded() tells whether there is a picture. The files are written into a temporary folder, and
 * the small one is made once and shared by the tests. The last test destroys models while their
 * loads may still be running.
 */
#include "ImageModel.h"

#include "SignalWait.h"
#include "TestMain.h"

#include <QTemporaryDir>
#include <QUrl>

#include <memory>
#include <thread>

class ImageModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void loadsInTheBackground_data();
    void loadsInTheBackground();
    void missingFileReportsFailure();
    void constructorReadsAtOnce();
    void emptyPathReusesThePicture();
    void destroyedDuringLoad();

private:
    QString writePng(const QString &name, const QSize &size);

    QTemporaryDir m_dir;
    QString m_small;
};

// Returns an empty string when saving fails, which callers have to check. The width must be above
// zero, since the column is taken modulo the width; this also keeps it inside pictures that are
// taller than wide.
QString ImageModelTest::writePng(const QString &name, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::darkCyan);
    for (int y = 0; y < size.height(); y += 7)
        image.setPixelColor(y % size.width(), y, Qt::yellow); // keeps the file from compressing to nothing
    const QString path = m_dir.filePath(name);
    if (!image.save(path, "PNG"))
        return QString();
    return path;
}

void ImageModelTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_small = writePng(QStringLiteral("board picture.png"), QSize(64, 48));
    QVERIFY(!m_small.isEmpty());
}

void ImageModelTest::loadsInTheBackground_data()
{
    QTest::addColumn<bool>("asUrl");
    QTest::newRow("path") << false;
    QTest::newRow("file url") << true;
}

// Right after load() the model must still be unloaded, which shows that the result arrives later
// through the event loop. path() gives back the source exactly as passed, URL or plain path.
void ImageModelTest::loadsInTheBackground()
{
    QFETCH(bool, asUrl);
    const QString source = asUrl ? QUrl::fromLocalFile(m_small).toString() : m_small;
    ImageModel model;
    QSignalSpy loaded(&model, &ImageModel::imageLoaded);
    model.load(source);
    QVERIFY(!model.isLoaded());
    QVERIFY(CastwellTest::waitForCount(loaded, 1));
    QVERIFY(model.isLoaded());
    QCOMPARE(model.image().size(), QSize(64, 48));
    QCOMPARE(model.size(), QSizeF(64, 48));
    QCOMPARE(model.path(), source);
    QCOMPARE(model.currentState(), FennickTypes::Drawed);
}

// A failed load still sends imageLoaded, so that nobody waits forever, and leaves the model's size
// as it was.
void ImageModelTest::missingFileReportsFailure()
{
    ImageModel model;
    const QSizeF before = model.size();
    QSignalSpy loaded(&model, &ImageModel::imageLoaded);
    model.load(m_dir.filePath(QStringLiteral("missing.png")));
    QVERIFY(CastwellTest::waitForCount(loaded, 1));
    QVERIFY(!model.isLoaded());
    QVERIFY(model.image().isNull());
    QCOMPARE(model.size(), before);
}

// No signal or event loop is needed here. Unlike a failed load(), a missing file in the
// constructor gives the size 0 x 0.
void ImageModelTest::constructorReadsAtOnce()
{
    ImageModel model(m_small);
    QVERIFY(model.isLoaded());
    QCOMPARE(model.size(), QSizeF(64, 48));
    QCOMPARE(model.position(), QPointF(0, 0));
    ImageModel missing(m_dir.filePath(QStringLiteral("none.png")));
    QVERIFY(!missing.isLoaded());
    QCOMPARE(missing.size(), QSizeF(0, 0));
}

void ImageModelTest::emptyPathReusesThePicture()
{
    ImageModel model(m_small);
    // Spoils the size, so that the last check can show that load() set it back to the picture's 64
    // x 48.
    model.setSize(QSizeF(1, 1));
    QSignalSpy loaded(&model, &ImageModel::imageLoaded);
    model.load(QString());
    // Checked without waiting: with an empty path there is nothing to read, so the signal comes
    // from inside load().
    QCOMPARE(loaded.count(), 1);
    QVERIFY(model.isLoaded());
    QCOMPARE(model.size(), QSizeF(64, 48));
}

// Models destroyed before, during and after their picture is read; the tasks
// must not touch them afterwards (this test also runs under AddressSanitizer).
void ImageModelTest::destroyedDuringLoad()
{
    const QString big = writePng(QStringLiteral("big.png"), QSize(1600, 1200));
    QVERIFY(!big.isEmpty());
    int deleted = 0;
    // 24 is the least common multiple of 8 and 3, so each delay from 0 to 7 ms occurs three times,
    // once with events processed before the deletion and twice without.
    for (int round = 0; round < 24; ++round) {
        auto *model = new ImageModel;
        connect(model, &ImageModel::imageDeleted, this, [&deleted] { ++deleted; });
        model->load(big);
        model->load(m_small); // a second load queued behind the first
        // Blocks this thread without running its event loop, so a load that finishes meanwhile
        // leaves its notification queued when the model is deleted.
        std::this_thread::sleep_for(std::chrono::milliseconds(round % 8));
        if (round % 3 == 0)
            QCoreApplication::processEvents();
        delete model;
    }
    // One imageDeleted per model, no matter how far its two loads had come.
    QCOMPARE(deleted, 24);
    // Let every load finish and any queued notification find its model gone.
    QTest::qWait(600);

    // The workers went back to the pool and still serve new loads.
    ImageModel survivor;
    // Would time out below if the abandoned loads still occupied the worker threads.
    QSignalSpy loaded(&survivor, &ImageModel::imageLoaded);
    survivor.load(m_small);
    QVERIFY(CastwellTest::waitForCount(loaded, 1));
    QVERIFY(survivor.isLoaded());
}

CASTWELL_TEST_MAIN(ImageModelTest)
#include "ImageModelTest.moc"
