// A screen or window captured from the test run's X server, sent over an
// in-process call and shown at the far end through a VideoSource. The call
// runs in a private loopback-only network namespace.

#include <cwrtc/VideoSource.h>

#include "CapturerTrackSource.h"
#include "FrameCollector.h"
#include "LoopbackCalls.h"
#include "Peer.h"
#include "PeerCallSide.h"
#include "PrivateNetwork.h"
#include "PrivateXServer.h"
#include "Sink.h"
#include "TestX11Window.h"
#include "TrackAction.h"
#include "WebRTCCore.h"
#include "WorkerThreadMessages.h"

#include "rtc_base/logging.h"

#include "TestMain.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QThread>

#include <atomic>

using cwrtc::Peer;
using cwrtc::TrackAction;
using cwrtc::TrackConfig;
using cwrtc::WebRTCCore;
using Side = CastwellTest::PeerCallSide;
using CaptureTest::FrameCollector;
using CaptureTest::TestX11Window;

namespace {

constexpr int kWaitMs = 15000;
// Colours come back through an encoder, so only roughly.
constexpr int kColourTolerance = 40;
// Red and blue differ by 190 in both the red and the blue channel, so with a tolerance of 40 no
// picture can pass as both.
const QColor kRed(220, 30, 30);
const QColor kBlue(30, 60, 220);

TrackConfig windowTrack(const TestX11Window &window)
{
    // The far end looks the track up by type and the name "screen" alone, as kRemoteWindow does;
    // only the sending side's config carries the window id.
    TrackConfig track(TrackConfig::Window, QStringLiteral("screen"));
    track.setWindowId(int(window.id()));
    return track;
}

const TrackConfig kRemoteWindow(TrackConfig::Window, QStringLiteral("screen"));

// The far end shows a window's colour in the middle of its picture.
bool shows(const FrameCollector &frames, const QColor &colour)
{
    // The size and the pixel are read under separate locks, so a frame may arrive in between;
    // pixel() checks its bounds again. A 200 x 150 picture is probed at (100, 75), and no frame
    // yet means false.
    const QSize size = frames.lastSize();
    return !size.isEmpty()
        && CaptureTest::near(frames.pixel(size.width() / 2, size.height() / 2), colour, kColourTolerance);
}

} // namespace

// Every test starts with a fresh call between m_a, the sender, and m_b, the receiver. init() only
// starts it; a test waits for the connection with connectCall() and then adds tracks with share(),
// so spies can be attached in between.
class CapturedTrackCallTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void screenTrackReachesTheFarRenderer();
    void windowTrackEndsCleanlyWhenTheWindowCloses();
    void eachWindowShareCarriesItsOwnWindow_data();
    void eachWindowShareCarriesItsOwnWindow();
    void twoCallsShareWindowsAtOnce_data();
    void twoCallsShareWindowsAtOnce();

private:
    static void connectCall(Side &a, Side &b);
    void connectCall();
    static void share(Side &from, Side &to, const TrackConfig &track, int remoteTracks = 1);
    void share(const TrackConfig &track);

    std::unique_ptr<Side> m_a;
    std::unique_ptr<Side> m_b;
    // A second call, for the tests that need two.
    std::unique_ptr<Side> m_c;
    std::unique_ptr<Side> m_d;
};

void CapturedTrackCallTest::initTestCase()
{
    // The engine's threads and the capture threads log throughout the calls.
    CastwellTest::routeWorkerThreadMessagesToStderr();
    rtc::LogMessage::LogToDebug(rtc::LS_WARNING);
    WebRTCCore *core = WebRTCCore::instance();
    // The core has to be initialized before the loopback setting, the capture factories and the
    // size limit are applied to it, and before init() starts a call.
    core->init();
    QCOMPARE(core->status(), WebRTCCore::Initialized);
    CastwellTest::allowLoopbackCalls(core);
    cwrtc::CapturerTrackSource::registerFactories(core);
    // Exactly half the 1280 x 1024 screen each way, so a shared screen must be scaled down, while
    // the windows used here (at most 320 x 240) fit and keep their size.
    core->setMaxDesktopSize(QSize(640, 512));
}

void CapturedTrackCallTest::init()
{
    m_a = std::make_unique<Side>();
    m_b = std::make_unique<Side>();
    Side::startCall(*m_a, *m_b);
}

