#pragma once

#include "ConnectToMeetingIq.h"
#include "XMPPKavoraSignalingManager.h"

namespace xmpp::iq {

// Claims ConnectToMeetingIq stanzas on the stream and emits each one as a typed copy.
class ConnectToMeetingManager : public XMPPKavoraSignalingManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &ConnectToMeetingManager::connectToMeetingIqReceived);
    }

Q_SIGNALS:
    void connectToMeetingIqReceived(xmpp::iq::ConnectToMeetingIq connectToMeetingIq);
};

} // namespace xmpp::iq
