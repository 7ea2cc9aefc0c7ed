#include "DeviceInfoUtils.h"
#include "DisplayInfoUtils.h"
#include "OsInfoUtils.h"

#include "TestMain.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>

#include <limits>

using orvel::cwanalytics::DeviceInfoUtils;
using orvel::cwanalytics::DisplayInfoUtils;
using orvel::cwanalytics::OsInfoUtils;

class OsInfoUtilsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void deviceClassFromSizeAndDpi_data();
    void deviceClassFromSizeAndDpi();
    void computerSystemFromDmi_data();
    void computerSystemFromDmi();
    void themeFromColorScheme_data();
    void themeFromColorScheme();
    void screenFacts();
    void timezoneIsLowerCased();
};

void OsInfoUtilsTest::deviceClassFromSizeAndDpi_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<qreal>("dpiX");
    QTest::addColumn<qreal>("dpiY");
    QTest::addColumn<QString>("expected");
    QTest::newRow("1920x1080 at 96 dpi") << QSizeF(1920, 1080) << 96.0 << 96.0 << "desktop";
    QTest::newRow("960x540 at 96 dpi (200 %)") << QSizeF(960, 540) << 96.0 << 96.0 << "tablet";
    QTest::newRow("420x560 at 100 dpi") << QSizeF(420, 560) << 100.0 << 100.0 << "mobile";
    QTest::newRow("exactly 7 inches") << QSizeF(700, 0) << 100.0 << 100.0 << "mobile";
    QTest::newRow("exactly 32 inches") << QSizeF(3200, 0) << 100.0 << 100.0 << "desktop";
    QTest::newRow("32.01 inches") << QSizeF(3201, 0) << 100.0 << 100.0 << "large_screen";
    QTest::newRow("smaller dpi decides") << QSizeF(1000, 0) << 200.0 << 100.0 << "tablet";
    QTest::newRow("dpi 0") << QSizeF(1920, 1080) << 0.0 << 96.0 << "large_screen";
    QTest::newRow("empty screen, dpi 0 (not a number)") << QSizeF(0, 0) << 0.0 << 0.0 << "large_screen";
    QTest::newRow("dpi not a number") << QSizeF(1920, 1080) << std::numeric_limits<qreal>::quiet_NaN() << 96.0
                                      << "large_screen";
}

void OsInfoUtilsTest::deviceClassFromSizeAndDpi()
{
    QFETCH(QSizeF, size);
    QFETCH(qreal, dpiX);
    QFETCH(qreal, dpiY);
    QFETCH(QString, expected);
    QCOMPARE(OsInfoUtils::deviceClass(size, dpiX, dpiY), expected);
}

void OsInfoUtilsTest::computerSystemFromDmi_data()
{
    QTest::addColumn<QVariantMap>("files"); // name -> content; absent folder when null
    QTest::addColumn<QString>("vendor");
    QTest::addColumn<QString>("model");
    QTest::newRow("both") << QVariantMap{{"sys_vendor", "LENOVO\n"}, {"product_name", " 20XW0026GE \n"}} << "LENOVO"
                          << "20XW0026GE";
    QTest::newRow("vendor only") << QVariantMap{{"sys_vendor", "Dell Inc.\n"}} << "Dell Inc." << "unknown";
    QTest::newRow("empty files") << QVariantMap{{"sys_vendor", "\n"}, {"product_name", ""}} << "unknown" << "unknown";
    QTest::newRow("absent folder") << QVariantMap{} << "unknown" << "unknown";
}

void OsInfoUtilsTest::computerSystemFromDmi()
{
    QFETCH(QVariantMap, files);
    QFETCH(QString, vendor);
    QFETCH(QString, model);
    QTemporaryDir dir;
    QString folder = dir.filePath(QStringLiteral("absent"));
    if (!files.isEmpty()) {
        folder = dir.path();
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            QFile file(dir.filePath(it.key()));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(it.value().toString().toUtf8());
        }
    }
    const QPair<QString, QString> system = DeviceInfoUtils::queryComputerSystem(folder);
    QCOMPARE(system.first, vendor);
    QCOMPARE(system.second, model);
}

void OsInfoUtilsTest::themeFromColorScheme_data()
{
    QTest::addColumn<int>("colorScheme");
    QTest::addColumn<QString>("theme");
    QTest::newRow("prefers dark") << 1 << "dark";
    QTest::newRow("prefers light") << 2 << "light";
    QTest::newRow("no preference") << 0 << "light";
    QTest::newRow("unknown value") << 7 << "unknown";
}

void OsInfoUtilsTest::themeFromColorScheme()
{
    QFETCH(int, colorScheme);
    QFETCH(QString, theme);
    QCOMPARE(OsInfoUtils::themeFromColorScheme(colorScheme), theme);
}

void OsInfoUtilsTest::screenFacts()
{
    // The offscreen platform's one screen.
    const QScreen *screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    const QSize pixels = screen->size() * screen->devicePixelRatio();
    QCOMPARE(DisplayInfoUtils::windowSize(screen), QStringLiteral("%1x%2").arg(pixels.width()).arg(pixels.height()));
    QCOMPARE(DisplayInfoUtils::windowSize(nullptr), QStringLiteral("0x0"));
    QCOMPARE(QString::fromStdString(DisplayInfoUtils().displayInfo().window_size), DisplayInfoUtils::windowSize(screen));

    const contexts::OsInfo os = OsInfoUtils().osInfo();
    QCOMPARE(QString::fromStdString(os.name), QSysInfo::productType());
    QCOMPARE(QString::fromStdString(os.version), QSysInfo::kernelVersion());
    QCOMPARE(QString::fromStdString(os.platform_vendor), QStringLiteral("unknown"));
    QCOMPARE(QString::fromStdString(os.platform_type), OsInfoUtils().deviceClass());
    QVERIFY(QStringList({"light", "dark", "unknown"}).contains(QString::fromStdString(os.theme)));
}

void OsInfoUtilsTest::timezoneIsLowerCased()
{
    QCOMPARE(qgetenv("TZ"), QByteArray("Europe/London"));
    QCOMPARE(OsInfoUtils::timezone(), QStringLiteral("europe/london"));
    QCOMPARE(QString::fromStdString(OsInfoUtils().osInfo().timezone), QStringLiteral("europe/london"));
}

CASTWELL_TEST_GUI_MAIN(OsInfoUtilsTest)
#include "OsInfoUtilsTest.moc"
