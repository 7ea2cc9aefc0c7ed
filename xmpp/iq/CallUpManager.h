#pragma once

#include "CallUpIq.h"
#include "XMPPKavoraSignalingManager.h"

namespace xmpp::iq {

// Claims CallUpIq stanzas on the stream and emits each one as a typed copy.
class CallUpManager : public XMPPKavoraSignalingManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &CallUpManager::callUpIqReceived);
    }

Q_SIGNALS:
    void callUpIqReceived(xmpp::iq::CallUpIq callUpIq);
};

} // namespace xmpp::iq
