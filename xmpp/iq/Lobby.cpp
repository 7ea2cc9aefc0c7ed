/*
 * Reads and writes the lobby size nested in a meetings IQ, using the same two element names in
 * both directions.
 */
#include "Lobby.h"

namespace xmpp::iq {

namespace {

const QString kLobby = QStringLiteral("lobby");
const QString kSize = QStringLiteral("size");

} // namespace

void Lobby::parse(const QDomElement &ownElement)
{
    const QDomElement size = ownElement.firstChildElement(kLobby).firstChildElement(kSize);
    // A "size" whose text is not a number gives 0, which toXml then omits.
    if (!size.isNull())
        m_size = size.text().toInt();
}

void Lobby::toXml(QXmlStreamWriter *writer) const
{
    if (m_size == 0)
        return;
    writer->writeStartElement(kLobby);
    writer->writeTextElement(kSize, QString::number(m_size));
    writer->writeEndElement();
}

} // namespace xmpp::iq
