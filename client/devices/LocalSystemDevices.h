#pragma once

#include "SystemDevices.h"

namespace orvel {

// The system manager's view of the local devices: LocalAudio's microphones
// and speakers and LocalCamera's cameras. One per process; the client hands
// it to the system manager when it starts. Main thread.
class LocalSystemDevices : public SystemDevices
{
    Q_OBJECT

public:
    static LocalSystemDevices *instance();

    QString recordingDevice() const override;
    QStringList recordingDevices() const override;
    void setRecordingDevice(const QString &name) override;
    QString playoutDevice() const override;
    QStringList playoutDevices() const override;
    void setPlayoutDevice(const QString &name) override;
    bool outputEnabled() const override;
    void setDefaultOutputDevice(const QString &endpointId) override;

    QString cameraDevice() const override;
    QStringList cameraDevices() const override;
    void selectCameraDevice(const QString &name) override;
    void enableCamera(bool enable) override;

private:
    LocalSystemDevices();
};

} // namespace orvel
