#pragma once

#include "FamilyIq.h"

namespace xmpp::iq {

// Base of the meetings family: payload "meetings" with "ts" only.
class MeetingsIq : public FamilyIq<&IqFamily::meetings, 0>
{
public:
    using FamilyIq::FamilyIq;

    static bool isMeetingsIq(const QDomElement &iq) { return recognisesFamily(iq); }
};

} // namespace xmpp::iq
