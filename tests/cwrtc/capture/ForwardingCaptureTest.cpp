// The forwarding capture module: pushed frames reach libwebrtc as I420, the
// queue drops the oldest frames rather than grow when the consumer stalls.

#include "ActiveDisplayVideoCaptureImpl.h"
#include "FrameCollector.h"

#include "TestMain.h"

#include "rtc_base/event.h"
#include "rtc_base/ref_counted_object.h"

#include <QElapsedTimer>
#include <QScopeGuard>

#include <cstring>

using cwrtc::ActiveDisplayVideoCaptureImpl;
using CaptureTest::FrameCollector;
using vidrel::ColorFormat;
using vidrel::VideoDataFrame;

Q_DECLARE_METATYPE(vidrel::ColorFormat)

namespace {

constexpr int kWaitMs = 5000;

// A packed frame whose planes hold one value each.
std::shared_ptr<vidrel::AVDataFrame> solidFrame(ColorFormat format, int width, int height, uint8_t y, uint8_t u,
                                                uint8_t v)
{
    const size_t lumaSize = size_t(width) * height;
    const size_t chromaSize = size_t((width + 1) / 2) * ((height + 1) / 2);
    const size_t size = lumaSize + 2 * chromaSize;
    std::unique_ptr<uint8_t[]> pixels(new uint8_t[size]);
    std::memset(pixels.get(), y, lumaSize);
    if (format == ColorFormat::NV12) {
        for (size_t i = 0; i < chromaSize; ++i) {
            pixels[lumaSize + 2 * i] = u;
            pixels[lumaSize + 2 * i + 1] = v;
        }
    } else {
        std::memset(pixels.get() + lumaSize, u, chromaSize);
        std::memset(pixels.get() + lumaSize + chromaSize, v, chromaSize);
    }
    return std::make_shared<VideoDataFrame>(std::move(pixels), size, width, height, format, 0);
}

webrtc::VideoCaptureCapability capability(int width, int height, int fps)
{
    webrtc::VideoCaptureCapability result;
    result.width = width;
    result.height = height;
    result.maxFPS = fps;
    result.videoType = webrtc::VideoType::kI420;
    return result;
}

} // namespace

class ForwardingCaptureTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void pushedFramesArriveInI420_data();
    void pushedFramesArriveInI420();
    void framesAreRefusedUnlessCaptureRunsAndTheFormatFits();
    void stalledConsumerKeepsOnlyTheNewestFrames();
    void restartWithTheSameSizeKeepsTheThread();

private:
    rtc::scoped_refptr<ActiveDisplayVideoCaptureImpl> m_module;
    std::unique_ptr<FrameCollector> m_frames;
};

void ForwardingCaptureTest::init()
{
    m_frames = std::make_unique<FrameCollector>();
    m_module = rtc::make_ref_counted<ActiveDisplayVideoCaptureImpl>("ADScreenId");
    m_module->RegisterCaptureDataCallback(m_frames.get());
}

void ForwardingCaptureTest::cleanup()
{
    m_module->StopCapture();
    m_module->DeRegisterCaptureDataCallback();
    m_module = nullptr;
}

void ForwardingCaptureTest::pushedFramesArriveInI420_data()
{
    QTest::addColumn<ColorFormat>("format");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("NV12 is converted") << ColorFormat::NV12 << 1280 << 720;
    QTest::newRow("I420 as it is") << ColorFormat::I420 << 320 << 240;
    QTest::newRow("YV12 planes swapped") << ColorFormat::YV12 << 320 << 240;
    QTest::newRow("odd size") << ColorFormat::I420 << 161 << 121;
}

void ForwardingCaptureTest::pushedFramesArriveInI420()
{
    QFETCH(ColorFormat, format);
    QFETCH(int, width);
    QFETCH(int, height);
    rtc::scoped_refptr<webrtc::I420BufferInterface> delivered;
    QMutex mutex;
    // The capture thread calls onFrame over these locals: it ends before they
    // go, on every way out of this function.
    const auto stopCapture = qScopeGuard([this] { m_module->StopCapture(); });
    m_frames->onFrame = [&](const webrtc::VideoFrame &frame) {
        QMutexLocker locker(&mutex);
        if (!delivered)
            delivered = frame.video_frame_buffer()->ToI420();
    };
    QCOMPARE(m_module->StartCapture(capability(0, 0, 30)), 0);
    // Planes in memory order: for YV12 the second plane is V.
    const bool swapped = format == ColorFormat::YV12;
    m_module->onFrameReceived(solidFrame(format, width, height, 100, swapped ? 200 : 50, swapped ? 50 : 200), 0);
    QTRY_VERIFY_WITH_TIMEOUT(m_frames->count() >= 1, kWaitMs);
    QMutexLocker locker(&mutex);
    QVERIFY(delivered);
    QCOMPARE(QSize(delivered->width(), delivered->height()), QSize(width, height));
    QCOMPARE(int(delivered->DataY()[0]), 100);
    QCOMPARE(int(delivered->DataU()[0]), 50);
    QCOMPARE(int(delivered->DataV()[0]), 200);
    const int lastRow = (height + 1) / 2 - 1;
    QCOMPARE(int(delivered->DataV()[lastRow * delivered->StrideV()]), 200);
}

