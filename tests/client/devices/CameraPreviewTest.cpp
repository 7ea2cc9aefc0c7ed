// The local camera's preview through the engine's camera manager. This
// machine has no V4L2 camera: the engine's camera source is a capture-less
// stand-in whose frames the test pushes, so what the preview shows, and
// when the camera source is held, come from the real camera manager.

#include "EngineDevices.h"
#include "LocalCamera.h"

#include "FakeVideoSource.h"
#include "SignalWait.h"
#include "TestMain.h"
#include "WebRTCCore.h"

#include <cwrtc/CWRtc.h>
#include <cwrtc/VideoSource.h>

#include "api/video/i420_buffer.h"
#include "rtc_base/time_utils.h"

#include <QTimer>

using orvel::LocalCamera;

namespace {

// The factory's latest source and the number made since the last cleanup. The frame timer and the
// test read them while the camera manager decides when a source is made.
rtc::scoped_refptr<CastwellTest::FakeVideoSource> g_camera;
int g_cameraSources = 0;

} // namespace

class CameraPreviewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void previewFollowsTheCameraSwitches_data();
    void previewFollowsTheCameraSwitches();

private:
    // Whether frames pushed into the camera reach the preview now.
    bool previewShowsFrames();

    QTimer m_frames;
};

void CameraPreviewTest::initTestCase()
{
    cwrtc::CWRtc::instance()->init();
    // Set before any preview starts, so that a request for a camera source comes here. Each
    // request replaces g_camera, and the timer then feeds the newest source.
    cwrtc::WebRTCCore::instance()->setVideoSourceFactory(cwrtc::WebRTCCore::Camera, [](const cwrtc::VideoSourceRequest &) {
        ++g_cameraSources;
        g_camera = rtc::make_ref_counted<CastwellTest::FakeVideoSource>();
        return rtc::scoped_refptr<webrtc::VideoTrackSourceInterface>(g_camera);
    });
    // The preview source exists only once bind() has tied LocalCamera to the engine. The checks on
    // either side of the call pin that order.
    QVERIFY(!LocalCamera::instance()->previewSource());
    orvel::EngineDevices::bind();
    QVERIFY(LocalCamera::instance()->previewSource());
    connect(&m_frames, &QTimer::timeout, this, [] {
        // The timer runs through the whole test, also between rows, when cleanup() has dropped the
        // source.
        if (!g_camera)
            return;
        const auto buffer = webrtc::I420Buffer::Create(320, 240);
        webrtc::I420Buffer::SetBlack(buffer.get());
        g_camera->broadcaster().OnFrame(
            webrtc::VideoFrame::Builder().set_video_frame_buffer(buffer).set_timestamp_us(rtc::TimeMicros()).build());
    });
    // One frame every 40 ms makes about 25 a second, well above the three that
    // previewShowsFrames() waits for.
    m_frames.start(40);
}

void CameraPreviewTest::cleanup()
{
    // Runs after every row. The preview stops before the test lets go of its source, and the
    // zeroed count makes the next row prove that it started a source itself.
    LocalCamera::instance()->stopPreview();
    g_camera = nullptr;
    g_cameraSources = 0;
}

bool CameraPreviewTest::previewShowsFrames()
{
    QSignalSpy frames(LocalCamera::instance()->previewSource(), &cwrtc::VideoSource::frameReceived);
    // Asks for three frames within a second, so one late frame after a switch-off does not count
    // as showing. Rows that expect no picture wait out the full second.
    return CastwellTest::waitForCount(frames, 3, 1000);
}

void CameraPreviewTest::previewFollowsTheCameraSwitches_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("showing");
    QTest::newRow("camera on") << QStringList{QStringLiteral("on")} << true;
    QTest::newRow("camera on, then off") << QStringList{QStringLiteral("on"), QStringLiteral("off")} << false;
    QTest::newRow("preview stopped") << QStringList{QStringLiteral("on"), QStringLiteral("stop")} << false;
    QTest::newRow("stopped, then attached again")
        << QStringList{QStringLiteral("on"), QStringLiteral("stop"), QStringLiteral("attach")} << true;
    // There is no "on" step here: selecting alone is expected to start the preview, even with an
    // unknown name.
    QTest::newRow("a camera selected by a name no camera has")
        << QStringList{QStringLiteral("select")} << true;
}

void CameraPreviewTest::previewFollowsTheCameraSwitches()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, showing);
    LocalCamera *camera = LocalCamera::instance();
    // Steps run in the order listed. A word that matches no branch is passed over silently, so a
    // new step needs its own branch.
    for (const QString &step : steps) {
        if (step == QLatin1String("on"))
            camera->enableCamera(true);
        else if (step == QLatin1String("off"))
            camera->enableCamera(false);
        else if (step == QLatin1String("stop"))
            camera->stopPreview();
        else if (step == QLatin1String("attach"))
            camera->attachPreview();
        else if (step == QLatin1String("select"))
            camera->selectCameraDevice(QStringLiteral("No Such Camera"));
    }
    QCOMPARE(previewShowsFrames(), showing);
    // Each start makes the camera source anew.
    QVERIFY(g_cameraSources >= 1);
}

CASTWELL_TEST_GUI_MAIN(CameraPreviewTest)

#include "CameraPreviewTest.moc"
