#pragma once

#include "PlayMediaIq.h"
#include "XMPPMediaManager.h"

namespace xmpp::iq {

// Claims PlayMediaIq stanzas on the stream and emits each one as a typed copy.
class PlayMediaManager : public XMPPMediaManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &PlayMediaManager::playMediaIqReceived);
    }

Q_SIGNALS:
    void playMediaIqReceived(xmpp::iq::PlayMediaIq playMediaIq);
};

} // namespace xmpp::iq
