#include "AudioMonitorPulse.h"

#include "SignalWait.h"
#include "TestEnvironment.h"
#include "TestMain.h"

#include <QProcess>
#include <QStandardPaths>

using orvel::AudioMonitorPulse;

// Runs a private PulseAudio server with two null sinks in this test's own
// runtime folder, and watches it as the system manager would.
class AudioMonitorPulseTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void followsTheDefaultSpeakerAndItsVolume();
    void withoutSoundServerStartFails();

private:
    bool pactl(const QStringList &arguments);

    QProcess m_server;
    QString m_socket;
};

void AudioMonitorPulseTest::initTestCase()
{
    const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (pulseaudio.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty())
        QSKIP("pulseaudio and pactl are needed");
    const QString runtime = CastwellTest::TestEnvironment::current()->runtimeDir();
    m_socket = runtime + QStringLiteral("/castwell-pulse");
    QProcessEnvironment environment = CastwellTest::TestEnvironment::current()->processEnvironment();
    environment.insert(QStringLiteral("HOME"), runtime);
    m_server.setProcessEnvironment(environment);
    m_server.setProcessChannelMode(QProcess::MergedChannels);
    m_server.start(pulseaudio,
                   {QStringLiteral("--daemonize=no"), QStringLiteral("-n"), QStringLiteral("--use-pid-file=false"),
                    QStringLiteral("--disable-shm=true"), QStringLiteral("--exit-idle-time=-1"),
                    QStringLiteral("--load=module-native-protocol-unix socket=%1 auth-anonymous=1").arg(m_socket),
                    QStringLiteral("--load=module-null-sink sink_name=castwell_one"),
                    QStringLiteral("--load=module-null-sink sink_name=castwell_two")});
    QVERIFY(m_server.waitForStarted(5000));
    qputenv("PULSE_SERVER", QStringLiteral("unix:%1").arg(m_socket).toUtf8());
    QVERIFY(QTest::qWaitFor([this] { return pactl({QStringLiteral("info")}); }, 10000));
    QVERIFY(pactl({QStringLiteral("set-default-sink"), QStringLiteral("castwell_one")}));
}

void AudioMonitorPulseTest::cleanupTestCase()
{
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        if (!m_server.waitForFinished(5000))
            m_server.kill();
    }
}

bool AudioMonitorPulseTest::pactl(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("pactl"), arguments);
    return process.waitForFinished(5000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

void AudioMonitorPulseTest::followsTheDefaultSpeakerAndItsVolume()
{
    AudioMonitorPulse monitor;
    QSignalSpy defaultOutput(&monitor, &AudioMonitorPulse::defaultOutputDeviceChanged);
    QSignalSpy audio(&monitor, &AudioMonitorPulse::audioChanged);
    QCOMPARE(monitor.start(), 0);

    monitor.watchDefaultOutputDevice();
    QVERIFY(CastwellTest::waitForCount(defaultOutput, 1));
    QCOMPARE(defaultOutput.at(0).at(0).toString(), QStringLiteral("castwell_one"));
    QCOMPARE(monitor.defaultOutputDeviceId(), QStringLiteral("castwell_one"));

    // The sink changes state (as when a stream starts on it, or sharing the
    // computer's sound records its monitor) with its volume and mute as they
    // were: that is not reported, since the client would unmute its speaker.
    QVERIFY(pactl({QStringLiteral("suspend-sink"), QStringLiteral("castwell_one"), QStringLiteral("1")}));
    QVERIFY(pactl({QStringLiteral("suspend-sink"), QStringLiteral("castwell_one"), QStringLiteral("0")}));
    QVERIFY(pactl({QStringLiteral("set-sink-volume"), QStringLiteral("castwell_one"), QStringLiteral("50%")}));
    QVERIFY(CastwellTest::waitForCount(audio, 1));
    QVERIFY2(qAbs(audio.at(0).at(0).toFloat() - 0.5f) < 0.01f, qPrintable(QString::number(audio.at(0).at(0).toFloat())));
    QCOMPARE(audio.at(0).at(1).toBool(), false);
    QVERIFY(pactl({QStringLiteral("set-sink-mute"), QStringLiteral("castwell_one"), QStringLiteral("1")}));
    QVERIFY(CastwellTest::waitForCount(audio, 2));
    QCOMPARE(audio.at(1).at(1).toBool(), true);

    // Another sink's volume is not the default speaker's.
    QVERIFY(pactl({QStringLiteral("set-sink-volume"), QStringLiteral("castwell_two"), QStringLiteral("20%")}));
    QVERIFY(pactl({QStringLiteral("set-default-sink"), QStringLiteral("castwell_two")}));
    QVERIFY(CastwellTest::waitForCount(defaultOutput, 2));
    QCOMPARE(defaultOutput.at(1).at(0).toString(), QStringLiteral("castwell_two"));
    QCOMPARE(audio.count(), 2);

    monitor.stop();
    QVERIFY(monitor.defaultOutputDeviceId().isEmpty());
    QVERIFY(pactl({QStringLiteral("set-default-sink"), QStringLiteral("castwell_one")}));
    QTest::qWait(200);
    QCOMPARE(defaultOutput.count(), 2);
}

void AudioMonitorPulseTest::withoutSoundServerStartFails()
{
    const QByteArray server = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", QStringLiteral("unix:%1-missing").arg(m_socket).toUtf8());
    AudioMonitorPulse monitor;
    QVERIFY(monitor.start() != 0);
    monitor.watchDefaultOutputDevice();
    QVERIFY(monitor.defaultOutputDeviceId().isEmpty());
    qputenv("PULSE_SERVER", server);
}

CASTWELL_TEST_MAIN(AudioMonitorPulseTest)
#include "AudioMonitorPulseTest.moc"
