#pragma once

#include "ValueIq.h"

namespace xmpp::iq {

// The screen of the participant named by "source" is muted.
class MuteScreenIq : public ValueIq<MuteScreenIq>
{
public:
    static constexpr const char *kElement = "mute-screen";

    static bool isMuteScreenIq(const QDomElement &iq) { return recognise(iq); }
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::MuteScreenIq)
