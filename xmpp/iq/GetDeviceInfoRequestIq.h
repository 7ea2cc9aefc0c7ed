/*
 * Serves as both question and answer for device information, holding its whole content in one
 * DeviceInfoElement. The setters fill that element, readContent() parses it from a received
 * stanza, and writeContent() writes it back without the proxy password.
 */
#pragma once

#include "DeclaredIq.h"
#include "DeviceInfoElement.h"
#include "LumenorIq.h"

namespace xmpp::iq {

// A peer asks for this device's information; the transport answers with the
// same class (type result), filled through the setters below. The answer
// never carries the proxy password, whoever asks.
class GetDeviceInfoRequestIq : public DeclaredIq<GetDeviceInfoRequestIq, LumenorIq>
{
public:
    static constexpr const char *kElement = "get-device-info";

    static bool isGetDeviceInfoRequestIq(const QDomElement &iq) { return recognise(iq); }

    DeviceInfoElement deviceInfo() const { return m_element; }

    // Text setters ignore an empty value, which leaves its section absent.
    void setDeviceName(const QString &name) { ifNotEmpty(name, &DeviceInfoElement::setDeviceName); }
    void setBackgroundImage(const QString &url) { ifNotEmpty(url, &DeviceInfoElement::setBackgroundImage); }
    void setLockSettingsCode(const QString &code) { ifNotEmpty(code, &DeviceInfoElement::setLockSettingsCode); }
    void setProxyType(const QString &type) { ifNotEmpty(type, &DeviceInfoElement::setProxyType); }
    void setProxyHost(const QString &host) { ifNotEmpty(host, &DeviceInfoElement::setProxyHost); }
    void setProxyUser(const QString &user) { ifNotEmpty(user, &DeviceInfoElement::setProxyUser); }
    // The password is kept in m_element and can be read through deviceInfo(), but writeContent()
    // drops it, so setting it does not change what is sent.
    void setProxyPassword(const QString &password) { ifNotEmpty(password, &DeviceInfoElement::setProxyPassword); }
    void setProxyPacUrl(const QString &pacUrl) { ifNotEmpty(pacUrl, &DeviceInfoElement::setProxyPacUrl); }
    // The switches and the port are passed on unconditionally, so false or 0 is handed over too,
    // unlike an empty text.
    void setCloudConnections(bool enabled) { m_element.setCloudConnections(enabled); }
    void setFileSharing(bool enabled) { m_element.setFileSharing(enabled); }
    void setPin(bool enabled) { m_element.setPin(enabled); }
    void setAirplay(bool enabled) { m_element.setAirplay(enabled); }
    void setLockSettings(bool enabled) { m_element.setLockSettings(enabled); }
    void setProxyPort(int port) { m_element.setProxyPort(port); }
    void addMediaDevice(const QSharedPointer<DeviceInfoElement::MediaDevice> &device)
    {
        m_element.addMediaDevice(device);
    }

private:
    friend DeclaredIq;
    // Takes the element's setter as a member pointer, so the text setters share one emptiness
    // test. An empty value also leaves an earlier one standing: after "Room 1", setting "" keeps
    // "Room 1", so these setters cannot clear a text.
    void ifNotEmpty(const QString &value, void (DeviceInfoElement::*set)(const QString &))
    {
        if (!value.isEmpty())
            (m_element.*set)(value);
    }
    void readContent(const QDomElement &own) { m_element.parse(own); }
    void writeContent(QXmlStreamWriter *writer) const { m_element.withoutProxyPassword().toXml(writer); }

    DeviceInfoElement m_element;
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::GetDeviceInfoRequestIq)
