#pragma once

#include "ShowActiveDisplayIq.h"
#include "XMPPKavoraSignalingManager.h"

namespace xmpp::iq {

// Claims ShowActiveDisplayIq stanzas on the stream and emits each one as a typed copy.
class ShowActiveDisplayManager : public XMPPKavoraSignalingManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &ShowActiveDisplayManager::showActiveDisplayIqReceived);
    }

Q_SIGNALS:
    void showActiveDisplayIqReceived(xmpp::iq::ShowActiveDisplayIq showActiveDisplayIq);
};

} // namespace xmpp::iq
