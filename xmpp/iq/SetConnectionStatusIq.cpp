/*
 * Formats the stanza for debug output by passing a title, the target and the decimal status code
 * to writeDebug().
 */
#include "SetConnectionStatusIq.h"

namespace xmpp::iq {

QDebug operator<<(QDebug debug, const SetConnectionStatusIq &iq)
{
    return iq.writeDebug(debug, "Set Connection Status IQ: ",
                         {{QStringLiteral("target:"), iq.target()},
                          {QStringLiteral("connection-status:"), QString::number(iq.connectionStatus())}});
}

} // namespace xmpp::iq
