#pragma once

#include <cwrtc/AudioManager.h>

#include <QMutex>

namespace cwrtc {

class WebRTCCore;

// The audio manager over the engine core's audio device module. Device
// switches and playout start and stop run on the engine's worker thread and
// are waited for (up to 5000 ms); enumeration, mute and volume go to the
// module from the calling thread. A mutex keeps the lists and the current
// devices whole when the main thread and a track-creating thread meet; it is
// never held while the module is called or a signal is emitted.
class AudioManagerDefault : public AudioManager
{
    Q_OBJECT

public:
    explicit AudioManagerDefault(QObject *parent = nullptr);
    ~AudioManagerDefault() override;

public Q_SLOTS:
    void refreshDevices() override;
    AudioDevice inputDevice() override;
    void setInputDevice(const AudioDevice &device) override;
    void setInputEnabled(const bool &enabled) override;
    bool isInputEnabled() override;
    AudioDevice outputDevice() override;
    void setOutputDeviceById(const QString &id) override;
    void setOutputDevice(const AudioDevice &device) override;
    void setOutputEnabled(const bool &enabled) override;
    bool isOutputEnabled() override;
    void setOutputVolume(const float &volume) override;
    float outputVolume() override;
    QList<AudioDevice> inputDevices() override;
    QList<AudioDevice> outputDevices() override;
    AudioDevice defaultInputDevice() override;
    AudioDevice defaultOutputDevice() override;
    bool speakerMuteSilencesLoopback() override;
    bool setLoopbackInput() override;
    bool resetUserInput() override;
    void startPlayout() override;
    void stopPlayout() override;

private:
    enum class Direction { Input, Output };

    void refreshList(Direction direction);
    void selectByIndex(Direction direction, quint16 index);

    QList<AudioDevice> m_inputDevices;
    QList<AudioDevice> m_outputDevices;
    AudioDevice m_outputDevice;
    AudioDevice m_inputDevice;
    AudioDevice m_userInputDevice;
    WebRTCCore *m_core;
    QMutex m_mutex;
};

} // namespace cwrtc
