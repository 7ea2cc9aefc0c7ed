#pragma once

#include "CallFileIq.h"

namespace xmpp::iq {

// Offers a file over the call's data channel.
class SendFileIq : public CallFileIq<SendFileIq>
{
public:
    static constexpr const char *kElement = "send-file";

    static bool isSendFileIq(const QDomElement &iq) { return recognise(iq); }
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::SendFileIq)
