#pragma once

#include "DeclaredIq.h"
#include "KavoraSignalingIq.h"

namespace xmpp::iq {

// Shape of the IQs that carry one required boolean "value".
template <typename Derived>
class ValueIq : public DeclaredIq<Derived, KavoraSignalingIq>
{
public:
    bool value() const { return m_value; }
    void setValue(bool value) { m_value = value; }

protected:
    friend class DeclaredIq<Derived, KavoraSignalingIq>;
    static const IqFields<Derived> &fields()
    {
        static const IqFields<Derived> list{
            {"value", &ValueIq::m_value, Need::Required},
        };
        return list;
    }

    bool m_value = false;
};

} // namespace xmpp::iq
