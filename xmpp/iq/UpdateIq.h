#pragma once

#include "TimedCommandIq.h"

namespace xmpp::iq {

// Updates the device, at once or at "when".
class UpdateIq : public TimedCommandIq<UpdateIq>
{
public:
    static constexpr const char *kElement = "update";

    static bool isUpdateIq(const QDomElement &iq) { return recognise(iq); }
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::UpdateIq)
