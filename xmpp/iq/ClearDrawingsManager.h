#pragma once

#include "ClearDrawingsIq.h"
#include "XMPPKavoraSignalingManager.h"

namespace xmpp::iq {

// Claims ClearDrawingsIq stanzas on the stream and emits each one as a typed copy.
class ClearDrawingsManager : public XMPPKavoraSignalingManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &ClearDrawingsManager::clearDrawingsIqReceived);
    }

Q_SIGNALS:
    void clearDrawingsIqReceived(xmpp::iq::ClearDrawingsIq clearDrawingsIq);
};

} // namespace xmpp::iq
