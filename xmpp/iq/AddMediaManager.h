#pragma once

#include "AddMediaIq.h"
#include "XMPPMediaManager.h"

namespace xmpp::iq {

// Claims AddMediaIq stanzas on the stream and emits each one as a typed copy.
class AddMediaManager : public XMPPMediaManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &AddMediaManager::addMediaIqReceived);
    }

Q_SIGNALS:
    void addMediaIqReceived(xmpp::iq::AddMediaIq addMediaIq);
};

} // namespace xmpp::iq
