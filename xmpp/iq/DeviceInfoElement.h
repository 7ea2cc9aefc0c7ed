#pragma once

#include "IqField.h"

#include <QMap>
#include <QSharedPointer>
#include <QVector>

namespace xmpp::iq {

// The "device-info" document of the device-information IQs. Every section has
// a present flag: a section is written only when present, and reading one
// marks it present, so a change request names exactly what it changes.
// Copies share the interface and device entries.
class DeviceInfoElement
{
public:
    class NetInterface
    {
    public:
        virtual ~NetInterface() = default;
        virtual void toXml(QXmlStreamWriter *writer) const = 0;

        // A WifiInterface for "wifi", a WiredInterface for "wired", else null.
        static QSharedPointer<NetInterface> fromElement(const QDomElement &element);

        QString name;
        QString address;
        QString mac;
        QString netmask;
        QString gateway;
        QString dns1;
        QString dns2;
    };

    class WifiInterface : public NetInterface
    {
    public:
        void toXml(QXmlStreamWriter *writer) const override;
        static const IqFields<WifiInterface> &fields();

        bool accessPoint = false;
        QString password;
        QString channel;
        QString band;
    };

    class WiredInterface : public NetInterface
    {
    public:
        void toXml(QXmlStreamWriter *writer) const override;
        static const IqFields<WiredInterface> &fields();

        bool dynamic = false;
    };

    class MediaDevice
    {
    public:
        // Any element makes an entry; only "audio" and "video" are written back.
        static QSharedPointer<MediaDevice> fromElement(const QDomElement &element);
        void toXml(QXmlStreamWriter *writer) const;
        static const IqFields<MediaDevice> &fields();

        bool audio = false;
        bool video = false;
        QString type;
        QString id;
        QString name;
        bool selected = false;
    };

    // Reads the "device-info" child of the given IQ element; sections that
    // are absent keep their values and flags.
    void parse(const QDomElement &iqElement);
    void toXml(QXmlStreamWriter *writer) const;

    QString name() const { return m_name; }
    QMap<QString, QSharedPointer<NetInterface>> netInterfaces() const { return m_netInterfaces; }
    bool cloudConnections() const { return m_cloudConnections; }
    bool fileSharing() const { return m_fileSharing; }
    bool shareInternet() const { return m_shareInternet; }
    bool pin() const { return m_pin; }
    bool airplay() const { return m_airplay; }
    bool lockSettings() const { return m_lockSettings; }
    QString lockSettingsCode() const { return m_lockSettingsCode; }
    QString backgroundImage() const { return m_backgroundImage; }
    QString proxyType() const { return m_proxyType; }
    QString proxyHost() const { return m_proxyHost; }
    int proxyPort() const { return m_proxyPort; }
    QString proxyUser() const { return m_proxyUser; }
    QString proxyPassword() const { return m_proxyPassword; }
    QString proxyPacUrl() const { return m_proxyPacUrl; }
    QVector<QSharedPointer<MediaDevice>> mediaDevices() const { return m_mediaDevices; }

    bool deviceChanged() const { return m_deviceChanged; }
    bool netInterfacesChanged() const { return m_netInterfacesChanged; }
    bool cloudConnectionsChanged() const { return m_cloudConnectionsChanged; }
    bool fileSharingChanged() const { return m_fileSharingChanged; }
    bool shareInternetChanged() const { return m_shareInternetChanged; }
    bool pinChanged() const { return m_pinChanged; }
    bool airplayChanged() const { return m_airplayChanged; }
    bool lockSettingsChanged() const { return m_lockSettingsChanged; }
    bool backgroundImageChanged() const { return m_backgroundImageChanged; }
    bool proxyChanged() const { return m_proxyChanged; }
    bool mediaDevicesChanged() const { return m_mediaDevicesChanged; }

    void setDeviceName(const QString &name);
    void setCloudConnections(bool enabled);
    void setFileSharing(bool enabled);
    void setPin(bool enabled);
    void setAirplay(bool enabled);
    void setLockSettings(bool enabled);
    void setLockSettingsCode(const QString &code);
    void setBackgroundImage(const QString &url);
    void setProxyType(const QString &type);
    void setProxyHost(const QString &host);
    void setProxyPort(int port);
    void setProxyUser(const QString &user);
    void setProxyPassword(const QString &password);
    void setProxyPacUrl(const QString &pacUrl);
    void addMediaDevice(const QSharedPointer<MediaDevice> &device);

    // The same document without the proxy password (the proxy section keeps
    // its flag), for answers that leave this device.
    DeviceInfoElement withoutProxyPassword() const;

private:
    // The five on/off sections share one form: an element with "enabled".
    struct Switch
    {
        const char *element;
        bool DeviceInfoElement::*value;
        bool DeviceInfoElement::*present;
    };
    static const QVector<Switch> &switches();

    void readProxy(const QDomElement &proxy);
    void writeProxy(QXmlStreamWriter *writer) const;

    QString m_name;
    QMap<QString, QSharedPointer<NetInterface>> m_netInterfaces;
    bool m_cloudConnections = false;
    bool m_fileSharing = false;
    bool m_shareInternet = false;
    bool m_pin = false;
    bool m_airplay = false;
    bool m_lockSettings = false;
    QString m_lockSettingsCode;
    QString m_backgroundImage = QStringLiteral("default");
    QString m_proxyType;
    QString m_proxyHost;
    int m_proxyPort = 0;
    QString m_proxyUser;
    QString m_proxyPassword;
    QString m_proxyPacUrl;
    QVector<QSharedPointer<MediaDevice>> m_mediaDevices;

    bool m_deviceChanged = false;
    bool m_netInterfacesChanged = false;
    bool m_cloudConnectionsChanged = false;
    bool m_fileSharingChanged = false;
    bool m_shareInternetChanged = false;
    bool m_pinChanged = false;
    bool m_airplayChanged = false;
    bool m_lockSettingsChanged = false;
    bool m_backgroundImageChanged = false;
    bool m_proxyChanged = false;
    bool m_mediaDevicesChanged = false;
};

} // namespace xmpp::iq
