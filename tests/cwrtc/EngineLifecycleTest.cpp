/*
 * Takes the one WebRTCCore of the process from stopped to initialized and checks which video
 * sources it requests, shares and gives back. The tests share that engine and depend on their
 * order, which QtTest takes from the declarations: the first needs it stopped, the second starts
 * it and installs the recording source factories that later ones read through m_requests. Clean
 * shut-down cannot be seen from inside, so the last test starts this program again with a special
 * argument, and main() then runs a single engine cycle instead of the tests.
 */
#include <cwrtc/IceServers.h>
#include <cwrtc/TrackConfig.h>

#include "FakeVideoSource.h"
#include "Peer.h"
#include "PrivateNetwork.h"
#include "WebRTCCore.h"

#include "LogCapture.h"
#include "TestMain.h"

#include "rtc_base/logging.h"

#include <QElapsedTimer>
#include <QProcess>

using cwrtc::TrackConfig;
using cwrtc::VideoSourceRequest;
using cwrtc::WebRTCCore;

namespace {

const char kCycleArgument[] = "--engine-cycle";

// One life of the engine in a process of its own: start, a call over
// loopback with a data channel and an audio track, release, exit.
int runEngineCycle(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    rtc::LogMessage::LogToDebug(rtc::LS_WARNING);
    WebRTCCore *core = WebRTCCore::instance();
    core->init();
    if (core->status() != WebRTCCore::Initialized)
        return 3;
    webrtc::PeerConnectionFactoryInterface::Options options;
    // By default libwebrtc leaves loopback interfaces out. This has to be set before the peers are
    // created, or they may find no network to connect over.
    options.network_ignore_mask = 0;
    core->peerConnectionFactory()->SetOptions(options);
    {
        // The block destroys both peers while the application object still exists.
        cwrtc::Peer a{cwrtc::PeerConfig(), cwrtc::IceServers()};
        cwrtc::Peer b{cwrtc::PeerConfig(), cwrtc::IceServers()};
        // The peers signal to each other directly: what one creates is handed to the other in
        // place of a server.
        QObject::connect(&a, &cwrtc::Peer::sdpCreated, &b, [&b](const QString &t, const QString &s) { b.onSdpReceived(t, s); });
        QObject::connect(&b, &cwrtc::Peer::sdpCreated, &a, [&a](const QString &t, const QString &s) { a.onSdpReceived(t, s); });
        QObject::connect(&a, &cwrtc::Peer::iceAdded, &b, [&b](const QString &m, int i, const QString &c) {
            // Candidates with a negative index are not passed on.
            if (i >= 0)
                b.onIceReceived(m, i, c);
        });
        QObject::connect(&b, &cwrtc::Peer::iceAdded, &a, [&a](const QString &m, int i, const QString &c) {
            if (i >= 0)
                a.onIceReceived(m, i, c);
        });
        a.createDataChannel();
        QElapsedTimer timer;
        timer.start();
        // Runs the event loop by hand, as there is no exec() here. It gives up after 10 seconds,
        // well within the 20 the parent allows, so a failed connection ends as code 4 and not as a
        // hang.
        while (!(a.state() == cwrtc::Peer::Connected && b.state() == cwrtc::Peer::Connected) && timer.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (a.state() != cwrtc::Peer::Connected)
            return 4;
        // Added to a live connection and followed at once by the end of the peers, so shut-down
        // has to cope with a fresh track.
        a.addTrack(TrackConfig(TrackConfig::Audio, QStringLiteral("audio")), QStringLiteral("{stream}"));
    }
    return 0;
}

rtc::scoped_refptr<webrtc::VideoTrackSourceInterface> fakeSource()
{
    // Converted to the interface type, so that a lambda can return either this or a null source,
    // as failedSourceIsNotCached() does.
    return rtc::scoped_refptr<webrtc::VideoTrackSourceInterface>(rtc::make_ref_counted<CastwellTest::FakeVideoSource>());
}

TrackConfig windowTrack(int windowId)
{
    TrackConfig config(TrackConfig::Window, QStringLiteral("screen"));
    config.setWindowId(windowId);
    // The new uuid is all that sets two configurations of the same window apart, and it makes them
    // separate holders of one capture.
    config.setUuid(QUuid::createUuid().toString());
    return config;
}

TrackConfig screenTrack(int screenId)
{
    TrackConfig config(TrackConfig::Screen, QStringLiteral("screen"));
    config.setScreenId(screenId);
    config.setUuid(QUuid::createUuid().toString());
    return config;
}

} // namespace

class EngineLifecycleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void refusedBeforeInit();
    void secondInitIsRefused();
    void tracksOfUnknownTypeAreNull_data();
    void tracksOfUnknownTypeAreNull();
    void audioTrackIsLabelledWithItsUuid_data();
    void audioTrackIsLabelledWithItsUuid();
    void screenTracksShareOneCachedSource();
    void windowSourcesArePerWindowUntilTheirLastTrack();
    void forwardedTracksUseTheirOwnKeys();
    void videoTracksCarryTheirContentHint_data();
    void videoTracksCarryTheirContentHint();
    void failedSourceIsNotCached();
    void repeatedStartAndStopExitCleanly();

private:
    // Requests seen by the recording factories, which stay installed from test to test; a test
    // that counts them clears the list first.
    QList<VideoSourceRequest> m_requests;
};

