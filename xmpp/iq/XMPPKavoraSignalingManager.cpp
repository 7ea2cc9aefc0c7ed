/*
 * Gives service discovery a one-entry feature list, the signalling namespace.
 */
#include "XMPPKavoraSignalingManager.h"

#include "IqNamespaces.h"

namespace xmpp::iq {

QStringList XMPPKavoraSignalingManager::discoveryFeatures() const
{
    return {signalingNamespace()};
}

} // namespace xmpp::iq
