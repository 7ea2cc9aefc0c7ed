/*
 * Makes the commands namespace the single feature reported to service discovery.
 */
#include "XMPPLumenorManager.h"

#include "IqNamespaces.h"

namespace xmpp::iq {

QStringList XMPPLumenorManager::discoveryFeatures() const
{
    return {commandsNamespace()};
}

} // namespace xmpp::iq
