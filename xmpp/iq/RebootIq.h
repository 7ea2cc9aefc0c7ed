#pragma once

#include "TimedCommandIq.h"

namespace xmpp::iq {

// Reboots the device, at once or at "when".
class RebootIq : public TimedCommandIq<RebootIq>
{
public:
    static constexpr const char *kElement = "reboot";

    static bool isRebootIq(const QDomElement &iq) { return recognise(iq); }
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::RebootIq)
