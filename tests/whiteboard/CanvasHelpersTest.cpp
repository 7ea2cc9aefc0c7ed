/*
 * Checks the helpers behind the canvas without a canvas: ResourcesMonitor, ScreenshotWorker and
 * PixelErasableImage. The monitor gets its samples from a function passed in, so a test decides
 * what time, processor use and memory it sees, and one test reads the real process instead. The
 * worker is called directly in the test's thread with an image set beforehand, so no screen is
 * grabbed.
 */
#include "PixelErasableImage.h"
#include "ResourcesMonitor.h"
#include "ScreenshotWorker.h"

#include "TestMain.h"

#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {
// Sample times are in nanoseconds.
constexpr qint64 kSecond = 1000000000;
constexpr quint64 kMiB = 1048576;
} // namespace

class CanvasHelpersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void memoryWarningOnlyOnChange();
    void processUsageShareOfAllProcessors_data();
    void processUsageShareOfAllProcessors();
    void startTwiceSamplesOnce();
    void readsThisProcess();
    void screenshotIsSaved_data();
    void screenshotIsSaved();
    void layerReadsPicturesFromFileUrls();
};

void CanvasHelpersTest::memoryWarningOnlyOnChange()
{
    // The warning limit lies between 990 and 1010 MiB. The second value raises the warning, the
    // third stays above the limit and is silent, and the fourth takes it back, which makes two
    // signals for four samples.
    const QVector<quint64> resident{990 * kMiB, 1010 * kMiB, 1020 * kMiB, 900 * kMiB};
    // Starts at -1 because the monitor reads one sample as a baseline before the first one it
    // reports. Without that extra step 990 would be used up as the baseline and the values would
    // shift by one.
    int next = -1;
    ResourcesMonitor monitor([&] {
        ResourcesMonitor::Sample sample;
        sample.wallTime = (next + 1) * kSecond;
        sample.residentBytes = next < 0 ? 0 : resident.at(next);
        ++next;
        return sample;
    }, 4);
    QSignalSpy warnings(&monitor, &ResourcesMonitor::memoryWarning);
    QSignalSpy usage(&monitor, &ResourcesMonitor::memoryProcessUsage);
    for (int i = 0; i < resident.size(); ++i)
        monitor.sample();
    QCOMPARE(warnings.count(), 2);
    QCOMPARE(warnings.at(0).at(0).toBool(), true);
    QCOMPARE(warnings.at(1).at(0).toBool(), false);
    QCOMPARE(usage.count(), 4);
    QCOMPARE(usage.at(1).at(0).toInt(), 1010);
    QCOMPARE(usage.at(3).at(0).toInt(), 900);
}

void CanvasHelpersTest::processUsageShareOfAllProcessors_data()
{
    QTest::addColumn<int>("processors");
    QTest::addColumn<qint64>("busy");
    QTest::addColumn<qint64>("elapsed");
    QTest::addColumn<double>("percent");
    // Busy time divided by elapsed time times processors: 2 / (1 * 4) is 50 percent, and in the
    // last row 1.5 / (3 * 2) is 25.
    QTest::newRow("4 CPUs, 2 s in 1 s") << 4 << 2 * kSecond << kSecond << 50.0;
    QTest::newRow("1 CPU, idle") << 1 << qint64(0) << kSecond << 0.0;
    QTest::newRow("2 CPUs, 1.5 s in 3 s") << 2 << 3 * kSecond / 2 << 3 * kSecond << 25.0;
}

void CanvasHelpersTest::processUsageShareOfAllProcessors()
{
    QFETCH(int, processors);
    QFETCH(qint64, busy);
    QFETCH(qint64, elapsed);
    QFETCH(double, percent);
    bool first = true;
    ResourcesMonitor monitor([&] {
        ResourcesMonitor::Sample sample;
        // The baseline is not zero, so a monitor that used the absolute times instead of their
        // differences would give a wrong share.
        sample.wallTime = first ? 5 * kSecond : 5 * kSecond + elapsed;
        sample.processorTime = first ? 7 * kSecond : 7 * kSecond + busy;
        first = false;
        return sample;
    }, processors);
    QSignalSpy usage(&monitor, &ResourcesMonitor::cpuProcessUsage);
    monitor.sample();
    QCOMPARE(usage.count(), 1);
    QCOMPARE(usage.at(0).at(0).toDouble(), percent);
}

