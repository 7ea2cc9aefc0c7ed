#pragma once

#include <QString>
#include <QStringList>

namespace cwrtc {
class VideoSource;
}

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
    // The camera capturer with the preview among its receivers; stopping
    // also takes the preview off.
    virtual void startCapture() = 0;
    virtual void stopCapture() = 0;
    // The preview among the receivers of camera frames (the capture starts
    // when it is not running).
    virtual void attachPreview() = 0;
    // The renderer-side source of the local camera picture; owned by the
    // backend, null when it has none.
    virtual cwrtc::VideoSource *previewSource() const = 0;
};

} // namespace orvel
