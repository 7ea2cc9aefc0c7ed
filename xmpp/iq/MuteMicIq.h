#pragma once

#include "ValueIq.h"

namespace xmpp::iq {

// The microphone of the participant named by "source" is muted.
class MuteMicIq : public ValueIq<MuteMicIq>
{
public:
    static constexpr const char *kElement = "mute-mic";

    static bool isMuteMicIq(const QDomElement &iq) { return recognise(iq); }
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::MuteMicIq)
