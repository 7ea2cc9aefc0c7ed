#pragma once

#include "AcceptCallIq.h"
#include "XMPPKavoraSignalingManager.h"

namespace xmpp::iq {

// Claims AcceptCallIq stanzas on the stream and emits each one as a typed copy.
class AcceptCallManager : public XMPPKavoraSignalingManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &AcceptCallManager::acceptCallIqReceived);
    }

Q_SIGNALS:
    void acceptCallIqReceived(xmpp::iq::AcceptCallIq acceptCallIq);
};

} // namespace xmpp::iq
