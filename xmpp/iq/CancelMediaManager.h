#pragma once

#include "CancelMediaIq.h"
#include "XMPPMediaManager.h"

namespace xmpp::iq {

// Claims CancelMediaIq stanzas on the stream and emits each one as a typed copy.
class CancelMediaManager : public XMPPMediaManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &CancelMediaManager::cancelMediaIqReceived);
    }

Q_SIGNALS:
    void cancelMediaIqReceived(xmpp::iq::CancelMediaIq cancelMediaIq);
};

} // namespace xmpp::iq
