#pragma once

#include "RequestReceiverJidIq.h"
#include "XMPPMeetingsManager.h"

namespace xmpp::iq {

// Claims RequestReceiverJidIq stanzas on the stream and emits each one as a typed copy.
class RequestReceiverJidManager : public XMPPMeetingsManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &RequestReceiverJidManager::requestReceiverJidIqReceived);
    }

Q_SIGNALS:
    void requestReceiverJidIqReceived(xmpp::iq::RequestReceiverJidIq requestReceiverJidIq);
};

} // namespace xmpp::iq
