#include "PulseServer.h"
#include "audio/CustomAudioDeviceModuleImpl.h"

#include "api/task_queue/default_task_queue_factory.h"

#include "TestMain.h"

#include <QRegularExpression>

#include <cmath>
#include <mutex>

using cwrtc::CustomAudioDeviceModuleImpl;
using CastwellTest::PulseServer;

namespace {

constexpr auto kPlatformLayer = CustomAudioDeviceModuleImpl::kPlatformLayer;
// A half-scale tone has a level near 11600; silence is 0.
constexpr double kToneLevel = 3000;
constexpr double kSilenceLevel = 100;

// Takes what the module records and measures its level.
class LevelMeter : public webrtc::AudioTransport
{
public:
    int32_t RecordedDataIsAvailable(const void *audioSamples, size_t nSamples, size_t, size_t nChannels, uint32_t,
                                    uint32_t, int32_t, uint32_t, bool, uint32_t &newMicLevel) override
    {
        newMicLevel = 0;
        const auto *samples = static_cast<const int16_t *>(audioSamples);
        std::lock_guard<std::mutex> guard(m_mutex);
        for (size_t i = 0; i < nSamples * nChannels; ++i)
            m_sum += double(samples[i]) * samples[i];
        m_count += nSamples * nChannels;
        return 0;
    }
    int32_t NeedMorePlayData(size_t nSamples, size_t nBytesPerSample, size_t nChannels, uint32_t, void *audioSamples,
                             size_t &nSamplesOut, int64_t *, int64_t *) override
    {
        std::memset(audioSamples, 0, nSamples * nBytesPerSample * nChannels);
        nSamplesOut = nSamples;
        return 0;
    }
    void PullRenderData(int, int, size_t, size_t, void *, int64_t *, int64_t *) override {}

    // The level of what arrives in the next durationMs; -1 when nothing does.
    double levelOver(int durationMs)
    {
        reset();
        QTest::qWait(durationMs);
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_count ? std::sqrt(m_sum / double(m_count)) : -1;
    }

private:
    void reset()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_sum = 0;
        m_count = 0;
    }

    std::mutex m_mutex;
    double m_sum = 0;
    size_t m_count = 0;
};

} // namespace

class AudioDeviceModuleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void listsMicrophonesThenTheSystemSound_data();
    void listsMicrophonesThenTheSystemSound();
    void systemSoundRecordsWhatTheDefaultSpeakerPlays();
    void systemSoundFollowsTheDefaultSpeaker();
    void recordsFromTheChosenMicrophone();
    void noSelectionWhileRecordingIsInitialized();
    void withoutServerOnlyTheSystemSoundIsListed();
    void servesOnlyThePlatformLayer();

private:
    QString recordingSource() const;
    int addMicrophone(const QString &name);

    PulseServer m_server;
    std::unique_ptr<webrtc::TaskQueueFactory> m_taskQueueFactory;
    rtc::scoped_refptr<CustomAudioDeviceModuleImpl> m_module;
    LevelMeter m_meter;
    QList<int> m_microphoneModules;
};

void AudioDeviceModuleTest::initTestCase()
{
    if (!m_server.start({QStringLiteral("module-null-sink sink_name=speaker"),
                         QStringLiteral("module-null-sink sink_name=other"),
                         QStringLiteral("module-null-sink sink_name=feed")}))
        QSKIP(qPrintable(m_server.error()));
    QVERIFY(!m_server.pactl({QStringLiteral("set-default-sink"), QStringLiteral("speaker")}).isNull());
    m_taskQueueFactory = webrtc::CreateDefaultTaskQueueFactory();
}

void AudioDeviceModuleTest::init()
{
    m_module = CustomAudioDeviceModuleImpl::CreateDevice(kPlatformLayer, false, m_taskQueueFactory.get());
    QVERIFY(m_module);
    QCOMPARE(m_module->Init(), 0);
    QCOMPARE(m_module->RegisterAudioCallback(&m_meter), 0);
}

void AudioDeviceModuleTest::cleanup()
{
    m_server.stopTone();
    if (m_module) {
        m_module->StopRecording();
        m_module->RegisterAudioCallback(nullptr);
        m_module->Terminate();
    }
    m_module = nullptr;
    for (int module : qAsConst(m_microphoneModules))
        m_server.pactl({QStringLiteral("unload-module"), QString::number(module)});
    m_microphoneModules.clear();
    m_server.pactl({QStringLiteral("set-default-sink"), QStringLiteral("speaker")});
}

