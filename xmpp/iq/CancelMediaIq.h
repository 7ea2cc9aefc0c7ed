#pragma once

#include "MediaIdIq.h"

namespace xmpp::iq {

// Cancels the upload of the shared item.
class CancelMediaIq : public MediaIdIq<CancelMediaIq>
{
public:
    static constexpr const char *kElement = "cancelMedia";

    static bool isCancelMediaIq(const QDomElement &iq) { return recognise(iq); }
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::CancelMediaIq)
