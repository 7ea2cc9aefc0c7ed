/*
 * Service discovery gets just the meetings namespace from this manager base.
 */
#include "XMPPMeetingsManager.h"

#include "IqNamespaces.h"

namespace xmpp::iq {

QStringList XMPPMeetingsManager::discoveryFeatures() const
{
    return {meetingsNamespace()};
}

} // namespace xmpp::iq
