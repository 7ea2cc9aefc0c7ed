#pragma once

#include "DeclaredIq.h"
#include "KavoraSignalingIq.h"

namespace xmpp::iq {

// Leaves the meeting; carries nothing but the family attributes.
class DisconnectFromMeetingIq : public DeclaredIq<DisconnectFromMeetingIq, KavoraSignalingIq>
{
public:
    static constexpr const char *kElement = "disconnect-from-meeting";

    static bool isDisconnectFromMeetingIq(const QDomElement &iq) { return recognise(iq); }

private:
    friend DeclaredIq;
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::DisconnectFromMeetingIq)
