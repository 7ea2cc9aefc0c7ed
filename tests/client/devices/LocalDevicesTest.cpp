/*
 * Checks the shared camera and audio objects by binding them to in-memory backends, calling their
 * public methods and then reading the backend's fields, the getters and the signal counts.
 * FakeCameras records what the camera object asks of it, and the audio fake comes from a shared
 * header. The objects under test are singletons that live on from case to case, while the fakes
 * are locals of a test function, so each case binds its own fake and cleanup() unbinds both
 * objects afterwards.
 */
#include "CameraDeviceBackend.h"
#include "LocalAudio.h"
#include "LocalCamera.h"

#include "FakeAudioBackend.h"
#include "TestMain.h"

using CastwellTest::FakeAudioBackend;
using orvel::LocalAudio;
using orvel::LocalCamera;

namespace {

// Keeps the whole camera state in public fields, so a test sets the starting state directly and
// reads back what was asked.
class FakeCameras : public orvel::CameraDeviceBackend
{
public:
    QStringList cameraDevices() const override { return names; }
    // QStringList::value() gives an empty string for an index outside the list, so the initial -1
    // reads as no camera.
    QString currentCameraDevice() const override { return names.value(current); }
    bool selectCameraDevice(int index) override
    {
        // A refusal returns before the index is stored, so currentCameraDevice() goes on giving
        // the old name.
        if (refuse)
            return false;
        current = index;
        return true;
    }
    void startCapture() override { capturing = true; }
    void stopCapture() override { capturing = false; }
    // Counted rather than flagged, so a test can tell one attachment from two.
    void attachPreview() override { ++previewAttachments; }
    cwrtc::VideoSource *previewSource() const override { return nullptr; }

    QStringList names;
    int current = -1;
    bool refuse = false;
    bool capturing = false;
    int previewAttachments = 0;
};

} // namespace

class LocalDevicesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void withoutEngineThereAreNoDevices();
    void cameraSelection_data();
    void cameraSelection();
    void audioSelectionTakesTheFirstDeviceOfThatName_data();
    void audioSelectionTakesTheFirstDeviceOfThatName();
    void cameraCaptureAndDefaultOutputReachTheEngine();
};

// Qt Test runs this after every test function and every data row, also after a failed one, so no
// case starts with the fake of the case before it.
void LocalDevicesTest::cleanup()
{
    LocalCamera::instance()->bindEngine(nullptr);
    LocalAudio::instance()->bindEngine(nullptr);
}

void LocalDevicesTest::withoutEngineThereAreNoDevices()
{
    LocalCamera *camera = LocalCamera::instance();
    LocalAudio *audio = LocalAudio::instance();
    QCOMPARE(camera, LocalCamera::instance());
    QVERIFY(camera->cameraDevices().isEmpty());
    QVERIFY(camera->cameraDevice().isEmpty());
    QVERIFY(audio->recordingDevices().isEmpty());
    QVERIFY(audio->playoutDevices().isEmpty());
    QVERIFY(!audio->outputEnabled());

    QSignalSpy changed(camera, &LocalCamera::cameraDeviceChanged);
    // Each ignoreMessage() covers one message and fails the test if that message never comes. The
    // warning is therefore both allowed and required, and it is announced again before the second
    // call.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Camera manager doesn't exist\\.")));
    camera->selectCameraDevice(QStringLiteral("HD Webcam"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Camera manager doesn't exist\\.")));
    camera->enableCamera(true);
    QCOMPARE(changed.count(), 0);
}

void LocalDevicesTest::cameraSelection_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("refuse");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<int>("notifications");

    QTest::newRow("another camera") << "USB Camera" << false << "USB Camera" << 1;
    // The name is already current at index 0, so choosing it must not signal a change.
    QTest::newRow("the current camera") << "HD Webcam" << false << "HD Webcam" << 0;
    QTest::newRow("a name no camera has") << "Missing" << false << "HD Webcam" << 0;
    // The name exists at index 1, but the fake returns false and stays at 0, so neither the name
    // nor the signal count may move.
    QTest::newRow("engine refuses") << "USB Camera" << true << "HD Webcam" << 0;
    QTest::newRow("names compare case-sensitively") << "usb camera" << false << "HD Webcam" << 0;
}

void LocalDevicesTest::cameraSelection()
{
    QFETCH(QString, name);
    QFETCH(bool, refuse);
    QFETCH(QString, selected);
    QFETCH(int, notifications);

    FakeCameras cameras;
    cameras.names = QStringList{QStringLiteral("HD Webcam"), QStringLiteral("USB Camera")};
    cameras.current = 0;
    cameras.refuse = refuse;
    LocalCamera::instance()->bindEngine(&cameras);

    // The spy is made after binding, so a signal sent by bindEngine() itself would not be counted.
    QSignalSpy changed(LocalCamera::instance(), &LocalCamera::cameraDeviceChanged);
    LocalCamera::instance()->selectCameraDevice(name);
    QCOMPARE(LocalCamera::instance()->cameraDevice(), selected);
    QCOMPARE(changed.count(), notifications);
    // Whatever was selected, the preview then runs.
    QCOMPARE(cameras.previewAttachments, 1);
}

void LocalDevicesTest::audioSelectionTakesTheFirstDeviceOfThatName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");

    // "Headset" stands at 1 and 2 and the choice starts at 2. Expecting 1 proves that the search
    // takes the first match even when the current device bears the same name.
    QTest::newRow("first of two equal names") << "Headset" << 1;
    QTest::newRow("unique name") << "Speakers" << 0;
    QTest::newRow("unknown name keeps the choice") << "Missing" << 2;
    QTest::newRow("empty name keeps the choice") << "" << 2;
}

void LocalDevicesTest::audioSelectionTakesTheFirstDeviceOfThatName()
{
    QFETCH(QString, name);
    QFETCH(int, index);

    FakeAudioBackend devices;
    devices.inputs = QStringList{QStringLiteral("Speakers"), QStringLiteral("Headset"), QStringLiteral("Headset")};
    devices.outputs = devices.inputs;
    // Starting at 2 keeps the three outcomes apart: 0 is the unique name, 1 the first of the equal
    // names, and 2 an untouched choice.
    devices.input = 2;
    devices.output = 2;
    LocalAudio::instance()->bindEngine(&devices);

    LocalAudio::instance()->setRecordingDevice(name);
    LocalAudio::instance()->setPlayoutDevice(name);
    QCOMPARE(devices.input, index);
    QCOMPARE(devices.output, index);
}

void LocalDevicesTest::cameraCaptureAndDefaultOutputReachTheEngine()
{
    FakeCameras cameras;
    cameras.names = QStringList{QStringLiteral("HD Webcam")};
    cameras.current = 0;
    LocalCamera::instance()->bindEngine(&cameras);
    LocalCamera::instance()->enableCamera(true);
    QVERIFY(cameras.capturing);
    LocalCamera::instance()->enableCamera(false);
    QVERIFY(!cameras.capturing);

    FakeAudioBackend devices;
    devices.enabled = false;
    LocalAudio::instance()->bindEngine(&devices);
    // The name must reach the backend unchanged, whether or not output is enabled.
    LocalAudio::instance()->setDefaultOutputDevice(QStringLiteral("alsa_output.pci-0000_00_1f.3.analog-stereo"));
    QCOMPARE(devices.defaultOutput, QStringLiteral("alsa_output.pci-0000_00_1f.3.analog-stereo"));
    QVERIFY(!LocalAudio::instance()->outputEnabled());
}

CASTWELL_TEST_MAIN(LocalDevicesTest)
#include "LocalDevicesTest.moc"
