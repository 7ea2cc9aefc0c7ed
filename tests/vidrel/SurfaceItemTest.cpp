// The surface item under the test run's X server: frames pushed into a video
// source are drawn, and read back from a grab of the window.

#include "TestMain.h"
#include "YuvFrames.h"

#include "vidrel/CWQTSurfaceItem.h"
#include "vidrel/QTVideoSource.h"
#include "vidrel/VidrelQml.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>

#include <memory>
#include <thread>

using vidrel::ColorFormat;
using vidrel::QTVideoSource;
using VidrelTest::makeFrame;

// Needed for ColorFormat to be a data column and to be read back by QFETCH.
Q_DECLARE_METATYPE(ColorFormat)

namespace {

// Must equal the window colour in the QML below. Each picture colour differs from it by far more
// than the tolerance in at least one channel, so "nothing drawn" cannot pass for a picture.
const QColor background(255, 0, 255);
const QColor red(255, 0, 0);
const QColor green(0, 255, 0);
const QColor blue(0, 0, 255);
const QColor white(255, 255, 255);
const QColor grey(96, 96, 96);
const QColor orange(230, 140, 30);

// What the chroma subsampling and 8-bit round trip may cost a channel.
constexpr int tolerance = 8;

// Compares channel by channel and ignores alpha: an expected 96 accepts 88 to 104, and one channel
// outside its range is enough to fail.
bool near(const QColor &actual, const QColor &expected)
{
    return std::abs(actual.red() - expected.red()) <= tolerance
            && std::abs(actual.green() - expected.green()) <= tolerance
            && std::abs(actual.blue() - expected.blue()) <= tolerance;
}

QString describe(const QColor &colour)
{
    return QStringLiteral("(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

// A 120 x 120 window on a magenta background with two surface items: "surface"
// fills it (unless a test resizes it), "spare" is a 1 x 1 item in a corner that tests can hand sources to.
class Scene
{
public:
    Scene()
    {
        QQmlComponent component(&m_engine);
        // The Vidrel import resolves only after registerQmlTypes has run, which initTestCase does
        // before the first scene is made.
        component.setData(R"(
            import QtQuick 2.15
            import QtQuick.Window 2.15
            import Vidrel 1.0
            Window {
                width: 120; height: 120; visible: true; color: "#ff00ff"
                property QtObject videoSource: null
                CWQTSurfaceItem { objectName: "surface"; width: 120; height: 120; source: videoSource }
                CWQTSurfaceItem { objectName: "spare"; width: 1; height: 1 }
            })",
                          QUrl());
        // create() hands ownership to the caller, so the window is kept in m_window. A QML error
        // leaves it null, and ready() then reports false.
        m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
        if (!m_window)
            qWarning() << component.errors();
    }

    // Has to succeed before item() or colourAt() is called, because both dereference m_window.
    bool ready() { return m_window && QTest::qWaitForWindowExposed(m_window.get()); }
    QQuickWindow *window() const { return m_window.get(); }
    CWQTSurfaceItem *item(const char *name = "surface") const
    {
        return m_window->findChild<CWQTSurfaceItem *>(QLatin1String(name));
    }

    // Takes item coordinates in logical pixels. Every call renders and grabs the window anew, so a
    // frame pushed just before it can be seen without waiting for a repaint. With a device pixel
    // ratio of 2, (60, 60) reads image pixel (120, 120).
    QColor colourAt(int x, int y) const
    {
        const QImage image = m_window->grabWindow();
        const qreal ratio = image.devicePixelRatio();
        return image.pixelColor(int(x * ratio), int(y * ratio));
    }

private:
    QQmlEngine m_engine;
    // Declared after the engine so that the window and its items are destroyed while the engine
    // still exists.
    std::unique_ptr<QQuickWindow> m_window;
};

} // namespace

class SurfaceItemTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { vidrel::registerQmlTypes(); }

