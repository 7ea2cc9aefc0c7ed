#pragma once

#include "MuteScreenIq.h"
#include "XMPPKavoraSignalingManager.h"

namespace xmpp::iq {

// Claims MuteScreenIq stanzas on the stream and emits each one as a typed copy.
class MuteScreenManager : public XMPPKavoraSignalingManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &MuteScreenManager::muteScreenIqReceived);
    }

Q_SIGNALS:
    void muteScreenIqReceived(xmpp::iq::MuteScreenIq muteScreenIq);
};

} // namespace xmpp::iq
