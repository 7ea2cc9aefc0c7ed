#pragma once

#include "MediaAddedIq.h"
#include "XMPPMediaManager.h"

namespace xmpp::iq {

// Claims MediaAddedIq stanzas on the stream and emits each one as a typed copy.
class MediaAddedManager : public XMPPMediaManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &MediaAddedManager::mediaAddedIqReceived);
    }

Q_SIGNALS:
    void mediaAddedIqReceived(xmpp::iq::MediaAddedIq mediaAddedIq);
};

} // namespace xmpp::iq
