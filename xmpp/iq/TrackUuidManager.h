#pragma once

#include "TrackUuidIq.h"
#include "XMPPKavoraSignalingManager.h"

namespace xmpp::iq {

// Claims TrackUuidIq stanzas on the stream and emits each one as a typed copy.
class TrackUuidManager : public XMPPKavoraSignalingManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &TrackUuidManager::trackUuidIqReceived);
    }

Q_SIGNALS:
    void trackUuidIqReceived(xmpp::iq::TrackUuidIq trackUuidIq);
};

} // namespace xmpp::iq
