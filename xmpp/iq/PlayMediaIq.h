#pragma once

#include "MediaIdIq.h"

namespace xmpp::iq {

// Plays (shows) the shared item on the display.
class PlayMediaIq : public MediaIdIq<PlayMediaIq>
{
public:
    static constexpr const char *kElement = "playMedia";

    static bool isPlayMediaIq(const QDomElement &iq) { return recognise(iq); }
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::PlayMediaIq)
