#pragma once

#include "AddDeviceConfirmationIq.h"
#include "XMPPLumenorManager.h"

namespace xmpp::iq {

// Claims AddDeviceConfirmationIq stanzas on the stream and emits each one as a typed copy.
class AddDeviceConfirmationManager : public XMPPLumenorManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &AddDeviceConfirmationManager::addDeviceConfirmationIqReceived);
    }

Q_SIGNALS:
    void addDeviceConfirmationIqReceived(xmpp::iq::AddDeviceConfirmationIq addDeviceConfirmationIq);
};

} // namespace xmpp::iq
