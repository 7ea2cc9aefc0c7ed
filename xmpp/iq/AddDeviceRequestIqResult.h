/*
 * Carries two strings back to the asking side, and maps them to their element names in a static
 * table that the base class reads through friendship.
 */
#pragma once

#include "DeclaredIq.h"
#include "LumenorIq.h"

namespace xmpp::iq {

// Answers an add-device request with the device's name and platform.
class AddDeviceRequestIqResult : public DeclaredIq<AddDeviceRequestIqResult, LumenorIq>
{
public:
    // The same element name as the request uses, so the result type below is what marks this as
    // the answer.
    static constexpr const char *kElement = "add-device-request";
    static constexpr QXmppIq::Type kType = QXmppIq::Result;


    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    QString receiverPlatform() const { return m_receiverPlatform; }
    void setReceiverPlatform(const QString &receiverPlatform) { m_receiverPlatform = receiverPlatform; }

private:
    friend DeclaredIq;
    static const IqFields<AddDeviceRequestIqResult> &fields()
    {
        // Neither row states a need, unlike the request's rows, so both take the table's default.
        static const IqFields<AddDeviceRequestIqResult> list{
            {"name", &AddDeviceRequestIqResult::m_name},
            {"receiver-platform", &AddDeviceRequestIqResult::m_receiverPlatform},
        };
        return list;
    }

    QString m_name;
    QString m_receiverPlatform;
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::AddDeviceRequestIqResult)
