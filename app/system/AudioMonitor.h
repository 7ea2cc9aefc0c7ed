#pragma once

#include <QObject>
#include <QString>

namespace orvel {

// Follows the system's default speaker and its volume. The signals are
// emitted on the sound system's own thread; receivers connect with automatic
// (queued) connections. The operations are called on the main thread.
class AudioMonitor : public QObject
{
    Q_OBJECT

public:
    // A new monitor for this platform, without parent.
    static AudioMonitor *create();

    ~AudioMonitor() override;

    // Connects to the sound system and follows default-speaker changes;
    // 0 on success, else the sound system's (negative) error code.
    virtual int start() = 0;
    // Follows the volume and mute state of the current default speaker and
    // reports its id with defaultOutputDeviceChanged.
    virtual void watchDefaultOutputDevice() = 0;
    virtual void unwatchDefaultOutputDevice() = 0;
    virtual void stop() = 0;
    // Id of the watched default speaker; empty when none is watched.
    virtual QString defaultOutputDeviceId() const = 0;

Q_SIGNALS:
    void defaultOutputDeviceChanged(QString newDeviceID);
    // volume from 0 to 1
    void audioChanged(float volume, bool muted);

protected:
    explicit AudioMonitor(QObject *parent = nullptr);
};

} // namespace orvel
