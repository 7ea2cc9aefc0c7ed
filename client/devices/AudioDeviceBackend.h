#pragma once

#include <QString>
#include <QStringList>

namespace orvel {

// What LocalAudio needs of the media engine's audio manager. The engine binds
// its implementation with LocalAudio::bindEngine. Main thread.
class AudioDeviceBackend
{
public:
    virtual ~AudioDeviceBackend() = default;

    // Device names in the engine's order.
    virtual QStringList recordingDevices() const = 0;
    virtual QStringList playoutDevices() const = 0;
    virtual QString currentRecordingDevice() const = 0;
    virtual QString currentPlayoutDevice() const = 0;
    virtual void selectRecordingDevice(int index) = 0;
    virtual void selectPlayoutDevice(int index) = 0;
    virtual bool outputEnabled() const = 0;
    // Unmutes (true) or mutes the playout device.
    virtual void setOutputEnabled(bool enabled) = 0;
    // The system's default output endpoint changed to this id.
    virtual void setDefaultOutputDevice(const QString &endpointId) = 0;
    // The system's default devices' names; empty when the engine cannot tell.
    virtual QString defaultRecordingDevice() const { return QString(); }
    virtual QString defaultPlayoutDevice() const { return QString(); }
    // Whether muting the speaker would also silence the computer's sound
    // as it is recorded for sharing.
    virtual bool speakerMuteSilencesSharedSound() const { return false; }
    // Reads the device lists again (devices come and go).
    virtual void refreshDevices() {}
};

} // namespace orvel
