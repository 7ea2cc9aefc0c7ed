#pragma once

#include "TerminateMeetingIq.h"
#include "XMPPMeetingsManager.h"

namespace xmpp::iq {

// Claims TerminateMeetingIq stanzas on the stream and emits each one as a typed copy.
class TerminateMeetingManager : public XMPPMeetingsManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &TerminateMeetingManager::terminateMeetingIqReceived);
    }

Q_SIGNALS:
    void terminateMeetingIqReceived(xmpp::iq::TerminateMeetingIq terminateMeetingIq);
};

} // namespace xmpp::iq
