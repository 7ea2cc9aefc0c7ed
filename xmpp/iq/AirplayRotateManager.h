#pragma once

#include "AirplayRotateIq.h"
#include "XMPPKavoraSignalingManager.h"

namespace xmpp::iq {

// Claims AirplayRotateIq stanzas on the stream and emits each one as a typed copy.
class AirplayRotateManager : public XMPPKavoraSignalingManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &AirplayRotateManager::airplayRotateIqReceived);
    }

Q_SIGNALS:
    void airplayRotateIqReceived(xmpp::iq::AirplayRotateIq airplayRotateIq);
};

} // namespace xmpp::iq
