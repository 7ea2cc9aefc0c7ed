#pragma once

#include "CancelReceiveFileIq.h"
#include "XMPPKavoraSignalingManager.h"

namespace xmpp::iq {

// Claims CancelReceiveFileIq stanzas on the stream and emits each one as a typed copy.
class CancelReceiveFileManager : public XMPPKavoraSignalingManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &CancelReceiveFileManager::cancelReceiveFileIqReceived);
    }

Q_SIGNALS:
    void cancelReceiveFileIqReceived(xmpp::iq::CancelReceiveFileIq cancelReceiveFileIq);
};

} // namespace xmpp::iq
