#pragma once

#include "DroppedFromLobbyIq.h"
#include "XMPPMeetingsManager.h"

namespace xmpp::iq {

// Claims DroppedFromLobbyIq stanzas on the stream and emits each one as a typed copy.
class DroppedFromLobbyManager : public XMPPMeetingsManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &DroppedFromLobbyManager::droppedFromLobbyIqReceived);
    }

Q_SIGNALS:
    void droppedFromLobbyIqReceived(xmpp::iq::DroppedFromLobbyIq droppedFromLobbyIq);
};

} // namespace xmpp::iq
