#pragma once

#include "MeetingCreatedIq.h"
#include "XMPPMeetingsManager.h"

namespace xmpp::iq {

// Claims MeetingCreatedIq stanzas on the stream and emits each one as a typed copy.
class MeetingCreatedManager : public XMPPMeetingsManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &MeetingCreatedManager::meetingCreatedIqReceived);
    }

Q_SIGNALS:
    void meetingCreatedIqReceived(xmpp::iq::MeetingCreatedIq meetingCreatedIq);
};

} // namespace xmpp::iq
