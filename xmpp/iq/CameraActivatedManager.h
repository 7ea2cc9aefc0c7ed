#pragma once

#include "CameraActivatedIq.h"
#include "XMPPKavoraSignalingManager.h"

namespace xmpp::iq {

// Claims CameraActivatedIq stanzas on the stream and emits each one as a typed copy.
class CameraActivatedManager : public XMPPKavoraSignalingManager
{
    Q_OBJECT

public:
    bool handleStanza(const QDomElement &stanza) override
    {
        return receiveIq(stanza, this, &CameraActivatedManager::cameraActivatedIqReceived);
    }

Q_SIGNALS:
    void cameraActivatedIqReceived(xmpp::iq::CameraActivatedIq cameraActivatedIq);
};

} // namespace xmpp::iq
