#pragma once

#include "ShareFileResponseIq.h"
#include "XMPPKavoraSignalingManager.h"

namespace xmpp::iq {

// Claims ShareFileResponseIq stanzas on the stream and emits each one as a typed copy.
class ShareFileResponseManager : public XMPPKavoraSignalingManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &ShareFileResponseManager::shareFileResponseIqReceived);
    }

Q_SIGNALS:
    void shareFileResponseIqReceived(xmpp::iq::ShareFileResponseIq shareFileResponseIq);
};

} // namespace xmpp::iq
