/*
 * Keeps a table of interfaces with their addresses and of IPv4 default routes, and derives from it
 * how well each interface is connected. apply() feeds a batch of changes into the table and
 * returns whether the derived picture differs; it emits nothing itself. reportState() sends the
 * current picture as signals, and clear() empties the table silently. The kernel flushes some
 * routes without a message, so the table has to drop those on its own.
 */
#include "NetlinkEventHandler.h"

#include <linux/rtnetlink.h>
#include <net/if.h>
#include <sys/socket.h>

namespace networkstate {

namespace {

// Includes the prefix length, so the same address with two prefixes makes two entries. On Linux,
// the IPv4 bytes 0a 00 00 05 with prefix 24 give "2/0a000005/24".
QByteArray addressKey(const NetlinkChange &change)
{
    return QByteArray::number(change.family) + '/' + change.address.toHex() + '/'
        + QByteArray::number(change.prefixLength);
}

bool isIpv4Key(const QByteArray &key)
{
    return key.startsWith(QByteArray::number(AF_INET) + '/');
}

} // namespace

NetlinkEventHandler::NetlinkEventHandler(QObject *parent)
    : QObject(parent)
{
}

void NetlinkEventHandler::clear()
{
    m_interfaces.clear();
    m_defaultRoutes.clear();
}

bool NetlinkEventHandler::apply(const QVector<NetlinkChange> &changes)
{
    // Compares the picture before and after the whole batch, so a change undone within the same
    // batch counts as none.
    const auto before = snapshot();
    for (const NetlinkChange &change : changes) {
        switch (change.kind) {
        case NetlinkChange::Kind::Link:
            applyLink(change);
            break;
        case NetlinkChange::Kind::Address:
            applyAddress(change);
            break;
        case NetlinkChange::Kind::DefaultRoute:
            applyDefaultRoute(change);
            break;
        }
    }
    return snapshot() != before;
}

void NetlinkEventHandler::applyLink(const NetlinkChange &change)
{
    if (change.removed) {
        m_interfaces.remove(change.interfaceIndex);
        dropIpv4RoutesThrough(change.interfaceIndex);
        return;
    }
    // Creates the entry if it is new; addresses stored before the link was reported are kept.
    Interface &interface = m_interfaces[change.interfaceIndex];
    if (!change.name.isEmpty())
        interface.name = change.name;
    interface.flags = change.flags;
    // Taking an interface down flushes its IPv4 routes without a message.
    if (!(change.flags & IFF_UP))
        dropIpv4RoutesThrough(change.interfaceIndex);
}

void NetlinkEventHandler::applyAddress(const NetlinkChange &change)
{
    if (change.family != AF_INET && change.family != AF_INET6)
        return;
    const QByteArray key = addressKey(change);
    if (change.removed) {
        // Looked up with find(), because operator[] would create an entry for an interface that is
        // already gone.
        auto found = m_interfaces.find(change.interfaceIndex);
        if (found == m_interfaces.end())
            return;
        found->addresses.remove(key);
        // Removing the last IPv4 address flushes the interface's IPv4 routes
        // without a message.
        if (change.family == AF_INET && !hasIpv4Address(*found))
            dropIpv4RoutesThrough(change.interfaceIndex);
        return;
    }
    // An address may be reported before its link (events race with dumps).
    m_interfaces[change.interfaceIndex].addresses.insert(key, change.scope < RT_SCOPE_LINK);
}

void NetlinkEventHandler::applyDefaultRoute(const NetlinkChange &change)
{
    if (change.removed)
        m_defaultRoutes.remove(change.routeKey);
    else
        m_defaultRoutes.insert(change.routeKey, change.routeInterfaces);
}

void NetlinkEventHandler::dropIpv4RoutesThrough(int interfaceIndex)
{
    for (auto route = m_defaultRoutes.begin(); route != m_defaultRoutes.end();) {
        // A multipath route loses only this interface: {2, 3} without 2 stays as {3}, and is
        // erased once 3 goes too.
        route->removeAll(interfaceIndex);
        if (route->isEmpty())
            route = m_defaultRoutes.erase(route);
        else
            ++route;
    }
}

// Counts addresses of any scope, unlike connectivity(), which ignores those marked as not usable.
bool NetlinkEventHandler::hasIpv4Address(const Interface &interface) const
{
    for (auto address = interface.addresses.cbegin(); address != interface.addresses.cend(); ++address) {
        if (isIpv4Key(address.key()))
            return true;
    }
    return false;
}

NetlinkEventHandler::Connectivity NetlinkEventHandler::connectivity(int interfaceIndex) const
{
    const auto found = m_interfaces.constFind(interfaceIndex);
    if (found == m_interfaces.constEnd())
        return Disconnected;
    const Interface &interface = *found;
    const quint32 running = IFF_UP | IFF_RUNNING;
    // Both flags are required, hence the comparison with the full mask: an interface that is up
    // but not running counts as disconnected.
    if ((interface.flags & IFF_LOOPBACK) || (interface.flags & running) != running)
        return Disconnected;

    bool usable = false;
    bool usableIpv4 = false;
    for (auto address = interface.addresses.cbegin(); address != interface.addresses.cend(); ++address) {
        // The stored value is false for link and host scope, so an interface with only such
        // addresses is not connected.
        if (!address.value())
            continue;
        usable = true;
        usableIpv4 = usableIpv4 || isIpv4Key(address.key());
    }
    if (!usable)
        return Disconnected;
    // Needs a usable IPv4 address and a default route through this interface. With a global IPv6
    // address alone, the result is LocalAccess.
    if (usableIpv4) {
        for (const QVector<int> &route : m_defaultRoutes) {
            if (route.contains(interfaceIndex))
                return Ipv4Internet;
        }
    }
    return LocalAccess;
}

QMap<int, QPair<QString, int>> NetlinkEventHandler::snapshot() const
{
    // Holds name and level only. A rename therefore counts as a change, while a second address
    // that leaves the level as it was does not.
    QMap<int, QPair<QString, int>> result;
    for (auto interface = m_interfaces.cbegin(); interface != m_interfaces.cend(); ++interface) {
        const Connectivity level = connectivity(interface.key());
        if (level != Disconnected)
            result.insert(interface.key(), {interface->name, level});
    }
    return result;
}

void NetlinkEventHandler::reportState()
{
    bool isOnline = false;
    bool internet = false;
    QList<QString> names;
    for (auto interface = m_interfaces.cbegin(); interface != m_interfaces.cend(); ++interface) {
        const Connectivity level = connectivity(interface.key());
        if (level == Disconnected)
            continue;
        isOnline = true;
        internet = internet || level == Ipv4Internet;
        names.append(interface->name);
    }
    // Emitted without comparing to the previous report; with nothing connected, that is false,
    // false and an empty list.
    Q_EMIT inetAvailable(internet);
    Q_EMIT online(isOnline);
    Q_EMIT networks(names);
}

} // namespace networkstate
