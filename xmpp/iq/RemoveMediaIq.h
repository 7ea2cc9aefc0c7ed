#pragma once

#include "MediaIdIq.h"

namespace xmpp::iq {

// Removes the shared item from the list.
class RemoveMediaIq : public MediaIdIq<RemoveMediaIq>
{
public:
    static constexpr const char *kElement = "removeMedia";

    static bool isRemoveMediaIq(const QDomElement &iq) { return recognise(iq); }
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::RemoveMediaIq)
