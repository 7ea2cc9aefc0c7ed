#pragma once

#include "RebootIq.h"
#include "XMPPLumenorManager.h"

namespace xmpp::iq {

// Claims RebootIq stanzas on the stream and emits each one as a typed copy.
class RebootManager : public XMPPLumenorManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &RebootManager::rebootIqReceived);
    }

Q_SIGNALS:
    void rebootIqReceived(xmpp::iq::RebootIq rebootIq);
};

} // namespace xmpp::iq
