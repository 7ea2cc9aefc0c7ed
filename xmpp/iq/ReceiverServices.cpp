/*
 * Converts between a list of service definitions and a services element whose children carry name,
 * host and port as attributes. The two functions share the attribute names but keep no state.
 */
#include "ReceiverServices.h"

#include "IqField.h"

namespace xmpp::iq::receiverServices {

namespace {

const QString kName = QStringLiteral("name");
const QString kHost = QStringLiteral("host");
const QString kPort = QStringLiteral("port");

} // namespace

void read(const QDomElement &ownElement, QList<orvel::ServiceDefinition> &services)
{
    const QDomElement list = ownElement.firstChildElement(QStringLiteral("services"));
    // A missing attribute reads as empty text, so an entry without a port is still appended.
    for (QDomElement entry = list.firstChildElement(QStringLiteral("service")); !entry.isNull();
         entry = entry.nextSiblingElement())
        services.append(orvel::ServiceDefinition(entry.attribute(kName), entry.attribute(kHost), entry.attribute(kPort)));
}

void write(QXmlStreamWriter *writer, const QList<orvel::ServiceDefinition> &services)
{
    // Returning before the start tag avoids an empty element.
    if (services.isEmpty())
        return;
    writer->writeStartElement(QStringLiteral("services"));
    for (const orvel::ServiceDefinition &service : services) {
        writer->writeStartElement(QStringLiteral("service"));
        wire::writeText(writer, kName, service.name());
        // A null address is passed on as empty text.
        wire::writeText(writer, kHost, service.address().isNull() ? QString() : service.address().toString());
        writer->writeAttribute(kPort, QString::number(service.port()));
        writer->writeEndElement();
    }
    writer->writeEndElement();
}

} // namespace xmpp::iq::receiverServices
