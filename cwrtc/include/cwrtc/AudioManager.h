#pragma once

#include <cwrtc/AudioDevice.h>

#include <QList>
#include <QObject>
#include <QString>

namespace cwrtc {

// The media engine's one place for audio devices: the recording and playout
// devices of the engine's audio device module, the current ones, mute and
// speaker volume, and the switch of recording to the system sound
// ("AudioLoopBack") while that is sent. Used from the Qt main thread, except
// setLoopbackInput and resetUserInput, which the engine's track creation
// calls on the thread that adds tracks. Signals are emitted on the calling
// thread.
class AudioManager : public QObject
{
    Q_OBJECT

public:
    static AudioManager *instance();

    explicit AudioManager(QObject *parent = nullptr);
    ~AudioManager() override;

public Q_SLOTS:
    virtual void refreshDevices() = 0;
    virtual AudioDevice inputDevice() = 0;
    virtual void setInputDevice(const AudioDevice &device) = 0;
    virtual void setInputEnabled(const bool &enabled) = 0;
    virtual bool isInputEnabled() = 0;
    virtual AudioDevice outputDevice() = 0;
    virtual void setOutputDeviceById(const QString &id) = 0;
    virtual void setOutputDevice(const AudioDevice &device) = 0;
    virtual void setOutputEnabled(const bool &enabled) = 0;
    virtual bool isOutputEnabled() = 0;
    // From 0.0 (silent) to 1.0 (the speaker's nominal volume).
    virtual void setOutputVolume(const float &volume) = 0;
    virtual float outputVolume() = 0;
    virtual QList<AudioDevice> inputDevices() = 0;
    virtual QList<AudioDevice> outputDevices() = 0;
    // The system's default recording and playout devices now; an empty
    // device when there is none or the platform cannot tell.
    virtual AudioDevice defaultInputDevice();
    virtual AudioDevice defaultOutputDevice();
    // Whether muting the speaker would also silence the computer's sound as
    // the loopback device records it (false when the platform cannot tell).
    virtual bool speakerMuteSilencesLoopback();
    // True when recording now uses the system sound.
    virtual bool setLoopbackInput();
    virtual bool resetUserInput();
    virtual void startPlayout();
    virtual void stopPlayout();

Q_SIGNALS:
    void inputDevicesChanged();
    void outputDevicesChanged();
    void inputDeviceChanged();
    void outputDeviceChanged();
};

} // namespace cwrtc
