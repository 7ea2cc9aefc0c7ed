#pragma once

#include "ValueIq.h"

namespace xmpp::iq {

// File sharing is enabled (false: disabled).
class EnableFileSharingIq : public ValueIq<EnableFileSharingIq>
{
public:
    static constexpr const char *kElement = "enable-file-sharing";

    static bool isEnableFileSharingIq(const QDomElement &iq) { return recognise(iq); }
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::EnableFileSharingIq)
