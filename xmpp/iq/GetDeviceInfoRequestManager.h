#pragma once

#include "GetDeviceInfoRequestIq.h"
#include "XMPPLumenorManager.h"

namespace xmpp::iq {

// Claims GetDeviceInfoRequestIq stanzas on the stream and emits each one as a typed copy.
class GetDeviceInfoRequestManager : public XMPPLumenorManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &GetDeviceInfoRequestManager::getDeviceInfoRequestIqReceived);
    }

Q_SIGNALS:
    void getDeviceInfoRequestIqReceived(xmpp::iq::GetDeviceInfoRequestIq getDeviceInfoRequestIq);
};

} // namespace xmpp::iq
