#pragma once

#include "PresentationIq.h"
#include "XMPPKavoraSignalingManager.h"

namespace xmpp::iq {

// Claims PresentationIq stanzas on the stream and emits each one as a typed copy.
class PresentationManager : public XMPPKavoraSignalingManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &PresentationManager::presentationIqReceived);
    }

Q_SIGNALS:
    void presentationIqReceived(xmpp::iq::PresentationIq presentationIq);
};

} // namespace xmpp::iq
