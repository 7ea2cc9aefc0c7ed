#pragma once

#include <QString>
#include <QStringList>

namespace orvel {

// What LocalCamera needs of the media engine's camera manager. The engine
// binds its implementation with LocalCamera::bindEngine. Main thread.
class CameraDeviceBackend
{
public:
    virtual ~CameraDeviceBackend() = default;

    // Device names in the engine's order.
    virtual QStringList cameraDevices() const = 0;
    virtual QString currentCameraDevice() const = 0;
    // Selects the device at index; false when the engine refuses.
    virtual bool selectCameraDevice(int index) = 0;
    virtual void startCapture() = 0;
    virtual void stopCapture() = 0;
};

} // namespace orvel
