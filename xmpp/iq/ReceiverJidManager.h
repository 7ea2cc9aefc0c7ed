#pragma once

#include "ReceiverJidIq.h"
#include "XMPPMeetingsManager.h"

namespace xmpp::iq {

// Claims ReceiverJidIq stanzas on the stream and emits each one as a typed copy.
class ReceiverJidManager : public XMPPMeetingsManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &ReceiverJidManager::receiverJidIqReceived);
    }

Q_SIGNALS:
    void receiverJidIqReceived(xmpp::iq::ReceiverJidIq receiverJidIq);
};

} // namespace xmpp::iq