void EngineLifecycleTest::refusedBeforeInit()
{
    WebRTCCore *core = WebRTCCore::instance();
    // Holds only while nothing has called init(), so this test has to stay the first one.
    QCOMPARE(core->status(), WebRTCCore::Stopped);
    QTest::ignoreMessage(QtWarningMsg,
                         "Impossible to create the track. WebRTCCore is not initialized. Current status 0");
    QVERIFY(!core->createTrack(screenTrack(0)));
    QTest::ignoreMessage(QtWarningMsg,
                         "Impossible to retrieve webrtc worker thread. WebRTCCore is not initialized. Current status 0");
    QVERIFY(!core->workerThread());
}

void EngineLifecycleTest::secondInitIsRefused()
{
    rtc::LogMessage::LogToDebug(rtc::LS_WARNING);
    WebRTCCore *core = WebRTCCore::instance();
    core->init();
    QCOMPARE(core->status(), WebRTCCore::Initialized);
    rtc::Thread *worker = core->workerThread();
    QVERIFY(worker);
    QTest::ignoreMessage(QtWarningMsg,
                         "Impossible to init webrtc resources, WebRTCCore is not stopped. Current status 3");
    core->init();
    // The same thread as before: the refused call has not replaced what the first one built.
    QCOMPARE(core->workerThread(), worker);
    QVERIFY(core->audioDeviceModule());
    QVERIFY(core->peerConnectionFactory());

    // Makes a factory that notes the request and returns a fake source. The kind goes in front of
    // the name, as in 3:ADScreen, to show which factory was asked. It is captured by value because
    // the factory outlives this function.
    const auto record = [this](WebRTCCore::VideoSourceKind kind) {
        return [this, kind](const VideoSourceRequest &request) {
            VideoSourceRequest seen = request;
            seen.name = QString::number(kind) + QLatin1Char(':') + request.name;
            m_requests.append(seen);
            return fakeSource();
        };
    };
    // No factory for windows or cameras: the window tests install their own, and the camera row
    // below relies on there being none.
    core->setVideoSourceFactory(WebRTCCore::Desktop, record(WebRTCCore::Desktop));
    core->setVideoSourceFactory(WebRTCCore::ActiveDisplay, record(WebRTCCore::ActiveDisplay));
}

