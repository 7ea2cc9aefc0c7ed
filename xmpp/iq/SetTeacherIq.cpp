/*
 * Formats the stanza for debug output, with the role code printed as a decimal number.
 */
#include "SetTeacherIq.h"

namespace xmpp::iq {

QDebug operator<<(QDebug debug, const SetTeacherIq &iq)
{
    return iq.writeDebug(debug, "Set Teacher IQ: ",
                         {{QStringLiteral("target:"), iq.target()},
                          {QStringLiteral("teacher:"), QString::number(iq.teacher())}});
}

} // namespace xmpp::iq
