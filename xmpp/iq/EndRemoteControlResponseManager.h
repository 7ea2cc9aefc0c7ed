#pragma once

#include "EndRemoteControlResponseIq.h"
#include "XMPPKavoraSignalingManager.h"

namespace xmpp::iq {

// Claims EndRemoteControlResponseIq stanzas on the stream and emits each one as a typed copy.
class EndRemoteControlResponseManager : public XMPPKavoraSignalingManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &EndRemoteControlResponseManager::endRemoteControlResponseIqReceived);
    }

Q_SIGNALS:
    void endRemoteControlResponseIqReceived(xmpp::iq::EndRemoteControlResponseIq endRemoteControlResponseIq);
};

} // namespace xmpp::iq
