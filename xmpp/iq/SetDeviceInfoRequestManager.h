#pragma once

#include "SetDeviceInfoRequestIq.h"
#include "XMPPLumenorManager.h"

namespace xmpp::iq {

// Claims SetDeviceInfoRequestIq stanzas on the stream and emits each one as a typed copy.
class SetDeviceInfoRequestManager : public XMPPLumenorManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &SetDeviceInfoRequestManager::setDeviceInfoRequestIqReceived);
    }

Q_SIGNALS:
    void setDeviceInfoRequestIqReceived(xmpp::iq::SetDeviceInfoRequestIq setDeviceInfoRequestIq);
};

} // namespace xmpp::iq
