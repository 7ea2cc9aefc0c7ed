#pragma once

#include "ConnectionRefusedIq.h"
#include "XMPPKavoraSignalingManager.h"

namespace xmpp::iq {

// Claims ConnectionRefusedIq stanzas on the stream and emits each one as a typed copy.
class ConnectionRefusedManager : public XMPPKavoraSignalingManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &ConnectionRefusedManager::connectionRefusedIqReceived);
    }

Q_SIGNALS:
    void connectionRefusedIqReceived(xmpp::iq::ConnectionRefusedIq connectionRefusedIq);
};

} // namespace xmpp::iq
