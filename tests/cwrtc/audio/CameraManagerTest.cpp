/*
 * Drives the shared camera manager through adding and removing sinks, choosing devices and
 * restarting, with frames made by hand. initTestCase starts the core and registers a factory that
 * keeps the newest fake source in m_source. pushFrame broadcasts one frame through that source,
 * and the tests compare the sinks' counters with the manager's started and stopped signals.
 * Manager and core are singletons that live across the tests, so cleanup resets both after each
 * one.
 */
#include <cwrtc/CameraManager.h>
#include <cwrtc/VideoSource.h>

#include "FakeVideoSource.h"
#include "PrivateNetwork.h"
#include "WebRTCCore.h"

#include "api/video/i420_buffer.h"
#include "rtc_base/logging.h"

#include "SignalWait.h"
#include "TestMain.h"

#include <atomic>

using cwrtc::CameraManager;
using cwrtc::VideoDevice;
using cwrtc::WebRTCCore;

namespace {

// The counter is atomic so that a frame may arrive on a different thread from the one that reads
// the count.
struct CountingSink : rtc::VideoSinkInterface<webrtc::VideoFrame>
{
    void OnFrame(const webrtc::VideoFrame &) override { ++frames; }
    std::atomic<int> frames{0};
};

} // namespace

// The camera manager over the engine core's source cache, with a fake camera
// source in place of the capture module (this machine has no camera).
class CameraManagerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void listsTheCameraDevice();
    void firstSinkStartsAndLastSinkStops();
    void sameSinkTwiceIsListedOnce();
    void unknownDeviceIsRefusedAndListedOneRestarts();
    void previewSourceGetsTheCameraFrames();

private:
    // Frames pushed into the newest fake source reach these sinks.
    void pushFrame();

    rtc::scoped_refptr<CastwellTest::FakeVideoSource> m_source;
    int m_sourcesCreated = 0;
};

void CameraManagerTest::initTestCase()
{
    rtc::LogMessage::LogToDebug(rtc::LS_WARNING);
    WebRTCCore *core = WebRTCCore::instance();
    core->init();
    QCOMPARE(core->status(), WebRTCCore::Initialized);
    // The extra reference in m_source lets a test push frames into whichever source was made last.
    // The counter tells a newly created source from one that was reused.
    core->setVideoSourceFactory(WebRTCCore::Camera, [this](const cwrtc::VideoSourceRequest &) {
        ++m_sourcesCreated;
        m_source = rtc::make_ref_counted<CastwellTest::FakeVideoSource>();
        return rtc::scoped_refptr<webrtc::VideoTrackSourceInterface>(m_source);
    });
    CameraManager::instance()->refreshDevices();
}

// Qt Test runs this after each test function, even when a failed check returned early. A test that
// never reached its removeSink therefore does not leave a running camera to the next one.
void CameraManagerTest::cleanup()
{
    CameraManager::instance()->stop();
    WebRTCCore::instance()->cleanCameraCapturer();
}

void CameraManagerTest::pushFrame()
{
    // m_source is null until the factory has run once. A failed check leaves only this helper; the
    // calling test carries on with its next line.
    QVERIFY(m_source);
    // The pixels are left unset because the tests look only at how many frames arrive and at their
    // size, 64 x 48.
    const webrtc::VideoFrame frame =
        webrtc::VideoFrame::Builder().set_video_frame_buffer(webrtc::I420Buffer::Create(64, 48)).build();
    m_source->broadcaster().OnFrame(frame);
}

void CameraManagerTest::listsTheCameraDevice()
{
    const QList<VideoDevice> devices = CameraManager::instance()->devices();
    QCOMPARE(devices.size(), 1);
    QCOMPARE(devices.first().name(), QStringLiteral("Camera"));
    QCOMPARE(devices.first().uniqueId(), QStringLiteral("CameraId"));
    QVERIFY(devices.first().capabilities().isEmpty());
    // No test has chosen a device before this check, so the listed device has to be the current
    // one by default.
    QCOMPARE(CameraManager::instance()->currentDevice(), devices.first());
}

