// The bridge from libwebrtc frames to the Vidrel renderer: conversion, the
// queued hand-over, the frame statistics and a real surface item drawing it.

#include <cwrtc/VideoSource.h>

#include "Sink.h"
#include "VideoBufferVidrel.h"

#include "api/video/i420_buffer.h"
#include "api/video/nv12_buffer.h"
#include "vidrel/CWQTSurfaceItem.h"
#include "vidrel/VidrelQml.h"

#include "PrivateXServer.h"
#include "TestMain.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>

#include <atomic>
#include <thread>

using cwrtc::VideoSource;

namespace {

// A solid I420 frame (BT.601 limited range values).
webrtc::VideoFrame solidFrame(int width, int height, uint8_t y, uint8_t u, uint8_t v,
                              webrtc::VideoRotation rotation = webrtc::kVideoRotation_0)
{
    rtc::scoped_refptr<webrtc::I420Buffer> buffer = webrtc::I420Buffer::Create(width, height);
    webrtc::I420Buffer::SetBlack(buffer.get());
    // Filling stride times rows covers any padding as well. The chroma planes have half the rows,
    // rounded up: 24 for a height of 48.
    std::memset(buffer->MutableDataY(), y, size_t(buffer->StrideY()) * height);
    std::memset(buffer->MutableDataU(), u, size_t(buffer->StrideU()) * buffer->ChromaHeight());
    std::memset(buffer->MutableDataV(), v, size_t(buffer->StrideV()) * buffer->ChromaHeight());
    return webrtc::VideoFrame::Builder().set_video_frame_buffer(buffer).set_rotation(rotation).set_timestamp_us(42).build();
}

} // namespace

// Each test builds a VideoSource of its own and feeds it through sink()->OnFrame, then runs this
// thread's event loop with a QTRY macro or qWait so that the queued hand-over can take place.
class VideoSourceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void framesReachTheRendererOnItsThread();
    void decodedVidrelFramesPassWithoutACopy();
    void unsupportedBuffersShowNothing();
    void statsFollowTheFrameRate();
    void surfaceItemDrawsTheFrames();
};

void VideoSourceTest::initTestCase()
{
    // Has to happen before surfaceItemDrawsTheFrames loads QML that imports Vidrel 1.0.
    vidrel::registerQmlTypes();
}

void VideoSourceTest::framesReachTheRendererOnItsThread()
{
    VideoSource source;
    QSignalSpy shown(&source, &vidrel::QTVideoSource::frameChanged);
    // Joining at once makes the next check exact: OnFrame has returned, but this thread has not
    // run its event loop since.
    std::thread decoder([&source] { source.sink()->OnFrame(solidFrame(64, 48, 81, 90, 240, webrtc::kVideoRotation_90)); });
    decoder.join();
    // Handed over queued: nothing shown until the GUI thread's loop runs.
    QVERIFY(!source.frame());
    QTRY_COMPARE(shown.size(), 1);
    const auto frame = source.frame();
    // The size stays 64x48 although the rotation is 90: rotation travels with the frame and is not
    // applied to the pixels.
    QCOMPARE(QSize(frame->width(), frame->height()), QSize(64, 48));
    QCOMPARE(frame->rotation(), 90);
    QCOMPARE(frame->colorFormat(), vidrel::ColorFormat::I420);
    QCOMPARE(int(frame->plane(0)[0]), 81);
    QCOMPARE(int(frame->plane(2)[0]), 240);
    QCOMPARE(frame->timestamp(), int64_t(42));
}

void VideoSourceTest::decodedVidrelFramesPassWithoutACopy()
{
    VideoSource source;
    // I420 takes 1.5 bytes a pixel: 1024 for luma and 256 for each 16x16 chroma plane, 1536 in
    // all.
    const size_t size = 32 * 32 * 3 / 2;
    auto decoded = std::make_shared<vidrel::VideoDataFrame>(std::unique_ptr<uint8_t[]>(new uint8_t[size]()), size, 32,
                                                            32, vidrel::ColorFormat::I420, 7);
    const auto buffer = rtc::make_ref_counted<cwrtc::VideoBufferVidrel>(decoded);
    source.sink()->OnFrame(webrtc::VideoFrame::Builder().set_video_frame_buffer(buffer).build());
    QTRY_VERIFY(source.frame());
    // The same pointer, not just equal pixels, shows that the wrapped frame itself was handed on.
    QCOMPARE(source.frame().get(), decoded.get());
    // Consumers other than the renderer (an encoder) still get pixels.
    const auto i420 = buffer->ToI420();
    QVERIFY(i420);
    QCOMPARE(QSize(i420->width(), i420->height()), QSize(32, 32));
}

