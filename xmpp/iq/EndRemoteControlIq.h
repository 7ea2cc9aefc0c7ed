#pragma once

#include "DeclaredIq.h"
#include "KavoraSignalingIq.h"

namespace xmpp::iq {

// Asks the receiver to end that control (sent only).
class EndRemoteControlIq : public DeclaredIq<EndRemoteControlIq, KavoraSignalingIq>
{
public:
    static constexpr const char *kElement = "end-remote-control";


private:
    friend DeclaredIq;
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::EndRemoteControlIq)
