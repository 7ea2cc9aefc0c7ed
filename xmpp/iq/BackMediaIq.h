#pragma once

#include "MediaIdIq.h"

namespace xmpp::iq {

// Steps the shared item back.
class BackMediaIq : public MediaIdIq<BackMediaIq>
{
public:
    static constexpr const char *kElement = "stepBackMedia";

    static bool isBackMediaIq(const QDomElement &iq) { return recognise(iq); }
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::BackMediaIq)
