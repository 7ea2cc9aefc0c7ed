/*
 * Builds a fixed refusal stamped with the local time of construction, and writes an empty update
 * element between the error's start and end.
 */
#include "UpdateIqError.h"

namespace xmpp::iq {

UpdateIqError::UpdateIqError()
    : LumenorIqError(QDateTime::currentDateTime())
{
    setErrorCode(400);
    setErrorType(QStringLiteral("wait"));
    setCondition(QStringLiteral("unexpected-request"));
}

void UpdateIqError::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeErrorStart(writer);
    writer->writeEmptyElement(QStringLiteral("update"));
    writeErrorEnd(writer);
}

} // namespace xmpp::iq
