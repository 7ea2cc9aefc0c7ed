// The source manager over the media engine's real capture-source discovery,
// on a private X server split into two monitors of different sizes: the
// primary on the left, a second one on the right.

#include <cwrtc/CWRtc.h>
#include <cwrtc/CaptureSourcesModel.h>
#include "SourceManager.h"
#include "TestX11Window.h"

#include "PrivateDisplay.h"
#include "TestMain.h"

#include <QDir>
#include <QGuiApplication>
#include <QElapsedTimer>

#include <X11/Xlib.h>

using cwrtc::CaptureSource;
using cwrtc::CaptureSourcesModel;
using orvel::SourceManager;

namespace {

// Upper limit in milliseconds for each wait. A wait ends as soon as its condition holds, so only a
// failing run takes this long.
constexpr int kWaitMs = 10000;
const QString kWindowTitle = QStringLiteral("lesson notes");

// The id the screen capture gives a monitor: its name's atom.
int monitorId(const char *name)
{
    Display *display = XOpenDisplay(nullptr);
    // With True the atom is only looked up, not created, so an unknown name gives 0 and a failed
    // connection -1. Atoms are shared by all clients of a server, so this separate connection sees
    // the same number as the capture code.
    const int id = display ? int(XInternAtom(display, name, True)) : -1;
    if (display)
        XCloseDisplay(display);
    return id;
}

// Returns -1 when no row has the id. Rows are looked up by id because the tests do not rely on the
// order in which screens were discovered.
int rowOfId(const CaptureSourcesModel *model, int id)
{
    for (int row = 0; row < model->count(); ++row) {
        if (model->id(row) == id)
            return row;
    }
    return -1;
}

int rowOfTitle(const CaptureSourcesModel *model, const QString &title)
{
    for (int row = 0; row < model->count(); ++row) {
        if (model->title(row) == title)
            return row;
    }
    return -1;
}

} // namespace

class SourceManagerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void primaryScreenCaptureFollowsThePick_data();
    void primaryScreenCaptureFollowsThePick();
    void repeatedAndMissingPicks_data();
    void repeatedAndMissingPicks();
    void screensNamedByPlaceAndSize();
    void discoveryThreadsEndWithStop();

private:
    // Starts the discovery and waits for both monitors and the test window.
    bool startAndWait(SourceManager &manager);

    // Stays open through all the tests: startAndWait() waits for its title, and the data rows use
    // its id.
    std::unique_ptr<CaptureTest::TestX11Window> m_window;
};

// Runs once, before any other slot or data function. The engine is initialised here, ahead of the
// first SourceManager, and the checks on the atoms catch a monitor that was not defined.
void SourceManagerTest::initTestCase()
{
    cwrtc::CWRtc::instance()->init();
    m_window = std::make_unique<CaptureTest::TestX11Window>(QRect(40, 40, 320, 240), QColor(0, 0, 200), kWindowTitle);
    QVERIFY(m_window->isValid());
    QVERIFY(monitorId("LEFT") > 0);
    QVERIFY(monitorId("RIGHT") > 0);
}

// Returns false if the sources have not all shown up in time. qWaitFor() keeps the event loop
// running, so results delivered as events can reach the models meanwhile.
bool SourceManagerTest::startAndWait(SourceManager &manager)
{
    manager.start();
    return QTest::qWaitFor(
        [&manager] {
            // The number of screens must match exactly, while the window is searched by title, so
            // other windows in the list do no harm.
            return manager.availableScreens()->count() == 2
                && rowOfTitle(manager.availableWindows(), kWindowTitle) >= 0;
        },
        kWaitMs);
}

