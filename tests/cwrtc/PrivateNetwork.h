#pragma once

#include "PrivateNamespaces.h"

#include <QHostAddress>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace CastwellTest {

// Media tests must not reach this machine's real interfaces: the test
// program re-runs itself in a private user and network namespace whose only
// interface is loopback. Returns only inside the namespace; exits when one
// cannot be made.
inline void enterPrivateNetwork(char *argv[])
{
    reenterInNamespaces(argv, "CASTWELL_PRIVATE_NETWORK", "-rn", "ip link set lo up");
}

// Addresses a test may give its namespace besides loopback (for a far peer
// that ignores loopback): a benchmarking range (RFC 2544), routed nowhere.
inline constexpr char kPrivateNetworkRange[] = "198.18.0.0/15";

// The engines ignore loopback: a test whose program and far peer call each
// other gives its namespace one address of the private range (198.18.0.1,
// routed nowhere) on a link of a veth pair, where the calls meet.
inline bool addCallsLink()
{
    const auto ip = [](const QStringList &arguments) { return QProcess::execute(QStringLiteral("ip"), arguments) == 0; };
    return ip({"link", "add", "calls0", "type", "veth", "peer", "name", "calls1"})
        && ip({"addr", "add", "198.18.0.1/32", "dev", "calls0"}) && ip({"link", "set", "calls0", "up"})
        && ip({"link", "set", "calls1", "up"});
}

// True when an ICE candidate ("candidate:<foundation> <component> <protocol>
// <priority> <address> <port> typ ...", with or without "a=") names
// 127.0.0.1, ::1 or an address of the private range: a call that offers
// anything else could reach beyond this machine. The call fixtures check
// every candidate they carry with it.
inline bool staysInPrivateNetwork(const QString &candidate)
{
    const QStringList fields = candidate.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (fields.size() < 6 || !fields.first().contains(QLatin1String("candidate:")))
        return false;
    const QHostAddress address(fields.at(4));
    if (address.isNull())
        return false;
    if (address == QHostAddress(QHostAddress::LocalHost) || address == QHostAddress(QHostAddress::LocalHostIPv6))
        return true;
    return address.isInSubnet(QHostAddress::parseSubnet(QString::fromLatin1(kPrivateNetworkRange)));
}

} // namespace CastwellTest
