#pragma once

#include "DeclaredIq.h"
#include "KavoraSignalingIq.h"

namespace xmpp::iq {

// Shape of the call IQs that name one call by its "call-id".
template <typename Derived>
class CallIdIq : public DeclaredIq<Derived, KavoraSignalingIq>
{
public:
    QString callId() const { return m_callId; }
    void setCallId(const QString &callId) { m_callId = callId; }

protected:
    friend class DeclaredIq<Derived, KavoraSignalingIq>;
    static const IqFields<Derived> &fields()
    {
        static const IqFields<Derived> list{
            {"call-id", &CallIdIq::m_callId, Need::Required},
        };
        return list;
    }

    QString m_callId;
};

} // namespace xmpp::iq
