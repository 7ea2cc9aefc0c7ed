/*
 * Wraps a DeviceInfoElement instead of a field table: readContent() lets the element parse the
 * stanza's content, and the getters forward to it, so no value is held twice. The class offers no
 * setters; its data enters through parsing. The same type also serves as the empty answer, which
 * is why writing depends on the device name.
 */
#pragma once

#include "DeclaredIq.h"
#include "DeviceInfoElement.h"
#include "LumenorIq.h"

namespace xmpp::iq {

// A peer asks to change the sections its "device-info" names; answered with
// an empty one of type result or with a SetDeviceInfoIqError.
class SetDeviceInfoRequestIq : public DeclaredIq<SetDeviceInfoRequestIq, LumenorIq>
{
public:
    static constexpr const char *kElement = "set-device-info";

    static bool isSetDeviceInfoRequestIq(const QDomElement &iq) { return recognise(iq); }

    DeviceInfoElement deviceInfo() const { return m_element; }

    // Check the matching Changed getter first: false from airplay() alone does not say whether the
    // peer wants it off or did not mention it.
    bool airplay() const { return m_element.airplay(); }
    bool airplayChanged() const { return m_element.airplayChanged(); }
    QString backgroundImage() const { return m_element.backgroundImage(); }
    bool backgroundImageChanged() const { return m_element.backgroundImageChanged(); }
    bool cloudConnections() const { return m_element.cloudConnections(); }
    bool cloudConnectionsChanged() const { return m_element.cloudConnectionsChanged(); }
    bool lockSettings() const { return m_element.lockSettings(); }
    bool lockSettingsChanged() const { return m_element.lockSettingsChanged(); }
    // Has no Changed getter of its own; it belongs to lockSettingsChanged().
    QString lockSettingsCode() const { return m_element.lockSettingsCode(); }
    // The vector holds shared pointers, so copying it does not clone the devices: a change made
    // through one copy is visible in the others.
    QVector<QSharedPointer<DeviceInfoElement::MediaDevice>> mediaDevices() const { return m_element.mediaDevices(); }
    bool mediaDevicesChanged() const { return m_element.mediaDevicesChanged(); }
    bool pin() const { return m_element.pin(); }
    bool pinChanged() const { return m_element.pinChanged(); }
    // One flag covers the whole proxy group: host, PAC URL, password, port, type and user.
    bool proxyChanged() const { return m_element.proxyChanged(); }
    QString proxyHost() const { return m_element.proxyHost(); }
    QString proxyPacUrl() const { return m_element.proxyPacUrl(); }
    QString proxyPassword() const { return m_element.proxyPassword(); }
    int proxyPort() const { return m_element.proxyPort(); }
    QString proxyType() const { return m_element.proxyType(); }
    QString proxyUser() const { return m_element.proxyUser(); }

private:
    friend DeclaredIq;
    void readContent(const QDomElement &own) { m_element.parse(own); }
    // The document goes out only for a named device.
    void writeContent(QXmlStreamWriter *writer) const
    {
        // With an empty name nothing is written inside the element, which gives the empty form
        // used for a result.
        if (!m_element.name().isEmpty())
            m_element.toXml(writer);
    }

    DeviceInfoElement m_element;
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::SetDeviceInfoRequestIq)
