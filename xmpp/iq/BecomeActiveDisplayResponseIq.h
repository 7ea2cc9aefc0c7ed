/*
 * Pairs the participant of a presenter change with its boolean outcome. Both go through one field
 * table, where only the outcome is marked as required, so the target may be empty.
 */
#pragma once

#include "DeclaredIq.h"
#include "KavoraSignalingIq.h"

namespace xmpp::iq {

// Whether a presenter change succeeded.
class BecomeActiveDisplayResponseIq : public DeclaredIq<BecomeActiveDisplayResponseIq, KavoraSignalingIq>
{
public:
    static constexpr const char *kElement = "become-active-display-response";

    static bool isBecomeActiveDisplayResponseIq(const QDomElement &iq) { return recognise(iq); }

    QString target() const { return m_target; }
    void setTarget(const QString &target) { m_target = target; }
    bool value() const { return m_value; }
    void setValue(bool value) { m_value = value; }

private:
    friend DeclaredIq;
    static const IqFields<BecomeActiveDisplayResponseIq> &fields()
    {
        static const IqFields<BecomeActiveDisplayResponseIq> list{
            {"target", &BecomeActiveDisplayResponseIq::m_target},
            {"value", &BecomeActiveDisplayResponseIq::m_value, Need::Required},
        };
        return list;
    }

    QString m_target;
    // Starts as false, so a response built without a call to setValue() reports that the change
    // did not succeed.
    bool m_value = false;
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::BecomeActiveDisplayResponseIq)
