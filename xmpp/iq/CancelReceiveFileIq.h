#pragma once

#include "CallFileIq.h"

namespace xmpp::iq {

// Stops a transfer from the receiving side.
class CancelReceiveFileIq : public CallFileIq<CancelReceiveFileIq>
{
public:
    static constexpr const char *kElement = "cancel-receive-file";

    static bool isCancelReceiveFileIq(const QDomElement &iq) { return recognise(iq); }
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::CancelReceiveFileIq)
