#pragma once

#include "ShareFileDownloadedIq.h"
#include "XMPPKavoraSignalingManager.h"

namespace xmpp::iq {

// Claims ShareFileDownloadedIq stanzas on the stream and emits each one as a typed copy.
class ShareFileDownloadedManager : public XMPPKavoraSignalingManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &ShareFileDownloadedManager::shareFileDownloadedIqReceived);
    }

Q_SIGNALS:
    void shareFileDownloadedIqReceived(xmpp::iq::ShareFileDownloadedIq shareFileDownloadedIq);
};

} // namespace xmpp::iq
