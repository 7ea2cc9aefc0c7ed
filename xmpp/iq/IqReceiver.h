#pragma once

#include <QDomElement>

namespace xmpp::iq {

// The receiving step every IQ manager shares: claim an "iq" stanza that the
// class's recognition test accepts, let the library parse it into a fresh IQ
// and emit one typed copy. Runs on the XMPP client's thread.
template <typename Iq, typename Manager>
bool receiveIq(const QDomElement &stanza, Manager *manager, void (Manager::*signal)(Iq))
{
    if (stanza.tagName() != QLatin1String("iq") || !Iq::recognise(stanza))
        return false;
    Iq iq = Iq::forReceipt();
    iq.parse(stanza);
    (manager->*signal)(iq);
    return true;
}

} // namespace xmpp::iq
