#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace orvel {

class CameraDeviceBackend;

// The process-wide view of the local cameras, over the media engine's camera
// manager. Until the engine binds its camera manager there is no camera: the
// lists are empty and capture requests are logged and ignored. Main thread.
class LocalCamera : public QObject
{
    Q_OBJECT

public:
    static LocalCamera *instance();

    // Binds (or, with null, unbinds) the engine's camera manager; not owned.
    void bindEngine(CameraDeviceBackend *backend);

    QString cameraDevice() const;
    QStringList cameraDevices() const;
    void enableCamera(const bool &enable);
    // Selects the first camera with this name; cameraDeviceChanged follows
    // when the engine accepts. The current name, or a name no camera has,
    // changes nothing.
    void selectCameraDevice(const QString &name);

Q_SIGNALS:
    void cameraDeviceChanged();

private:
    LocalCamera();

    CameraDeviceBackend *m_backend = nullptr;
};

} // namespace orvel
