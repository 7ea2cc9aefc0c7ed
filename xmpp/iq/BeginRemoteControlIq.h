#pragma once

#include "DeclaredIq.h"
#include "KavoraSignalingIq.h"

namespace xmpp::iq {

// Asks the receiver to let this client control it (sent only).
class BeginRemoteControlIq : public DeclaredIq<BeginRemoteControlIq, KavoraSignalingIq>
{
public:
    static constexpr const char *kElement = "begin-remote-control";


private:
    friend DeclaredIq;
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::BeginRemoteControlIq)
