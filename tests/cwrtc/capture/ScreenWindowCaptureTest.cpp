// Screen and window capture modules against the test run's X server: what
// they deliver is what is on the screen, scaled into the requested bounds.

#include "CapturerTrackSource.h"
#include "FrameCollector.h"
#include "FrameFit.h"
#include "TestX11Window.h"
#include "VideoCapturerListener.h"
#include "WebRTCCore.h"

#include "PrivateXServer.h"
#include "TestMain.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <atomic>
#include <memory>

using cwrtc::CapturerTrackSource;
using cwrtc::VideoDevice;
using CaptureTest::FrameCollector;
using CaptureTest::TestX11Window;

namespace {

constexpr int kWaitMs = 5000;

// Counts what a window module reports, from its capture thread.
struct RecordingListener : cwrtc::VideoCapturerListener
{
    std::atomic<int> failures{0};
    std::atomic<int> failedId{0};
    std::atomic<int> resolutionChanges{0};
    std::atomic<int> lastWidth{0};
    std::atomic<int> lastHeight{0};

    void onCaptureFailed(const int &sourceId) override
    {
        ++failures;
        failedId = sourceId;
    }
    void onResolutionChanged(const int &width, const int &height) override
    {
        ++resolutionChanges;
        lastWidth = width;
        lastHeight = height;
    }
};

VideoDevice boundedDevice(const QString &name, const QString &uniqueId, const QSize &bound, int fps)
{
    VideoDevice device(name, uniqueId, {});
    cwrtc::Capability capability;
    capability.setWidth(bound.width());
    capability.setHeight(bound.height());
    capability.setMaxFps(fps);
    device.setCapability(capability);
    return device;
}

} // namespace

class ScreenWindowCaptureTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void framesFitTheBound_data();
    void framesFitTheBound();
    void screenCaptureShowsWhatIsOnTheScreen();
    void stillScreenIsRepeatedOnceASecondAndOnRequest();
    void screenChangesAreTakenWhenTheyHappen();
    void repaintsInsideAWindowAreTaken_data();
    void repaintsInsideAWindowAreTaken();
    void windowCaptureFollowsItsWindowToTheEnd();
    void aListenerJoiningLateHearsWhatTheOthersWereTold();
};

void ScreenWindowCaptureTest::initTestCase()
{
    QVERIFY2(!TestX11Window::screenSize().isEmpty(), "no X display");
    // The screen capturer is made on the engine's worker thread.
    cwrtc::WebRTCCore::instance()->init();
    QCOMPARE(cwrtc::WebRTCCore::instance()->status(), cwrtc::WebRTCCore::Initialized);
}

void ScreenWindowCaptureTest::framesFitTheBound_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QSize>("bound");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("truncation loses a row") << QSize(1366, 768) << QSize(1280, 720) << QSize(1280, 719);
    QTest::newRow("4K halves") << QSize(3840, 2160) << QSize(1920, 1080) << QSize(1920, 1080);
    QTest::newRow("never enlarged") << QSize(1280, 1024) << QSize(1920, 1080) << QSize(1280, 1024);
    QTest::newRow("preview") << QSize(2560, 1440) << QSize(128, 96) << QSize(128, 72);
    QTest::newRow("empty bound") << QSize(1280, 1024) << QSize(0, 0) << QSize(0, 0);
}

void ScreenWindowCaptureTest::framesFitTheBound()
{
    QFETCH(QSize, frame);
    QFETCH(QSize, bound);
    QFETCH(QSize, expected);
    QCOMPARE(cwrtc::fitFrameSize(frame.width(), frame.height(), bound.width(), bound.height()), expected);
}

