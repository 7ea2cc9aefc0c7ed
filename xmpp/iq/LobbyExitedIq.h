/*
 * Declares the lobby exit notice by element name and IQ type alone; fields, accessors and
 * constructor are inherited from LobbyNoticeIq.
 */
#pragma once

#include "LobbyNoticeIq.h"

namespace xmpp::iq {

// A client left the lobby.
class LobbyExitedIq : public LobbyNoticeIq<LobbyExitedIq>
{
public:
    static constexpr const char *kElement = "lobby-exited";
    static constexpr QXmppIq::Type kType = QXmppIq::Get;

    static bool isLobbyExitedIq(const QDomElement &iq) { return recognise(iq); }

    using LobbyNoticeIq::LobbyNoticeIq;
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::LobbyExitedIq)
