#pragma once

#include "BecomeActiveDisplayResponseIq.h"
#include "XMPPKavoraSignalingManager.h"

namespace xmpp::iq {

// Claims BecomeActiveDisplayResponseIq stanzas on the stream and emits each one as a typed copy.
class BecomeActiveDisplayResponseManager : public XMPPKavoraSignalingManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &BecomeActiveDisplayResponseManager::becomeActiveDisplayResponseIqReceived);
    }

Q_SIGNALS:
    void becomeActiveDisplayResponseIqReceived(xmpp::iq::BecomeActiveDisplayResponseIq becomeActiveDisplayResponseIq);
};

} // namespace xmpp::iq
