#pragma once

#include "ValueIq.h"

namespace xmpp::iq {

// The receiver's answer to a request to end remote control.
class EndRemoteControlResponseIq : public ValueIq<EndRemoteControlResponseIq>
{
public:
    static constexpr const char *kElement = "end-remote-control-response";
    static constexpr QXmppIq::Type kType = QXmppIq::Result;

    static bool isEndRemoteControlResponseIq(const QDomElement &iq) { return recognise(iq); }
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::EndRemoteControlResponseIq)