void EngineLifecycleTest::tracksOfUnknownTypeAreNull_data()
{
    QTest::addColumn<int>("type");
    // 0, 8 and -1 are no usable track types, while Camera is one but has no source. All four end
    // with the same warning and a null track.
    QTest::newRow("none") << 0;
    QTest::newRow("above the codes") << 8;
    QTest::newRow("negative") << -1;
    // No camera source factory is registered in this test.
    QTest::newRow("camera without capture") << int(TrackConfig::Camera);
}

void EngineLifecycleTest::tracksOfUnknownTypeAreNull()
{
    QFETCH(int, type);
    TrackConfig config(type, QStringLiteral("x"));
    QTest::ignoreMessage(QtWarningMsg, "VideoTrackSourceInterface is NULL");
    QVERIFY(!WebRTCCore::instance()->createTrack(config));
}

void EngineLifecycleTest::audioTrackIsLabelledWithItsUuid_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("refusal");
    // No sound server here, so no system-sound device: the audio manager
    // refuses the switch, which is said; the track is made all the same.
    QTest::newRow("system sound") << int(TrackConfig::AudioLoopback)
                                  << QStringLiteral("Cannot set audio loopback interface");
    QTest::newRow("microphone") << int(TrackConfig::Audio) << QString();
}

void EngineLifecycleTest::audioTrackIsLabelledWithItsUuid()
{
    QFETCH(int, type);
    QFETCH(QString, refusal);
    TrackConfig config(type, QStringLiteral("audio"));
    config.setUuid(QStringLiteral("{audio-uuid}"));
    // Starts just before the call, so only lines logged while the track is made are counted.
    CastwellTest::LogCapture log;
    const auto track = WebRTCCore::instance()->createTrack(config);
    QVERIFY(track);
    QCOMPARE(track->kind(), std::string("audio"));
    QCOMPARE(track->id(), std::string("{audio-uuid}"));
    const QStringList refusals = log.linesContaining(QStringLiteral("Cannot "));
    QCOMPARE(refusals, refusal.isEmpty() ? QStringList() : QStringList{refusal});
}

void EngineLifecycleTest::screenTracksShareOneCachedSource()
{
    WebRTCCore *core = WebRTCCore::instance();
    m_requests.clear();
    const auto first = core->createTrack(screenTrack(1));
    QVERIFY(first);
    // Expects that no screen source is cached yet, which holds because no earlier test creates a
    // screen track successfully.
    QCOMPARE(m_requests.size(), 1);
    QCOMPARE(m_requests.at(0).uniqueId, QStringLiteral("DesktopId"));
    QCOMPARE(m_requests.at(0).screenId, 1);
    QCOMPARE(QSize(m_requests.at(0).width, m_requests.at(0).height), QSize(1920, 1080));
    QCOMPARE(m_requests.at(0).maxFps, 15);

    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^No need to create Video Source with id:")));
    const auto second = core->createTrack(screenTrack(2));
    TrackConfig forward = screenTrack(3);
    // Source id and name together mark a screen track as one that forwards incoming pictures.
    forward.setSourceId(QUuid::createUuid());
    forward.setSourceName(QStringLiteral("incoming"));
    const auto forwarded = core->createTrack(forward);
    QVERIFY(second && forwarded);
    // Neither the other screen nor the forwarding track made a source of its own.
    QCOMPARE(m_requests.size(), 1);

    // Dropping the cached source makes the next track request a new one, which brings the count
    // from 1 to 2.
    core->cleanDesktopCapturer();
    QVERIFY(core->createTrack(screenTrack(4)));
    QCOMPARE(m_requests.size(), 2);
}

