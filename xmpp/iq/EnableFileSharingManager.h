#pragma once

#include "EnableFileSharingIq.h"
#include "XMPPKavoraSignalingManager.h"

namespace xmpp::iq {

// Claims EnableFileSharingIq stanzas on the stream and emits each one as a typed copy.
class EnableFileSharingManager : public XMPPKavoraSignalingManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &EnableFileSharingManager::enableFileSharingIqReceived);
    }

Q_SIGNALS:
    void enableFileSharingIqReceived(xmpp::iq::EnableFileSharingIq enableFileSharingIq);
};

} // namespace xmpp::iq
