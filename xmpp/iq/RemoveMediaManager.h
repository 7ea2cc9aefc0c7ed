#pragma once

#include "RemoveMediaIq.h"
#include "XMPPMediaManager.h"

namespace xmpp::iq {

// Claims RemoveMediaIq stanzas on the stream and emits each one as a typed copy.
class RemoveMediaManager : public XMPPMediaManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &RemoveMediaManager::removeMediaIqReceived);
    }

Q_SIGNALS:
    void removeMediaIqReceived(xmpp::iq::RemoveMediaIq removeMediaIq);
};

} // namespace xmpp::iq
