/*
 * Tests the Utils helpers for scaling sizes, judging background images, recognising file URLs,
 * looking up display sizes and copying text. Scaling and file checks pass a made-up screen size to
 * the constructor, so they do not depend on the machine. The display and clipboard tests use the
 * running QGuiApplication instead.
 */
#include "Utils.h"

#include "TestMain.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>

using orvel::Utils;

class UtilsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scaleFollowsTheScreen_data();
    void scaleFollowsTheScreen();
    void backgroundValidity_data();
    void backgroundValidity();
    void localFileNeedsTheLowerCaseScheme_data();
    void localFileNeedsTheLowerCaseScheme();
    void displaySizePastTheLastIsThePrimary();
    void copyToClipboard();

private:
    // Has to outlive the data function: files written there are read later by the test rows, and
    // the folder is removed along with the test object.
    QTemporaryDir m_folder;
};

void UtilsTest::scaleFollowsTheScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("value");
    QTest::addColumn<double>("scaled");
    QTest::newRow("1920x1080 keeps sizes") << QSize(1920, 1080) << 10 << 10.0;
    // The factor is 2560 / 1920 = 1.333, so 10 becomes 13.3 and is rounded up to 14.
    QTest::newRow("2560x1440 rounds 13.3 up") << QSize(2560, 1440) << 10 << 14.0;
    QTest::newRow("1366x768 rounds 7.1 up") << QSize(1366, 768) << 10 << 8.0;
    // The width gives 1280 / 1920 = 0.667 and 30 becomes 20. The height would give 1024 / 1080 =
    // 0.948 and a result of 29.
    QTest::newRow("1280x1024 by its width") << QSize(1280, 1024) << 30 << 20.0;
    // The longer side is measured against 1920 whichever way the screen is turned; the plain width
    // would give 5.6, rounded up to 6.
    QTest::newRow("portrait 1080x1920") << QSize(1080, 1920) << 10 << 10.0;
}

void UtilsTest::scaleFollowsTheScreen()
{
    QFETCH(QSize, screen);
    QFETCH(int, value);
    QFETCH(double, scaled);
    const Utils utils(screen);
    QCOMPARE(utils.scale(value), scaled);
    QCOMPARE(utils.scaleFont(value), scaled);
}

void UtilsTest::backgroundValidity_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("valid");

    // Sets the length with resize instead of writing the bytes. A failure ends the run through
    // qFatal, since QVERIFY cannot be used in a lambda that returns a value.
    auto fileOfSize = [this](const QString &name, qint64 size) {
        QFile file(m_folder.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || !file.resize(size))
            qFatal("cannot write %s", qPrintable(file.fileName()));
        return QUrl::fromLocalFile(file.fileName()).toString();
    };
    // The limit of 2 * 1024 * 1024 = 2097152 bytes is itself still allowed.
    QTest::newRow("exactly 2 MiB") << fileOfSize(QStringLiteral("limit.png"), 2097152) << true;
    QTest::newRow("one byte over") << fileOfSize(QStringLiteral("over.png"), 2097153) << false;
    QTest::newRow("small") << fileOfSize(QStringLiteral("small.png"), 10) << true;
    QTest::newRow("missing file") << QUrl::fromLocalFile(m_folder.filePath(QStringLiteral("none.png"))).toString()
                                  << false;
    // Points at the file written for the "small" row, so it must come after it. The file exists
    // and is small enough, which leaves the missing scheme as the only reason to refuse.
    QTest::newRow("plain path") << m_folder.filePath(QStringLiteral("small.png")) << false;
    QTest::newRow("capital scheme") << QStringLiteral("File://") + m_folder.filePath(QStringLiteral("small.png"))
                                    << false;
}

void UtilsTest::backgroundValidity()
{
    QFETCH(QString, url);
    QFETCH(bool, valid);
    QCOMPARE(Utils(QSize(1920, 1080)).isBackgroundValid(url), valid);
}

void UtilsTest::localFileNeedsTheLowerCaseScheme_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("local");
    QTest::newRow("file URL") << QStringLiteral("file:///tmp/a.png") << true;
    QTest::newRow("capital F") << QStringLiteral("File:///tmp/a.png") << false;
    QTest::newRow("plain path") << QStringLiteral("/tmp/a.png") << false;
    QTest::newRow("web address") << QStringLiteral("https://example.org/a.png") << false;
}

void UtilsTest::localFileNeedsTheLowerCaseScheme()
{
    QFETCH(QString, path);
    QFETCH(bool, local);
    QCOMPARE(Utils(QSize(1920, 1080)).isLocalFile(path), local);
}

void UtilsTest::displaySizePastTheLastIsThePrimary()
{
    const QSize primary = Utils::displaySize(Utils::primaryDisplayIndex());
    // Two empty sizes would compare equal below, so the primary size must first be shown to be
    // real.
    QVERIFY(!primary.isEmpty());
    // The number of screens is one past the last valid index. Both this and -1 fall back to the
    // primary display.
    QCOMPARE(Utils::displaySize(QGuiApplication::screens().size()), primary);
    QCOMPARE(Utils::displaySize(-1), primary);
}

void UtilsTest::copyToClipboard()
{
    Utils(QSize(1920, 1080)).copyToClipboard(QStringLiteral("1234567890"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1234567890"));
}

CASTWELL_TEST_GUI_MAIN(UtilsTest)
#include "UtilsTest.moc"
