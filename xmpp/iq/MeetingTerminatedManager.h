#pragma once

#include "MeetingTerminatedIq.h"
#include "XMPPMeetingsManager.h"

namespace xmpp::iq {

// Claims MeetingTerminatedIq stanzas on the stream and emits each one as a typed copy.
class MeetingTerminatedManager : public XMPPMeetingsManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &MeetingTerminatedManager::meetingTerminatedIqReceived);
    }

Q_SIGNALS:
    void meetingTerminatedIqReceived(xmpp::iq::MeetingTerminatedIq meetingTerminatedIq);
};

} // namespace xmpp::iq
