/*
 * Pairs a participant with a numeric status code and maps both to wire names in fields(). The code
 * is kept as a plain int without a range check, so whoever handles the stanza must cope with
 * unknown values.
 */
#pragma once

#include "DeclaredIq.h"
#include "KavoraSignalingIq.h"

#include <QDebug>

namespace xmpp::iq {

// Changes the connection status code of the participant "target".
class SetConnectionStatusIq : public DeclaredIq<SetConnectionStatusIq, KavoraSignalingIq>
{
public:
    static constexpr const char *kElement = "set-connection-status";

    static bool isSetConnectionStatusIq(const QDomElement &iq) { return recognise(iq); }

    QString target() const { return m_target; }
    void setTarget(const QString &target) { m_target = target; }
    int connectionStatus() const { return m_connectionStatus; }
    void setConnectionStatus(int connectionStatus) { m_connectionStatus = connectionStatus; }

private:
    friend DeclaredIq;
    static const IqFields<SetConnectionStatusIq> &fields()
    {
        // Both are marked Required: a code without a target names nobody, and a target without a
        // code asks for nothing.
        static const IqFields<SetConnectionStatusIq> list{
            {"target", &SetConnectionStatusIq::m_target, Need::Required},
            {"connection-status", &SetConnectionStatusIq::m_connectionStatus, Need::Required},
        };
        return list;
    }

    QString m_target;
    // A new object already holds code 1, so a sender that wants another status must set it.
    int m_connectionStatus = 1;
};

QDebug operator<<(QDebug debug, const SetConnectionStatusIq &iq);

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::SetConnectionStatusIq)
