#pragma once

#include "SetScreenSizeIq.h"
#include "XMPPKavoraSignalingManager.h"

namespace xmpp::iq {

// Claims SetScreenSizeIq stanzas on the stream and emits each one as a typed copy.
class SetScreenSizeManager : public XMPPKavoraSignalingManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &SetScreenSizeManager::setScreenSizeIqReceived);
    }

Q_SIGNALS:
    void setScreenSizeIqReceived(xmpp::iq::SetScreenSizeIq setScreenSizeIq);
};

} // namespace xmpp::iq