void CameraManagerTest::firstSinkStartsAndLastSinkStops()
{
    CameraManager *manager = CameraManager::instance();
    QSignalSpy started(manager, &CameraManager::started);
    QSignalSpy stopped(manager, &CameraManager::stopped);
    CountingSink first;
    CountingSink second;
    manager->addSink(&first);
    // The count is read without running the event loop, so started must be emitted within addSink
    // itself.
    QCOMPARE(started.count(), 1);
    manager->addSink(&second);
    QCOMPARE(started.count(), 1);
    pushFrame();
    QCOMPARE(first.frames.load(), 1);
    QCOMPARE(second.frames.load(), 1);

    manager->removeSink(&first);
    QCOMPARE(stopped.count(), 0);
    pushFrame();
    QCOMPARE(first.frames.load(), 1);
    QCOMPARE(second.frames.load(), 2);
    manager->removeSink(&second);
    QCOMPARE(stopped.count(), 1);
    // m_source still holds the fake source after the stop, so a frame can be pushed. The count
    // staying at 2 shows that the sink was detached from it.
    pushFrame();
    QCOMPARE(second.frames.load(), 2);
}

void CameraManagerTest::sameSinkTwiceIsListedOnce()
{
    CameraManager *manager = CameraManager::instance();
    QSignalSpy stopped(manager, &CameraManager::stopped);
    CountingSink sink;
    manager->addSink(&sink);
    manager->addSink(&sink);
    pushFrame();
    // A sink listed twice would count 2 here.
    QCOMPARE(sink.frames.load(), 1);
    // Listed once: one removal is the last.
    manager->removeSink(&sink);
    QCOMPARE(stopped.count(), 1);
}

// Sinks survive the restart and get frames of the new source.
void CameraManagerTest::unknownDeviceIsRefusedAndListedOneRestarts()
{
    CameraManager *manager = CameraManager::instance();
    CountingSink sink;
    manager->addSink(&sink);
    // The spies are made after addSink, so the first start is not in their counts and both begin
    // at 0.
    QSignalSpy started(manager, &CameraManager::started);
    QSignalSpy stopped(manager, &CameraManager::stopped);

    // The test also fails if this message is never printed, so the text must match the manager's
    // word for word.
    QTest::ignoreMessage(QtDebugMsg, "Couldn't set device because it's not in the list.");
    manager->setCurrentDevice(VideoDevice(QStringLiteral("Missing"), QStringLiteral("MissingId"), {}));
    QCOMPARE(started.count(), 0);
    QCOMPARE(stopped.count(), 0);
    QCOMPARE(manager->currentDevice().name(), QStringLiteral("Camera"));

    const int created = m_sourcesCreated;
    // With the cached capturer gone, the restart has to ask the factory for a source, which is why
    // the count rises by exactly one. The sink is not added again: the manager has to carry it
    // over.
    WebRTCCore::instance()->cleanCameraCapturer();
    manager->setCurrentDevice(manager->devices().first());
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(started.count(), 1);
    QCOMPARE(m_sourcesCreated, created + 1);
    pushFrame();
    QCOMPARE(sink.frames.load(), 1);
    manager->removeSink(&sink);
}

// The client layer's local preview: its VideoSource goes to the manager as
// it is and shows the camera's frames.
void CameraManagerTest::previewSourceGetsTheCameraFrames()
{
    CameraManager *manager = CameraManager::instance();
    QSignalSpy started(manager, &CameraManager::started);
    QSignalSpy stopped(manager, &CameraManager::stopped);
    cwrtc::VideoSource preview;
    QSignalSpy shown(&preview, &vidrel::QTVideoSource::frameChanged);
    manager->addSink(&preview);
    QCOMPARE(started.count(), 1);
    pushFrame();
    // The preview may announce its frame later through the event loop, so this check waits, unlike
    // the direct counts of CountingSink.
    QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, 5000);
    QCOMPARE(QSize(preview.frame()->width(), preview.frame()->height()), QSize(64, 48));

    manager->removeSink(&preview);
    QCOMPARE(stopped.count(), 1);
}

int main(int argc, char *argv[])
{
    CastwellTest::enterPrivateNetwork(argv);
    return CastwellTest::runTest<QCoreApplication, CameraManagerTest>(argc, argv);
}

#include "CameraManagerTest.moc"
