#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

namespace CastwellTest {

// A private PulseAudio server for one test process: its socket lives in the
// test's runtime folder, PULSE_SERVER points this process (and pactl) at it,
// and it is stopped on destruction. Modules (null sinks, sources) are added
// with pactl.
class PulseServer
{
public:
    PulseServer();
    ~PulseServer();
    PulseServer(const PulseServer &) = delete;
    PulseServer &operator=(const PulseServer &) = delete;

    // The module line of a sink that plays into nothing, for start() or
    // loadModule(); its description (what the program lists) is the name
    // unless given.
    static QString nullSink(const QString &name, const QString &description = QString())
    {
        return QStringLiteral("module-null-sink sink_name=%1 sink_properties=device.description=%2")
            .arg(name, description.isEmpty() ? name : description);
    }

    // False (with the reason in error()) when the server does not come up.
    bool start(const QStringList &modules);
    QString error() const { return m_error; }

    // Runs pactl; the standard output, or a null text when pactl failed.
    QString pactl(const QStringList &arguments) const;
    // The index of the loaded module, or -1.
    int loadModule(const QString &module, const QStringList &arguments);

    // Plays an endless 440 Hz tone into a sink until stopTone.
    bool startTone(const QString &sink);
    void stopTone();
    // The root mean square of what a source records for durationMs, after
    // a short settling time; -1 when recording fails.
    double recordedLevel(const QString &source, int durationMs) const;

private:
    QProcess m_server;
    std::unique_ptr<QProcess> m_tone;
    QString m_socket;
    QString m_error;
};

} // namespace CastwellTest
