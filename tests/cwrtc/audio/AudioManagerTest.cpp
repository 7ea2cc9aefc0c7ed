#include <cwrtc/AudioManager.h>

#include "LoopbackCalls.h"
#include "Peer.h"
#include "PeerCallSide.h"
#include "PrivateNetwork.h"
#include "PulseServer.h"
#include "TrackAction.h"
#include "WebRTCCore.h"

#include "rtc_base/logging.h"

#include "SignalWait.h"
#include "TestMain.h"

using cwrtc::AudioDevice;
using cwrtc::AudioManager;
using cwrtc::Peer;
using cwrtc::TrackAction;
using cwrtc::TrackConfig;
using cwrtc::WebRTCCore;
using Side = CastwellTest::PeerCallSide;
using CastwellTest::PulseServer;

namespace {

constexpr int kWaitMs = 10000;
constexpr double kToneLevel = 1000;

QStringList namesOf(const QList<AudioDevice> &devices)
{
    QStringList names;
    for (const AudioDevice &device : devices)
        names << device.name;
    return names;
}

} // namespace

class AudioManagerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void firstRefreshListsDevicesAndSelectsTheDefaults();
    void chosenMicrophoneStaysChosen();
    void systemSoundSwitchReturnsToTheUsersMicrophone();
    void muteTakesEffectOnTheServer_data();
    void muteTakesEffectOnTheServer();
    void volumeTakesEffectOnTheServer();
    void defaultsAndWhetherMuteSilencesTheSystemSound();
    void microphoneTrackCarriesAudioToTheFarSide();

private:
    AudioDevice inputNamed(const QString &name) const;

    PulseServer m_server;
    AudioManager *m_manager = nullptr;
};

void AudioManagerTest::initTestCase()
{
    const auto sink = [](const QString &name, const QString &description) {
        return QStringLiteral("module-null-sink sink_name=%1 sink_properties=device.description=%2").arg(name, description);
    };
    const auto microphone = [](const QString &name) {
        return QStringLiteral("module-remap-source master=feed.monitor source_name=%1 "
                              "source_properties=device.description=%1")
            .arg(name);
    };
    if (!m_server.start({sink(QStringLiteral("speaker"), QStringLiteral("Speaker")),
                         sink(QStringLiteral("headphones"), QStringLiteral("Headphones")),
                         sink(QStringLiteral("feed"), QStringLiteral("Feed")), microphone(QStringLiteral("desk")),
                         microphone(QStringLiteral("headset"))}))
        QSKIP(qPrintable(m_server.error()));
    QVERIFY(!m_server.pactl({QStringLiteral("set-default-sink"), QStringLiteral("speaker")}).isNull());
    QVERIFY(!m_server.pactl({QStringLiteral("set-default-source"), QStringLiteral("desk")}).isNull());

    rtc::LogMessage::LogToDebug(rtc::LS_WARNING);
    WebRTCCore *core = WebRTCCore::instance();
    core->init();
    QCOMPARE(core->status(), WebRTCCore::Initialized);
    CastwellTest::allowLoopbackCalls(core);
    m_manager = AudioManager::instance();
}

void AudioManagerTest::cleanupTestCase()
{
    m_server.stopTone();
}

AudioDevice AudioManagerTest::inputNamed(const QString &name) const
{
    for (const AudioDevice &device : m_manager->inputDevices()) {
        if (device.name == name)
            return device;
    }
    return AudioDevice();
}

void AudioManagerTest::firstRefreshListsDevicesAndSelectsTheDefaults()
{
    QSignalSpy inputs(m_manager, &AudioManager::inputDevicesChanged);
    QSignalSpy outputs(m_manager, &AudioManager::outputDevicesChanged);
    QSignalSpy input(m_manager, &AudioManager::inputDeviceChanged);
    m_manager->refreshDevices();
    QCOMPARE(namesOf(m_manager->inputDevices()),
             (QStringList{QStringLiteral("desk"), QStringLiteral("headset"), QStringLiteral("AudioLoopBack")}));
    QCOMPARE(namesOf(m_manager->outputDevices()),
             (QStringList{QStringLiteral("Speaker"), QStringLiteral("Headphones"), QStringLiteral("Feed")}));
    QCOMPARE(m_manager->inputDevice().id, QStringLiteral("desk"));
    QCOMPARE(m_manager->outputDevice().id, QStringLiteral("speaker"));
    QCOMPARE(inputs.count(), 1);
    QCOMPARE(outputs.count(), 1);
    QCOMPARE(input.count(), 1);

    // Nothing changed on the server: nothing is reported.
    m_manager->refreshDevices();
    QCOMPARE(inputs.count(), 1);
    QCOMPARE(outputs.count(), 1);
    QCOMPARE(input.count(), 1);
}

void AudioManagerTest::chosenMicrophoneStaysChosen()
{
    QSignalSpy changed(m_manager, &AudioManager::inputDeviceChanged);
    m_manager->setInputDevice(inputNamed(QStringLiteral("headset")));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_manager->inputDevice().name, QStringLiteral("headset"));
    m_manager->refreshDevices();
    QCOMPARE(m_manager->inputDevice().name, QStringLiteral("headset"));

    QTest::ignoreMessage(QtWarningMsg, "Device not found in input device list!! \"gone\"");
    m_manager->setInputDevice(AudioDevice(QStringLiteral("gone"), QStringLiteral("gone")));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_manager->inputDevice().name, QStringLiteral("headset"));
}