void CapturedTrackCallTest::cleanup()
{
    // Qt Test runs this after a failed test too. The sides go before the capturers are cleaned
    // below; m_c and m_d are null in the one-call tests, where reset() does nothing.
    m_a.reset();
    m_b.reset();
    m_c.reset();
    m_d.reset();
    // The cached capture sources go with the tracks that used them.
    WebRTCCore::instance()->cleanDesktopCapturer();
    WebRTCCore::instance()->cleanWindowCapturer();
}

void CapturedTrackCallTest::connectCall(Side &a, Side &b)
{
    // The data channel lets the call reach Connected with no media track in it yet.
    a.peer->createDataChannel();
    QTRY_VERIFY_WITH_TIMEOUT(a.peer->state() == Peer::Connected && b.peer->state() == Peer::Connected, kWaitMs);
}

void CapturedTrackCallTest::connectCall()
{
    connectCall(*m_a, *m_b);
}

// Waits until the far end has seen remoteTracks screen tracks in all.
void CapturedTrackCallTest::share(Side &from, Side &to, const TrackConfig &track, int remoteTracks)
{
    // Each share gets a new UUID, so a second share in the same call is a track of its own even
    // though its name is again "screen".
    TrackAction add(TrackAction::Add, track, QUuid::createUuid().toString());
    from.peer->applyActions({&add});
    QTRY_COMPARE_WITH_TIMEOUT(to.remoteTracks.count(QStringLiteral("screen/video")), remoteTracks, kWaitMs);
}

void CapturedTrackCallTest::share(const TrackConfig &track)
{
    share(*m_a, *m_b, track);
    // The whole list is compared, so a stray extra track fails here as well.
    QCOMPARE(m_b->remoteTracks, QStringList{QStringLiteral("screen/video")});
}

void CapturedTrackCallTest::screenTrackReachesTheFarRenderer()
{
    connectCall();
    share(TrackConfig(TrackConfig::Screen, QStringLiteral("screen")));

    cwrtc::VideoSource renderer;
    // Spying starts before the sink is added, so the first frame is counted.
    QSignalSpy shown(&renderer, &vidrel::QTVideoSource::frameChanged);
    const TrackConfig remote(TrackConfig::Screen, QStringLiteral("screen"));
    m_b->peer->addSink(remote, renderer.sink());
    QTRY_VERIFY_WITH_TIMEOUT(shown.size() >= 3, kWaitMs);
    // The 1280 x 1024 screen within the 640 x 512 limit.
    QCOMPARE(QSize(renderer.frame()->width(), renderer.frame()->height()), QSize(640, 512));
    // The screen is still: its picture keeps coming about once a second,
    // not at the capture rate.
    shown.clear();
    // About one repeat a second makes two or three in this time; the bounds of 1 and 10 leave room
    // for a loaded machine.
    QTest::qWait(2500);
    QVERIFY2(shown.size() >= 1 && shown.size() <= 10, qPrintable(QString::number(shown.size())));

    // Audio has no renderer: refused, and said so.
    QTest::ignoreMessage(QtWarningMsg, "VideoTrack is NULL (dynamic_cast failed)");
    // Both warnings have to be announced before addSink() is called; Qt Test also fails the test
    // if an announced message never comes.
    QTest::ignoreMessage(QtWarningMsg, "videoTrackAddSink() error");
    TrackAction audio(TrackAction::Add, TrackConfig(TrackConfig::Audio, QStringLiteral("audio")), QString());
    m_a->peer->applyActions({&audio});
    // Two in all: the screen track from before and the audio track.
    QTRY_COMPARE_WITH_TIMEOUT(m_b->remoteTracks.size(), 2, kWaitMs);
    m_b->peer->addSink(TrackConfig(TrackConfig::Audio, QStringLiteral("audio")), renderer.sink());

    m_b->peer->removeSink(remote, renderer.sink());
    // Lets frames already on their way arrive before the count is cleared.
    QTest::qWait(200);
    shown.clear();
    QTest::qWait(500);
    QCOMPARE(shown.size(), 0);
}

