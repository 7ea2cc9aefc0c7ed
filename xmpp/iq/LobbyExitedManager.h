#pragma once

#include "LobbyExitedIq.h"
#include "XMPPMeetingsManager.h"

namespace xmpp::iq {

// Claims LobbyExitedIq stanzas on the stream and emits each one as a typed copy.
class LobbyExitedManager : public XMPPMeetingsManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &LobbyExitedManager::lobbyExitedIqReceived);
    }

Q_SIGNALS:
    void lobbyExitedIqReceived(xmpp::iq::LobbyExitedIq lobbyExitedIq);
};

} // namespace xmpp::iq
