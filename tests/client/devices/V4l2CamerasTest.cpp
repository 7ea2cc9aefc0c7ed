// The kernel's camera list read from a folder laid out as
// /sys/class/video4linux is: one folder per device node with its "name" and
// "index" files. Each row builds that folder afresh.
#include "V4l2Cameras.h"

#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using orvel::V4l2Cameras;

namespace {

// "video0=HD Webcam/0" makes video0 with name "HD Webcam" and index 0; an
// empty index part leaves out the index file, an empty name the name file.
void makeNodes(const QString &folder, const QStringList &nodes)
{
    for (const QString &node : nodes) {
        const QString entry = node.section(QLatin1Char('='), 0, 0);
        const QString name = node.section(QLatin1Char('='), 1).section(QLatin1Char('/'), 0, 0);
        const QString index = node.section(QLatin1Char('/'), 1);
        const QString path = folder + QLatin1Char('/') + entry;
        QVERIFY(QDir().mkpath(path));
        const auto write = [&](const QString &file, const QString &text) {
            QFile out(path + QLatin1Char('/') + file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(text.toUtf8() + '\n');
        };
        if (!name.isEmpty())
            write(QStringLiteral("name"), name);
        if (!index.isEmpty())
            write(QStringLiteral("index"), index);
    }
}

} // namespace

class V4l2CamerasTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void namesOfTheCameras_data();
    void namesOfTheCameras();
    void missingFolderHasNoCamera();
};

void V4l2CamerasTest::namesOfTheCameras_data()
{
    QTest::addColumn<QStringList>("nodes");
    QTest::addColumn<QStringList>("cameras");

    QTest::newRow("none") << QStringList() << QStringList();
    QTest::newRow("one camera") << QStringList{"video0=HD Webcam/0"} << QStringList{"HD Webcam"};
    // A camera's metadata node (index 1) is the same camera.
    QTest::newRow("camera with its metadata node")
        << QStringList{"video0=HD Webcam/0", "video1=HD Webcam/1"} << QStringList{"HD Webcam"};
    QTest::newRow("two cameras in node order")
        << QStringList{"video10=USB Camera/0", "video2=HD Webcam/0", "video3=HD Webcam/1"}
        << QStringList{"HD Webcam", "USB Camera"};
    // Older kernels write no index: each node counts.
    QTest::newRow("no index file") << QStringList{"video0=Capture card/"} << QStringList{"Capture card"};
    QTest::newRow("no name file") << QStringList{"video4=/0"} << QStringList{"video4"};
    QTest::newRow("not a video node")
        << QStringList{"vbi0=Teletext/0", "v4l-subdev0=Sensor/0", "video=Odd/0"} << QStringList();
}

void V4l2CamerasTest::namesOfTheCameras()
{
    QFETCH(QStringList, nodes);
    QFETCH(QStringList, cameras);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    makeNodes(folder.path(), nodes);
    QCOMPARE(V4l2Cameras::names(folder.path()), cameras);
}

void V4l2CamerasTest::missingFolderHasNoCamera()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(V4l2Cameras::names(folder.filePath(QStringLiteral("video4linux"))).isEmpty());
}

CASTWELL_TEST_MAIN(V4l2CamerasTest)
#include "V4l2CamerasTest.moc"
