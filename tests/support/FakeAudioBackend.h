#pragma once

#include "AudioDeviceBackend.h"

#include <QString>
#include <QStringList>

namespace CastwellTest {

// An audio engine whose device lists, selections and output state a test sets
// and reads back directly; selecting a device only records its index.
class FakeAudioBackend : public orvel::AudioDeviceBackend
{
public:
    QStringList recordingDevices() const override { return inputs; }
    QStringList playoutDevices() const override { return outputs; }
    QString currentRecordingDevice() const override { return inputs.value(input); }
    QString currentPlayoutDevice() const override { return outputs.value(output); }
    void selectRecordingDevice(int index) override { input = index; }
    void selectPlayoutDevice(int index) override { output = index; }
    bool outputEnabled() const override { return enabled; }
    void setOutputEnabled(bool on) override { enabled = on; }
    void setDefaultOutputDevice(const QString &endpointId) override { defaultOutput = endpointId; }
    QString defaultRecordingDevice() const override { return systemDefaultInput; }
    QString defaultPlayoutDevice() const override { return systemDefaultOutput; }
    void refreshDevices() override { ++refreshes; }
    bool speakerMuteSilencesSharedSound() const override { return muteSilencesSharedSound; }

    QStringList inputs;
    QStringList outputs;
    int input = -1;
    int output = -1;
    bool enabled = true;
    QString defaultOutput;
    // The system's default devices' names.
    QString systemDefaultInput;
    QString systemDefaultOutput;
    int refreshes = 0;
    bool muteSilencesSharedSound = false;
};

} // namespace CastwellTest
