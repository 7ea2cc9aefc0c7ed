#pragma once

#include "NetlinkChange.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVector>

namespace networkstate {

// The table of network interfaces built from netlink facts, and the three
// states derived from it. A network is an interface other than loopback
// that is up and running with an address of global or site scope; it reaches
// the internet when it also has an IPv4 address and an IPv4 default route of
// the main table leaves through it (an IPv6 default route alone does not
// count). Main thread.
class NetlinkEventHandler : public QObject
{
    Q_OBJECT

public:
    enum Connectivity { Disconnected = 0, LocalAccess = 1, Ipv4Internet = 2 };

    explicit NetlinkEventHandler(QObject *parent = nullptr);

    // Forgets every interface and route (before a fresh dump).
    void clear();
    // Applies facts in order; true when a network was connected or
    // disconnected, or its connectivity or name moved, so that a report is due.
    bool apply(const QVector<NetlinkChange> &changes);
    // Emits inetAvailable, then online, then networks (names ordered by
    // interface index), whether or not they changed.
    void reportState();

    Connectivity connectivity(int interfaceIndex) const;

Q_SIGNALS:
    void online(bool online);
    void inetAvailable(bool inetAvailable);
    void networks(QList<QString> networks);

private:
    struct Interface
    {
        QString name;
        quint32 flags = 0;
        // Address key (family, bytes, prefix length) to whether it counts.
        QHash<QByteArray, bool> addresses;
    };

    void applyLink(const NetlinkChange &change);
    void applyAddress(const NetlinkChange &change);
    void applyDefaultRoute(const NetlinkChange &change);
    void dropIpv4RoutesThrough(int interfaceIndex);
    bool hasIpv4Address(const Interface &interface) const;
    QMap<int, QPair<QString, int>> snapshot() const;

    QMap<int, Interface> m_interfaces;
    QHash<QByteArray, QVector<int>> m_defaultRoutes;
};

} // namespace networkstate
