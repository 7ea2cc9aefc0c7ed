#pragma once

#include "PresentationModeIq.h"
#include "XMPPKavoraSignalingManager.h"

namespace xmpp::iq {

// Claims PresentationModeIq stanzas on the stream and emits each one as a typed copy.
class PresentationModeManager : public XMPPKavoraSignalingManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &PresentationModeManager::presentationModeIqReceived);
    }

Q_SIGNALS:
    void presentationModeIqReceived(xmpp::iq::PresentationModeIq presentationModeIq);
};

} // namespace xmpp::iq
