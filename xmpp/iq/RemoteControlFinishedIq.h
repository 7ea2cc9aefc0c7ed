/*
 * Binds the wire name "reason" to m_reason in a static table and leaves recognition to the
 * DeclaredIq base, so the class holds no parsing code of its own.
 */
#pragma once

#include "DeclaredIq.h"
#include "KavoraSignalingIq.h"

namespace xmpp::iq {

// The receiver ended remote control; "reason" is its code, passed on unchanged.
class RemoteControlFinishedIq : public DeclaredIq<RemoteControlFinishedIq, KavoraSignalingIq>
{
public:
    static constexpr const char *kElement = "remote-control-finished";

    static bool isRemoteControlFinishedIq(const QDomElement &iq) { return recognise(iq); }

    int reason() const { return m_reason; }
    void setReason(int reason) { m_reason = reason; }

private:
    friend DeclaredIq;
    // Holds member pointers rather than values, so one list, built on the first call, serves every
    // instance.
    static const IqFields<RemoteControlFinishedIq> &fields()
    {
        static const IqFields<RemoteControlFinishedIq> list{
            {"reason", &RemoteControlFinishedIq::m_reason, Need::Required},
        };
        return list;
    }

    int m_reason = 0;
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::RemoteControlFinishedIq)
