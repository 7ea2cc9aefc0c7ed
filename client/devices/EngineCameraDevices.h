#pragma once

#include "CameraDeviceBackend.h"

namespace cwrtc {
class CWRtc;
}

namespace orvel {

// LocalCamera's devices as the media engine has them: its V4L2 cameras, in
// the engine's order, and the switch of the camera for the camera manager
// and every call that sends camera. Main thread.
class EngineCameraDevices : public CameraDeviceBackend
{
public:
    // Not owned; the engine's facade lives until the process exits.
    explicit EngineCameraDevices(cwrtc::CWRtc *engine);

    QStringList cameraDevices() const override;
    QString currentCameraDevice() const override;
    bool selectCameraDevice(int index) override;
    void startCapture() override;
    void stopCapture() override;

private:
    cwrtc::CWRtc *m_engine;
};

} // namespace orvel
