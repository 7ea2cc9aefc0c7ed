#pragma once

#include "BecomeActiveDisplayIq.h"
#include "XMPPKavoraSignalingManager.h"

namespace xmpp::iq {

// Claims BecomeActiveDisplayIq stanzas on the stream and emits each one as a typed copy.
class BecomeActiveDisplayManager : public XMPPKavoraSignalingManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &BecomeActiveDisplayManager::becomeActiveDisplayIqReceived);
    }

Q_SIGNALS:
    void becomeActiveDisplayIqReceived(xmpp::iq::BecomeActiveDisplayIq becomeActiveDisplayIq);
};

} // namespace xmpp::iq