void ScreenWindowCaptureTest::screenCaptureShowsWhatIsOnTheScreen()
{
    const QSize screen = TestX11Window::screenSize();
    const QRect area(40, 60, 200, 120);
    const QColor red(230, 20, 20);
    TestX11Window window(area, red, QStringLiteral("red square"));
    QVERIFY(window.isValid());

    // Bounded to half the screen: every frame is scaled down.
    const QSize bound(screen.width() / 2, screen.height() / 2);
    FrameCollector frames;
    {
        auto source = CapturerTrackSource::CreateDesktop(
            boundedDevice(QStringLiteral("Desktop"), QStringLiteral("DesktopId"), bound, 15));
        QVERIFY(source);
        source->AddOrUpdateSink(&frames, rtc::VideoSinkWants());
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 1, kWaitMs);
        source->RemoveSink(&frames);
    }
    QCOMPARE(frames.lastSize(), cwrtc::fitFrameSize(screen.width(), screen.height(), bound.width(), bound.height()));
    const QPoint inside = area.center() / 2;
    QVERIFY2(CaptureTest::near(frames.pixel(inside.x(), inside.y()), red),
             qPrintable(frames.pixel(inside.x(), inside.y()).name()));
    const QPoint outside = QPoint(area.right() + 40, area.bottom() + 40) / 2;
    QVERIFY(!CaptureTest::near(frames.pixel(outside.x(), outside.y()), red));

    // The source is gone: its capture ended, nothing more arrives.
    const int delivered = frames.count();
    QTest::qWait(200);
    QCOMPARE(frames.count(), delivered);
}

// Nothing changes on the screen: after the first frame (and its repeat) only
// a repeat about once a second goes out (for a receiver that lost a packet),
// and a frame
// when a consumer asks for one (a key frame), when a new consumer comes or
// when the pointer moves (the X server reports no damage for it; the cursor
// is drawn into the frames). A tick would send 30 a second.
void ScreenWindowCaptureTest::stillScreenIsRepeatedOnceASecondAndOnRequest()
{
    TestX11Window window(QRect(100, 100, 120, 90), QColor(20, 160, 40), QStringLiteral("still"));
    QVERIFY(window.isValid());
    FrameCollector frames;
    auto source = CapturerTrackSource::CreateDesktop(
        boundedDevice(QStringLiteral("Desktop"), QStringLiteral("DesktopId"), TestX11Window::screenSize(), 30));
    QVERIFY(source);
    source->AddOrUpdateSink(&frames, rtc::VideoSinkWants());
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 1, kWaitMs);
    // The first frame and, one frame interval later, its repeat.
    QTest::qWait(500);
    const int settled = frames.count();
    QVERIFY2(settled <= 2, qPrintable(QString::number(settled)));
    QTest::qWait(2500);
    const int repeats = frames.count() - settled;
    QVERIFY2(repeats >= 2 && repeats <= 4, qPrintable(QString::number(repeats)));
    QVERIFY(CaptureTest::near(frames.pixel(160, 145), QColor(20, 160, 40)));

    // Ten requests in three seconds: each is answered (repeats alone would
    // give about three).
    const int beforeRequests = frames.count();
    for (int request = 0; request < 10; ++request) {
        source->RequestRefreshFrame();
        QTest::qWait(300);
    }
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() - beforeRequests >= 10, kWaitMs);

    FrameCollector joined;
    source->AddOrUpdateSink(&joined, rtc::VideoSinkWants());
    QTRY_VERIFY_WITH_TIMEOUT(joined.count() >= 1, kWaitMs);
    source->RemoveSink(&joined);

    const int beforeMove = frames.count();
    TestX11Window::movePointer(QPoint(400, 300));
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() > beforeMove, kWaitMs);
    source->RemoveSink(&frames);
}

// At one frame a second a fixed tick would take a change up to a second
// late; the screen module takes it when the X server reports it, once the
// last frame is a frame interval old.
void ScreenWindowCaptureTest::screenChangesAreTakenWhenTheyHappen()
{
    const QSize screen = TestX11Window::screenSize();
    FrameCollector frames;
    // Set on this thread, read on the capture thread: when the change was
    // made, and when the first frame after it came (both from the clock's
    // start, -1 while not yet).
    QElapsedTimer clock;
    clock.start();
    std::atomic<qint64> changedAtMs{-1};
    std::atomic<qint64> firstFrameAtMs{-1};
    frames.onFrame = [&](const webrtc::VideoFrame &) {
        qint64 none = -1;
        if (changedAtMs >= 0)
            firstFrameAtMs.compare_exchange_strong(none, clock.elapsed());
    };
    auto source = CapturerTrackSource::CreateDesktop(
        boundedDevice(QStringLiteral("Desktop"), QStringLiteral("DesktopId"), screen, 1));
    QVERIFY(source);
    source->AddOrUpdateSink(&frames, rtc::VideoSinkWants());
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 1, kWaitMs);

    const QColor colours[] = {QColor(230, 20, 20), QColor(20, 40, 220), QColor(240, 200, 30)};
    std::unique_ptr<TestX11Window> shown;
    for (const QColor &colour : colours) {
        QTest::qWait(1300);
        changedAtMs = -1;
        firstFrameAtMs = -1;
        changedAtMs = clock.elapsed();
        shown = std::make_unique<TestX11Window>(QRect(200, 150, 160, 120), colour, colour.name());
        QVERIFY(shown->isValid());
        QTRY_VERIFY_WITH_TIMEOUT(CaptureTest::near(frames.pixel(280, 210), colour), kWaitMs);
        // Generous: the change is taken within milliseconds; a tick at this
        // rate would miss this bound about every other time.
        const qint64 latency = firstFrameAtMs - changedAtMs;
        QVERIFY2(firstFrameAtMs >= 0 && latency < 500, qPrintable(QString::number(latency)));
    }
    source->RemoveSink(&frames);
}

