/*
 * Carries a participant and a name as two strings. Neither is marked as required in the field
 * table, so code that handles the IQ has to allow for either being empty.
 */
#pragma once

#include "DeclaredIq.h"
#include "KavoraSignalingIq.h"

namespace xmpp::iq {

// Asks for or changes the presenter role of the participant "target".
class BecomeActiveDisplayIq : public DeclaredIq<BecomeActiveDisplayIq, KavoraSignalingIq>
{
public:
    static constexpr const char *kElement = "become-active-display";

    static bool isBecomeActiveDisplayIq(const QDomElement &iq) { return recognise(iq); }

    QString target() const { return m_target; }
    void setTarget(const QString &target) { m_target = target; }
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }

private:
    // DeclaredIq is here the injected name of the base specialization; the friendship lets that
    // base reach the private fields().
    friend DeclaredIq;
    static const IqFields<BecomeActiveDisplayIq> &fields()
    {
        static const IqFields<BecomeActiveDisplayIq> list{
            {"target", &BecomeActiveDisplayIq::m_target},
            {"name", &BecomeActiveDisplayIq::m_name},
        };
        return list;
    }

    QString m_target;
    QString m_name;
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::BecomeActiveDisplayIq)
