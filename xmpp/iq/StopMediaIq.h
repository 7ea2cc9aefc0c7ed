#pragma once

#include "MediaIdIq.h"

namespace xmpp::iq {

// Stops the shared item on the display.
class StopMediaIq : public MediaIdIq<StopMediaIq>
{
public:
    static constexpr const char *kElement = "stopMedia";

    static bool isStopMediaIq(const QDomElement &iq) { return recognise(iq); }
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::StopMediaIq)