// A microphone that hears what is played into the "feed" sink.
int AudioDeviceModuleTest::addMicrophone(const QString &name)
{
    const int module = m_server.loadModule(
        QStringLiteral("module-remap-source"),
        {QStringLiteral("master=feed.monitor"), QStringLiteral("source_name=") + name,
         QStringLiteral("source_properties=device.description=") + name});
    if (module >= 0)
        m_microphoneModules.append(module);
    return module;
}

// The name of the source the module's record stream reads from.
QString AudioDeviceModuleTest::recordingSource() const
{
    QMap<QString, QString> sourceNames;
    for (const QString &line : m_server.pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sources")})
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        sourceNames.insert(fields.value(0), fields.value(1));
    }
    const QStringList outputs = m_server.pactl({QStringLiteral("list"), QStringLiteral("short"),
                                                QStringLiteral("source-outputs")})
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : outputs) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (!fields.value(3).contains(QLatin1String("protocol-native")))
            continue;
        return sourceNames.value(fields.value(1));
    }
    return QString();
}

void AudioDeviceModuleTest::listsMicrophonesThenTheSystemSound_data()
{
    QTest::addColumn<QStringList>("microphones");
    QTest::newRow("no microphone") << QStringList();
    QTest::newRow("two microphones") << QStringList{QStringLiteral("desk"), QStringLiteral("headset")};
}

// Sinks' monitors are not microphones; the system sound comes after the
// microphones, and no index lies beyond it.
void AudioDeviceModuleTest::listsMicrophonesThenTheSystemSound()
{
    QFETCH(QStringList, microphones);
    for (const QString &name : microphones)
        QVERIFY(addMicrophone(name) >= 0);

    const int count = microphones.size();
    QCOMPARE(int(m_module->RecordingDevices()), count + 1);
    char name[webrtc::kAdmMaxDeviceNameSize];
    char guid[webrtc::kAdmMaxGuidSize];
    for (int i = 0; i < count; ++i) {
        QCOMPARE(m_module->RecordingDeviceName(i, name, guid), 0);
        QCOMPARE(QString::fromUtf8(name), microphones.at(i));
        QCOMPARE(QString::fromUtf8(guid), microphones.at(i));
    }
    QCOMPARE(m_module->RecordingDeviceName(count, name, guid), 0);
    QCOMPARE(QByteArray(name), QByteArray("AudioLoopBack"));
    QCOMPARE(QByteArray(guid), QByteArray("0000-0000-0000"));
    QCOMPARE(m_module->RecordingDeviceName(count + 1, name, guid), -1);
    QCOMPARE(m_module->SetRecordingDevice(count + 1), -1);
    QCOMPARE(m_module->RecordingDeviceName(count, nullptr, guid), -1);

    QCOMPARE(int(m_module->PlayoutDevices()), 3);
    QCOMPARE(m_module->PlayoutDeviceName(CustomAudioDeviceModuleImpl::kDefaultDeviceIndex, name, guid), 0);
    QCOMPARE(QByteArray(guid), QByteArray("speaker"));
    QCOMPARE(m_module->PlayoutDeviceName(3, name, guid), -1);
}

void AudioDeviceModuleTest::systemSoundRecordsWhatTheDefaultSpeakerPlays()
{
    QCOMPARE(m_module->SetRecordingDevice(m_module->RecordingDevices() - 1), 0);
    QCOMPARE(m_module->InitRecording(), 0);
    QCOMPARE(m_module->StartRecording(), 0);
    QVERIFY(m_module->Recording());
    QCOMPARE(recordingSource(), QStringLiteral("speaker.monitor"));

    // Nothing plays: the monitor is idle, and silence still arrives.
    const double silence = m_meter.levelOver(400);
    QVERIFY2(silence >= 0 && silence < kSilenceLevel, qPrintable(QString::number(silence)));
    QVERIFY(m_server.startTone(QStringLiteral("speaker")));
    QTRY_VERIFY_WITH_TIMEOUT(m_meter.levelOver(300) > kToneLevel, 5000);

    QCOMPARE(m_module->StopRecording(), 0);
    QVERIFY(!m_module->Recording());
    QTRY_COMPARE(recordingSource(), QString());
}

