/*
 * Names the one participant whose drawings are to go; that string is the whole payload and is
 * marked as required.
 */
#pragma once

#include "DeclaredIq.h"
#include "KavoraSignalingIq.h"

namespace xmpp::iq {

// Clears the pen drawings of the participant "target".
class ClearDrawingsIq : public DeclaredIq<ClearDrawingsIq, KavoraSignalingIq>
{
public:
    static constexpr const char *kElement = "clear-drawings";

    static bool isClearDrawingsIq(const QDomElement &iq) { return recognise(iq); }

    QString target() const { return m_target; }
    void setTarget(const QString &target) { m_target = target; }

private:
    friend DeclaredIq;
    static const IqFields<ClearDrawingsIq> &fields()
    {
        static const IqFields<ClearDrawingsIq> list{
            {"target", &ClearDrawingsIq::m_target, Need::Required},
        };
        return list;
    }

    QString m_target;
};

} // namespace xmpp::iq

// Has to stand at global scope, after the complete class; it lets the IQ be held in a QVariant.
Q_DECLARE_METATYPE(xmpp::iq::ClearDrawingsIq)
