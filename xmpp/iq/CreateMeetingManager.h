#pragma once

#include "CreateMeetingIq.h"
#include "XMPPMeetingsManager.h"

namespace xmpp::iq {

// Claims CreateMeetingIq stanzas on the stream and emits each one as a typed copy.
class CreateMeetingManager : public XMPPMeetingsManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &CreateMeetingManager::createMeetingIqReceived);
    }

Q_SIGNALS:
    void createMeetingIqReceived(xmpp::iq::CreateMeetingIq createMeetingIq);
};

} // namespace xmpp::iq
