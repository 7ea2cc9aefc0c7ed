#pragma once

#include "SetConnectionStatusIq.h"
#include "XMPPKavoraSignalingManager.h"

namespace xmpp::iq {

// Claims SetConnectionStatusIq stanzas on the stream and emits each one as a typed copy.
class SetConnectionStatusManager : public XMPPKavoraSignalingManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &SetConnectionStatusManager::setConnectionStatusIqReceived);
    }

Q_SIGNALS:
    void setConnectionStatusIqReceived(xmpp::iq::SetConnectionStatusIq setConnectionStatusIq);
};

} // namespace xmpp::iq
