#pragma once

#include "MediaIdIq.h"

namespace xmpp::iq {

// Pauses the shared item on the display.
class PauseMediaIq : public MediaIdIq<PauseMediaIq>
{
public:
    static constexpr const char *kElement = "pauseMedia";

    static bool isPauseMediaIq(const QDomElement &iq) { return recognise(iq); }
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::PauseMediaIq)
