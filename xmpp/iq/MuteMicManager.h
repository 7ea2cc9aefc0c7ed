#pragma once

#include "MuteMicIq.h"
#include "XMPPKavoraSignalingManager.h"

namespace xmpp::iq {

// Claims MuteMicIq stanzas on the stream and emits each one as a typed copy.
class MuteMicManager : public XMPPKavoraSignalingManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &MuteMicManager::muteMicIqReceived);
    }

Q_SIGNALS:
    void muteMicIqReceived(xmpp::iq::MuteMicIq muteMicIq);
};

} // namespace xmpp::iq
