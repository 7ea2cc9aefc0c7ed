#pragma once

#include "ShareFileIq.h"
#include "XMPPKavoraSignalingManager.h"

namespace xmpp::iq {

// Claims ShareFileIq stanzas on the stream and emits each one as a typed copy.
class ShareFileManager : public XMPPKavoraSignalingManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &ShareFileManager::shareFileIqReceived);
    }

Q_SIGNALS:
    void shareFileIqReceived(xmpp::iq::ShareFileIq shareFileIq);
};

} // namespace xmpp::iq
