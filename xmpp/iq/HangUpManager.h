#pragma once

#include "HangUpIq.h"
#include "XMPPKavoraSignalingManager.h"

namespace xmpp::iq {

// Claims HangUpIq stanzas on the stream and emits each one as a typed copy.
class HangUpManager : public XMPPKavoraSignalingManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &HangUpManager::hangUpIqReceived);
    }

Q_SIGNALS:
    void hangUpIqReceived(xmpp::iq::HangUpIq hangUpIq);
};

} // namespace xmpp::iq
