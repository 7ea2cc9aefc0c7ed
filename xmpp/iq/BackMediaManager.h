#pragma once

#include "BackMediaIq.h"
#include "XMPPMediaManager.h"

namespace xmpp::iq {

// Claims BackMediaIq stanzas on the stream and emits each one as a typed copy.
class BackMediaManager : public XMPPMediaManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &BackMediaManager::backMediaIqReceived);
    }

Q_SIGNALS:
    void backMediaIqReceived(xmpp::iq::BackMediaIq backMediaIq);
};

} // namespace xmpp::iq
