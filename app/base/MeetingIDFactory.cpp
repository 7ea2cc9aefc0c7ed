/*
 * Turns a local IPv4 address into a ten-digit id and back without keeping any state. generate()
 * copies the system's interfaces into plain candidates, and its overload picks the first address
 * that passes the filters, so the choice depends only on the list handed in.
 */
#include "MeetingIDFactory.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QtDebug>

namespace {

// The largest 32-bit value, 4294967295, has ten digits, so every IPv4 address fits.
constexpr int idLength = 10;

// Stricter than QChar::isDigit(), which also accepts the digits of other scripts.
bool isAllDigits(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

} // namespace

QString MeetingIDFactory::generate()
{
    QVector<InterfaceCandidate> candidates;
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        InterfaceCandidate candidate{interface.flags(), {}};
        const auto entries = interface.addressEntries();
        for (const QNetworkAddressEntry &entry : entries)
            candidate.addresses.append(entry.ip());
        candidates.append(candidate);
    }
    return generate(candidates);
}

QString MeetingIDFactory::generate(const QVector<InterfaceCandidate> &interfaces)
{
    for (const InterfaceCandidate &interface : interfaces) {
        const auto flags = interface.flags;
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning)
            || !flags.testFlag(QNetworkInterface::CanMulticast) || flags.testFlag(QNetworkInterface::IsLoopBack)
            || flags.testFlag(QNetworkInterface::IsPointToPoint))
            continue;
        for (const QHostAddress &address : interface.addresses) {
            qDebug() << "[Meeting factory] IP Address candidate to generate meeting:" << address.toString();
            if (isExcludedAddress(address) || address.isLoopback()
                || address.protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            qDebug() << "[Meeting factory] IP Address selected:" << address.toString();
            return QStringLiteral("%1").arg(address.toIPv4Address(), idLength, 10, QLatin1Char('0'));
        }
    }
    return QString();
}

QString MeetingIDFactory::addressFromMeetingId(const QString &id)
{
    quint32 number = 0;
    // toUInt() alone would accept a sign or surrounding blanks, hence the check of length and
    // digits first. Ten digits can still overflow: "4294967296" clears ok and ends as 0.
    if (id.size() == idLength && isAllDigits(id)) {
        bool ok = false;
        number = id.toUInt(&ok, 10);
        if (!ok)
            number = 0;
    }
    return QHostAddress(number).toString();
}

bool MeetingIDFactory::isExcludedAddress(const QHostAddress &address)
{
    static const QStringList ranges = {QStringLiteral("224.0.0.0/4"), QStringLiteral("169.254.0.0/16"),
                                       QStringLiteral("0.0.0.0/8"), QStringLiteral("240.0.0.0/4"),
                                       QStringLiteral("255.255.255.255")};
    for (const QString &range : ranges) {
        if (address.isInSubnet(QHostAddress::parseSubnet(range)))
            return true;
    }
    return false;
}
