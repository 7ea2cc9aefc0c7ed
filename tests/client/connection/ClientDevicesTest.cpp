// The devices page's model (orvel::client::LocalDevices) over a fake audio
// engine and a fake camera engine, with the kernel's camera list read from a
// fixture folder: what the lists hold, which device is put in use at the
// start and when the chosen one goes away (with the notice), that the
// engine is left alone while its device is present, and the camera preview
// with and without a camera.
#include "CameraDeviceBackend.h"
#include "DeviceListModel.h"
#include "FakeAudioBackend.h"
#include "LocalAudio.h"
#include "LocalCamera.h"
#include "LocalDevices.h"
#include "SettingsManager.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

using orvel::client::LocalDevices;

namespace {

// Stands in for the camera engine and accepts every request; capturing is the only state it keeps.
// Its device is called "Camera" while the fixture's is "HD Webcam", so a test can tell that the
// model's names come from the folder and not from here.
class FakeCameras : public orvel::CameraDeviceBackend
{
public:
    QStringList cameraDevices() const override { return {QStringLiteral("Camera")}; }
    QString currentCameraDevice() const override { return QStringLiteral("Camera"); }
    bool selectCameraDevice(int) override { return true; }
    void startCapture() override { capturing = true; }
    void stopCapture() override { capturing = false; }
    void attachPreview() override {}
    cwrtc::VideoSource *previewSource() const override { return nullptr; }

    bool capturing = false;
};

// An input the fake engine reports but the microphone list must leave out.
const QString kLoopback = QStringLiteral("AudioLoopBack");

} // namespace

class ClientDevicesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void listsMarkTheDefaultAndLeaveOutTheLoopback();
    void speakerAtTheStart_data();
    void speakerAtTheStart();
    void chosenSpeakerThatGoesGivesWayToTheDefault();
    void presentDeviceInUseIsLeftAlone();
    void choosingPutsInUseAndKeeps();
    void cameraPreview_data();
    void cameraPreview();

private:
    void startWith(const QStringList &outputs, const QString &stored);

    // The engines are declared before m_devices and so outlive it, even if cleanup did not get to
    // reset it.
    CastwellTest::FakeAudioBackend m_audio;
    FakeCameras m_cameras;
    // One folder serves all tests of this object, so whatever a test puts in it stays for the next
    // unless removed.
    QTemporaryDir m_camerasFolder;
    std::unique_ptr<LocalDevices> m_devices;
    orvel::SettingsManager *m_settings = orvel::SettingsManager::instance();
};

void ClientDevicesTest::init()
{
    // Starts each test and each table row with fresh counters and selections. The object keeps its
    // address, which is what the engine binding below relies on.
    m_audio = CastwellTest::FakeAudioBackend();
    // The loopback stands last, so leaving it out does not shift the others: "USB microphone" is 1
    // both in the engine and in the list.
    m_audio.inputs = QStringList{QStringLiteral("Built-in microphone"), QStringLiteral("USB microphone"), kLoopback};
    m_audio.systemDefaultInput = QStringLiteral("USB microphone");
    m_audio.systemDefaultOutput = QStringLiteral("Speakers");
    m_cameras.capturing = false;
    orvel::LocalAudio::instance()->bindEngine(&m_audio);
    orvel::LocalCamera::instance()->bindEngine(&m_cameras);
    // The settings are a shared instance, so a device kept by an earlier test would otherwise
    // count as chosen in this one.
    m_settings->setRecordingDevice(QString());
    m_settings->setPlayoutDevice(QString());
    m_settings->setCameraDevice(QString());
    QVERIFY(m_camerasFolder.isValid());
}

void ClientDevicesTest::cleanup()
{
    // The model goes while the engines are still bound; after that the shared LocalAudio and
    // LocalCamera must let go of pointers to this object's members.
    m_devices.reset();
    orvel::LocalAudio::instance()->bindEngine(nullptr);
    orvel::LocalCamera::instance()->bindEngine(nullptr);
}

// Sets up everything start() depends on before calling it: the engine's outputs, the stored
// speaker and the cameras folder. Tests that need a camera fixture must therefore write it before
// this call.
void ClientDevicesTest::startWith(const QStringList &outputs, const QString &stored)
{
    m_audio.outputs = outputs;
    m_settings->setPlayoutDevice(stored);
    m_devices = std::make_unique<LocalDevices>(m_settings);
    m_devices->setCamerasFolder(m_camerasFolder.path());
    m_devices->start();
}

