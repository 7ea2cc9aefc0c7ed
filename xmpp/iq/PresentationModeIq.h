#pragma once

#include "ValueIq.h"

namespace xmpp::iq {

// Sets or clears the presentation mode.
class PresentationModeIq : public ValueIq<PresentationModeIq>
{
public:
    static constexpr const char *kElement = "presentation-mode";

    static bool isPresentationModeIq(const QDomElement &iq) { return recognise(iq); }
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::PresentationModeIq)
