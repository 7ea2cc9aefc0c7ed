#pragma once

#include "MediaStreamLabelIq.h"
#include "XMPPKavoraSignalingManager.h"

namespace xmpp::iq {

// Claims MediaStreamLabelIq stanzas on the stream and emits each one as a typed copy.
class MediaStreamLabelManager : public XMPPKavoraSignalingManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &MediaStreamLabelManager::mediaStreamLabelIqReceived);
    }

Q_SIGNALS:
    void mediaStreamLabelIqReceived(xmpp::iq::MediaStreamLabelIq mediaStreamLabelIq);
};

} // namespace xmpp::iq
