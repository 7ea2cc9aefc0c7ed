#pragma once

#include "FamilyIq.h"

namespace xmpp::iq {

// Base of the device-command family: payload "commands" with "ts" only.
class LumenorIq : public FamilyIq<&IqFamily::commands, 0>
{
public:
    using FamilyIq::FamilyIq;

    static bool isLumenorIq(const QDomElement &iq) { return recognisesFamily(iq); }
};

} // namespace xmpp::iq
