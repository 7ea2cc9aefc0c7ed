#pragma once

#include "UpdateIq.h"
#include "XMPPLumenorManager.h"

namespace xmpp::iq {

// Claims UpdateIq stanzas on the stream and emits each one as a typed copy.
class UpdateManager : public XMPPLumenorManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &UpdateManager::updateIqReceived);
    }

Q_SIGNALS:
    void updateIqReceived(xmpp::iq::UpdateIq updateIq);
};

} // namespace xmpp::iq
