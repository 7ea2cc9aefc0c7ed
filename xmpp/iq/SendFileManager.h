#pragma once

#include "SendFileIq.h"
#include "XMPPKavoraSignalingManager.h"

namespace xmpp::iq {

// Claims SendFileIq stanzas on the stream and emits each one as a typed copy.
class SendFileManager : public XMPPKavoraSignalingManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &SendFileManager::sendFileIqReceived);
    }

Q_SIGNALS:
    void sendFileIqReceived(xmpp::iq::SendFileIq sendFileIq);
};

} // namespace xmpp::iq
