#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace orvel {

class AudioDeviceBackend;

// The process-wide view of the local microphones and speakers, over the
// media engine's audio manager. Until the engine binds its audio manager
// there are no devices and the output counts as off. Main thread.
class LocalAudio : public QObject
{
    Q_OBJECT

public:
    static LocalAudio *instance();

    // Binds (or, with null, unbinds) the engine's audio manager; not owned.
    void bindEngine(AudioDeviceBackend *backend);

    QString recordingDevice() const;
    QStringList recordingDevices() const;
    QString playoutDevice() const;
    QStringList playoutDevices() const;
    // Select the first device with this name; no effect when none has it.
    void setRecordingDevice(const QString &name);
    void setPlayoutDevice(const QString &name);
    bool outputEnabled() const;
    // The speaker switch: unmutes (true) or mutes the playout device.
    void setOutputEnabled(const bool &enabled);
    void setDefaultOutputDevice(const QString &endpointId);
    // The system's default devices' names; empty until the engine is bound.
    QString defaultRecordingDevice() const;
    QString defaultPlayoutDevice() const;
    // Whether muting the speaker would also silence the computer's sound
    // as it is recorded for sharing (the sound system mutes that speaker in
    // software, and the shared sound is what it plays).
    bool speakerMuteSilencesSharedSound() const;
    // Has the engine read its device lists again.
    void refreshDevices();
    // Whether the engine is bound.
    bool hasEngine() const { return m_backend != nullptr; }

Q_SIGNALS:
    // Around a switch of the speaker in use (a choice, or the system's
    // default followed), always in pairs: the speaker switch acts on the
    // old device before and on the new one after.
    void playoutDeviceChanging();
    void playoutDeviceChanged();

private:
    // Switches the speaker in use by select, announced before and after
    // unless the wanted device is the one in use already.
    template <typename Select>
    void switchPlayout(const QString &wanted, Select select);

    LocalAudio();

    AudioDeviceBackend *m_backend = nullptr;
};

} // namespace orvel
