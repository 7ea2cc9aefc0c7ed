#pragma once

#include "LobbyJoinedIq.h"
#include "XMPPMeetingsManager.h"

namespace xmpp::iq {

// Claims LobbyJoinedIq stanzas on the stream and emits each one as a typed copy.
class LobbyJoinedManager : public XMPPMeetingsManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &LobbyJoinedManager::lobbyJoinedIqReceived);
    }

Q_SIGNALS:
    void lobbyJoinedIqReceived(xmpp::iq::LobbyJoinedIq lobbyJoinedIq);
};

} // namespace xmpp::iq