void ScreenWindowCaptureTest::repaintsInsideAWindowAreTaken_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("fps");
    QTest::addColumn<bool>("monitor");
    QTest::addColumn<bool>("pointerOnIt");
    QTest::newRow("click-sized, 15 fps") << 48 << 15 << false << false;
    QTest::newRow("click-sized, 30 fps, pointer on it") << 48 << 30 << false << true;
    QTest::newRow("large, 30 fps") << 400 << 30 << false << false;
    // The program shares a RandR monitor, not the whole X screen.
    QTest::newRow("monitor, click-sized, 30 fps, pointer on it") << 48 << 30 << true << true;
}

// A window already on the screen draws into itself (typing, scrolling, a
// button's feedback after a click): no window appears or goes, only its
// pixels change. Each repaint, and the next ones after it, reach the frames.
// With the pointer on the square (where a click lands) the cursor is drawn
// in over its middle, so the square is looked for beside it.
void ScreenWindowCaptureTest::repaintsInsideAWindowAreTaken()
{
    QFETCH(int, side);
    QFETCH(int, fps);
    QFETCH(bool, monitor);
    QFETCH(bool, pointerOnIt);
    const QSize screen = TestX11Window::screenSize();
    VideoDevice device = boundedDevice(QStringLiteral("Desktop"), QStringLiteral("DesktopId"), screen, fps);
    if (monitor) {
        const int id = TestX11Window::defineMonitor(QStringLiteral("MAIN"), QRect(QPoint(0, 0), screen));
        QVERIFY(id != 0);
        device.setScreenId(id);
    }
    const QRect area(QPoint(0, 0), screen);
    FrameCollector frames;
    auto source = CapturerTrackSource::CreateDesktop(device);
    QVERIFY(source);
    source->AddOrUpdateSink(&frames, rtc::VideoSinkWants());
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 1, kWaitMs);
    // The window comes while the screen is shared, as one opened then does.
    TestX11Window window(area, Qt::black, QStringLiteral("painter"));
    QVERIFY(window.isValid());

    const struct
    {
        QPoint at;
        QColor colour;
    } repaints[] = {{QPoint(80, 60), Qt::white}, {QPoint(520, 300), QColor(230, 20, 20)},
                    {QPoint(80, 60), QColor(20, 40, 220)}};
    for (const auto &repaint : repaints) {
        const QRect square(repaint.at, QSize(side, side));
        const QPoint probe = square.topLeft() + QPoint(6, 6);
        if (pointerOnIt)
            TestX11Window::movePointer(square.center());
        window.paint(square, repaint.colour);
        QTRY_VERIFY2_WITH_TIMEOUT(CaptureTest::near(frames.pixel(probe.x(), probe.y()), repaint.colour),
                                  qPrintable(repaint.colour.name() + QLatin1String(" painted, frames show ")
                                             + frames.pixel(probe.x(), probe.y()).name()),
                                  kWaitMs);
    }
    source->RemoveSink(&frames);
}