void VideoSourceTest::unsupportedBuffersShowNothing()
{
    VideoSource source;
    QSignalSpy received(&source, &VideoSource::frameReceived);
    source.sink()->OnFrame(webrtc::VideoFrame::Builder().set_video_frame_buffer(webrtc::NV12Buffer::Create(16, 16)).build());
    // Runs the event loop for a while, as a frame wrongly queued would show up only then.
    QTest::qWait(50);
    QCOMPARE(received.size(), 0);
    QVERIFY(!source.frame());
}

void VideoSourceTest::statsFollowTheFrameRate()
{
    VideoSource source;
    QSignalSpy stats(&source, &VideoSource::frameStats);
    // About 30 frames a second for 1.3 s, from a thread of their own (fewer
    // when a loaded machine oversleeps).
    std::atomic<bool> done{false};
    // The sleeps alone add up to 40 * 33 = 1320 ms, so the run spans more than one full second of
    // frames. The flag is set after the last frame, which lets the main thread wait in its event
    // loop instead of blocking in join().
    std::thread producer([&source, &done] {
        for (int i = 0; i < 40; ++i) {
            source.sink()->OnFrame(solidFrame(320, 240, 100, 128, 128));
            std::this_thread::sleep_for(std::chrono::milliseconds(33));
        }
        done = true;
    });
    // The GUI thread keeps taking frames as they come.
    QTRY_VERIFY_WITH_TIMEOUT(done, 5000);
    producer.join();
    QTRY_VERIFY(!stats.isEmpty());
    QTest::qWait(100);
    // Argument 2 is the frame rate, which is 1 in the first report; argument 0 is the frame width.
    QCOMPARE(stats.first().at(2).toLongLong(), 1LL);
    QCOMPARE(stats.first().at(0).toInt(), 320);
    QCOMPARE(stats.first().at(3).toLongLong(), -1LL);
    qlonglong previous = 0;
    qlonglong highest = 0;
    for (const QList<QVariant> &emitted : qAsConst(stats)) {
        // Neighbouring reports must differ in their rate. As previous starts at 0, the first
        // report may not be 0 either.
        QVERIFY(emitted.at(2).toLongLong() != previous);
        previous = emitted.at(2).toLongLong();
        highest = std::max(highest, previous);
    }
    // With 33 ms between frames a second holds about 30 of them (1000 / 33 = 30.3). The upper
    // bound leaves little room, so counting frames over more than a second would fail; the lower
    // one allows for a slow machine.
    QVERIFY2(highest >= 15 && highest <= 32, qPrintable(QString::number(highest)));
    // Fewer emissions than frames: only changes are reported.
    QVERIFY(stats.size() < 40);
    // A stream that stops reports nothing more.
    const int reported = stats.size();
    // Longer than a second with the event loop running, so that a report made once a second would
    // be seen.
    QTest::qWait(1200);
    QCOMPARE(stats.size(), reported);
}

void VideoSourceTest::surfaceItemDrawsTheFrames()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick 2.15
        import QtQuick.Window 2.15
        import Vidrel 1.0
        Window {
            width: 80; height: 60; visible: true; color: "#ff00ff"
            property QtObject videoSource: null
            CWQTSurfaceItem { objectName: "surface"; anchors.fill: parent; source: videoSource }
        })",
                      QUrl());
    // The created root object has no parent, so the unique_ptr owns it. If the QML does not load,
    // create() returns null, the cast passes that on, and the next check prints the reason.
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
    QVERIFY2(window, qPrintable(component.errorString()));
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    VideoSource source;
    // The item's source is bound to this property, so setting it here connects the item to the
    // source after loading.
    window->setProperty("videoSource", QVariant::fromValue<QObject *>(&source));

    // Pure green in BT.601 limited range.
    std::thread([&source] { source.sink()->OnFrame(solidFrame(80, 60, 145, 54, 34)); }).join();
    QTRY_VERIFY(source.frame());
    QColor shown;
    // The window is grabbed anew on each try, because drawing follows some time after frame() is
    // set. Y 145, U 54, V 34 converts to about red 0, green 255, blue 1, within these limits; the
    // magenta window background, with red and blue at 255, fails them. The pixel is the centre of
    // the 80x60 window.
    QTRY_VERIFY_WITH_TIMEOUT((shown = window->grabWindow().pixelColor(40, 30)).green() > 200 && shown.red() < 40
                                 && shown.blue() < 40,
                             5000);
}

int main(int argc, char *argv[])
{
    // Has to run before the QGuiApplication is constructed, since that is when Qt connects to a
    // display.
    CaptureTest::startPrivateXServer();
    return CastwellTest::runTest<QGuiApplication, VideoSourceTest>(argc, argv);
}

#include "VideoSourceTest.moc"
