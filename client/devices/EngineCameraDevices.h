#pragma once

#include "CameraDeviceBackend.h"

namespace cwrtc {
class CameraManager;
class CWRtc;
}

namespace orvel {

// LocalCamera's devices as the media engine has them: its V4L2 cameras, in
// the engine's order, the switch of the camera for the camera manager and
// every call that sends camera, and the local preview, one video source fed
// by the engine's camera manager. Main thread.
class EngineCameraDevices : public CameraDeviceBackend
{
public:
    // Not owned; the engine's facade lives until the process exits.
    explicit EngineCameraDevices(cwrtc::CWRtc *engine);
    // Takes the preview off the camera and deletes it.
    ~EngineCameraDevices() override;

    QStringList cameraDevices() const override;
    QString currentCameraDevice() const override;
    bool selectCameraDevice(int index) override;
    void startCapture() override;
    void stopCapture() override;
    void attachPreview() override;
    cwrtc::VideoSource *previewSource() const override { return m_preview; }

private:
    cwrtc::CWRtc *m_engine;
    cwrtc::CameraManager *m_cameraManager;
    cwrtc::VideoSource *m_preview;
    // Whether the preview is among the camera's receivers now.
    bool m_previewAttached = false;
};

} // namespace orvel
