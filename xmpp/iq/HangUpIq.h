/*
 * Supplies the element name "hang-up" and a named recognition test on top of CallIdIq.
 */
#pragma once

#include "CallIdIq.h"

namespace xmpp::iq {

// Ends the call.
class HangUpIq : public CallIdIq<HangUpIq>
{
public:
    static constexpr const char *kElement = "hang-up";

    static bool isHangUpIq(const QDomElement &iq) { return recognise(iq); }
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::HangUpIq)