void AudioDeviceModuleTest::systemSoundFollowsTheDefaultSpeaker()
{
    QVERIFY(m_server.startTone(QStringLiteral("other")));
    QCOMPARE(m_module->SetRecordingDevice(m_module->RecordingDevices() - 1), 0);
    QCOMPARE(m_module->InitRecording(), 0);
    QCOMPARE(m_module->StartRecording(), 0);
    QTest::qWait(200);
    const double before = m_meter.levelOver(400);
    QVERIFY2(before >= 0 && before < kSilenceLevel, qPrintable(QString::number(before)));

    QVERIFY(!m_server.pactl({QStringLiteral("set-default-sink"), QStringLiteral("other")}).isNull());
    QTRY_COMPARE_WITH_TIMEOUT(recordingSource(), QStringLiteral("other.monitor"), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(m_meter.levelOver(300) > kToneLevel, 5000);
}

// What the chosen microphone hears arrives; the stream stays on it.
void AudioDeviceModuleTest::recordsFromTheChosenMicrophone()
{
    QVERIFY(addMicrophone(QStringLiteral("desk")) >= 0);
    QVERIFY(addMicrophone(QStringLiteral("headset")) >= 0);
    QCOMPARE(m_module->SetRecordingDevice(1), 0);
    QCOMPARE(m_module->InitRecording(), 0);
    QCOMPARE(m_module->StartRecording(), 0);
    QCOMPARE(recordingSource(), QStringLiteral("headset"));
    QVERIFY(m_server.startTone(QStringLiteral("feed")));
    QTRY_VERIFY_WITH_TIMEOUT(m_meter.levelOver(300) > kToneLevel, 5000);
}

// A refused selection keeps the device recording was set up with.
void AudioDeviceModuleTest::noSelectionWhileRecordingIsInitialized()
{
    QVERIFY(addMicrophone(QStringLiteral("desk")) >= 0);
    QCOMPARE(m_module->SetRecordingDevice(0), 0);
    QCOMPARE(m_module->InitRecording(), 0);
    QCOMPARE(m_module->SetRecordingDevice(1), -1);
    QCOMPARE(m_module->StartRecording(), 0);
    QCOMPARE(recordingSource(), QStringLiteral("desk"));
    QCOMPARE(m_module->InitRecording(), -1);
}

void AudioDeviceModuleTest::withoutServerOnlyTheSystemSoundIsListed()
{
    cleanup();
    const QByteArray server = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", server + "-missing");
    auto module = CustomAudioDeviceModuleImpl::CreateDevice(kPlatformLayer, false, m_taskQueueFactory.get());
    QVERIFY(module);
    QCOMPARE(module->Init(), 0);
    QCOMPARE(int(module->RecordingDevices()), 1);
    QCOMPARE(int(module->PlayoutDevices()), 0);
    QCOMPARE(module->SetRecordingDevice(0), -1);
    QCOMPARE(module->InitRecording(), -1);
    QCOMPARE(module->InitPlayout(), -1);
    bool muted = false;
    QCOMPARE(module->SpeakerMute(&muted), -1);
    module->Terminate();
    qputenv("PULSE_SERVER", server);
    QVERIFY(!CustomAudioDeviceModuleImpl::CreateDevice(webrtc::AudioDeviceModule::kDummyAudio, false,
                                                        m_taskQueueFactory.get()));
}

void AudioDeviceModuleTest::servesOnlyThePlatformLayer()
{
    webrtc::AudioDeviceModule::AudioLayer layer = webrtc::AudioDeviceModule::kDummyAudio;
    QCOMPARE(m_module->ActiveAudioLayer(&layer), 0);
    QCOMPARE(layer, webrtc::AudioDeviceModule::kPlatformDefaultAudio);
    QVERIFY(!CustomAudioDeviceModuleImpl::CreateDevice(webrtc::AudioDeviceModule::kLinuxAlsaAudio, false,
                                                       m_taskQueueFactory.get()));
}

CASTWELL_TEST_MAIN(AudioDeviceModuleTest)
#include "AudioDeviceModuleTest.moc"
