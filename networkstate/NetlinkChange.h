#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

namespace networkstate {

// One fact read from a route-netlink message: a link, an address or an IPv4
// default route of the main table that appeared, changed or went away.
struct NetlinkChange
{
    enum class Kind { Link, Address, DefaultRoute };

    Kind kind = Kind::Link;
    bool removed = false;
    int interfaceIndex = 0;

    // Link: interface name and IFF_* flags.
    QString name;
    quint32 flags = 0;

    // Address: AF_INET or AF_INET6, the address bytes, prefix length and RT_SCOPE_* scope.
    int family = 0;
    QByteArray address;
    int prefixLength = 0;
    int scope = 0;

    // Default route: the interfaces it leaves through (several for a
    // multipath route) and a key naming the route among the others.
    QVector<int> routeInterfaces;
    QByteArray routeKey;
};

} // namespace networkstate
