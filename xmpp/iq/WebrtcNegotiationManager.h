#pragma once

#include "WebrtcNegotiationIq.h"
#include "XMPPKavoraSignalingManager.h"

namespace xmpp::iq {

// Claims WebrtcNegotiationIq stanzas on the stream and emits each one as a typed copy.
class WebrtcNegotiationManager : public XMPPKavoraSignalingManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &WebrtcNegotiationManager::webrtcNegotiationIqReceived);
    }

Q_SIGNALS:
    void webrtcNegotiationIqReceived(xmpp::iq::WebrtcNegotiationIq webrtcNegotiationIq);
};

} // namespace xmpp::iq