void ClientDevicesTest::listsMarkTheDefaultAndLeaveOutTheLoopback()
{
    startWith({QStringLiteral("Speakers"), QStringLiteral("Headset")}, QString());
    orvel::DeviceListModel *microphones = m_devices->microphones();
    QCOMPARE(microphones->names(), (QStringList{QStringLiteral("Built-in microphone"), QStringLiteral("USB microphone")}));
    QCOMPARE(microphones->defaultName(), QStringLiteral("USB microphone"));
    QVERIFY(microphones->data(microphones->index(1), orvel::DeviceListModel::DefaultRole).toBool());
    QVERIFY(!microphones->data(microphones->index(0), orvel::DeviceListModel::DefaultRole).toBool());
    // Nothing chosen yet: the defaults are put in use and kept.
    QCOMPARE(m_audio.input, 1);
    QCOMPARE(m_audio.output, 0);
    QCOMPARE(microphones->current(), QStringLiteral("USB microphone"));
    QCOMPARE(m_settings->recordingDevice(), QStringLiteral("USB microphone"));
    QCOMPARE(m_settings->playoutDevice(), QStringLiteral("Speakers"));
    QVERIFY(m_devices->lostDevice().isEmpty());
    // The folder is empty here, so no camera is available even though the fake engine names one.
    QVERIFY(!m_devices->cameraAvailable());
}

void ClientDevicesTest::speakerAtTheStart_data()
{
    QTest::addColumn<QString>("stored");
    // An index into the outputs passed to startWith: 0 is "Speakers", the system's default, and 1
    // is "Headset".
    QTest::addColumn<int>("inUse");
    QTest::addColumn<QString>("lost");

    QTest::newRow("nothing stored: the default") << QString() << 0 << QString();
    QTest::newRow("stored and present") << QStringLiteral("Headset") << 1 << QString();
    QTest::newRow("stored and gone: the default, said") << QStringLiteral("Old headset") << 0
                                                        << QStringLiteral("Old headset");
}

void ClientDevicesTest::speakerAtTheStart()
{
    QFETCH(QString, stored);
    QFETCH(int, inUse);
    QFETCH(QString, lost);

    startWith({QStringLiteral("Speakers"), QStringLiteral("Headset")}, stored);
    QCOMPARE(m_audio.output, inUse);
    QCOMPARE(m_devices->speakers()->currentIndex(), inUse);
    // The setting follows the device in use: a stored "Old headset" is overwritten with
    // "Speakers", and its name survives only in the notice.
    QCOMPARE(m_settings->playoutDevice(), m_audio.outputs.at(inUse));
    QCOMPARE(m_devices->lostDevice(), lost);
    QCOMPARE(m_devices->replacementDevice(), lost.isEmpty() ? QString() : QStringLiteral("Speakers"));
}

void ClientDevicesTest::chosenSpeakerThatGoesGivesWayToTheDefault()
{
    startWith({QStringLiteral("Speakers"), QStringLiteral("Headset")}, QStringLiteral("Headset"));
    QCOMPARE(m_audio.output, 1);
    // Made after the start, so it counts only the changes caused by the steps below.
    QSignalSpy notice(m_devices.get(), &LocalDevices::lostDeviceChanged);

    m_audio.outputs = QStringList{QStringLiteral("Speakers")};
    m_audio.output = -1; // the engine has nothing where the headset was
    m_devices->refresh();
    // The count runs from init and so covers the start as well as this refresh; only a lower bound
    // is asked for.
    QVERIFY(m_audio.refreshes >= 2);
    QCOMPARE(m_audio.output, 0);
    QCOMPARE(m_settings->playoutDevice(), QStringLiteral("Speakers"));
    // One loss gives one signal, although both the lost and the replacement name are set.
    QCOMPARE(notice.count(), 1);
    QCOMPARE(m_devices->lostDevice(), QStringLiteral("Headset"));
    QCOMPARE(m_devices->replacementDevice(), QStringLiteral("Speakers"));
    QCOMPARE(m_devices->speakers()->rowCount(), 1);

    // Read, the notice goes; the next reading says nothing new.
    m_devices->dismissNotice();
    m_devices->refresh();
    // Since "Speakers" has become the stored choice, the missing headset is no longer a loss on
    // this second reading.
    QVERIFY(m_devices->lostDevice().isEmpty());
    // The second signal is the one for the dismissal; the refresh after it adds none.
    QCOMPARE(notice.count(), 2);
}

