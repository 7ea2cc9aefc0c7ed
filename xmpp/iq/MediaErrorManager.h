#pragma once

#include "MediaErrorIq.h"
#include "XMPPMediaManager.h"

namespace xmpp::iq {

// Claims MediaErrorIq stanzas on the stream and emits each one as a typed copy.
class MediaErrorManager : public XMPPMediaManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &MediaErrorManager::mediaErrorIqReceived);
    }

Q_SIGNALS:
    void mediaErrorIqReceived(xmpp::iq::MediaErrorIq mediaErrorIq);
};

} // namespace xmpp::iq
