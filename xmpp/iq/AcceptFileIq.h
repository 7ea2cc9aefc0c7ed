#pragma once

#include "CallFileIq.h"

namespace xmpp::iq {

// Accepts an offered file; only then does the sender start the bytes.
class AcceptFileIq : public CallFileIq<AcceptFileIq>
{
public:
    static constexpr const char *kElement = "accept-file";

    static bool isAcceptFileIq(const QDomElement &iq) { return recognise(iq); }
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::AcceptFileIq)
