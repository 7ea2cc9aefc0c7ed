#pragma once

#include "DeclaredIq.h"
#include "LumenorIq.h"

namespace xmpp::iq {

// The empty answer to an add-device confirmation.
class AddDeviceConfirmationIqResult : public DeclaredIq<AddDeviceConfirmationIqResult, LumenorIq>
{
public:
    static constexpr const char *kElement = "add-device-confirmation";
    static constexpr QXmppIq::Type kType = QXmppIq::Result;


private:
    friend DeclaredIq;
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::AddDeviceConfirmationIqResult)
