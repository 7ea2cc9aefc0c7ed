#pragma once

#include "CallIdIq.h"

namespace xmpp::iq {

// Asks the peer to open the call.
class CallUpIq : public CallIdIq<CallUpIq>
{
public:
    static constexpr const char *kElement = "call-up";

    static bool isCallUpIq(const QDomElement &iq) { return recognise(iq); }
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::CallUpIq)