    void drawsFrameColours_data()
    {
        QTest::addColumn<ColorFormat>("format");
        QTest::addColumn<QColor>("colour");
        // Saturated colours exercise the chroma planes, while white and grey have neutral chroma
        // and mainly check the luma range.
        QTest::newRow("I420 red") << ColorFormat::I420 << red;
        QTest::newRow("I420 green") << ColorFormat::I420 << green;
        QTest::newRow("I420 blue") << ColorFormat::I420 << blue;
        QTest::newRow("I420 white") << ColorFormat::I420 << white;
        QTest::newRow("I420 grey") << ColorFormat::I420 << grey;
        // Orange has clearly different U and V values, so reading the two in the wrong order would
        // shift the colour visibly. That makes it the row that tells I420, YV12 and NV12 layouts
        // apart.
        QTest::newRow("I420 orange") << ColorFormat::I420 << orange;
        QTest::newRow("IYUV orange") << ColorFormat::IYUV << orange;
        QTest::newRow("YV12 orange") << ColorFormat::YV12 << orange;
        QTest::newRow("YV12 blue") << ColorFormat::YV12 << blue;
        QTest::newRow("NV12 orange") << ColorFormat::NV12 << orange;
        QTest::newRow("NV12 red") << ColorFormat::NV12 << red;
    }
    void drawsFrameColours()
    {
        QFETCH(ColorFormat, format);
        QFETCH(QColor, colour);
        Scene scene;
        QVERIFY(scene.ready());
        // Declared after the scene and therefore destroyed first, while the item it is attached to
        // still exists.
        QTVideoSource source;
        scene.item()->setSource(&source);

        source.setFrame(makeFrame(format, 32, 32, colour));

        // A square picture in a square item leaves no bars, so points close to two opposite
        // corners must show the colour as well as the centre.
        for (const QPoint point : {QPoint(2, 2), QPoint(60, 60), QPoint(117, 117)}) {
            const QColor drawn = scene.colourAt(point.x(), point.y());
            QVERIFY2(near(drawn, colour), qPrintable(describe(drawn)));
        }
    }

    // Quadrants red, green / blue, white; the item turns the picture clockwise.
    void turnsPictureByRotation_data()
    {
        QTest::addColumn<int>("rotation");
        QTest::addColumn<QColor>("topLeft");
        QTest::addColumn<QColor>("topRight");
        QTest::addColumn<QColor>("bottomLeft");
        QTest::addColumn<QColor>("bottomRight");
        QTest::newRow("0") << 0 << red << green << blue << white;
        // Clockwise by 90, the bottom left quadrant (blue) moves to the top left and the top left
        // one (red) to the top right.
        QTest::newRow("90") << 90 << blue << red << white << green;
        QTest::newRow("180") << 180 << white << blue << green << red;
        QTest::newRow("270") << 270 << green << white << red << blue;
        // A negative angle must be normalised: -90 gives the same corners as 270.
        QTest::newRow("-90 as 270") << -90 << green << white << red << blue;
    }
    void turnsPictureByRotation()
    {
        QFETCH(int, rotation);
        QFETCH(QColor, topLeft);
        QFETCH(QColor, topRight);
        QFETCH(QColor, bottomLeft);
        QFETCH(QColor, bottomRight);
        Scene scene;
        QVERIFY(scene.ready());
        QTVideoSource source;
        scene.item()->setSource(&source);
        // The quadrants split at 20, an even number, so no 2 x 2 chroma block mixes two colours.
        // Scaled by 3, each quadrant covers 60 x 60, and the sampled points lie 40 pixels from the
        // inner edges, well clear of blending.
        auto frame = makeFrame(ColorFormat::I420, 40, 40, [](int x, int y) {
            return y < 20 ? (x < 20 ? red : green) : (x < 20 ? blue : white);
        });
        frame->setRotation(rotation);

        source.setFrame(frame);

        QVERIFY(near(scene.colourAt(20, 20), topLeft));
        QVERIFY(near(scene.colourAt(100, 20), topRight));
        QVERIFY(near(scene.colourAt(20, 100), bottomLeft));
        QVERIFY(near(scene.colourAt(100, 100), bottomRight));
    }

