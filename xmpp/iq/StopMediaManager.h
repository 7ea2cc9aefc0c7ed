#pragma once

#include "StopMediaIq.h"
#include "XMPPMediaManager.h"

namespace xmpp::iq {

// Claims StopMediaIq stanzas on the stream and emits each one as a typed copy.
class StopMediaManager : public XMPPMediaManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &StopMediaManager::stopMediaIqReceived);
    }

Q_SIGNALS:
    void stopMediaIqReceived(xmpp::iq::StopMediaIq stopMediaIq);
};

} // namespace xmpp::iq
