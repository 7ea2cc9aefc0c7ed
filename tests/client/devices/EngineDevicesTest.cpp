// LocalAudio and LocalCamera bound to the media engine, over a private
// PulseAudio server with two speakers and two microphones (and no camera on
// this machine).

#include <cwrtc/AudioDevice.h>
#include <cwrtc/AudioManager.h>
#include <cwrtc/CWRtc.h>
#include "EngineDevices.h"
#include "LocalAudio.h"
#include "LocalCamera.h"

#include "PulseServer.h"
#include "TestMain.h"

using orvel::LocalAudio;
using orvel::LocalCamera;

// The tests share one sound server and the LocalAudio and LocalCamera singletons, so a device
// chosen in one test stays chosen in the next. Those that depend on a starting choice set it
// themselves, except listsAreTheServersDevices, which checks the defaults from initTestCase and so
// has to run before any selection.
class EngineDevicesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void listsAreTheServersDevices();
    void selectionByName_data();
    void selectionByName();
    void speakerSwitchMutesTheChosenSink_data();
    void speakerSwitchMutesTheChosenSink();
    void camerasAreTheEnginesCameras();

private:
    CastwellTest::PulseServer m_server;
};

void EngineDevicesTest::initTestCase()
{
    // A null sink plays to nowhere, so no sound hardware is needed. Its server name and its
    // description differ in case, which lets the tests tell which of the two LocalAudio uses.
    const auto sink = [](const QString &name, const QString &description) {
        return QStringLiteral("module-null-sink sink_name=%1 sink_properties=device.description=%2").arg(name, description);
    };
    // A microphone is a remapped copy of the feed sink's monitor, with one text for both name and
    // description. The monitors themselves are not expected in the recording list.
    const auto microphone = [](const QString &name) {
        return QStringLiteral("module-remap-source master=feed.monitor source_name=%1 "
                              "source_properties=device.description=%1")
            .arg(name);
    };
    // The feed sink comes before the microphones because their master, feed.monitor, exists only
    // once that sink is loaded. A server that does not start skips the whole test class instead of
    // failing it.
    if (!m_server.start({sink(QStringLiteral("speaker"), QStringLiteral("Speaker")),
                         sink(QStringLiteral("headphones"), QStringLiteral("Headphones")),
                         sink(QStringLiteral("feed"), QStringLiteral("Feed")), microphone(QStringLiteral("desk")),
                         microphone(QStringLiteral("headset"))}))
        QSKIP(qPrintable(m_server.error()));
    // The defaults are set before the engine starts, so that it finds desk and speaker as the
    // current devices. A null result from pactl counts as failure, while empty output is accepted.
    QVERIFY(!m_server.pactl({QStringLiteral("set-default-sink"), QStringLiteral("speaker")}).isNull());
    QVERIFY(!m_server.pactl({QStringLiteral("set-default-source"), QStringLiteral("desk")}).isNull());
    cwrtc::CWRtc::instance()->init();
    orvel::EngineDevices::bind();
}

void EngineDevicesTest::listsAreTheServersDevices()
{
    LocalAudio *audio = LocalAudio::instance();
    // AudioLoopBack is expected after the server's two microphones although no module loaded here
    // has that name.
    QCOMPARE(audio->recordingDevices(),
             (QStringList{QStringLiteral("desk"), QStringLiteral("headset"), QStringLiteral("AudioLoopBack")}));
    QCOMPARE(audio->playoutDevices(),
             (QStringList{QStringLiteral("Speaker"), QStringLiteral("Headphones"), QStringLiteral("Feed")}));
    QCOMPARE(audio->recordingDevice(), QStringLiteral("desk"));
    QCOMPARE(audio->playoutDevice(), QStringLiteral("Speaker"));
}

void EngineDevicesTest::selectionByName_data()
{
    QTest::addColumn<bool>("recording");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("selected");

    QTest::newRow("microphone by name") << true << "headset" << "headset";
    QTest::newRow("unknown microphone keeps the choice") << true << "gone" << "desk";
    QTest::newRow("microphone names are case-sensitive") << true << "Headset" << "desk";
    QTest::newRow("speaker by name") << false << "Headphones" << "Headphones";
    // Speakers are known by description, so the server's own name "headphones" matches nothing and
    // the earlier choice, Speaker, stays.
    QTest::newRow("speaker by its server name is no name") << false << "headphones" << "Speaker";
}

