/*
 * Carries a refusal as a single integer attribute, which the DeclaredIq base recognises, reads and
 * writes through the field table.
 */
#pragma once

#include "DeclaredIq.h"
#include "KavoraSignalingIq.h"

namespace xmpp::iq {

// The receiver refuses the join request; "reason" is its code.
class ConnectionRefusedIq : public DeclaredIq<ConnectionRefusedIq, KavoraSignalingIq>
{
public:
    static constexpr const char *kElement = "connection-refused";

    static bool isConnectionRefusedIq(const QDomElement &iq) { return recognise(iq); }

    int reason() const { return m_reason; }
    void setReason(int reason) { m_reason = reason; }

private:
    friend DeclaredIq;
    static const IqFields<ConnectionRefusedIq> &fields()
    {
        // The reason is required, so an element without it is not recognised as a refusal.
        static const IqFields<ConnectionRefusedIq> list{
            {"reason", &ConnectionRefusedIq::m_reason, Need::Required},
        };
        return list;
    }

    int m_reason = -1;
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::ConnectionRefusedIq)
