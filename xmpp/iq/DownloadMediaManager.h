#pragma once

#include "DownloadMediaIq.h"
#include "XMPPMediaManager.h"

namespace xmpp::iq {

// Claims DownloadMediaIq stanzas on the stream and emits each one as a typed copy.
class DownloadMediaManager : public XMPPMediaManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &DownloadMediaManager::downloadMediaIqReceived);
    }

Q_SIGNALS:
    void downloadMediaIqReceived(xmpp::iq::DownloadMediaIq downloadMediaIq);
};

} // namespace xmpp::iq