void EngineDevicesTest::selectionByName()
{
    QFETCH(bool, recording);
    QFETCH(QString, name);
    QFETCH(QString, selected);

    LocalAudio *audio = LocalAudio::instance();
    // Both devices go back to a known choice, so a row with an unknown name can expect exactly
    // that one, whatever ran before.
    audio->setRecordingDevice(QStringLiteral("desk"));
    audio->setPlayoutDevice(QStringLiteral("Speaker"));
    if (recording) {
        audio->setRecordingDevice(name);
        QCOMPARE(audio->recordingDevice(), selected);
        // The engine's manager is asked too, which shows that the choice went beyond LocalAudio's
        // own record of it.
        QCOMPARE(cwrtc::AudioManager::instance()->inputDevice().name, selected);
    } else {
        audio->setPlayoutDevice(name);
        QCOMPARE(audio->playoutDevice(), selected);
        QCOMPARE(cwrtc::AudioManager::instance()->outputDevice().name, selected);
    }
}

void EngineDevicesTest::speakerSwitchMutesTheChosenSink_data()
{
    QTest::addColumn<QString>("speaker");
    QTest::addColumn<QString>("sink");
    QTest::addColumn<bool>("byEndpointId");

    QTest::newRow("chosen by name") << "Headphones" << "headphones" << false;
    // This row passes the server name "speaker" to setDefaultOutputDevice() and expects the choice
    // to be shown by its description, "Speaker".
    QTest::newRow("the system's new default, by endpoint id") << "Speaker" << "speaker" << true;
}

void EngineDevicesTest::speakerSwitchMutesTheChosenSink()
{
    QFETCH(QString, speaker);
    QFETCH(QString, sink);
    QFETCH(bool, byEndpointId);

    LocalAudio *audio = LocalAudio::instance();
    // Starting from Feed makes each row a real change of device, so a mute that went to the
    // earlier sink would be noticed.
    audio->setPlayoutDevice(QStringLiteral("Feed"));
    if (byEndpointId)
        audio->setDefaultOutputDevice(sink);
    else
        audio->setPlayoutDevice(speaker);
    QCOMPARE(audio->playoutDevice(), speaker);

    // Asks the server about the sink itself, so the check does not rest on LocalAudio's own flag.
    // The query uses the server name, not the description.
    const QStringList query{QStringLiteral("get-sink-mute"), sink};
    audio->setOutputEnabled(false);
    QCOMPARE(m_server.pactl(query).trimmed(), QStringLiteral("Mute: yes"));
    QVERIFY(!audio->outputEnabled());
    // Besides checking the way back, this leaves the sink unmuted for later rows.
    audio->setOutputEnabled(true);
    QCOMPARE(m_server.pactl(query).trimmed(), QStringLiteral("Mute: no"));
    QVERIFY(audio->outputEnabled());
}

void EngineDevicesTest::camerasAreTheEnginesCameras()
{
    QStringList engineNames;
    // The expected names are read from the engine at run time, so the comparison holds for any
    // number of cameras, including none.
    for (const cwrtc::VideoDevice &device : cwrtc::CWRtc::instance()->cameraDevices())
        engineNames << device.name();
    LocalCamera *camera = LocalCamera::instance();
    QCOMPARE(camera->cameraDevices(), engineNames);
    QCOMPARE(camera->cameraDevice(), cwrtc::CWRtc::instance()->currentCameraDevice().name());

    QSignalSpy changed(camera, &LocalCamera::cameraDeviceChanged);
    // An unknown name must leave the selection alone and emit no change signal. The spy is set up
    // first so that it would catch one.
    camera->selectCameraDevice(QStringLiteral("No such camera"));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(camera->cameraDevice(), cwrtc::CWRtc::instance()->currentCameraDevice().name());
}

CASTWELL_TEST_MAIN(EngineDevicesTest)
#include "EngineDevicesTest.moc"
