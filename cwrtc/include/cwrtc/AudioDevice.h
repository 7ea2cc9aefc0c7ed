#pragma once

#include <QObject>
#include <QString>

namespace cwrtc {

// An audio device as the engine's audio device module names it, used as a
// value. Two devices are the same device when their names are equal; a
// device with an empty name stands for no device.
class AudioDevice : public QObject
{
public:
    explicit AudioDevice(QObject *parent = nullptr);
    AudioDevice(const QString &name, const QString &id, QObject *parent = nullptr);
    AudioDevice(const AudioDevice &other, QObject *parent = nullptr);
    AudioDevice &operator=(const AudioDevice &other);
    ~AudioDevice() override = default;

    bool operator==(const AudioDevice &other) const;
    bool operator!=(const AudioDevice &other) const { return !(*this == other); }

    // The display name, and the module's id text for the device.
    QString name;
    QString id;
};

} // namespace cwrtc
