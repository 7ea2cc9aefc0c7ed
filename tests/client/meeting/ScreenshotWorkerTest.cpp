#include "ScreenshotWorker.h"

#include "PrivateDisplay.h"
#include "TestMain.h"

#include <QDateTime>
#include <QFileInfo>
#include <QPainter>
#include <QQuickItem>
#include <QQuickView>
#include <QRasterWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>

using orvel::ScreenshotWorker;

namespace {

const QColor paint(0x20, 0xc0, 0x40);

// A window of one colour, so that a capture of its area shows only that.
class SolidWindow : public QRasterWindow
{
protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(QRect(QPoint(), size()), paint); }
};

bool isPaint(QRgb pixel)
{
    return qAbs(qRed(pixel) - paint.red()) < 8 && qAbs(qGreen(pixel) - paint.green()) < 8
        && qAbs(qBlue(pixel) - paint.blue()) < 8;
}

// The one file a capture reported, read back; fails the test otherwise.
QImage reportedImage(QSignalSpy &finished, const QString &folder)
{
    if (finished.count() != 1 || !finished.first().at(0).toBool())
        return QImage();
    const QFileInfo file(finished.first().at(1).toString());
    if (file.absolutePath() != QFileInfo(folder).absoluteFilePath() || !file.fileName().startsWith("screenshot")
        || file.suffix() != "png")
        return QImage();
    // The user's alone.
    if (file.permissions() != (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                               | QFileDevice::WriteUser))
        return QImage();
    return QImage(file.absoluteFilePath(), "PNG");
}

} // namespace

class ScreenshotWorkerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        m_window.setGeometry(300, 200, 160, 120);
        m_window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_window));
        // Let the X server draw the window before the desktop is read.
        QTest::qWait(200);
    }

    // The primary screen, whole, with the window on it.
    void captureScreen()
    {
        QTemporaryDir folder;
        ScreenshotWorker worker;
        worker.setFolder(folder.path());
        QSignalSpy finished(&worker, &ScreenshotWorker::finished);
        worker.captureScreen();
        const QImage image = reportedImage(finished, folder.path());
        QCOMPARE(image.size(), QGuiApplication::primaryScreen()->size());
        QVERIFY(isPaint(image.pixel(380, 260)));
        QVERIFY(!isPaint(image.pixel(10, 10)));
    }

    // Only the desktop area the window covers.
    void captureWindow()
    {
        QTemporaryDir folder;
        ScreenshotWorker worker;
        worker.setFolder(folder.path());
        QSignalSpy finished(&worker, &ScreenshotWorker::finished);
        worker.captureWindow(&m_window);
        const QImage image = reportedImage(finished, folder.path());
        QCOMPARE(image.size(), m_window.frameGeometry().size());
        QVERIFY(isPaint(image.pixel(image.width() / 2, image.height() / 2)));
    }

    // An item's own rendering, delivered on a later turn.
    void captureItem()
    {
        QTemporaryDir qmlFolder;
        QFile qml(qmlFolder.filePath("Item.qml"));
        QVERIFY(qml.open(QIODevice::WriteOnly));
        qml.write("import QtQuick 2.15\nRectangle { width: 90; height: 70; color: \"#20c040\" }\n");
        qml.close();
        QQuickView view;
        view.setSource(QUrl::fromLocalFile(qml.fileName()));
        QVERIFY(view.rootObject());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        QTemporaryDir folder;
        ScreenshotWorker worker;
        worker.setFolder(folder.path());
        QSignalSpy finished(&worker, &ScreenshotWorker::finished);
        worker.captureItem(view.rootObject());
        QVERIFY(finished.wait(5000));
        const QImage image = reportedImage(finished, folder.path());
        QCOMPARE(image.size(), QSize(90, 70));
        QVERIFY(isPaint(image.pixel(45, 35)));
    }

    // A capture never overwrites a picture already there, even one taken
    // within the same millisecond.
    void capturesKeepEarlierFiles()
    {
        QTemporaryDir folder;
        // Every name the next second's captures could take, already taken.
        const QDateTime now = QDateTime::currentDateTime();
        QStringList taken;
        for (int ms = 0; ms < 1000; ++ms) {
            const QString name = QStringLiteral("screenshot%1.png").arg(now.addMSecs(ms).toString("yyyyMMddHHmmsszzz"));
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            taken << file.fileName();
        }
        ScreenshotWorker worker;
        worker.setFolder(folder.path());
        QSignalSpy finished(&worker, &ScreenshotWorker::finished);
        for (int i = 0; i < 3; ++i)
            worker.captureWindow(&m_window);

        QCOMPARE(finished.count(), 3);
        QSet<QString> paths;
        for (const QList<QVariant> &report : finished) {
            const QString path = report.at(1).toString();
            QVERIFY2(!taken.contains(path), qPrintable(path));
            QVERIFY(!QImage(path, "PNG").isNull());
            paths.insert(path);
        }
        QCOMPARE(paths.size(), 3);
        for (const QString &path : taken)
            QCOMPARE(QFileInfo(path).size(), 0);
    }

    void failures_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("no window") << "window";
        QTest::newRow("no item") << "item";
        QTest::newRow("a folder that is a file") << "folder";
        QTest::newRow("no folder") << "nofolder";
    }

    // Every failure is an error with a text, never a finished capture.
    void failures()
    {
        QFETCH(QString, what);
        QTemporaryDir folder;
        ScreenshotWorker worker;
        if (what == "folder") {
            QFile blocker(folder.filePath("taken"));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            worker.setFolder(blocker.fileName());
        } else if (what != "nofolder") {
            worker.setFolder(folder.path());
        }
        QSignalSpy finished(&worker, &ScreenshotWorker::finished);
        QSignalSpy error(&worker, &ScreenshotWorker::error);
        if (what == "window")
            worker.captureWindow(nullptr);
        else if (what == "item")
            worker.captureItem(nullptr);
        else
            worker.captureScreen();
        QCOMPARE(finished.count(), 0);
        QCOMPARE(error.count(), 1);
        QVERIFY(!error.first().first().toString().isEmpty());
    }

private:
    SolidWindow m_window;
};

// The screen is read back, so the test draws on an X server of its own:
// windows of tests running in parallel would show in the pictures.
int main(int argc, char *argv[])
{
    CastwellTest::startPrivateDisplay(QSize(1920, 1080), {{QStringLiteral("MAIN"), QRect(0, 0, 1920, 1080), true}});
    return CastwellTest::runTest<QGuiApplication, ScreenshotWorkerTest>(argc, argv);
}
#include "ScreenshotWorkerTest.moc"
