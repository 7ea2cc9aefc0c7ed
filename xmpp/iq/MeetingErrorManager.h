#pragma once

#include "MeetingErrorIq.h"
#include "XMPPMeetingsManager.h"

namespace xmpp::iq {

// Claims MeetingErrorIq stanzas on the stream and emits each one as a typed copy.
class MeetingErrorManager : public XMPPMeetingsManager
{
    Q_OBJECT

public:
    // Error answers carry no family namespace to announce.
    QStringList discoveryFeatures() const override { return {}; }

    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &MeetingErrorManager::meetingErrorIqReceived);
    }

Q_SIGNALS:
    void meetingErrorIqReceived(xmpp::iq::MeetingErrorIq meetingErrorIq);
};

} // namespace xmpp::iq