// Twice in a row to the system sound still returns to the microphone.
void AudioManagerTest::systemSoundSwitchReturnsToTheUsersMicrophone()
{
    m_manager->setInputDevice(inputNamed(QStringLiteral("headset")));
    QVERIFY(m_manager->setLoopbackInput());
    QCOMPARE(m_manager->inputDevice().name, QStringLiteral("AudioLoopBack"));
    QCOMPARE(m_manager->inputDevice().id, QStringLiteral("0000-0000-0000"));
    QVERIFY(m_manager->setLoopbackInput());
    QVERIFY(m_manager->resetUserInput());
    QCOMPARE(m_manager->inputDevice().name, QStringLiteral("headset"));
}

void AudioManagerTest::muteTakesEffectOnTheServer_data()
{
    QTest::addColumn<bool>("output");
    QTest::addColumn<QStringList>("query");
    QTest::newRow("speaker") << true << QStringList{QStringLiteral("get-sink-mute"), QStringLiteral("speaker")};
    QTest::newRow("microphone") << false << QStringList{QStringLiteral("get-source-mute"), QStringLiteral("headset")};
}

void AudioManagerTest::muteTakesEffectOnTheServer()
{
    QFETCH(bool, output);
    QFETCH(QStringList, query);
    m_manager->setInputDevice(inputNamed(QStringLiteral("headset")));
    const auto setEnabled = [this, output](bool enabled) {
        output ? m_manager->setOutputEnabled(enabled) : m_manager->setInputEnabled(enabled);
    };
    const auto isEnabled = [this, output] { return output ? m_manager->isOutputEnabled() : m_manager->isInputEnabled(); };

    setEnabled(false);
    QCOMPARE(m_server.pactl(query).trimmed(), QStringLiteral("Mute: yes"));
    QVERIFY(!isEnabled());
    setEnabled(true);
    QCOMPARE(m_server.pactl(query).trimmed(), QStringLiteral("Mute: no"));
    QVERIFY(isEnabled());
}

void AudioManagerTest::volumeTakesEffectOnTheServer()
{
    m_manager->setOutputVolume(0.5f);
    const QString volume = m_server.pactl({QStringLiteral("get-sink-volume"), QStringLiteral("speaker")});
    QVERIFY2(volume.contains(QLatin1String("/  50% /")), qPrintable(volume));
    QCOMPARE(m_manager->outputVolume(), 0.5f);
    m_manager->setOutputVolume(1.0f);
    QCOMPARE(m_manager->outputVolume(), 1.0f);
}

// The system's defaults whatever is chosen; muting the speaker silences the
// system sound only when the speaker is the default sink (whose monitor the
// loopback records) and the server mutes it in software, as null sinks are.
void AudioManagerTest::defaultsAndWhetherMuteSilencesTheSystemSound()
{
    m_manager->setInputDevice(inputNamed(QStringLiteral("headset")));
    QCOMPARE(m_manager->defaultInputDevice().id, QStringLiteral("desk"));
    QCOMPARE(m_manager->defaultOutputDevice().id, QStringLiteral("speaker"));
    QCOMPARE(m_manager->outputDevice().id, QStringLiteral("speaker"));
    QVERIFY(m_manager->speakerMuteSilencesLoopback());

    const QList<AudioDevice> outputs = m_manager->outputDevices();
    m_manager->setOutputDevice(outputs.at(1));
    QCOMPARE(m_manager->outputDevice().id, QStringLiteral("headphones"));
    QCOMPARE(m_manager->defaultOutputDevice().id, QStringLiteral("speaker"));
    QVERIFY(!m_manager->speakerMuteSilencesLoopback());
    m_manager->setOutputDevice(outputs.at(0));
    QVERIFY(m_manager->speakerMuteSilencesLoopback());
}

// What the microphone hears is sent, received by the other peer and played
// on the speaker (both peers share this process's audio devices).
void AudioManagerTest::microphoneTrackCarriesAudioToTheFarSide()
{
    m_manager->setInputDevice(inputNamed(QStringLiteral("desk")));
    QVERIFY(m_server.startTone(QStringLiteral("feed")));
    const double before = m_server.recordedLevel(QStringLiteral("speaker.monitor"), 300);
    QVERIFY2(before < kToneLevel, qPrintable(QString::number(before)));

    Side a;
    Side b;
    Side::startCall(a, b);
    a.peer->createDataChannel();
    QTRY_VERIFY_WITH_TIMEOUT(a.peer->state() == Peer::Connected && b.peer->state() == Peer::Connected, kWaitMs);
    QSignalSpy remoteTrack(b.peer.get(), &Peer::remoteTrackAdded);
    TrackAction audio(TrackAction::Add, TrackConfig(TrackConfig::Audio, QStringLiteral("audio")),
                      QUuid::createUuid().toString());
    a.peer->applyActions({&audio});
    QTRY_COMPARE_WITH_TIMEOUT(remoteTrack.count(), 1, kWaitMs);

    QTRY_VERIFY_WITH_TIMEOUT(m_server.recordedLevel(QStringLiteral("speaker.monitor"), 300) > kToneLevel, kWaitMs);
    m_server.stopTone();

    // The peers go before the engine's threads do (at exit).
    a.peer.reset();
    b.peer.reset();
}

int main(int argc, char *argv[])
{
    CastwellTest::enterPrivateNetwork(argv);
    return CastwellTest::runTest<QCoreApplication, AudioManagerTest>(argc, argv);
}

#include "AudioManagerTest.moc"
