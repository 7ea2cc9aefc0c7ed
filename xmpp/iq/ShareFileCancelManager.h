#pragma once

#include "ShareFileCancelIq.h"
#include "XMPPKavoraSignalingManager.h"

namespace xmpp::iq {

// Claims ShareFileCancelIq stanzas on the stream and emits each one as a typed copy.
class ShareFileCancelManager : public XMPPKavoraSignalingManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &ShareFileCancelManager::shareFileCancelIqReceived);
    }

Q_SIGNALS:
    void shareFileCancelIqReceived(xmpp::iq::ShareFileCancelIq shareFileCancelIq);
};

} // namespace xmpp::iq