void ForwardingCaptureTest::framesAreRefusedUnlessCaptureRunsAndTheFormatFits()
{
    QTest::ignoreMessage(QtDebugMsg, "Capture is not started.");
    m_module->onFrameReceived(solidFrame(ColorFormat::I420, 64, 64, 1, 2, 3), 0);

    QCOMPARE(m_module->StartCapture(capability(0, 0, 30)), 0);
    auto wrongFormat = std::make_shared<VideoDataFrame>(nullptr, nullptr, nullptr, 0, 0, 0, 64, 64,
                                                        ColorFormat(5), 0, true);
    QTest::ignoreMessage(QtWarningMsg, "Warning: Incorrect format: 5");
    m_module->onFrameReceived(wrongFormat, 0);
    m_module->onFrameReceived(nullptr, 0);
    QTest::qWait(600);
    QCOMPARE(m_frames->count(), 0);

    m_module->StopCapture();
    QTest::ignoreMessage(QtDebugMsg, "Capture is not started.");
    m_module->onFrameReceived(solidFrame(ColorFormat::I420, 64, 64, 1, 2, 3), 0);
}

void ForwardingCaptureTest::stalledConsumerKeepsOnlyTheNewestFrames()
{
    rtc::Event entered;
    rtc::Event release;
    QList<int> delivered; // luma of each delivered frame, in order
    QMutex mutex;
    // The capture thread calls onFrame over these locals: it is let go and
    // ended before they go, on every way out of this function.
    const auto stopCapture = qScopeGuard([this, &release] {
        release.Set();
        m_module->StopCapture();
    });
    m_frames->onFrame = [&](const webrtc::VideoFrame &frame) {
        bool first = false;
        {
            QMutexLocker locker(&mutex);
            delivered.append(frame.video_frame_buffer()->ToI420()->DataY()[0]);
            first = delivered.size() == 1;
        }
        if (first) {
            entered.Set();
            release.Wait(webrtc::TimeDelta::Millis(kWaitMs));
        }
    };
    QCOMPARE(m_module->StartCapture(capability(0, 0, 30)), 0);
    m_module->onFrameReceived(solidFrame(ColorFormat::I420, 32, 32, 10, 128, 128), 0);
    QVERIFY(entered.Wait(webrtc::TimeDelta::Millis(kWaitMs)));

    // The capture thread is held inside libwebrtc: ten more frames come in.
    QElapsedTimer pushing;
    pushing.start();
    for (int i = 1; i <= 10; ++i)
        m_module->onFrameReceived(solidFrame(ColorFormat::I420, 32, 32, uint8_t(10 + i * 10), 128, 128), 90);
    // The producer is not held up by the stalled consumer.
    QVERIFY(pushing.elapsed() < 1000);
    release.Set();
    QTRY_VERIFY_WITH_TIMEOUT(m_frames->count() >= 7, kWaitMs);
    QTest::qWait(600);
    QMutexLocker locker(&mutex);
    // The first, then the six newest (the queue held five when the last came).
    // The last frame is then repeated while nothing new comes.
    QCOMPARE(delivered.mid(0, 7), (QList<int>{10, 60, 70, 80, 90, 100, 110}));
    for (int luma : delivered.mid(7))
        QCOMPARE(luma, 110);
}

void ForwardingCaptureTest::restartWithTheSameSizeKeepsTheThread()
{
    QCOMPARE(m_module->StartCapture(capability(0, 0, 30)), 0);
    QTest::ignoreMessage(QtDebugMsg, "Already capturing with that capability.");
    QCOMPARE(m_module->StartCapture(capability(0, 0, 30)), 0);
    QVERIFY(m_module->CaptureStarted());
    QCOMPARE(m_module->StartCapture(capability(640, 480, 30)), 0);
    QVERIFY(m_module->CaptureStarted());
    QCOMPARE(m_module->StopCapture(), 0);
    QVERIFY(!m_module->CaptureStarted());
}

CASTWELL_TEST_MAIN(ForwardingCaptureTest)

#include "ForwardingCaptureTest.moc"
