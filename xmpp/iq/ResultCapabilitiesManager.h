#pragma once

#include "ResultCapabilitiesIq.h"
#include "XMPPKavoraSignalingManager.h"

namespace xmpp::iq {

// Claims ResultCapabilitiesIq stanzas on the stream and emits each one as a typed copy.
class ResultCapabilitiesManager : public XMPPKavoraSignalingManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &ResultCapabilitiesManager::resultCapabilitiesIqReceived);
    }

Q_SIGNALS:
    void resultCapabilitiesIqReceived(xmpp::iq::ResultCapabilitiesIq resultCapabilitiesIq);
};

} // namespace xmpp::iq
