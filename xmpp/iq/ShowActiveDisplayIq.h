#pragma once

#include "ValueIq.h"

namespace xmpp::iq {

// The active display is to be shown (viewed).
class ShowActiveDisplayIq : public ValueIq<ShowActiveDisplayIq>
{
public:
    static constexpr const char *kElement = "show-active-display";

    static bool isShowActiveDisplayIq(const QDomElement &iq) { return recognise(iq); }
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::ShowActiveDisplayIq)