void EngineLifecycleTest::forwardedTracksUseTheirOwnKeys()
{
    m_requests.clear();
    QVERIFY(WebRTCCore::instance()->createTrack(TrackConfig(TrackConfig::ScreenForward, QStringLiteral("screenAD"))));
    QVERIFY(WebRTCCore::instance()->createTrack(TrackConfig(TrackConfig::CameraForward, QStringLiteral("cameraAD"))));
    QCOMPARE(m_requests.size(), 2);
    QCOMPARE(m_requests.at(0).uniqueId, QStringLiteral("ADScreenId"));
    // The leading 3 is the kind noted by the recording factory, so this also checks that both
    // forwards went to the same factory.
    QCOMPARE(m_requests.at(0).name, QStringLiteral("3:ADScreen"));
    QCOMPARE(m_requests.at(1).uniqueId, QStringLiteral("ADCameraId"));
    QCOMPARE(m_requests.at(1).name, QStringLiteral("3:ADCamera"));
}

void EngineLifecycleTest::videoTracksCarryTheirContentHint_data()
{
    using Hint = webrtc::VideoTrackInterface::ContentHint;
    QTest::addColumn<TrackConfig>("config");
    QTest::addColumn<int>("hint");
    // The same track type as the plain screen row. Only the source id and name differ, and they
    // change the hint from text to none.
    TrackConfig forwardedScreen = screenTrack(5);
    forwardedScreen.setSourceId(QUuid::createUuid());
    forwardedScreen.setSourceName(QStringLiteral("incoming"));
    QTest::newRow("screen") << screenTrack(0) << int(Hint::kText);
    QTest::newRow("window") << windowTrack(33) << int(Hint::kText);
    // Pictures decoded elsewhere keep libwebrtc's default handling.
    QTest::newRow("incoming screen sent on") << forwardedScreen << int(Hint::kNone);
    QTest::newRow("forwarded screen") << TrackConfig(TrackConfig::ScreenForward, QStringLiteral("screenAD"))
                                      << int(Hint::kNone);
    QTest::newRow("forwarded camera") << TrackConfig(TrackConfig::CameraForward, QStringLiteral("cameraAD"))
                                      << int(Hint::kNone);
}

// Screens and windows are sent as text, which makes libwebrtc treat them as
// screen content (resolution kept, the encoders' screen settings).
void EngineLifecycleTest::videoTracksCarryTheirContentHint()
{
    QFETCH(TrackConfig, config);
    QFETCH(int, hint);
    WebRTCCore *core = WebRTCCore::instance();
    // Needed by the window row; the other rows get their sources from the factories installed
    // earlier.
    core->setVideoSourceFactory(WebRTCCore::Window, [](const VideoSourceRequest &) { return fakeSource(); });
    const auto track = core->createTrack(config);
    QVERIFY(track);
    QCOMPARE(track->kind(), std::string("video"));
    // The cast is valid only for a video track, which the check of the kind just before makes sure
    // of.
    QCOMPARE(int(static_cast<webrtc::VideoTrackInterface *>(track.get())->content_hint()), hint);
    core->cleanWindowCapturer();
    core->setVideoSourceFactory(WebRTCCore::Window, nullptr);
}

