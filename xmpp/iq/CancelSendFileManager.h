#pragma once

#include "CancelSendFileIq.h"
#include "XMPPKavoraSignalingManager.h"

namespace xmpp::iq {

// Claims CancelSendFileIq stanzas on the stream and emits each one as a typed copy.
class CancelSendFileManager : public XMPPKavoraSignalingManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &CancelSendFileManager::cancelSendFileIqReceived);
    }

Q_SIGNALS:
    void cancelSendFileIqReceived(xmpp::iq::CancelSendFileIq cancelSendFileIq);
};

} // namespace xmpp::iq