void CanvasHelpersTest::startTwiceSamplesOnce()
{
    int samples = 0;
    qint64 now = 0;
    ResourcesMonitor monitor([&] {
        ++samples;
        ResourcesMonitor::Sample sample;
        // Moves one second per reading whatever the real clock does, so the elapsed time is never
        // zero.
        sample.wallTime = now += kSecond;
        return sample;
    }, 1);
    QSignalSpy usage(&monitor, &ResourcesMonitor::cpuProcessUsage);
    monitor.start();
    monitor.start();
    QVERIFY(monitor.isRunning());
    QTRY_COMPARE_WITH_TIMEOUT(usage.count(), 1, 3000);
    QTest::qWait(300);
    QCOMPARE(usage.count(), 1);
    // One baseline and one timed sample; a second start() that took effect would read more.
    QCOMPARE(samples, 2);
    monitor.stop();
    QVERIFY(!monitor.isRunning());
}

void CanvasHelpersTest::readsThisProcess()
{
    const ResourcesMonitor::Sample before = ResourcesMonitor::readProcess();
    // Volatile keeps the compiler from dropping the loop, which has to use measurable processor
    // time.
    volatile double sink = 0;
    for (int i = 0; i < 20000000; ++i)
        sink = sink + i * 0.5;
    const ResourcesMonitor::Sample after = ResourcesMonitor::readProcess();
    QVERIFY(after.wallTime > before.wallTime);
    QVERIFY(after.processorTime > before.processorTime);
    // A running test program has a resident set of some megabytes.
    QVERIFY(after.residentBytes > kMiB);
}

void CanvasHelpersTest::screenshotIsSaved_data()
{
    QTest::addColumn<bool>("writable");
    QTest::newRow("temporary folder") << true;
    QTest::newRow("folder that cannot be written") << false;
}

void CanvasHelpersTest::screenshotIsSaved()
{
    QFETCH(bool, writable);
    QTemporaryDir folder;
    ScreenshotWorker worker(0, 0, 40, 30);
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    worker.setImage(image);
    // Nothing can be created below /proc, not even by root, so saving fails whoever runs the test.
    worker.setFolder(writable ? folder.path() : QStringLiteral("/proc/self/none"));
    QSignalSpy finished(&worker, &ScreenshotWorker::finished);
    // Emits finished before it returns, so the spy is read without waiting.
    worker.process();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), writable);
    const QString path = finished.at(0).at(1).toString();
    // The file name is a UUID in braces, and the path is reported even when saving failed.
    QVERIFY2(QRegularExpression(QStringLiteral("/\\{[0-9a-f-]{36}\\}\\.png$")).match(path).hasMatch(),
             qPrintable(path));
    if (writable)
        QCOMPARE(QImage(path).pixel(5, 5), QColor(Qt::red).rgb());

    // No image was set, so there is nothing to save; unlike a failed write, this reports an empty
    // path.
    ScreenshotWorker nothingGrabbed(0, 0, 40, 30);
    QSignalSpy empty(&nothingGrabbed, &ScreenshotWorker::finished);
    nothingGrabbed.process();
    QCOMPARE(empty.count(), 1);
    QCOMPARE(empty.at(0).at(0).toBool(), false);
    QCOMPARE(empty.at(0).at(1).toString(), QString());
}

void CanvasHelpersTest::layerReadsPicturesFromFileUrls()
{
    QTemporaryDir folder;
    // The space in the name is percent-encoded in the URL's encoded form, so the layer has to turn
    // the URL back into a local path.
    const QString path = folder.filePath(QStringLiteral("a picture.png"));
    QImage picture(12, 8, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QVERIFY(picture.save(path));
    PixelErasableImage layer;
    layer.addImage(QUrl());
    layer.addImage(QUrl::fromLocalFile(path));
    layer.addImage(QUrl::fromLocalFile(folder.filePath(QStringLiteral("missing.png"))));
    // The empty URL and the missing file are skipped without leaving a null image in the list.
    QCOMPARE(layer.images().size(), 1);
    QCOMPARE(layer.images().constFirst().size(), QSize(12, 8));
}

CASTWELL_TEST_GUI_MAIN(CanvasHelpersTest)
#include "CanvasHelpersTest.moc"