    // A 4:1 picture in an item resized to 120 x 60: 120 x 30 across its middle,
    // or, turned sideways, 15 x 60 down its middle; nothing is drawn beyond the item.
    void keepsAspectRatio_data()
    {
        QTest::addColumn<int>("rotation");
        QTest::addColumn<QList<QPoint>>("inside");
        QTest::addColumn<QList<QPoint>>("outside");
        // Scaled by 120 / 64 = 1.875, the 64 x 16 picture spans y 15 to 45. Rows 17 and 43 are
        // just inside it, 12 and 48 lie in the bars, and 90 is below the shortened item.
        QTest::newRow("upright") << 0 << QList<QPoint>{{2, 17}, {60, 30}, {117, 43}}
                                 << QList<QPoint>{{60, 12}, {60, 48}, {60, 90}};
        // Turned, the picture is 16 x 64 and is scaled by 60 / 64 to a strip from x 52.5 to 67.5.
        // Columns 55 and 65 are inside, 49 and 71 beside it.
        QTest::newRow("sideways 90") << 90 << QList<QPoint>{{55, 2}, {60, 30}, {65, 57}}
                                     << QList<QPoint>{{49, 30}, {71, 30}, {60, 85}};
        QTest::newRow("sideways 270") << 270 << QList<QPoint>{{55, 2}, {60, 30}, {65, 57}}
                                      << QList<QPoint>{{49, 30}, {71, 30}, {60, 85}};
    }
    void keepsAspectRatio()
    {
        QFETCH(int, rotation);
        QFETCH(QList<QPoint>, inside);
        QFETCH(QList<QPoint>, outside);
        Scene scene;
        QVERIFY(scene.ready());
        QTVideoSource source;
        scene.item()->setSource(&source);
        auto frame = makeFrame(ColorFormat::I420, 64, 16, orange);
        frame->setRotation(rotation);
        source.setFrame(frame);
        QVERIFY(near(scene.colourAt(60, 60), orange)); // drawn once at full size

        // No new frame follows, so the item has to lay out the one it already shows again for the
        // new height.
        scene.item()->setHeight(60);

        for (const QPoint &point : inside)
            QVERIFY2(near(scene.colourAt(point.x(), point.y()), orange), qPrintable(QString::number(point.x())));
        for (const QPoint &point : outside)
            QVERIFY2(near(scene.colourAt(point.x(), point.y()), background), qPrintable(QString::number(point.x())));
        // The implicit size is that of the picture as displayed, before scaling: width and height
        // swap for 90 and 270, and the item's own 120 x 60 plays no part.
        const QSizeF shown = rotation % 180 ? QSizeF(16, 64) : QSizeF(64, 16);
        QCOMPARE(QSizeF(scene.item()->implicitWidth(), scene.item()->implicitHeight()), shown);
    }

    void laterFrameReplacesEarlier()
    {
        Scene scene;
        QVERIFY(scene.ready());
        QTVideoSource source;
        scene.item()->setSource(&source);
        source.setFrame(makeFrame(ColorFormat::I420, 16, 16, red));
        // Grabbing here makes sure the first frame really was drawn, so the second has to replace
        // a picture on screen.
        QVERIFY(near(scene.colourAt(60, 60), red));

        source.setFrame(makeFrame(ColorFormat::I420, 16, 16, blue));

        QVERIFY(near(scene.colourAt(60, 60), blue));
    }

    // Pushes a frame from a thread other than the one that owns the scene and the source.
    void drawsFramePushedFromAnotherThread()
    {
        Scene scene;
        QVERIFY(scene.ready());
        QTVideoSource source;
        scene.item()->setSource(&source);

        std::thread producer([&source] { source.setFrame(makeFrame(ColorFormat::NV12, 16, 16, green)); });
        // Joined before the check, so the frame has been handed over and the source is no longer
        // in use by the other thread.
        producer.join();

        // Retries while processing events, which leaves room for an update that reaches the item
        // through the event loop.
        QTRY_VERIFY(near(scene.colourAt(60, 60), green));
    }

    void showsNothingWithoutDrawableFrame_data()
    {
        QTest::addColumn<std::shared_ptr<vidrel::VideoDataFrame>>("frame");
        QTest::newRow("no frame") << std::shared_ptr<vidrel::VideoDataFrame>();
        // A 16 x 16 picture with 4:2:0 chroma takes 256 + 64 + 64 = 384 bytes. The 512 given here
        // are enough, so the format alone makes this frame undrawable.
        QTest::newRow("unknown format") << std::make_shared<vidrel::VideoDataFrame>(
                std::unique_ptr<uint8_t[]>(new uint8_t[512]), 512, 16, 16, ColorFormat(5), 0);
        // Here the format is known, but 100 bytes do not even hold the 256 of the luma plane.
        QTest::newRow("buffer too small") << std::make_shared<vidrel::VideoDataFrame>(
                std::unique_ptr<uint8_t[]>(new uint8_t[100]), 100, 16, 16, ColorFormat::I420, 0);
    }
    void showsNothingWithoutDrawableFrame()
    {
        QFETCH(std::shared_ptr<vidrel::VideoDataFrame>, frame);
        Scene scene;
        QVERIFY(scene.ready());
        QTVideoSource source;
        scene.item()->setSource(&source);
        // A good frame is shown first, so the background seen later proves that the undrawable one
        // removes the picture. Merely ignoring it would leave red on screen.
        source.setFrame(makeFrame(ColorFormat::I420, 16, 16, red));
        QVERIFY(near(scene.colourAt(60, 60), red));

        source.setFrame(frame);

        QVERIFY(near(scene.colourAt(60, 60), background));
    }

    void flushClearsUntilNextFrame()
    {
        Scene scene;
        QVERIFY(scene.ready());
        QTVideoSource source;
        scene.item()->setSource(&source);
        source.setFrame(makeFrame(ColorFormat::I420, 16, 16, red));
        QVERIFY(near(scene.colourAt(60, 60), red));

        // Flushing drops the frame but keeps the link: the item still reports this source, and the
        // next frame appears without another setSource.
        source.flush();
        QVERIFY(!source.frame());
        QVERIFY(near(scene.colourAt(60, 60), background));
        QCOMPARE(scene.item()->source(), &source);

        source.setFrame(makeFrame(ColorFormat::I420, 16, 16, green));
        QVERIFY(near(scene.colourAt(60, 60), green));
    }

