#pragma once

#include <QString>

namespace xmpp::iq {

// The payload namespaces of the four IQ families. Both ends of a conversation
// must use the same values; the scheme-and-host prefixes live in one place
// (IqNamespaces.cpp).
QString mediaNamespace();
QString commandsNamespace();
QString meetingsNamespace();
QString signalingNamespace();

} // namespace xmpp::iq