// The stored speaker is still present, but the engine has moved to another present one. A refresh
// must take over the engine's choice, not force the stored "Speakers" (0) back on it.
void ClientDevicesTest::presentDeviceInUseIsLeftAlone()
{
    startWith({QStringLiteral("Speakers"), QStringLiteral("Headset")}, QStringLiteral("Speakers"));
    // The system's default speaker was followed meanwhile.
    m_audio.output = 1;
    m_devices->refresh();
    QCOMPARE(m_audio.output, 1);
    QCOMPARE(m_devices->speakers()->current(), QStringLiteral("Headset"));
    QVERIFY(m_devices->lostDevice().isEmpty());
}

void ClientDevicesTest::choosingPutsInUseAndKeeps()
{
    startWith({QStringLiteral("Speakers"), QStringLiteral("Headset")}, QString());
    // Watches the speaker list only, and from after the start, so putting the default in use is
    // not counted.
    QSignalSpy current(m_devices->speakers(), &orvel::DeviceListModel::currentChanged);
    m_devices->chooseSpeaker(QStringLiteral("Headset"));
    QCOMPARE(m_audio.output, 1);
    QCOMPARE(m_settings->playoutDevice(), QStringLiteral("Headset"));
    QCOMPARE(current.count(), 1);
    // A name the list does not hold, and the loopback as a microphone,
    // change nothing.
    m_devices->chooseSpeaker(QStringLiteral("Nowhere"));
    m_devices->chooseMicrophone(kLoopback);
    QCOMPARE(m_audio.output, 1);
    // Still "USB microphone"; the loopback would have been 2 in the engine's list.
    QCOMPARE(m_audio.input, 1);
    QCOMPARE(current.count(), 1);
}

void ClientDevicesTest::cameraPreview_data()
{
    QTest::addColumn<bool>("withCamera");
    QTest::newRow("no camera") << false;
    QTest::newRow("a camera") << true;
}

void ClientDevicesTest::cameraPreview()
{
    QFETCH(bool, withCamera);
    if (withCamera) {
        // Copies the kernel's layout, one folder per video device with its name in a file; the
        // path is relative to the fixture folder.
        QVERIFY(QDir().mkpath(m_camerasFolder.filePath(QStringLiteral("video0"))));
        QFile name(m_camerasFolder.filePath(QStringLiteral("video0/name")));
        QVERIFY(name.open(QIODevice::WriteOnly));
        // The trailing newline is as the kernel writes it, and the model has to strip it. The file
        // is closed, and its text flushed, when name goes out of scope at the end of this block,
        // before startWith reads the folder.
        name.write("HD Webcam\n");
    }
    startWith({QStringLiteral("Speakers")}, QString());
    QCOMPARE(m_devices->cameraAvailable(), withCamera);
    QCOMPARE(m_devices->cameras()->current(), withCamera ? QStringLiteral("HD Webcam") : QString());

    m_devices->setCameraPreview(true);
    // Asking for a preview without a camera is refused: the preview stays off, cameraMissing
    // reports why, and the engine is never told to capture.
    QCOMPARE(m_devices->cameraPreview(), withCamera);
    QCOMPARE(m_devices->cameraMissing(), !withCamera);
    QCOMPARE(m_cameras.capturing, withCamera);

    // With a camera this has to end both the preview and the capture; without one it must be
    // harmless when nothing is running.
    m_devices->stop();
    QVERIFY(!m_devices->cameraPreview());
    QVERIFY(!m_cameras.capturing);
    // Takes the fixture out of the shared folder again, so that later tests find no camera.
    if (withCamera)
        QDir(m_camerasFolder.filePath(QStringLiteral("video0"))).removeRecursively();
}

CASTWELL_TEST_MAIN(ClientDevicesTest)
#include "ClientDevicesTest.moc"
