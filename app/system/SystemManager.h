#pragma once

#include "ProxyUtils.h"

#include <QHostInfo>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

namespace networkstate {
class Monitor;
}

namespace orvel {

class AudioMonitor;
class NativeEventFilter;
class SystemDevices;

// The computer as the user interface and the meeting layer see it: host name
// and IPv4 address, network state, proxy settings, cameras, microphones and
// speakers with the choice of each, system volume and default-speaker
// changes. One per process (instance()); device and audio notifications
// raised on other threads arrive queued. Main thread.
class SystemManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString ip READ ip NOTIFY ipChanged)
    Q_PROPERTY(SystemType type READ type NOTIFY typeChanged)
    Q_PROPERTY(DeviceType device READ device NOTIFY deviceChanged)
    Q_PROPERTY(ProxyUtils *proxy READ proxy NOTIFY onProxyChanged)
    Q_PROPERTY(WirelessMode wireless READ wireless NOTIFY wirelessChanged)
    Q_PROPERTY(bool online READ online NOTIFY onlineChanged)
    Q_PROPERTY(bool internet READ internet NOTIFY internetChanged)
    Q_PROPERTY(bool accessPoint READ accessPoint NOTIFY accessPointChanged)
    Q_PROPERTY(QString inputDevice READ inputDevice WRITE setInputDevice NOTIFY inputDeviceChanged)
    Q_PROPERTY(QString outputDevice READ outputDevice WRITE setOutputDevice NOTIFY outputDeviceChanged)
    Q_PROPERTY(QStringList inputDevices READ inputDevices NOTIFY inputDevicesChanged)
    Q_PROPERTY(QStringList outputDevices READ outputDevices NOTIFY outputDevicesChanged)
    Q_PROPERTY(QString cameraDevice READ cameraDevice WRITE setCameraDevice NOTIFY cameraDeviceChanged)
    Q_PROPERTY(QStringList cameraDevices READ cameraDevices NOTIFY cameraDevicesChanged)

public:
    // The platform this client runs on; this build reports Linux.
    enum SystemType { Windows = 0, MacOS = 1, Android = 2, iOS = 3, Linux = 4 };
    Q_ENUM(SystemType)
    enum WirelessMode { Disabled = 0, WiFi = 1, AccesPoint = 2 };
    Q_ENUM(WirelessMode)
    enum DeviceType { PC = 0, Generic = 1, RK3399 = 2, CVTE = 3 };
    Q_ENUM(DeviceType)

    static SystemManager *instance();

    // With this platform's device filter (when an application object exists)
    // and audio monitor.
    explicit SystemManager(QObject *parent = nullptr);
    // With the given filter and monitor (either may be null), which it owns.
    SystemManager(NativeEventFilter *filter, AudioMonitor *audioMonitor, QObject *parent = nullptr);
    ~SystemManager() override;

    QString name() const;
    void setName(const QString &name);
    QString ip() const;
    SystemType type() const;
    DeviceType device() const;
    ProxyUtils *proxy();
    WirelessMode wireless() const;
    bool online() const;
    bool internet() const;
    bool accessPoint() const;
    QString inputDevice() const;
    void setInputDevice(const QString &name);
    QString outputDevice() const;
    void setOutputDevice(const QString &name);
    QStringList inputDevices() const;
    QStringList outputDevices() const;
    QString cameraDevice() const;
    void setCameraDevice(const QString &name);
    QStringList cameraDevices() const;

    // The cameras, microphones and speakers this manager lists and drives,
    // handed in by the meeting layer when the client starts (not owned;
    // null: the device properties are empty and their writes do nothing).
    void setDevices(SystemDevices *devices);

    // Creates the network monitor once; every call refreshes the address and
    // puts the stored proxy settings into force without announcing them.
    void initNetworkMonitor();
    // Re-reads the device lists and applies the stored choices.
    void refreshDevices();
    void setDefaultOutputDevice(const QString &endpointId);

    Q_INVOKABLE void enableCamera(bool enable);
    Q_INVOKABLE void restart();
    Q_INVOKABLE void shutdown();
    Q_INVOKABLE void accessPointEnable(QString ssid, QString password);
    Q_INVOKABLE void accessPointDisable();
    Q_INVOKABLE void accessPointApplyStoredConfig();
    Q_INVOKABLE void openNetworkSettings();
    Q_INVOKABLE void openWifiSettings();
    Q_INVOKABLE void openDisplaySettings();

Q_SIGNALS:
    void nameChanged();
    void ipChanged();
    void typeChanged();
    void deviceChanged();
    void onProxyChanged();
    void wirelessChanged();
    void onlineChanged();
    void internetChanged();
    void accessPointChanged();
    void inputDeviceChanged();
    void newInputDevice(QString device);
    void outputDeviceChanged();
    void newOutputDevice(QString device);
    void inputDevicesChanged();
    void outputDevicesChanged();
    void systemAudioChanged(float volume, bool muted);
    void defaultOutputDeviceChanged(QString newDeviceID, bool enabled);
    void cameraDeviceChanged();
    void cameraDevicesChanged();

private Q_SLOTS:
    void onDeviceNodeChanged();
    void onInputDevicesChanged();
    void onOutputDevicesChanged();
    void onSystemAudioChanged(float volume, bool muted);
    void onDefaultOutputDeviceChanged(QString newDeviceID);

private:
    void connectFilter();
    void connectAudioMonitor();
    void refreshNetworkInfo();
    // Whether a device service is there; logs the caller when not.
    bool hasDevices(const char *caller) const;

    QHostInfo m_host;
    SystemType m_type = Linux;
    DeviceType m_device = PC;
    WirelessMode m_wireless = WiFi;
    ProxyUtils m_proxy;
    QPointer<SystemDevices> m_devices;
    NativeEventFilter *m_filter = nullptr;
    AudioMonitor *m_audioMonitor = nullptr;
    // The watch of the default speaker was asked for and has not yet named
    // the default it starts from.
    bool m_defaultWatchStarting = false;
    networkstate::Monitor *m_networkMonitor = nullptr;
    bool m_accessPoint = false;
    QStringList m_inputDevices;
    QStringList m_outputDevices;
};

} // namespace orvel
