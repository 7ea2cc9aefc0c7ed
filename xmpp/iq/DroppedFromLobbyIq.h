#pragma once

#include "LobbyNoticeIq.h"

namespace xmpp::iq {

// A client was dropped from the lobby.
class DroppedFromLobbyIq : public LobbyNoticeIq<DroppedFromLobbyIq>
{
public:
    static constexpr const char *kElement = "dropped-from-lobby";

    static bool isDroppedFromLobbyIq(const QDomElement &iq) { return recognise(iq); }

    using LobbyNoticeIq::LobbyNoticeIq;
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::DroppedFromLobbyIq)
