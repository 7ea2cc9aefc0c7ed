#pragma once

#include "RejectFileIq.h"
#include "XMPPKavoraSignalingManager.h"

namespace xmpp::iq {

// Claims RejectFileIq stanzas on the stream and emits each one as a typed copy.
class RejectFileManager : public XMPPKavoraSignalingManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &RejectFileManager::rejectFileIqReceived);
    }

Q_SIGNALS:
    void rejectFileIqReceived(xmpp::iq::RejectFileIq rejectFileIq);
};

} // namespace xmpp::iq
