/*
 * Reports the media namespace, and nothing else, to service discovery.
 */
#include "XMPPMediaManager.h"

#include "IqNamespaces.h"

namespace xmpp::iq {

QStringList XMPPMediaManager::discoveryFeatures() const
{
    return {mediaNamespace()};
}

} // namespace xmpp::iq
