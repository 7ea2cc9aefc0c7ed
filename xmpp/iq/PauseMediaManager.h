#pragma once

#include "PauseMediaIq.h"
#include "XMPPMediaManager.h"

namespace xmpp::iq {

// Claims PauseMediaIq stanzas on the stream and emits each one as a typed copy.
class PauseMediaManager : public XMPPMediaManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &PauseMediaManager::pauseMediaIqReceived);
    }

Q_SIGNALS:
    void pauseMediaIqReceived(xmpp::iq::PauseMediaIq pauseMediaIq);
};

} // namespace xmpp::iq
