#pragma once

#include "MediaListIq.h"
#include "XMPPMediaManager.h"

namespace xmpp::iq {

// Claims MediaListIq stanzas on the stream and emits each one as a typed copy.
class MediaListManager : public XMPPMediaManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &MediaListManager::mediaListIqReceived);
    }

Q_SIGNALS:
    void mediaListIqReceived(xmpp::iq::MediaListIq mediaListIq);
};

} // namespace xmpp::iq
