#pragma once

#include "LumenorIqError.h"

namespace xmpp::iq {

// Refuses an update command: code 400, type "wait", "unexpected-request".
class UpdateIqError : public LumenorIqError
{
public:
    UpdateIqError();

protected:
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::UpdateIqError)
