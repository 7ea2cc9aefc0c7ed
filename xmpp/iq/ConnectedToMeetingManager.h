#pragma once

#include "ConnectedToMeetingIq.h"
#include "XMPPKavoraSignalingManager.h"

namespace xmpp::iq {

// Claims ConnectedToMeetingIq stanzas on the stream and emits each one as a typed copy.
class ConnectedToMeetingManager : public XMPPKavoraSignalingManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &ConnectedToMeetingManager::connectedToMeetingIqReceived);
    }

Q_SIGNALS:
    void connectedToMeetingIqReceived(xmpp::iq::ConnectedToMeetingIq connectedToMeetingIq);
};

} // namespace xmpp::iq
