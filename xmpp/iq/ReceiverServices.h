#pragma once

#include "ServiceDefinition.h"

#include <QDomElement>
#include <QList>
#include <QXmlStreamWriter>

// The "services" element of the meetings IQs: the direct-connection services
// a receiver offers.
namespace xmpp::iq::receiverServices {

// Appends one entry per element from the first "service" on, whatever the
// names of its following siblings; no "services" leaves the list unchanged.
void read(const QDomElement &ownElement, QList<orvel::ServiceDefinition> &services);
// Writes nothing for an empty list.
void write(QXmlStreamWriter *writer, const QList<orvel::ServiceDefinition> &services);

} // namespace xmpp::iq::receiverServices
