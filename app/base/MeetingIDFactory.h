#pragma once

#include <QHostAddress>
#include <QList>
#include <QNetworkInterface>
#include <QObject>
#include <QString>
#include <QVector>

// The local session id: a receiver on the local network is reached by its
// IPv4 address written as one unsigned 32-bit decimal number, padded with
// leading zeros to exactly ten digits (192.168.1.10 is "3232235786",
// 10.0.0.5 is "0167772165"). Stateless; any thread.
class MeetingIDFactory : public QObject
{
    Q_OBJECT

public:
    // One network interface as generate() looks at it.
    struct InterfaceCandidate
    {
        QNetworkInterface::InterfaceFlags flags;
        QList<QHostAddress> addresses;
    };

    // The id of the first suitable local IPv4 address, or "" when none is:
    // interfaces that are up, running and multicast-capable, neither loopback
    // nor point-to-point (VPN), in the system's order.
    Q_INVOKABLE static QString generate();
    static QString generate(const QVector<InterfaceCandidate> &interfaces);

    // The dotted IPv4 address of an id. Only exactly ten decimal digits within
    // the 32-bit range make an address; anything else ("+167772165",
    // " 167772165", "12345", "9999999999") is no address and gives "0.0.0.0".
    static QString addressFromMeetingId(const QString &id);

    // Multicast, link-local, "this network", reserved and broadcast addresses never make an id.
    static bool isExcludedAddress(const QHostAddress &address);
};
