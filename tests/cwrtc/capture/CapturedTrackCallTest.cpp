// A screen or window captured from the test run's X server, sent over an
// in-process call and shown at the far end through a VideoSource. The call
// runs in a private loopback-only network namespace.

#include <cwrtc/VideoSource.h>

#include "CapturerTrackSource.h"
#include "LoopbackCalls.h"
#include "Peer.h"
#include "PeerCallSide.h"
#include "PrivateNetwork.h"
#include "PrivateXServer.h"
#include "Sink.h"
#include "TestX11Window.h"
#include "TrackAction.h"
#include "WebRTCCore.h"

#include "rtc_base/logging.h"

#include "TestMain.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QSignalSpy>

using cwrtc::Peer;
using cwrtc::TrackAction;
using cwrtc::TrackConfig;
using cwrtc::WebRTCCore;
using Side = CastwellTest::PeerCallSide;
using CaptureTest::TestX11Window;

namespace {

constexpr int kWaitMs = 15000;

} // namespace

class CapturedTrackCallTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void screenTrackReachesTheFarRenderer();
    void windowTrackEndsCleanlyWhenTheWindowCloses();

private:
    void connectCall();
    void share(const TrackConfig &track);

    std::unique_ptr<Side> m_a;
    std::unique_ptr<Side> m_b;
};

void CapturedTrackCallTest::initTestCase()
{
    rtc::LogMessage::LogToDebug(rtc::LS_WARNING);
    WebRTCCore *core = WebRTCCore::instance();
    core->init();
    QCOMPARE(core->status(), WebRTCCore::Initialized);
    CastwellTest::allowLoopbackCalls(core);
    cwrtc::CapturerTrackSource::registerFactories(core);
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
    m_a.reset();
    m_b.reset();
    // The cached capture sources go with the tracks that used them.
    WebRTCCore::instance()->cleanDesktopCapturer();
    WebRTCCore::instance()->cleanWindowCapturer();
}

void CapturedTrackCallTest::connectCall()
{
    m_a->peer->createDataChannel();
    QTRY_VERIFY_WITH_TIMEOUT(m_a->peer->state() == Peer::Connected && m_b->peer->state() == Peer::Connected, kWaitMs);
}

void CapturedTrackCallTest::share(const TrackConfig &track)
{
    TrackAction add(TrackAction::Add, track, QUuid::createUuid().toString());
    m_a->peer->applyActions({&add});
    QTRY_COMPARE_WITH_TIMEOUT(m_b->remoteTracks, QStringList{QStringLiteral("screen/video")}, kWaitMs);
}

void CapturedTrackCallTest::screenTrackReachesTheFarRenderer()
{
    connectCall();
    share(TrackConfig(TrackConfig::Screen, QStringLiteral("screen")));

    cwrtc::VideoSource renderer;
    QSignalSpy shown(&renderer, &vidrel::QTVideoSource::frameChanged);
    const TrackConfig remote(TrackConfig::Screen, QStringLiteral("screen"));
    m_b->peer->addSink(remote, renderer.sink());
    QTRY_VERIFY_WITH_TIMEOUT(shown.size() >= 3, kWaitMs);
    // The 1280 x 1024 screen within the 640 x 512 limit.
    QCOMPARE(QSize(renderer.frame()->width(), renderer.frame()->height()), QSize(640, 512));
    // A steady stream: frames keep coming at about the capture rate.
    shown.clear();
    QTest::qWait(2000);
    QVERIFY2(shown.size() >= 10, qPrintable(QString::number(shown.size())));

    // Audio has no renderer: refused, and said so.
    QTest::ignoreMessage(QtWarningMsg, "VideoTrack is NULL (dynamic_cast failed)");
    QTest::ignoreMessage(QtWarningMsg, "videoTrackAddSink() error");
    TrackAction audio(TrackAction::Add, TrackConfig(TrackConfig::Audio, QStringLiteral("audio")), QString());
    m_a->peer->applyActions({&audio});
    QTRY_COMPARE_WITH_TIMEOUT(m_b->remoteTracks.size(), 2, kWaitMs);
    m_b->peer->addSink(TrackConfig(TrackConfig::Audio, QStringLiteral("audio")), renderer.sink());

    m_b->peer->removeSink(remote, renderer.sink());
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
    QSignalSpy trackError(m_a->peer.get(), &Peer::trackError);
    QSignalSpy resolution(m_a->peer.get(), &Peer::resolutionChanged);
    TrackConfig track(TrackConfig::Window, QStringLiteral("screen"));
    track.setWindowId(int(window.id()));
    share(track);

    cwrtc::VideoSource renderer;
    QSignalSpy shown(&renderer, &vidrel::QTVideoSource::frameChanged);
    m_b->peer->addSink(TrackConfig(TrackConfig::Window, QStringLiteral("screen")), renderer.sink());
    QTRY_VERIFY_WITH_TIMEOUT(shown.size() >= 3, kWaitMs);
    QCOMPARE(QSize(renderer.frame()->width(), renderer.frame()->height()), QSize(320, 240));
    QTRY_COMPARE_WITH_TIMEOUT(resolution.size(), 1, kWaitMs);
    QCOMPARE(resolution.first().first().toSize(), QSize(320, 240));

    window.close();
    QTRY_COMPARE_WITH_TIMEOUT(trackError.size(), 1, kWaitMs);
    QTest::qWait(500);
    QCOMPARE(trackError.size(), 1);
    QCOMPARE(m_a->peer->state(), Peer::Connected);

    TrackAction remove(TrackAction::Remove, track, QString());
    m_a->peer->applyActions({&remove});
    m_b->peer->removeSink(TrackConfig(TrackConfig::Window, QStringLiteral("screen")), renderer.sink());
}

int main(int argc, char *argv[])
{
    CastwellTest::enterPrivateNetwork(argv);
    CaptureTest::startPrivateXServer();
    return CastwellTest::runTest<QGuiApplication, CapturedTrackCallTest>(argc, argv);
}

#include "CapturedTrackCallTest.moc"
