// The pseudo capture devices, the capturer's sink list and the track source's
// ownership of its capture.

#include "ActiveDisplayDeviceInfo.h"
#include "ActiveDisplayVideoCaptureImpl.h"
#include "CapturerTrackSource.h"
#include "DesktopDeviceInfo.h"
#include "FrameCollector.h"
#include "WindowDeviceInfo.h"

#include "TestMain.h"

#include <cstring>
#include <memory>

using CaptureTest::FrameCollector;

// addColumn and QFETCH carry the pointer through Qt's meta-type system, which has to know the
// type. The macro must stand outside any namespace.
Q_DECLARE_METATYPE(std::shared_ptr<cwrtc::PseudoDeviceInfo>)

class CaptureDevicesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void deviceNames_data();
    void deviceNames();
    void capabilities_data();
    void capabilities();
    void sinksAreListedOnceAndRemovedForGood();
    void droppingTheSourceStopsItsCapture();
};

void CaptureDevicesTest::deviceNames_data()
{
    QTest::addColumn<std::shared_ptr<cwrtc::PseudoDeviceInfo>>("info");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("uniqueId");
    const auto desktop = std::make_shared<cwrtc::DesktopDeviceInfo>();
    const auto window = std::make_shared<cwrtc::WindowDeviceInfo>();
    const auto forward = std::make_shared<cwrtc::ActiveDisplayDeviceInfo>();
    // The streamed type must match the column's type exactly, hence the conversion to a pointer to
    // the base class in each row. Index 5 shows that the desktop entry ignores the index, while
    // the relayed device tells 0 from 1.
    QTest::newRow("desktop, any index") << std::shared_ptr<cwrtc::PseudoDeviceInfo>(desktop) << 5 << 0
                                        << "Desktop" << "DesktopId";
    QTest::newRow("window") << std::shared_ptr<cwrtc::PseudoDeviceInfo>(window) << 0 << 0 << "Window" << "WindowId";
    QTest::newRow("relayed screen") << std::shared_ptr<cwrtc::PseudoDeviceInfo>(forward) << 0 << 0 << "ADScreen"
                                    << "ADScreenId";
    QTest::newRow("relayed camera") << std::shared_ptr<cwrtc::PseudoDeviceInfo>(forward) << 1 << 0 << "ADCamera"
                                    << "ADCameraId";
    // Unknown index: the caller's buffers stay as they were.
    QTest::newRow("relayed, no third") << std::shared_ptr<cwrtc::PseudoDeviceInfo>(forward) << 2 << -1 << "untouched"
                                       << "untouched";
}

void CaptureDevicesTest::deviceNames()
{
    QFETCH(std::shared_ptr<cwrtc::PseudoDeviceInfo>, info);
    QFETCH(int, index);
    QFETCH(int, result);
    QFETCH(QString, name);
    QFETCH(QString, uniqueId);
    char nameBuffer[256];
    char idBuffer[256];
    // Both buffers start with a known text, so the row with the unknown index can prove that
    // nothing was written to them.
    std::strcpy(nameBuffer, "untouched");
    std::strcpy(idBuffer, "untouched");
    // The null pointer and 0 pass no buffer for a product id.
    QCOMPARE(int(info->GetDeviceName(uint32_t(index), nameBuffer, sizeof nameBuffer, idBuffer, sizeof idBuffer,
                                     nullptr, 0)),
             result);
    QCOMPARE(QString::fromUtf8(nameBuffer), name);
    QCOMPARE(QString::fromUtf8(idBuffer), uniqueId);
}

void CaptureDevicesTest::capabilities_data()
{
    QTest::addColumn<std::shared_ptr<cwrtc::PseudoDeviceInfo>>("info");
    QTest::addColumn<QByteArray>("uniqueId");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("videoType");
    const auto forward = std::make_shared<cwrtc::ActiveDisplayDeviceInfo>();
    // The id carries an extra 7 after DesktopId and must still be accepted, with two capabilities.
    QTest::newRow("desktop") << std::shared_ptr<cwrtc::PseudoDeviceInfo>(std::make_shared<cwrtc::DesktopDeviceInfo>())
                             << QByteArray("DesktopId7") << 2 << int(webrtc::VideoType::kARGB);
    QTest::newRow("relayed screen") << std::shared_ptr<cwrtc::PseudoDeviceInfo>(forward) << QByteArray("ADScreenId")
                                    << 2 << int(webrtc::VideoType::kI420);
    // DesktopId is the name of another device, so the relayed one must refuse it with -1. The 0
    // for the video type is not compared in this row.
    QTest::newRow("relayed, unknown id") << std::shared_ptr<cwrtc::PseudoDeviceInfo>(forward)
                                         << QByteArray("DesktopId") << -1 << 0;
}