void CapturedTrackCallTest::windowTrackEndsCleanlyWhenTheWindowCloses()
{
    TestX11Window window(QRect(100, 100, 320, 240), QColor(250, 200, 0), QStringLiteral("shared window"));
    QVERIFY(window.isValid());
    connectCall();
    // Both spies are in place before the share, so the very first size report is counted.
    QSignalSpy trackError(m_a->peer.get(), &Peer::trackError);
    QSignalSpy resolution(m_a->peer.get(), &Peer::resolutionChanged);
    // The capture thread reports both; the Peer's receivers get them on the
    // Peer's thread.
    std::atomic<QThread *> errorThread{nullptr};
    std::atomic<QThread *> resolutionThread{nullptr};
    // A direct connection runs the lambda on whichever thread emits the signal, so it records the
    // emitting thread. A queued one would run on the receiver's thread and hide a signal sent from
    // the capture thread.
    connect(
        m_a->peer.get(), &Peer::trackError, this, [&errorThread] { errorThread = QThread::currentThread(); },
        Qt::DirectConnection);
    connect(
        m_a->peer.get(), &Peer::resolutionChanged, this,
        [&resolutionThread] { resolutionThread = QThread::currentThread(); }, Qt::DirectConnection);
    TrackConfig track(TrackConfig::Window, QStringLiteral("screen"));
    track.setWindowId(int(window.id()));
    share(track);

    cwrtc::VideoSource renderer;
    QSignalSpy shown(&renderer, &vidrel::QTVideoSource::frameChanged);
    m_b->peer->addSink(TrackConfig(TrackConfig::Window, QStringLiteral("screen")), renderer.sink());
    QTRY_VERIFY_WITH_TIMEOUT(shown.size() >= 3, kWaitMs);
    // 320 x 240 lies within the 640 x 512 limit, so the window arrives unscaled.
    QCOMPARE(QSize(renderer.frame()->width(), renderer.frame()->height()), QSize(320, 240));
    QTRY_COMPARE_WITH_TIMEOUT(resolution.size(), 1, kWaitMs);
    QCOMPARE(resolution.first().first().toSize(), QSize(320, 240));
    QCOMPARE(resolutionThread.load(), m_a->peer->thread());

    window.close();
    QTRY_COMPARE_WITH_TIMEOUT(trackError.size(), 1, kWaitMs);
    QCOMPARE(errorThread.load(), m_a->peer->thread());
    // Time for a repeated report to show up: a second trackError would make the size 2.
    QTest::qWait(500);
    QCOMPARE(trackError.size(), 1);
    // Losing the window ends the capture, not the call.
    QCOMPARE(m_a->peer->state(), Peer::Connected);

    TrackAction remove(TrackAction::Remove, track, QString());
    m_a->peer->applyActions({&remove});
    m_b->peer->removeSink(TrackConfig(TrackConfig::Window, QStringLiteral("screen")), renderer.sink());
}

void CapturedTrackCallTest::eachWindowShareCarriesItsOwnWindow_data()
{
    QTest::addColumn<bool>("oneBatch");
    QTest::newRow("one after the other") << false;
    QTest::newRow("swapped within one batch") << true;
}

// A call shares one window, then another: the second share shows the
// second window, not the first one's capture.
void CapturedTrackCallTest::eachWindowShareCarriesItsOwnWindow()
{
    QFETCH(bool, oneBatch);
    TestX11Window red(QRect(80, 80, 200, 150), kRed, QStringLiteral("red window"));
    // The windows must not cover each other: red spans x 80 to 279 and blue begins at x 600, both
    // inside the 1280 x 1024 screen.
    TestX11Window blue(QRect(600, 500, 200, 150), kBlue, QStringLiteral("blue window"));
    QVERIFY(red.isValid() && blue.isValid());
    connectCall();

    share(windowTrack(red));
    FrameCollector first;
    m_b->peer->addSink(kRemoteWindow, &first);
    QTRY_VERIFY2_WITH_TIMEOUT(shows(first, kRed), qPrintable(first.pixel(100, 75).name()), kWaitMs);
    // The sink is a local object, so it is detached before it goes out of scope.
    m_b->peer->removeSink(kRemoteWindow, &first);

    TrackAction remove(TrackAction::Remove, windowTrack(red), QString());
    TrackAction add(TrackAction::Add, windowTrack(blue), QUuid::createUuid().toString());
    if (oneBatch) {
        // Remove stands before add, so the swap reaches the Peer as one list in that order.
        m_a->peer->applyActions({&remove, &add});
    } else {
        m_a->peer->applyActions({&remove});
        m_a->peer->applyActions({&add});
    }
    // Two, not one: remoteTracks keeps the entry of the first share after that track is removed.
    QTRY_COMPARE_WITH_TIMEOUT(m_b->remoteTracks.count(QStringLiteral("screen/video")), 2, kWaitMs);
    // A new collector starts without a picture, so no red frame left over from the first share can
    // be read here.
    FrameCollector second;
    m_b->peer->addSink(kRemoteWindow, &second);
    QTRY_VERIFY2_WITH_TIMEOUT(shows(second, kBlue), qPrintable(second.pixel(100, 75).name()), kWaitMs);
    // Steadily the second window, not a frame of it among the first's.
    QTest::qWait(500);
    QVERIFY2(shows(second, kBlue), qPrintable(second.pixel(100, 75).name()));

    m_b->peer->removeSink(kRemoteWindow, &second);
    TrackAction end(TrackAction::Remove, windowTrack(blue), QString());
    m_a->peer->applyActions({&end});
}

