#pragma once

#include "BeginRemoteControlResponseIq.h"
#include "XMPPKavoraSignalingManager.h"

namespace xmpp::iq {

// Claims BeginRemoteControlResponseIq stanzas on the stream and emits each one as a typed copy.
class BeginRemoteControlResponseManager : public XMPPKavoraSignalingManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &BeginRemoteControlResponseManager::beginRemoteControlResponseIqReceived);
    }

Q_SIGNALS:
    void beginRemoteControlResponseIqReceived(xmpp::iq::BeginRemoteControlResponseIq beginRemoteControlResponseIq);
};

} // namespace xmpp::iq
