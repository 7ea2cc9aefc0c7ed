#pragma once

#include "DeclaredIq.h"
#include "LumenorIq.h"

namespace xmpp::iq {

// The empty answer to an update command.
class UpdateIqResult : public DeclaredIq<UpdateIqResult, LumenorIq>
{
public:
    static constexpr const char *kElement = "update";
    static constexpr QXmppIq::Type kType = QXmppIq::Result;


private:
    friend DeclaredIq;
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::UpdateIqResult)