void CapturedTrackCallTest::twoCallsShareWindowsAtOnce_data()
{
    QTest::addColumn<bool>("sameWindow");
    QTest::newRow("two windows") << false;
    QTest::newRow("one window") << true;
}

// Two calls at once, each sharing a window: each far end sees its call's
// window, and when the windows close each call hears of it, once.
void CapturedTrackCallTest::twoCallsShareWindowsAtOnce()
{
    QFETCH(bool, sameWindow);
    TestX11Window red(QRect(80, 80, 200, 150), kRed, QStringLiteral("red window"));
    TestX11Window blue(QRect(600, 500, 200, 150), kBlue, QStringLiteral("blue window"));
    QVERIFY(red.isValid() && blue.isValid());
    // init() has made only the first call; this second one runs beside it, from m_c to m_d.
    m_c = std::make_unique<Side>();
    m_d = std::make_unique<Side>();
    Side::startCall(*m_c, *m_d);
    connectCall(*m_a, *m_b);
    connectCall(*m_c, *m_d);
    // The errors are watched on the sending sides, where the windows are captured.
    QSignalSpy firstErrors(m_a->peer.get(), &Peer::trackError);
    QSignalSpy secondErrors(m_c->peer.get(), &Peer::trackError);

    share(*m_a, *m_b, windowTrack(red));
    share(*m_c, *m_d, windowTrack(sameWindow ? red : blue));
    FrameCollector first;
    FrameCollector second;
    m_b->peer->addSink(kRemoteWindow, &first);
    m_d->peer->addSink(kRemoteWindow, &second);
    const QColor secondColour = sameWindow ? kRed : kBlue;
    QTRY_VERIFY2_WITH_TIMEOUT(shows(first, kRed), qPrintable(first.pixel(100, 75).name()), kWaitMs);
    QTRY_VERIFY2_WITH_TIMEOUT(shows(second, secondColour), qPrintable(second.pixel(100, 75).name()), kWaitMs);
    // Looked at again once the second call shows its picture: the second share must not have
    // changed what the first one carries.
    QVERIFY2(shows(first, kRed), qPrintable(first.pixel(100, 75).name()));

    red.close();
    // In the "one window" row nobody shares blue, so both errors there come from closing red.
    blue.close();
    QTRY_COMPARE_WITH_TIMEOUT(firstErrors.size(), 1, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(secondErrors.size(), 1, kWaitMs);
    QTest::qWait(500);
    QCOMPARE(firstErrors.size(), 1);
    QCOMPARE(secondErrors.size(), 1);

    m_b->peer->removeSink(kRemoteWindow, &first);
    m_d->peer->removeSink(kRemoteWindow, &second);
}

int main(int argc, char *argv[])
{
    // The network and the X server come before runTest creates the QGuiApplication, which connects
    // to the display named by DISPLAY as it is constructed.
    CastwellTest::enterPrivateNetwork(argv);
    CaptureTest::startPrivateXServer();
    return CastwellTest::runTest<QGuiApplication, CapturedTrackCallTest>(argc, argv);
}

#include "CapturedTrackCallTest.moc"
