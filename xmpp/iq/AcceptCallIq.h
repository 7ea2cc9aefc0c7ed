#pragma once

#include "CallIdIq.h"

namespace xmpp::iq {

// Accepts the call the peer opened.
class AcceptCallIq : public CallIdIq<AcceptCallIq>
{
public:
    static constexpr const char *kElement = "accept-call";

    static bool isAcceptCallIq(const QDomElement &iq) { return recognise(iq); }
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::AcceptCallIq)