void ScreenWindowCaptureTest::windowCaptureFollowsItsWindowToTheEnd()
{
    const QColor blue(20, 40, 220);
    TestX11Window window(QRect(300, 200, 160, 120), blue, QStringLiteral("blue window"));
    QVERIFY(window.isValid());

    RecordingListener listener;
    FrameCollector frames;
    VideoDevice device = boundedDevice(QStringLiteral("Window"), QStringLiteral("WindowId"), QSize(1920, 1080), 30);
    device.setWindowId(int(window.id()));
    auto source = CapturerTrackSource::CreateWindow(device);
    QVERIFY(source);
    source->SetListener(&listener);
    source->AddOrUpdateSink(&frames, rtc::VideoSinkWants());

    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 3, kWaitMs);
    QCOMPARE(frames.lastSize(), QSize(160, 120));
    QVERIFY2(CaptureTest::near(frames.pixel(80, 60), blue), qPrintable(frames.pixel(80, 60).name()));
    QCOMPARE(listener.resolutionChanges.load(), 1);
    QCOMPARE(QSize(listener.lastWidth, listener.lastHeight), QSize(160, 120));

    // Minimised: black frames of the last size keep the stream alive.
    window.setState(TestX11Window::Iconic);
    QTRY_VERIFY_WITH_TIMEOUT(frames.lumaAt(80, 60) <= 16, kWaitMs);
    QCOMPARE(frames.lastSize(), QSize(160, 120));
    window.setState(TestX11Window::Normal);
    QTRY_VERIFY_WITH_TIMEOUT(CaptureTest::near(frames.pixel(80, 60), blue), kWaitMs);

    // Closed: reported once, however often the module tries again.
    const int windowId = int(window.id());
    window.close();
    QTRY_COMPARE_WITH_TIMEOUT(listener.failures.load(), 1, kWaitMs);
    QCOMPARE(listener.failedId.load(), windowId);
    QTest::qWait(300);
    QCOMPARE(listener.failures.load(), 1);
    const int delivered = frames.count();
    QTest::qWait(200);
    QCOMPARE(frames.count(), delivered);

    source->clearListener(&listener);
    source->RemoveSink(&frames);
}

// A window module captures from the moment it opens, and a shared window's
// module is already running when the next call listens: a listener that
// joins then still hears the size (and later the end), each once.
void ScreenWindowCaptureTest::aListenerJoiningLateHearsWhatTheOthersWereTold()
{
    TestX11Window window(QRect(200, 150, 240, 100), QColor(30, 200, 60), QStringLiteral("green window"));
    QVERIFY(window.isValid());
    VideoDevice device = boundedDevice(QStringLiteral("Window"), QStringLiteral("WindowId"), QSize(1920, 1080), 30);
    device.setWindowId(int(window.id()));
    auto source = CapturerTrackSource::CreateWindow(device);
    QVERIFY(source);
    FrameCollector frames;
    source->AddOrUpdateSink(&frames, rtc::VideoSinkWants());
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 3, kWaitMs);

    RecordingListener late;
    source->SetListener(&late);
    QCOMPARE(late.resolutionChanges.load(), 1);
    QCOMPARE(QSize(late.lastWidth, late.lastHeight), QSize(240, 100));
    // Added again: nothing is told twice.
    source->SetListener(&late);
    QTest::qWait(200);
    QCOMPARE(late.resolutionChanges.load(), 1);
    QCOMPARE(late.failures.load(), 0);

    const int windowId = int(window.id());
    window.close();
    QTRY_COMPARE_WITH_TIMEOUT(late.failures.load(), 1, kWaitMs);
    // Joining after the end: the end, and no size of a window that is gone.
    RecordingListener afterTheEnd;
    source->SetListener(&afterTheEnd);
    QCOMPARE(afterTheEnd.failures.load(), 1);
    QCOMPARE(afterTheEnd.failedId.load(), windowId);
    QCOMPARE(afterTheEnd.resolutionChanges.load(), 0);
    QTest::qWait(300);
    QCOMPARE(late.failures.load(), 1);
    QCOMPARE(afterTheEnd.failures.load(), 1);
    QCOMPARE(late.resolutionChanges.load(), 1);

    source->clearListener(&late);
    source->clearListener(&afterTheEnd);
    source->RemoveSink(&frames);
}

int main(int argc, char *argv[])
{
    CaptureTest::startPrivateXServer();
    return CastwellTest::runTest<QGuiApplication, ScreenWindowCaptureTest>(argc, argv);
}

#include "ScreenWindowCaptureTest.moc"
