#pragma once

#include "ValueIq.h"

namespace xmpp::iq {

// The receiver's answer to a request to begin remote control.
class BeginRemoteControlResponseIq : public ValueIq<BeginRemoteControlResponseIq>
{
public:
    static constexpr const char *kElement = "begin-remote-control-response";
    static constexpr QXmppIq::Type kType = QXmppIq::Result;

    static bool isBeginRemoteControlResponseIq(const QDomElement &iq) { return recognise(iq); }
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::BeginRemoteControlResponseIq)