// The pick column is a small code: empty means the manager is not even started, "start" means
// started with nothing picked, "window" picks the test window, and anything else is the name of a
// monitor. An invalid QSize() says that no size may be reported.
void SourceManagerTest::primaryScreenCaptureFollowsThePick_data()
{
    QTest::addColumn<QString>("pick");
    QTest::addColumn<bool>("primary");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("id");
    QTest::addColumn<QSize>("screenSize");

    const int left = monitorId("LEFT");
    const int right = monitorId("RIGHT");
    QTest::newRow("after construction: the primary screen") << "" << true << int(CaptureSource::SCREEN) << left
                                                             << QSize();
    // Starting the discovery drops the primary screen that a new manager has selected and leaves
    // UNKNOWN with id -1.
    QTest::newRow("after start: nothing picked") << "start" << false << int(CaptureSource::UNKNOWN) << -1 << QSize();
    QTest::newRow("the primary screen") << "LEFT" << true << int(CaptureSource::SCREEN) << left << QSize(1280, 1024);
    QTest::newRow("the second screen") << "RIGHT" << false << int(CaptureSource::SCREEN) << right << QSize(1024, 768);
    QTest::newRow("a window") << "window" << false << int(CaptureSource::WINDOW) << int(m_window->id()) << QSize();
}

void SourceManagerTest::primaryScreenCaptureFollowsThePick()
{
    QFETCH(QString, pick);
    QFETCH(bool, primary);
    QFETCH(int, type);
    QFETCH(int, id);
    QFETCH(QSize, screenSize);

    SourceManager manager;
    // Made before the start, so a size reported by starting would be counted as well and break the
    // expected number.
    QSignalSpy sizes(&manager, &SourceManager::selectedScreenSize);
    if (!pick.isEmpty())
        QVERIFY(startAndWait(manager));
    // Made after the start, so it records only changes that come from the pick.
    QSignalSpy primaryChanged(&manager, &SourceManager::primaryScreenCaptureChanged);
    if (pick == QLatin1String("window"))
        manager.selectWindow(rowOfTitle(manager.availableWindows(), kWindowTitle));
    else if (pick != QLatin1String("start") && !pick.isEmpty())
        manager.selectScreen(rowOfId(manager.availableScreens(), monitorId(qPrintable(pick))));

    QCOMPARE(manager.primaryScreenCapture(), primary);
    QCOMPARE(manager.property("primaryScreenCapture").toInt(), int(primary));
    QCOMPARE(int(manager.selectedSourceType()), type);
    QCOMPARE(manager.selectedSourceId(), id);
    // Every pick after start changes the kind or the id from nothing.
    if (pick != QLatin1String("start") && !pick.isEmpty())
        QVERIFY(!primaryChanged.isEmpty());
    // Only a picked screen reports its size, and does so once; a window, a bare start and a new
    // manager report none.
    QCOMPARE(sizes.count(), screenSize.isValid() ? 1 : 0);
    if (screenSize.isValid())
        QCOMPARE(sizes.at(0).at(0).toSize(), screenSize);
    manager.stop();
}

// The sizes column counts the reports of both picks together. Picking the same screen again gives
// 2, because the size is reported anew although the selection stays as it was; a missing row gives
// only the 1 of the first pick.
void SourceManagerTest::repeatedAndMissingPicks_data()
{
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<int>("sizes");

    QTest::newRow("the same screen again") << "same screen" << "" << 2;
    QTest::newRow("a screen row past the end") << "screen 7" << "Selected screen doesn't exist!!! 7" << 1;
    QTest::newRow("a negative screen row") << "screen -1" << "Selected screen doesn't exist!!! -1" << 1;
    QTest::newRow("a window row past the end") << "window 99" << "Selected window doesn't exist!!! 99" << 1;
}

