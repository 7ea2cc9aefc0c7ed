#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace cwrtc {
class VideoSource;
}

namespace orvel {

class CameraDeviceBackend;

// The process-wide view of the local cameras, over the media engine's camera
// manager, with the preview picture of the local camera for the QML. Until
// the engine binds its camera manager there is no camera: the lists are
// empty, there is no preview and capture requests are logged and ignored.
// Main thread.
class LocalCamera : public QObject
{
    Q_OBJECT

public:
    static LocalCamera *instance();

    // Binds (or, with null, unbinds) the engine's camera manager; not owned.
    void bindEngine(CameraDeviceBackend *backend);

    QString cameraDevice() const;
    QStringList cameraDevices() const;
    // On: the capturer starts with the preview among its receivers; off: the
    // capturer stops and the preview is taken off.
    void enableCamera(const bool &enable);
    // Selects the first camera with this name; cameraDeviceChanged follows
    // when the engine accepts. The current name, or a name no camera has,
    // selects nothing. Either way the preview then runs (on the chosen
    // camera).
    void selectCameraDevice(const QString &name);
    // The preview among the camera's receivers again (the application
    // became active).
    void attachPreview();
    // Stops the capturer and takes the preview off.
    void stopPreview();
    // Null until the engine is bound.
    cwrtc::VideoSource *previewSource() const;

Q_SIGNALS:
    void cameraDeviceChanged();

private:
    LocalCamera();

    CameraDeviceBackend *m_backend = nullptr;
};

} // namespace orvel
