#include "FramePointMapper.h"
#include "TestMain.h"

#include <QtTest>

using orvel::remotecontrol::FramePointMapper;

// View points to the receiver's frame pixels, with the picture fitted and
// centred: bars on the sides (pillarbox), above and below (letterbox), none,
// scaled up and down, and points on the bars or outside the view.
class FramePointMapperTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void toFrame_data();
    void toFrame();
    void pictureRect_data();
    void pictureRect();
};

void FramePointMapperTest::toFrame_data()
{
    QTest::addColumn<QSizeF>("view");
    QTest::addColumn<QSizeF>("frame");
    QTest::addColumn<QPointF>("viewPoint");
    QTest::addColumn<QPointF>("framePoint");

    // A square frame in a wide view: 1000x500 view, 800x800 frame, scale
    // 0.625, picture 500x500 from x 250.
    const QSizeF wide(1000, 500);
    const QSizeF square(800, 800);
    QTest::newRow("pillarbox, picture's top left") << wide << square << QPointF(250, 0) << QPointF(0, 0);
    QTest::newRow("pillarbox, centre") << wide << square << QPointF(500, 250) << QPointF(400, 400);
    QTest::newRow("pillarbox, bottom right") << wide << square << QPointF(750, 500) << QPointF(800, 800);
    QTest::newRow("pillarbox, left bar") << wide << square << QPointF(100, 125) << QPointF(0, 200);
    QTest::newRow("pillarbox, right bar") << wide << square << QPointF(900, 125) << QPointF(800, 200);

    // A wide frame in a square view: 600x600 view, 1920x1080 frame, scale
    // 0.3125, picture 600x337.5 from y 131.25.
    const QSizeF tall(600, 600);
    const QSizeF hd(1920, 1080);
    QTest::newRow("letterbox, picture's top left") << tall << hd << QPointF(0, 131.25) << QPointF(0, 0);
    QTest::newRow("letterbox, a quarter in") << tall << hd << QPointF(150, 215.625) << QPointF(480, 270);
    QTest::newRow("letterbox, top bar") << tall << hd << QPointF(300, 10) << QPointF(960, 0);
    QTest::newRow("letterbox, bottom bar") << tall << hd << QPointF(300, 590) << QPointF(960, 1080);

    QTest::newRow("same shape, scaled up") << QSizeF(1280, 720) << QSizeF(640, 360) << QPointF(640, 180)
                                           << QPointF(320, 90);
    QTest::newRow("same size") << QSizeF(640, 360) << QSizeF(640, 360) << QPointF(17, 33) << QPointF(17, 33);
    QTest::newRow("outside the view") << wide << square << QPointF(-50, -50) << QPointF(0, 0);
    QTest::newRow("frame not known yet") << wide << QSizeF(0, 0) << QPointF(500, 250) << QPointF(0, 0);
    QTest::newRow("view not laid out yet") << QSizeF(0, 0) << square << QPointF(10, 10) << QPointF(0, 0);
}

void FramePointMapperTest::toFrame()
{
    QFETCH(QSizeF, view);
    QFETCH(QSizeF, frame);
    QFETCH(QPointF, viewPoint);
    QFETCH(QPointF, framePoint);

    const QPointF mapped = FramePointMapper::toFrame(viewPoint, view, frame);
    QVERIFY2(qAbs(mapped.x() - framePoint.x()) < 1e-9 && qAbs(mapped.y() - framePoint.y()) < 1e-9,
             qPrintable(QStringLiteral("%1,%2").arg(mapped.x()).arg(mapped.y())));
}

void FramePointMapperTest::pictureRect_data()
{
    QTest::addColumn<QSizeF>("view");
    QTest::addColumn<QSizeF>("frame");
    QTest::addColumn<QRectF>("picture");

    QTest::newRow("pillarbox") << QSizeF(1000, 500) << QSizeF(800, 800) << QRectF(250, 0, 500, 500);
    QTest::newRow("letterbox") << QSizeF(600, 600) << QSizeF(1920, 1080) << QRectF(0, 131.25, 600, 337.5);
    QTest::newRow("frame not known yet") << QSizeF(600, 600) << QSizeF() << QRectF(0, 0, 600, 600);
}

void FramePointMapperTest::pictureRect()
{
    QFETCH(QSizeF, view);
    QFETCH(QSizeF, frame);
    QFETCH(QRectF, picture);

    QCOMPARE(FramePointMapper::pictureRect(view, frame), picture);
}

CASTWELL_TEST_MAIN(FramePointMapperTest)
#include "FramePointMapperTest.moc"