void SourceManagerTest::repeatedAndMissingPicks()
{
    QFETCH(QString, second);
    QFETCH(QString, warning);
    QFETCH(int, sizes);

    SourceManager manager;
    // Set before the start, which must switch audio sharing off again.
    manager.setShareAudio(true);
    QVERIFY(startAndWait(manager));
    QVERIFY(!manager.shareAudio());
    const int right = monitorId("RIGHT");
    manager.selectScreen(rowOfId(manager.availableScreens(), right));

    // These spies are made after the first pick, so they see only what the second one causes.
    QSignalSpy type(&manager, &SourceManager::selectedSourceTypeChanged);
    QSignalSpy id(&manager, &SourceManager::selectedSourceIdChanged);
    QSignalSpy primary(&manager, &SourceManager::primaryScreenCaptureChanged);
    QSignalSpy size(&manager, &SourceManager::selectedScreenSize);
    size.clear();
    // The text is escaped to match literally, and the '$' ties the row number to the end of the
    // message, so 7 would not match 70.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning) + '$'));
    // Takes what follows the first space: "screen 7" gives 7 and "window 99" gives 99. "same
    // screen" gives 0, which its branch does not use.
    const int row = second.section(' ', 1).toInt();
    if (second == QLatin1String("same screen"))
        manager.selectScreen(rowOfId(manager.availableScreens(), right));
    else if (second.startsWith(QLatin1String("screen")))
        manager.selectScreen(row);
    else
        manager.selectWindow(row);

    // The pick stays the second screen; only a picked screen reports a size.
    QCOMPARE(manager.selectedSourceId(), right);
    QCOMPARE(manager.selectedSourceType(), CaptureSource::SCREEN);
    // Counts cannot be negative, so a sum of 0 means that none of the three signals was sent.
    QCOMPARE(type.count() + id.count() + primary.count(), 0);
    // The first pick's report came before the spy existed, hence one less: 2 becomes 1 and 1
    // becomes 0.
    QCOMPARE(size.count(), sizes - 1);
    manager.stop();
}

// The monitors by place and size, whatever the engine calls them.
void SourceManagerTest::screensNamedByPlaceAndSize()
{
    SourceManager manager;
    QVERIFY(startAndWait(manager));
    CaptureSourcesModel *screens = manager.availableScreens();
    QCOMPARE(screens->title(rowOfId(screens, monitorId("LEFT"))), QStringLiteral("Screen 1 — left, 1280×1024"));
    QCOMPARE(screens->title(rowOfId(screens, monitorId("RIGHT"))), QStringLiteral("Screen 2 — right, 1024×768"));
    manager.stop();
}

// While the picker shows, one thread discovers and each source's thumbnail
// has a capture thread; once stopped, every one of them ends.
void SourceManagerTest::discoveryThreadsEndWithStop()
{
    // Linux keeps one folder per thread of the process here, so the number of entries is the
    // number of threads.
    const auto threads = [] {
        return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
    };
    // The count once it held for half a second.
    const auto settled = [&threads] {
        int last = threads();
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            QTest::qWait(500);
            const int now = threads();
            // Two equal counts half a second apart end the wait. If the count keeps moving, the
            // latest one is returned once the time limit has passed.
            if (now == last || waited.elapsed() > kWaitMs)
                return now;
            last = now;
        }
    };
    SourceManager manager;
    // A first run brings up the engine's own lasting threads.
    QVERIFY(startAndWait(manager));
    manager.stop();
    QTRY_COMPARE_WITH_TIMEOUT(manager.availableScreens()->count(), 0, kWaitMs);
    // The baseline is taken only after the first run has wound down; otherwise threads still
    // ending would raise it. The second run must add at least four to it: one for discovery, two
    // for the screens and one for the test window.
    const int before = settled();

    QVERIFY(startAndWait(manager));
    // Two screens and at least the test window, each with its capture thread.
    QVERIFY2(threads() >= before + 4, qPrintable(QString::number(threads())));
    manager.stop();
    QTRY_COMPARE_WITH_TIMEOUT(manager.availableWindows()->count(), 0, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(threads(), before, kWaitMs);
}

// Written out instead of using the usual macro, because the private server must be running before
// QGuiApplication connects to a display.
int main(int argc, char *argv[])
{
    // The screen is as wide as both monitors together, 1280 + 1024 = 2304, and as high as the
    // taller one.
    CastwellTest::startPrivateDisplay(QSize(2304, 1024), {{QStringLiteral("LEFT"), QRect(0, 0, 1280, 1024), true},
                                                          {QStringLiteral("RIGHT"), QRect(1280, 0, 1024, 768), false}});
    return CastwellTest::runTest<QGuiApplication, SourceManagerTest>(argc, argv);
}

#include "SourceManagerTest.moc"
