#pragma once

#include "ForwardMediaIq.h"
#include "XMPPMediaManager.h"

namespace xmpp::iq {

// Claims ForwardMediaIq stanzas on the stream and emits each one as a typed copy.
class ForwardMediaManager : public XMPPMediaManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &ForwardMediaManager::forwardMediaIqReceived);
    }

Q_SIGNALS:
    void forwardMediaIqReceived(xmpp::iq::ForwardMediaIq forwardMediaIq);
};

} // namespace xmpp::iq
