#pragma once

#include "CallFileIq.h"

namespace xmpp::iq {

// Stops an offer or a transfer from the sending side.
class CancelSendFileIq : public CallFileIq<CancelSendFileIq>
{
public:
    static constexpr const char *kElement = "cancel-send-file";

    static bool isCancelSendFileIq(const QDomElement &iq) { return recognise(iq); }
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::CancelSendFileIq)
