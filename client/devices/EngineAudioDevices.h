#pragma once

#include "AudioDeviceBackend.h"

namespace cwrtc {
class AudioManager;
}

namespace orvel {

// LocalAudio's devices as the media engine's audio manager has them: the
// PulseAudio sources and sinks of the engine's audio device module (the
// recording list ends with the engine's "AudioLoopBack"). Main thread.
class EngineAudioDevices : public AudioDeviceBackend
{
public:
    // Not owned; the engine's manager lives until the process exits.
    explicit EngineAudioDevices(cwrtc::AudioManager *manager);

    QStringList recordingDevices() const override;
    QStringList playoutDevices() const override;
    QString currentRecordingDevice() const override;
    QString currentPlayoutDevice() const override;
    void selectRecordingDevice(int index) override;
    void selectPlayoutDevice(int index) override;
    bool outputEnabled() const override;
    void setOutputEnabled(bool enabled) override;
    void setDefaultOutputDevice(const QString &endpointId) override;
    QString defaultRecordingDevice() const override;
    QString defaultPlayoutDevice() const override;
    void refreshDevices() override;
    bool speakerMuteSilencesSharedSound() const override;

private:
    cwrtc::AudioManager *m_manager;
};

} // namespace orvel
