/*
 * Runs a PulseAudio server as a child process and plays into it or measures it through the
 * command-line clients pactl, pacat and parec. start launches the server on a socket in the test's
 * runtime folder, sets PULSE_SERVER and polls until pactl answers. The clients find the server
 * through that variable, so start has to succeed before the other calls. Playback and recording
 * share one raw sample format.
 */
#include "PulseServer.h"

#include "TestEnvironment.h"

#include <QStandardPaths>
#include <QTest>

#include <cmath>
#include <vector>

namespace CastwellTest {

namespace {

constexpr int kRate = 48000;
constexpr int kWaitMs = 5000;

// Ten seconds of a 440 Hz tone at half scale, mono 16-bit.
QByteArray toneSamples()
{
    // 480000 frames of two bytes each make 960000 bytes.
    const int frames = kRate * 10;
    QByteArray data(frames * 2, Qt::Uninitialized);
    auto *samples = reinterpret_cast<qint16 *>(data.data());
    for (int i = 0; i < frames; ++i)
        samples[i] = static_cast<qint16>(16384 * std::sin(2 * M_PI * 440.0 * i / kRate));
    return data;
}

// Signed 16-bit little-endian mono, so the bytes can be written and read as qint16 on a
// little-endian machine.
QStringList rawFormat()
{
    return {QStringLiteral("--raw"), QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(kRate),
            QStringLiteral("--channels=1")};
}

} // namespace

PulseServer::PulseServer() = default;

PulseServer::~PulseServer()
{
    // The tone client ends while its server still runs. The server is then asked to quit, and
    // killed if it has not done so within five seconds; the last wait collects the process before
    // m_server is destroyed.
    stopTone();
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        if (!m_server.waitForFinished(kWaitMs))
            m_server.kill();
        m_server.waitForFinished(kWaitMs);
    }
}

bool PulseServer::start(const QStringList &modules)
{
    // Looking for both programs first gives a clear reason at once instead of a timeout later.
    const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (pulseaudio.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty()) {
        m_error = QStringLiteral("pulseaudio and pactl are needed");
        return false;
    }
    TestEnvironment *environment = TestEnvironment::current();
    const QString runtime = environment->runtimeDir();
    m_socket = runtime + QStringLiteral("/castwell-pulse");
    QProcessEnvironment variables = environment->processEnvironment();
    // With its home and runtime folders inside the test's own, the server does not touch the
    // user's PulseAudio files.
    variables.insert(QStringLiteral("HOME"), runtime);
    variables.insert(QStringLiteral("PULSE_RUNTIME_PATH"), runtime + QStringLiteral("/pulse"));
    m_server.setProcessEnvironment(variables);
    m_server.setProcessChannelMode(QProcess::MergedChannels);
    // Without daemonizing, the server stays the direct child that m_server can stop. -n skips the
    // default start-up script, so just the modules named here are loaded, and the idle time of -1
    // keeps the server up while no client is connected.
    QStringList arguments{QStringLiteral("--daemonize=no"), QStringLiteral("-n"), QStringLiteral("--use-pid-file=false"),
                          QStringLiteral("--disable-shm=true"), QStringLiteral("--exit-idle-time=-1"),
                          QStringLiteral("--load=module-native-protocol-unix socket=%1 auth-anonymous=1").arg(m_socket)};
    for (const QString &module : modules)
        arguments << QStringLiteral("--load=") + module;
    m_server.start(pulseaudio, arguments);
    if (!m_server.waitForStarted(kWaitMs)) {
        m_error = QStringLiteral("pulseaudio did not start");
        return false;
    }
    // Set in this process so that the clients started later inherit it. The pactl poll below
    // already depends on it.
    qputenv("PULSE_SERVER", QStringLiteral("unix:%1").arg(m_socket).toUtf8());
    // A started process may not be listening yet. pactl gives a null text until the server
    // answers, so it is tried again for about ten seconds.
    if (!QTest::qWaitFor([this] { return !pactl({QStringLiteral("info")}).isNull(); }, 10000)) {
        m_error = QStringLiteral("pulseaudio does not answer: ") + QString::fromLocal8Bit(m_server.readAll());
        return false;
    }
    return true;
}

QString PulseServer::pactl(const QStringList &arguments) const
{
    QProcess process;
    process.start(QStringLiteral("pactl"), arguments);
    if (!process.waitForFinished(kWaitMs) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString();
    // Empty, not null, when pactl succeeded without output.
    QString output = QString::fromUtf8(process.readAllStandardOutput());
    return output.isNull() ? QStringLiteral("") : output;
}

// pactl prints the index of the new module, so "23\n" becomes 23. When pactl fails, its null text
// does not parse as a number and the result is -1.
int PulseServer::loadModule(const QString &module, const QStringList &arguments)
{
    const QString index = pactl(QStringList{QStringLiteral("load-module"), module} + arguments).trimmed();
    bool ok = false;
    const int value = index.toInt(&ok);
    return ok ? value : -1;
}

bool PulseServer::startTone(const QString &sink)
{
    // One tone at a time: a second call replaces the first, even for another sink.
    stopTone();
    m_tone = std::make_unique<QProcess>();
    m_tone->start(QStringLiteral("pacat"),
                  QStringList{QStringLiteral("--playback"), QStringLiteral("--device=") + sink} + rawFormat());
    if (!m_tone->waitForStarted(kWaitMs))
        return false;
    // write only queues the data; QProcess hands it to pacat as the event loop runs. True
    // therefore means that pacat started, not that the tone can be heard yet.
    m_tone->write(toneSamples());
    return true;
}

void PulseServer::stopTone()
{
    if (!m_tone)
        return;
    // Killing drops whatever is still queued, and the wait lets the process end before its
    // QProcess is deleted.
    m_tone->kill();
    m_tone->waitForFinished(kWaitMs);
    m_tone.reset();
}

double PulseServer::recordedLevel(const QString &source, int durationMs) const
{
    QProcess recorder;
    recorder.start(QStringLiteral("parec"), QStringList{QStringLiteral("--device=") + source} + rawFormat());
    if (!recorder.waitForStarted(kWaitMs))
        return -1;
    // The first 200 ms hold the stream's start-up.
    QTest::qWait(200 + durationMs);
    // parec records until it is ended; what QProcess has read from its output by then stays
    // readable.
    recorder.kill();
    recorder.waitForFinished(kWaitMs);
    const QByteArray data = recorder.readAllStandardOutput();
    // 48000 / 5 = 9600 samples of two bytes, so the first 19200 bytes are skipped. A recording no
    // longer than that gives -1.
    const int settleBytes = kRate / 5 * 2;
    if (data.size() <= settleBytes)
        return -1;
    const auto *samples = reinterpret_cast<const qint16 *>(data.constData() + settleBytes);
    const int count = (data.size() - settleBytes) / 2;
    // Summed as double because a single square can reach 2^30, which would soon overflow an int. A
    // sine with a peak of 16384 gives about 11585, silence gives 0.
    double sum = 0;
    for (int i = 0; i < count; ++i)
        sum += double(samples[i]) * samples[i];
    return std::sqrt(sum / count);
}

} // namespace CastwellTest
