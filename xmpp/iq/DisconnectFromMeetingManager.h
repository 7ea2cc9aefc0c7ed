#pragma once

#include "DisconnectFromMeetingIq.h"
#include "XMPPKavoraSignalingManager.h"

namespace xmpp::iq {

// Claims DisconnectFromMeetingIq stanzas on the stream and emits each one as a typed copy.
class DisconnectFromMeetingManager : public XMPPKavoraSignalingManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &DisconnectFromMeetingManager::disconnectFromMeetingIqReceived);
    }

Q_SIGNALS:
    void disconnectFromMeetingIqReceived(xmpp::iq::DisconnectFromMeetingIq disconnectFromMeetingIq);
};

} // namespace xmpp::iq
