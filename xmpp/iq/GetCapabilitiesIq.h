/*
 * Carries six texts that describe the asking client, each held in a member and bound to an
 * attribute by one field list. The setters fill the members before sending, and the shared
 * attribute code walks the list to write them.
 */
#pragma once

#include "DeclaredIq.h"
#include "KavoraSignalingIq.h"

namespace xmpp::iq {

// A teacher's question for the receiver's capabilities (sent only).
class GetCapabilitiesIq : public DeclaredIq<GetCapabilitiesIq, KavoraSignalingIq>
{
public:
    static constexpr const char *kElement = "get-capabilities";

    QString clientJid() const { return m_clientJid; }
    void setClientJid(const QString &clientJid) { m_clientJid = clientJid; }
    QString kavoraVersion() const { return m_kavoraVersion; }
    void setKavoraVersion(const QString &kavoraVersion) { m_kavoraVersion = kavoraVersion; }
    QString branding() const { return m_branding; }
    void setBranding(const QString &branding) { m_branding = branding; }
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    QString deviceType() const { return m_deviceType; }
    void setDeviceType(const QString &deviceType) { m_deviceType = deviceType; }
    QString deviceOs() const { return m_deviceOs; }
    void setDeviceOs(const QString &deviceOs) { m_deviceOs = deviceOs; }

private:
    // Lets the base template reach the private fields().
    friend DeclaredIq;
    static const IqFields<GetCapabilitiesIq> &fields()
    {
        // The order here is the order on the wire. Each entry is optional, so an empty text is
        // simply not written; on reading, a missing attribute resets its member to empty.
        static const IqFields<GetCapabilitiesIq> list{
            {"client-jid", &GetCapabilitiesIq::m_clientJid},
            {"kavora-version", &GetCapabilitiesIq::m_kavoraVersion},
            {"branding", &GetCapabilitiesIq::m_branding},
            {"name", &GetCapabilitiesIq::m_name},
            {"device-type", &GetCapabilitiesIq::m_deviceType},
            {"device-os", &GetCapabilitiesIq::m_deviceOs},
        };
        return list;
    }

    QString m_clientJid;
    QString m_kavoraVersion;
    QString m_branding;
    QString m_name;
    QString m_deviceType;
    QString m_deviceOs;
};

} // namespace xmpp::iq

// Stands outside the namespace because the macro specialises a Qt template at global scope.
Q_DECLARE_METATYPE(xmpp::iq::GetCapabilitiesIq)
