/*
 * Holds a pairing code and its timeout, and lists both in a static table of element names and
 * member pointers for the base class.
 */
#pragma once

#include "DeclaredIq.h"
#include "LumenorIq.h"

namespace xmpp::iq {

// Asks to add this device to an account, with a pairing code valid for "timeout".
class AddDeviceRequestIq : public DeclaredIq<AddDeviceRequestIq, LumenorIq>
{
public:
    static constexpr const char *kElement = "add-device-request";

    static bool isAddDeviceRequestIq(const QDomElement &iq) { return recognise(iq); }

    QString code() const { return m_code; }
    void setCode(const QString &code) { m_code = code; }
    int timeout() const { return m_timeout; }
    void setTimeout(int timeout) { m_timeout = timeout; }

private:
    friend DeclaredIq;
    static const IqFields<AddDeviceRequestIq> &fields()
    {
        // The timeout row also sets a read mode and a flag that the code row leaves at their
        // defaults.
        static const IqFields<AddDeviceRequestIq> list{
            {"code", &AddDeviceRequestIq::m_code, Need::Required},
            {"timeout", &AddDeviceRequestIq::m_timeout, Need::Required, Read::Always, true},
        };
        return list;
    }

    QString m_code;
    // Starts at 0, so an IQ built without setTimeout() holds a defined value.
    int m_timeout = 0;
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::AddDeviceRequestIq)
