#pragma once

#include "MediaIdIq.h"

namespace xmpp::iq {

// Steps the shared item forward.
class ForwardMediaIq : public MediaIdIq<ForwardMediaIq>
{
public:
    static constexpr const char *kElement = "stepForwardMedia";

    static bool isForwardMediaIq(const QDomElement &iq) { return recognise(iq); }
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::ForwardMediaIq)
