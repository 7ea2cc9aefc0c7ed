#pragma once

#include "AddDeviceRequestIq.h"
#include "XMPPLumenorManager.h"

namespace xmpp::iq {

// Claims AddDeviceRequestIq stanzas on the stream and emits each one as a typed copy.
class AddDeviceRequestManager : public XMPPLumenorManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &AddDeviceRequestManager::addDeviceRequestIqReceived);
    }

Q_SIGNALS:
    void addDeviceRequestIqReceived(xmpp::iq::AddDeviceRequestIq addDeviceRequestIq);
};

} // namespace xmpp::iq
