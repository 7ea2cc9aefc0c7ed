#pragma once

#include "ConnectToKavoraNotificationIq.h"
#include "XMPPKavoraSignalingManager.h"

namespace xmpp::iq {

// Claims ConnectToKavoraNotificationIq stanzas on the stream and emits each one as a typed copy.
class ConnectToKavoraNotificationManager : public XMPPKavoraSignalingManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &ConnectToKavoraNotificationManager::connectToKavoraNotificationIqReceived);
    }

Q_SIGNALS:
    void connectToKavoraNotificationIqReceived(xmpp::iq::ConnectToKavoraNotificationIq connectToKavoraNotificationIq);
};

} // namespace xmpp::iq
