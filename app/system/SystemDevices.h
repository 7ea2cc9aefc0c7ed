#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace orvel {

// The computer's cameras, microphones and speakers as the system manager
// queries and drives them. The meeting layer owns the devices and hands the
// manager its implementation when the client starts
// (SystemManager::setDevices), so that the shell does not depend on the
// meeting layer. Qt main thread only.
class SystemDevices : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~SystemDevices() override = default;

    virtual QString recordingDevice() const = 0;
    virtual QStringList recordingDevices() const = 0;
    virtual void setRecordingDevice(const QString &name) = 0;
    virtual QString playoutDevice() const = 0;
    virtual QStringList playoutDevices() const = 0;
    virtual void setPlayoutDevice(const QString &name) = 0;
    // Whether the computer's sound is being shared (the loopback is on).
    virtual bool outputEnabled() const = 0;
    virtual void setDefaultOutputDevice(const QString &endpointId) = 0;

    virtual QString cameraDevice() const = 0;
    virtual QStringList cameraDevices() const = 0;
    virtual void selectCameraDevice(const QString &name) = 0;
    virtual void enableCamera(bool enable) = 0;

Q_SIGNALS:
    void cameraDeviceChanged();
};

} // namespace orvel
