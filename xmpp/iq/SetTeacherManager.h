#pragma once

#include "SetTeacherIq.h"
#include "XMPPKavoraSignalingManager.h"

namespace xmpp::iq {

// Claims SetTeacherIq stanzas on the stream and emits each one as a typed copy.
class SetTeacherManager : public XMPPKavoraSignalingManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &SetTeacherManager::setTeacherIqReceived);
    }

Q_SIGNALS:
    void setTeacherIqReceived(xmpp::iq::SetTeacherIq setTeacherIq);
};

} // namespace xmpp::iq
