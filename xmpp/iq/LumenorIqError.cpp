/*
 * Writes the shared frame of an error IQ in two halves: a subclass calls writeErrorStart, writes
 * its own element, then calls writeErrorEnd.
 */
#include "LumenorIqError.h"

#include "IqFamily.h"
#include "IqField.h"

namespace xmpp::iq {

LumenorIqError::LumenorIqError(const QDateTime &ts)
    : QXmppIq(QXmppIq::Error)
    , m_ts(ts)
{
}

void LumenorIqError::writeErrorStart(QXmlStreamWriter *writer) const
{
    writer->writeStartElement(QStringLiteral("error"));
    writer->writeAttribute(QStringLiteral("code"), QString::number(m_errorCode));
    wire::writeText(writer, QStringLiteral("type"), m_errorType);
    writer->writeEmptyElement(m_condition);
    IqFamily::commands().writeStart(writer, m_ts, {});
}

void LumenorIqError::writeErrorEnd(QXmlStreamWriter *writer) const
{
    // The first call closes the family's element, the second closes "error".
    writer->writeEndElement();
    writer->writeEndElement();
}

} // namespace xmpp::iq
