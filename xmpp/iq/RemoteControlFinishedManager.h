#pragma once

#include "RemoteControlFinishedIq.h"
#include "XMPPKavoraSignalingManager.h"

namespace xmpp::iq {

// Claims RemoteControlFinishedIq stanzas on the stream and emits each one as a typed copy.
class RemoteControlFinishedManager : public XMPPKavoraSignalingManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &RemoteControlFinishedManager::remoteControlFinishedIqReceived);
    }

Q_SIGNALS:
    void remoteControlFinishedIqReceived(xmpp::iq::RemoteControlFinishedIq remoteControlFinishedIq);
};

} // namespace xmpp::iq
