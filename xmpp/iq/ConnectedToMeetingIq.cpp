/*
 * Reads and writes the participant list nested in the connected-to-meeting element, one ClientInfo
 * per entry, after the base class has handled the attributes.
 */
#include "ConnectedToMeetingIq.h"

namespace xmpp::iq {

namespace {

const QString kClients = QStringLiteral("kavora-clients");
const QString kClient = QStringLiteral("kavora-client");

} // namespace

void ConnectedToMeetingIq::readContent(const QDomElement &own)
{
    // A missing wrapper yields a null element, so the loop ends at once and the list stays as it
    // was.
    for (QDomElement entry = own.firstChildElement(kClients).firstChildElement(kClient); !entry.isNull();
         entry = entry.nextSiblingElement()) {
        ClientInfo client;
        client.parse(entry);
        m_clients.append(client);
    }
}

void ConnectedToMeetingIq::writeContent(QXmlStreamWriter *writer) const
{
    writer->writeStartElement(kClients);
    for (const ClientInfo &client : m_clients)
        client.toXml(writer, true);
    writer->writeEndElement();
}

} // namespace xmpp::iq