void CaptureDevicesTest::capabilities()
{
    QFETCH(std::shared_ptr<cwrtc::PseudoDeviceInfo>, info);
    QFETCH(QByteArray, uniqueId);
    QFETCH(int, count);
    QFETCH(int, videoType);
    QCOMPARE(int(info->NumberOfCapabilities(uniqueId.constData())), count);
    webrtc::VideoCaptureCapability capability;
    const int result = info->GetCapability(uniqueId.constData(), 0, capability);
    // Entry 0 can be read when the count is positive; for the refused id GetCapability must fail
    // with -1 just as the count does.
    QCOMPARE(result, count > 0 ? 0 : -1);
    if (count > 0) {
        QCOMPARE(capability.width, 0);
        QCOMPARE(int(capability.videoType), videoType);
    }
}

// The relayed-video source needs neither a screen nor a camera.
void CaptureDevicesTest::sinksAreListedOnceAndRemovedForGood()
{
    auto source = cwrtc::CapturerTrackSource::CreateActiveDisplay();
    QVERIFY(source);
    // onFrameReceived is called on the concrete class, so the module is cast down from what the
    // source returns. The cast gives null for any other kind of module.
    auto *module = dynamic_cast<cwrtc::ActiveDisplayVideoCaptureImpl *>(source->captureModule());
    QVERIFY(module);
    QCOMPARE(QString::fromUtf8(module->CurrentDeviceName()), QStringLiteral("ADScreenId"));

    FrameCollector sink;
    FrameCollector removed;
    // The first sink is added twice and must get each frame once. The other is added once and
    // removed twice, so the second removal must do no harm.
    source->AddOrUpdateSink(&sink, rtc::VideoSinkWants());
    source->AddOrUpdateSink(&sink, rtc::VideoSinkWants());
    source->AddOrUpdateSink(&removed, rtc::VideoSinkWants());
    source->RemoveSink(&removed);
    source->RemoveSink(&removed);

    // I420 at 16 x 16 takes 256 bytes of luma and two chroma planes of 64 bytes each, 384 in all.
    const int size = 16 * 16 * 3 / 2;
    std::unique_ptr<uint8_t[]> pixels(new uint8_t[size]());
    module->onFrameReceived(
        std::make_shared<vidrel::VideoDataFrame>(std::move(pixels), size, 16, 16, vidrel::ColorFormat::I420, 0), 0);
    QTRY_COMPARE_WITH_TIMEOUT(sink.count(), 1, 5000);
    // A second delivery to the same sink, or one to the removed sink, could come a little after
    // the first. The pause gives it time to show before the counts are compared.
    QTest::qWait(100);
    QCOMPARE(sink.count(), 1);
    QCOMPARE(removed.count(), 0);
    // Locals are destroyed in reverse order, so sink goes before source. It leaves the list here
    // so that the source does not keep a pointer to a dead object.
    source->RemoveSink(&sink);
}

void CaptureDevicesTest::droppingTheSourceStopsItsCapture()
{
    auto source = cwrtc::CapturerTrackSource::CreateActiveDisplay();
    QVERIFY(source);
    // This reference keeps the module alive after the source is gone, so its state can still be
    // asked for.
    const rtc::scoped_refptr<webrtc::VideoCaptureModule> module(source->captureModule());
    QVERIFY(module->CaptureStarted());
    // Drops the test's reference to the source. As the module itself lives on, the capture must
    // have been stopped by the source going away and not by the module's own destruction.
    source = nullptr;
    QVERIFY(!module->CaptureStarted());
}

CASTWELL_TEST_MAIN(CaptureDevicesTest)

#include "CaptureDevicesTest.moc"