// One capture per window, shared by the tracks that send that window and
// given back by the last of them; another window never gets it.
void EngineLifecycleTest::windowSourcesArePerWindowUntilTheirLastTrack()
{
    WebRTCCore *core = WebRTCCore::instance();
    QList<int> made;
    // The lambda refers to a local list, so the factory is taken out again before the function
    // ends.
    core->setVideoSourceFactory(WebRTCCore::Window, [&made](const VideoSourceRequest &request) {
        made.append(request.windowId);
        return fakeSource();
    });
    const TrackConfig firstA = windowTrack(11);
    const TrackConfig secondA = windowTrack(11);
    const TrackConfig onlyB = windowTrack(22);
    // The returned tracks are dropped at once, yet the capture stays. It is releaseWindowSource()
    // with the same configuration that gives it back, not the end of the track.
    QVERIFY(core->createTrack(firstA));
    QVERIFY(core->createTrack(secondA));
    QVERIFY(core->createTrack(onlyB));
    // Three tracks but two captures: the second track of window 11 reuses the first one's.
    QCOMPARE(made, (QList<int>{11, 22}));

    // One of window 11's tracks goes: the other still holds the capture.
    core->releaseWindowSource(firstA);
    const TrackConfig thirdA = windowTrack(11);
    QVERIFY(core->createTrack(thirdA));
    QCOMPARE(made, (QList<int>{11, 22}));
    // A track that was given back already changes nothing.
    core->releaseWindowSource(firstA);
    QVERIFY(core->createTrack(windowTrack(22)));
    QCOMPARE(made, (QList<int>{11, 22}));

    // The last of window 11's tracks goes: the next share captures afresh,
    // while window 22's capture stays.
    core->releaseWindowSource(secondA);
    core->releaseWindowSource(thirdA);
    QVERIFY(core->createTrack(windowTrack(11)));
    QVERIFY(core->createTrack(windowTrack(22)));
    QCOMPARE(made, (QList<int>{11, 22, 11}));

    // The engine's clean-up drops every window's capture.
    core->cleanWindowCapturer();
    QVERIFY(core->createTrack(windowTrack(22)));
    QCOMPARE(made, (QList<int>{11, 22, 11, 22}));
    core->cleanWindowCapturer();
    core->setVideoSourceFactory(WebRTCCore::Window, nullptr);
}

void EngineLifecycleTest::failedSourceIsNotCached()
{
    WebRTCCore *core = WebRTCCore::instance();
    int calls = 0;
    core->setVideoSourceFactory(WebRTCCore::Window, [&calls](const VideoSourceRequest &) {
        ++calls;
        // Null on the first call, a source afterwards. Had the null been cached, the second track
        // would fail too and calls would stay at 1.
        return calls == 1 ? rtc::scoped_refptr<webrtc::VideoTrackSourceInterface>() : fakeSource();
    });
    TrackConfig window(TrackConfig::Window, QStringLiteral("screen"));
    window.setWindowId(77);
    QTest::ignoreMessage(QtWarningMsg, "VideoTrackSourceInterface is NULL");
    QVERIFY(!core->createTrack(window));
    QVERIFY(core->createTrack(window));
    QCOMPARE(calls, 2);
    core->cleanWindowCapturer();
    core->setVideoSourceFactory(WebRTCCore::Window, nullptr);
}

// Each run must reach the end of the engine's shut-down and exit by itself:
// anything left holding a libwebrtc thread shows up as a hang here.
void EngineLifecycleTest::repeatedStartAndStopExitCleanly()
{
    for (int run = 0; run < 6; ++run) {
        QProcess child;
        // Keeps standard error apart, since the log searched below is read from there.
        child.setProcessChannelMode(QProcess::SeparateChannels);
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kCycleArgument)});
        QVERIFY(child.waitForStarted());
        const bool finished = child.waitForFinished(20000);
        // A hung child is ended before its log is read; the failure itself is reported after that.
        if (!finished)
            child.kill();
        const QByteArray log = child.readAllStandardError();
        QVERIFY2(finished, qPrintable(QStringLiteral("run %1 hung").arg(run)));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QVERIFY2(child.exitCode() == 0, log.right(2000).constData());
        // Exit code 0 alone is not enough: the log must also show the engine going from status 1
        // to 0, its last step on the way to stopped.
        QVERIFY2(log.contains("Old Status:  1 , New Status:  0"), log.right(2000).constData());
    }
}

int main(int argc, char *argv[])
{
    // Comes first in both modes, before an application object or the engine exists, so each cycle
    // process enters a private network as well.
    CastwellTest::enterPrivateNetwork(argv);
    if (argc > 1 && qstrcmp(argv[1], kCycleArgument) == 0)
        return runEngineCycle(argc, argv);
    return CastwellTest::runTest<QCoreApplication, EngineLifecycleTest>(argc, argv);
}

#include "EngineLifecycleTest.moc"
