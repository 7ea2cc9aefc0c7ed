#pragma once

#include "ValueIq.h"

namespace xmpp::iq {

// The sender's camera is on.
class CameraActivatedIq : public ValueIq<CameraActivatedIq>
{
public:
    static constexpr const char *kElement = "camera-activated";

    static bool isCameraActivatedIq(const QDomElement &iq) { return recognise(iq); }
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::CameraActivatedIq)
