#pragma once

#include "ValueIq.h"

namespace xmpp::iq {

// The camera of the active display is on.
class ActiveDisplayCameraStatusIq : public ValueIq<ActiveDisplayCameraStatusIq>
{
public:
    static constexpr const char *kElement = "active-display-camera-status";

    static bool isActiveDisplayCameraStatusIq(const QDomElement &iq) { return recognise(iq); }
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::ActiveDisplayCameraStatusIq)
