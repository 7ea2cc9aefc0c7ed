#pragma once

#include "ActiveDisplayCameraStatusIq.h"
#include "XMPPKavoraSignalingManager.h"

namespace xmpp::iq {

// Claims ActiveDisplayCameraStatusIq stanzas on the stream and emits each one as a typed copy.
class ActiveDisplayCameraStatusManager : public XMPPKavoraSignalingManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &ActiveDisplayCameraStatusManager::activeDisplayCameraStatusIqReceived);
    }

Q_SIGNALS:
    void activeDisplayCameraStatusIqReceived(xmpp::iq::ActiveDisplayCameraStatusIq activeDisplayCameraStatusIq);
};

} // namespace xmpp::iq