    void removeRenderItemDetachesItem()
    {
        Scene scene;
        QVERIFY(scene.ready());
        QTVideoSource source;
        CWQTSurfaceItem *item = scene.item();
        item->setSource(&source);
        // Setting the source on the item also sets the item on the source; the link can be read
        // from both ends.
        QCOMPARE(source.renderItem(), item);
        source.setFrame(makeFrame(ColorFormat::I420, 16, 16, red));
        QVERIFY(near(scene.colourAt(60, 60), red));
        // The spies are created after the link is made, so they count only the changes caused by
        // removing it.
        QSignalSpy sourceChanged(item, &CWQTSurfaceItem::sourceChanged);
        QSignalSpy renderItemChanged(&source, &QTVideoSource::renderItemChanged);

        source.removeRenderItem();

        // Both ends must be cleared, with one notification each.
        QCOMPARE(item->source(), nullptr);
        QCOMPARE(source.renderItem(), nullptr);
        QCOMPARE(sourceChanged.count(), 1);
        QCOMPARE(renderItemChanged.count(), 1);
        QVERIFY(near(scene.colourAt(60, 60), background));
        // A frame pushed after the removal must not reach the former item.
        source.setFrame(makeFrame(ColorFormat::I420, 16, 16, green));
        QVERIFY(near(scene.colourAt(60, 60), background));
    }

    void sourceHasOneRenderItem()
    {
        Scene scene;
        QVERIFY(scene.ready());
        QTVideoSource source;
        // The 1 x 1 item takes the source first, so blue at the window's centre can come only from
        // the full-size item that takes it over.
        CWQTSurfaceItem *first = scene.item("spare");
        CWQTSurfaceItem *second = scene.item();
        first->setSource(&source);
        QSignalSpy firstSourceChanged(first, &CWQTSurfaceItem::sourceChanged);

        // Attaching to a second item takes the source away from the first, which must learn of it
        // through its own sourceChanged.
        second->setSource(&source);
        source.setFrame(makeFrame(ColorFormat::I420, 16, 16, blue));

        QCOMPARE(first->source(), nullptr);
        QCOMPARE(firstSourceChanged.count(), 1);
        QCOMPARE(source.renderItem(), second);
        QVERIFY(near(scene.colourAt(60, 60), blue));
    }

    void sourceGivenInQml()
    {
        Scene scene;
        QVERIFY(scene.ready());
        QTVideoSource source;

        // The QML property is a QtObject, so the pointer is wrapped as QObject *. The item's
        // source binding then passes it on within this call, without an explicit setSource.
        scene.window()->setProperty("videoSource", QVariant::fromValue<QObject *>(&source));
        source.setFrame(makeFrame(ColorFormat::I420, 16, 16, white));

        QCOMPARE(scene.item()->source(), &source);
        QCOMPARE(source.renderItem(), scene.item());
        QVERIFY(near(scene.colourAt(60, 60), white));
    }

    void destroyedSourceLeavesItemEmpty()
    {
        Scene scene;
        QVERIFY(scene.ready());
        // Held by pointer so that the test can destroy the source while the scene lives on.
        auto source = std::make_unique<QTVideoSource>();
        CWQTSurfaceItem *item = scene.item();
        item->setSource(source.get());
        source->setFrame(makeFrame(ColorFormat::I420, 16, 16, red));
        QVERIFY(near(scene.colourAt(60, 60), red));

        source.reset();

        // The item must drop its pointer when the source dies, and the last picture must go with
        // it.
        QCOMPARE(item->source(), nullptr);
        QVERIFY(near(scene.colourAt(60, 60), background));
    }

    void destroyedItemLeavesSourceWithoutRenderItem()
    {
        // Declared outside the inner block, so the source outlives the window and its items.
        QTVideoSource source;
        {
            Scene scene;
            QVERIFY(scene.ready());
            scene.item()->setSource(&source);
            QVERIFY(source.renderItem());
        }
        // The source must forget the destroyed item, or the following setFrame would work with a
        // dangling pointer.
        QCOMPARE(source.renderItem(), nullptr);
        source.setFrame(makeFrame(ColorFormat::I420, 16, 16, red));
        // Without an item the source still accepts and keeps the frame.
        QVERIFY(source.frame());
    }
};

CASTWELL_TEST_GUI_MAIN(SurfaceItemTest)
#include "SurfaceItemTest.moc"
