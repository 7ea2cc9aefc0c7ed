/*
 * Puts the LocalAudio and LocalCamera singletons behind the single SystemDevices interface. Calls
 * go straight through and nothing is stored here, so unknown names and an unbound engine are dealt
 * with by those two classes. In the other direction only the camera change signal is passed on.
 */
#include "LocalSystemDevices.h"

#include "LocalAudio.h"
#include "LocalCamera.h"

namespace orvel {

LocalSystemDevices *LocalSystemDevices::instance()
{
    static LocalSystemDevices devices;
    return &devices;
}

LocalSystemDevices::LocalSystemDevices()
{
    // One signal is joined to the other, so no slot is needed. Calling LocalCamera::instance()
    // here also completes that object before this one, so at exit this one is destroyed first.
    connect(LocalCamera::instance(), &LocalCamera::cameraDeviceChanged, this,
            &LocalSystemDevices::cameraDeviceChanged);
}

QString LocalSystemDevices::recordingDevice() const
{
    return LocalAudio::instance()->recordingDevice();
}

QStringList LocalSystemDevices::recordingDevices() const
{
    return LocalAudio::instance()->recordingDevices();
}

void LocalSystemDevices::setRecordingDevice(const QString &name)
{
    LocalAudio::instance()->setRecordingDevice(name);
}

QString LocalSystemDevices::playoutDevice() const
{
    return LocalAudio::instance()->playoutDevice();
}

QStringList LocalSystemDevices::playoutDevices() const
{
    return LocalAudio::instance()->playoutDevices();
}

void LocalSystemDevices::setPlayoutDevice(const QString &name)
{
    LocalAudio::instance()->setPlayoutDevice(name);
}

bool LocalSystemDevices::outputEnabled() const
{
    // False may mean a muted speaker or no bound engine.
    return LocalAudio::instance()->outputEnabled();
}

void LocalSystemDevices::setDefaultOutputDevice(const QString &endpointId)
{
    LocalAudio::instance()->setDefaultOutputDevice(endpointId);
}

QString LocalSystemDevices::cameraDevice() const
{
    return LocalCamera::instance()->cameraDevice();
}

QStringList LocalSystemDevices::cameraDevices() const
{
    return LocalCamera::instance()->cameraDevices();
}

void LocalSystemDevices::selectCameraDevice(const QString &name)
{
    LocalCamera::instance()->selectCameraDevice(name);
}

void LocalSystemDevices::enableCamera(bool enable)
{
    LocalCamera::instance()->enableCamera(enable);
}

} // namespace orvel
