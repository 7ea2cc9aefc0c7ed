#pragma once

#include "CancelDownloadIq.h"
#include "XMPPMediaManager.h"

namespace xmpp::iq {

// Claims CancelDownloadIq stanzas on the stream and emits each one as a typed copy.
class CancelDownloadManager : public XMPPMediaManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &CancelDownloadManager::cancelDownloadIqReceived);
    }

Q_SIGNALS:
    void cancelDownloadIqReceived(xmpp::iq::CancelDownloadIq cancelDownloadIq);
};

} // namespace xmpp::iq
