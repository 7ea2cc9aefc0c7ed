#pragma once

#include "IqReceiver.h"

#include <QXmppClientExtension.h>

namespace xmpp::iq {

// Base of the signalling family's IQ managers: announces the family namespace.
class XMPPKavoraSignalingManager : public QXmppClientExtension
{
    Q_OBJECT

public:
    QStringList discoveryFeatures() const override;
};

} // namespace xmpp::iq
