// Screens are offered by number, position among the others and size.
#include "ScreenNaming.h"

#include "TestMain.h"

#include <QTest>

using orvel::ScreenNaming;

namespace {

// Turns "0,0,1920,1080 1920,0,1280,1024" into two rectangles in the order written. Each entry
// needs all four numbers, as at() does not accept an index past the end. An empty layout gives an
// empty list.
QList<QRect> rects(const QString &layout)
{
    QList<QRect> all;
    for (const QString &entry : layout.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList n = entry.split(QLatin1Char(','));
        all.append(QRect(n.at(0).toInt(), n.at(1).toInt(), n.at(2).toInt(), n.at(3).toInt()));
    }
    return all;
}

} // namespace

class ScreenNamingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void screensNamedByPlaceAndSize_data();
    void screensNamedByPlaceAndSize();
};

void ScreenNamingTest::screensNamedByPlaceAndSize_data()
{
    // The screens as "x,y,width,height" each, and the titles in that order.
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("one screen") << "0,0,1920,1080" << QStringList{"Screen 1 — 1920×1080"};
    // The heights differ, but the vertical ranges overlap, so only left and right appear in the
    // titles.
    QTest::newRow("side by side, different heights")
        << "0,0,1920,1080 1920,0,1280,1024"
        << QStringList{"Screen 1 — left, 1920×1080", "Screen 2 — right, 1280×1024"};
    // The number follows the order of the list and the place follows the geometry: the first entry
    // starts at x 1920 and is still Screen 1, on the right.
    QTest::newRow("listed right to left")
        << "1920,0,1920,1080 0,0,1920,1080"
        << QStringList{"Screen 1 — right, 1920×1080", "Screen 2 — left, 1920×1080"};
    QTest::newRow("stacked") << "0,0,1920,1080 0,1080,1920,1080"
                             << QStringList{"Screen 1 — top, 1920×1080", "Screen 2 — bottom, 1920×1080"};
    QTest::newRow("three in a row")
        << "0,0,1280,1024 1280,0,1920,1080 3200,0,1280,1024"
        << QStringList{"Screen 1 — left, 1280×1024", "Screen 2 — centre, 1920×1080", "Screen 3 — right, 1280×1024"};
    QTest::newRow("a grid of four")
        << "0,0,800,600 800,0,800,600 0,600,800,600 800,600,800,600"
        << QStringList{"Screen 1 — top left, 800×600", "Screen 2 — top right, 800×600",
                       "Screen 3 — bottom left, 800×600", "Screen 4 — bottom right, 800×600"};
    // The vertical ranges 200 to 1224 and 0 to 1080 overlap, so the different tops alone must not
    // add "top" or "bottom".
    QTest::newRow("offset side by side")
        << "0,200,1280,1024 1280,0,1920,1080"
        << QStringList{"Screen 1 — left, 1280×1024", "Screen 2 — right, 1920×1080"};
    // Mirrors overlap on both axes: nothing tells them apart but the number.
    QTest::newRow("mirrored") << "0,0,1920,1080 0,0,1920,1080"
                              << QStringList{"Screen 1 — 1920×1080", "Screen 2 — 1920×1080"};
}

// Each title is built from the one-based number, the screen's own rectangle and the full list,
// since the place can only be judged against the other screens.
void ScreenNamingTest::screensNamedByPlaceAndSize()
{
    QFETCH(QString, layout);
    QFETCH(QStringList, titles);
    const QList<QRect> all = rects(layout);
    QStringList named;
    for (int i = 0; i < all.size(); ++i)
        named << ScreenNaming::title(i + 1, all.at(i), all);
    QCOMPARE(named, titles);
}

CASTWELL_TEST_MAIN(ScreenNamingTest)
#include "ScreenNamingTest.moc"
