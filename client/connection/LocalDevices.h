#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

namespace cwrtc {
class VideoSource;
}

namespace orvel {

class DeviceListModel;
class SettingsManager;

namespace client {

// The devices page of the settings (Client.devices in QML): the microphones,
// speakers and cameras of this computer with the system's default marked and
// the one in use, the choice of each (applied at once and kept in the user
// settings) and the camera preview. Devices come and go: the lists are read
// again every few seconds, and a chosen device that has gone is replaced by
// the default, with lostDevice and replacementDevice telling the user so.
// Works on LocalAudio and the kernel's camera list once the client has bound
// the media engine (start). Qt main thread only.
class LocalDevices : public QObject
{
    Q_OBJECT
    Q_PROPERTY(orvel::DeviceListModel *microphones READ microphones CONSTANT)
    Q_PROPERTY(orvel::DeviceListModel *speakers READ speakers CONSTANT)
    Q_PROPERTY(orvel::DeviceListModel *cameras READ cameras CONSTANT)
    Q_PROPERTY(bool cameraAvailable READ cameraAvailable NOTIFY cameraAvailableChanged)
    Q_PROPERTY(bool cameraPreview READ cameraPreview NOTIFY cameraPreviewChanged)
    Q_PROPERTY(bool cameraMissing READ cameraMissing NOTIFY cameraMissingChanged)
    Q_PROPERTY(cwrtc::VideoSource *previewSource READ previewSource NOTIFY previewSourceChanged)
    Q_PROPERTY(QString lostDevice READ lostDevice NOTIFY lostDeviceChanged)
    Q_PROPERTY(QString replacementDevice READ replacementDevice NOTIFY lostDeviceChanged)

public:
    // How often the lists are read again.
    static constexpr int kRefreshMs = 2000;

    explicit LocalDevices(SettingsManager *settings, QObject *parent = nullptr);
    ~LocalDevices() override;

    DeviceListModel *microphones() const { return m_microphones; }
    DeviceListModel *speakers() const { return m_speakers; }
    DeviceListModel *cameras() const { return m_cameras; }
    bool cameraAvailable() const;
    bool cameraPreview() const { return m_cameraPreview; }
    // The user asked for the camera and there is none.
    bool cameraMissing() const { return m_cameraMissing; }
    cwrtc::VideoSource *previewSource() const;
    QString lostDevice() const { return m_lostDevice; }
    QString replacementDevice() const { return m_replacementDevice; }

    // Where the kernel lists the cameras (its own folder unless a test
    // points elsewhere).
    void setCamerasFolder(const QString &folder);

    // The engine is bound: the first reading of the lists, the stored
    // choices put into force, and the watch for devices that come and go.
    void start();
    // The preview is stopped and the watch ends.
    void stop();

    Q_INVOKABLE void refresh();
    Q_INVOKABLE void chooseMicrophone(const QString &name);
    Q_INVOKABLE void chooseSpeaker(const QString &name);
    Q_INVOKABLE void chooseCamera(const QString &name);
    // Off always; on only with a camera (else cameraMissing).
    Q_INVOKABLE void setCameraPreview(bool on);
    // The user has read the notice of a lost device.
    Q_INVOKABLE void dismissNotice();

public Q_SLOTS:
    // Devices came or went (the system manager's announcement).
    void onDevicesChanged();

Q_SIGNALS:
    void cameraAvailableChanged();
    void cameraPreviewChanged();
    void cameraMissingChanged();
    void previewSourceChanged();
    void lostDeviceChanged();

private:
    enum class Kind { Microphone, Speaker, Camera };

    void readLists();
    // Keeps the device in use of that kind among the present ones: the
    // stored choice, or the default when there is none or it has gone. The
    // stored choice replaces a present device in use only when asked.
    void keepChoice(Kind kind, bool putStoredInUse);
    QString storedChoice(Kind kind) const;
    void storeChoice(Kind kind, const QString &name);
    QString deviceInUse(Kind kind) const;
    void putInUse(Kind kind, const QString &name);
    DeviceListModel *listOf(Kind kind) const;
    void setCameraMissing(bool missing);
    void setLostDevice(const QString &lost, const QString &replacement);

    SettingsManager *m_settings;
    DeviceListModel *m_microphones;
    DeviceListModel *m_speakers;
    DeviceListModel *m_cameras;
    QTimer m_refreshTimer;
    QString m_camerasFolder;
    bool m_started = false;
    bool m_cameraPreview = false;
    bool m_cameraMissing = false;
    QString m_lostDevice;
    QString m_replacementDevice;
};

} // namespace client
} // namespace orvel
