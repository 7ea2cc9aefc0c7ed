#pragma once

#include "MuteMediaIq.h"
#include "XMPPMediaManager.h"

namespace xmpp::iq {

// Claims MuteMediaIq stanzas on the stream and emits each one as a typed copy.
class MuteMediaManager : public XMPPMediaManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &MuteMediaManager::muteMediaIqReceived);
    }

Q_SIGNALS:
    void muteMediaIqReceived(xmpp::iq::MuteMediaIq muteMediaIq);
};

} // namespace xmpp::iq
