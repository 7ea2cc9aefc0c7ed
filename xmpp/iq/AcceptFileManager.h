#pragma once

#include "AcceptFileIq.h"
#include "XMPPKavoraSignalingManager.h"

namespace xmpp::iq {

// Claims AcceptFileIq stanzas on the stream and emits each one as a typed copy.
class AcceptFileManager : public XMPPKavoraSignalingManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &AcceptFileManager::acceptFileIqReceived);
    }

Q_SIGNALS:
    void acceptFileIqReceived(xmpp::iq::AcceptFileIq acceptFileIq);
};

} // namespace xmpp::iq
