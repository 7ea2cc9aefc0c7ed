/*
 * Checks how kernel rtnetlink messages become connectivity states, from raw bytes up to the
 * reported signals. One test replays a recorded session through NetlinkParser::parse and
 * NetlinkEventHandler::apply, calling reportState when a report is due and comparing what the
 * signals delivered. The parser tests cut or patch a message from that same recording, so they
 * need the data file too. The remaining tests skip the parser and feed the handler hand-built
 * changes, then read the connectivity of single interfaces.
 */
#include "networkstate/NetlinkEventHandler.h"
#include "networkstate/NetlinkParser.h"

#include "TestMain.h"

#include <QFile>
#include <QtEndian>

#include <linux/rtnetlink.h>
#include <net/if.h>
#include <sys/socket.h>

using networkstate::NetlinkChange;
using networkstate::NetlinkEventHandler;
using networkstate::NetlinkParser;

namespace {

// Datagrams recorded by data/record-netlink.py, grouped by the step that caused them.
QMap<quint32, QList<QByteArray>> recordedSteps()
{
    // Each record is a little-endian step number and a byte count, 4 bytes each, followed by that
    // many bytes of datagram. Datagrams of one step keep their file order, which the replay relies
    // on.
    QMap<quint32, QList<QByteArray>> steps;
    QFile file(QStringLiteral(NETLINK_SEQUENCE));
    // An unreadable file gives an empty map. The callers notice: one expects six steps, the other
    // a first datagram of more than 64 bytes.
    if (!file.open(QIODevice::ReadOnly))
        return steps;
    const QByteArray data = file.readAll();
    int offset = 0;
    // Fewer than 8 bytes left cannot hold a record header, so the loop ends there.
    while (offset + 8 <= data.size()) {
        const quint32 step = qFromLittleEndian<quint32>(data.constData() + offset);
        const quint32 length = qFromLittleEndian<quint32>(data.constData() + offset + 4);
        steps[step].append(data.mid(offset + 8, int(length)));
        // A record of 100 bytes at offset 0 puts the next header at offset 108.
        offset += 8 + int(length);
    }
    return steps;
}

// Holds the values last delivered by the handler's signals. They persist between steps, so a step
// without a report still shows the state of the one before.
struct Report
{
    int count = 0;
    bool online = false;
    bool internet = false;
    QList<QString> networks;
    QStringList order; // signal names in emission order
};

// The lambdas keep a reference to the report and the connections last as long as the handler, so
// the handler must not emit once the report is gone.
void record(NetlinkEventHandler &handler, Report &report)
{
    QObject::connect(&handler, &NetlinkEventHandler::inetAvailable, [&report](bool internet) {
        report.internet = internet;
        report.order << QStringLiteral("inetAvailable");
    });
    QObject::connect(&handler, &NetlinkEventHandler::online, [&report](bool online) {
        report.online = online;
        report.order << QStringLiteral("online");
    });
    QObject::connect(&handler, &NetlinkEventHandler::networks, [&report](const QList<QString> &networks) {
        report.networks = networks;
        ++report.count;
        report.order << QStringLiteral("networks");
    });
}

NetlinkChange link(int index, const QString &name, quint32 flags)
{
    NetlinkChange change;
    change.kind = NetlinkChange::Kind::Link;
    change.interfaceIndex = index;
    change.name = name;
    change.flags = flags;
    return change;
}

// Bytes are in network order, 4 for IPv4 and 16 for IPv6. The prefix length follows the family: 24
// for AF_INET, 64 for anything else.
NetlinkChange address(int index, int family, const QByteArray &bytes, int scope = RT_SCOPE_UNIVERSE)
{
    NetlinkChange change;
    change.kind = NetlinkChange::Kind::Address;
    change.interfaceIndex = index;
    change.family = family;
    change.address = bytes;
    change.prefixLength = family == AF_INET ? 24 : 64;
    change.scope = scope;
    return change;
}

// A route may leave through several interfaces. The whole list goes into routeInterfaces, while
// interfaceIndex takes the first entry, or 0 if the list is empty.
NetlinkChange defaultRoute(const QVector<int> &interfaces, const QByteArray &key)
{
    NetlinkChange change;
    change.kind = NetlinkChange::Kind::DefaultRoute;
    change.interfaceIndex = interfaces.value(0);
    change.routeInterfaces = interfaces;
    change.routeKey = key;
    return change;
}

const quint32 upAndRunning = IFF_UP | IFF_RUNNING;
const QByteArray ipv4 = QByteArray::fromHex("c6120001");
const QByteArray ipv4Second = QByteArray::fromHex("c6130001");
const QByteArray ipv6Global = QByteArray::fromHex("20010db8000000000000000000000001");
const QByteArray ipv6LinkLocal = QByteArray::fromHex("fe800000000000000000000000000001");

} // namespace

// Qt Test runs each slot as a test and pairs it with the slot of the same name ending in _data,
// which supplies its rows.
class NetlinkReplayTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recordedSequenceDrivesTheStates();
    void malformedDatagramsAreRejected_data();
    void malformedDatagramsAreRejected();
    void connectivityOfOneInterface_data();
    void connectivityOfOneInterface();
    void multipathRouteServesEveryInterface();
    void takingALinkDownForgetsItsRoutes();
};

// One handler lives through all steps, so each expectation builds on the state left by the earlier
// ones and the steps cannot be reordered or run alone.
void NetlinkReplayTest::recordedSequenceDrivesTheStates()
{
    const auto steps = recordedSteps();
    QCOMPARE(steps.size(), 6);

    struct Expected
    {
        bool reported;
        bool online;
        bool internet;
        // The comparison is order sensitive: in step 2 cw1 has to come before cw0.
        QList<QString> networks;
    };
    // 0: dumps with cw0 up at 198.18.0.1/15 and lo up; 1: IPv4 default route
    // via cw0; 2: IPv6 address and IPv6 default route on cw1; 3: cw0's IPv4
    // address removed (its default route goes without a message); 4: cw1
    // down (cw0 loses its carrier); 5: the pair deleted.
    const QVector<Expected> expected = {
        {true, true, false, {QStringLiteral("cw0")}},
        {true, true, true, {QStringLiteral("cw0")}},
        {true, true, true, {QStringLiteral("cw1"), QStringLiteral("cw0")}},
        {true, true, false, {QStringLiteral("cw1")}},
        {true, false, false, {}},
        {false, false, false, {}},
    };

    NetlinkEventHandler handler;
    Report report;
    record(handler, report);
    for (quint32 step = 0; step < quint32(expected.size()); ++step) {
        bool dumpEnded = false;
        bool due = false;
        for (const QByteArray &datagram : steps.value(step)) {
            const NetlinkParser::Result parsed = NetlinkParser::parse(datagram);
            QVERIFY2(!parsed.malformed, qPrintable(QStringLiteral("step %1").arg(step)));
            QCOMPARE(parsed.error, 0);
            dumpEnded = dumpEnded || parsed.done;
            // apply must stand on the left of the ||. The other way round, a due report would
            // short-circuit the call and the step's later datagrams would never reach the handler.
            due = handler.apply(parsed.changes) || due;
        }
        if (step == 0) {
            QVERIFY(dumpEnded);
            handler.reportState(); // the start always reports
            due = true;
        } else if (due) {
            handler.reportState();
        }
        const Expected &wanted = expected.at(int(step));
        // In the last step nothing is due, so the checks below see the values reported in step 4
        // again.
        QVERIFY2(due == wanted.reported, qPrintable(QStringLiteral("step %1").arg(step)));
        QVERIFY2(report.online == wanted.online, qPrintable(QStringLiteral("step %1").arg(step)));
        QVERIFY2(report.internet == wanted.internet, qPrintable(QStringLiteral("step %1").arg(step)));
        QCOMPARE(report.networks, wanted.networks);
    }
    // Only the first report is checked for order; its three signals are the first three entries.
    QCOMPARE(report.order.mid(0, 3),
             QStringList({QStringLiteral("inetAvailable"), QStringLiteral("online"), QStringLiteral("networks")}));
}

void NetlinkReplayTest::malformedDatagramsAreRejected_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<int>("changes");

    // The first link message of the recorded dump, cut in different places.
    const QByteArray linkDump = recordedSteps().value(0).value(0);
    // A missing recording yields an empty array here, and this check stops before the length is
    // read from it.
    QVERIFY(linkDump.size() > 64);
    // A netlink message starts with its own total length, header included, so this many bytes
    // isolate the first message of the datagram.
    quint32 firstLength = qFromLittleEndian<quint32>(linkDump.constData());
    const QByteArray first = linkDump.left(int(firstLength));

    QTest::newRow("header cut short") << first.left(10) << 0;
    // The header is whole but announces 8 bytes more than are there.
    QTest::newRow("message cut short") << first.left(first.size() - 8) << 0;

    // The first attribute's length follows the 16-byte netlink header and the 16-byte ifinfomsg.
    const auto withFirstAttributeLength = [&first](quint16 length) {
        QByteArray bytes(2, '\0');
        qToLittleEndian<quint16>(length, bytes.data());
        return QByteArray(first).replace(32, 2, bytes);
    };
    // The attribute starts at byte 32, so a length equal to the whole message overruns its end by
    // 32 bytes.
    QTest::newRow("attribute longer than its message") << withFirstAttributeLength(quint16(first.size())) << 0;
    // An attribute header alone takes 4 bytes, so a length of 2 is impossible.
    QTest::newRow("attribute shorter than its header") << withFirstAttributeLength(2) << 0;

    // The 20 extra bytes hold a full 16-byte header whose message is cut off. The change from the
    // intact message must survive, hence the count of 1.
    QTest::newRow("good message, then a torn one") << first + first.left(20) << 1;
}

void NetlinkReplayTest::malformedDatagramsAreRejected()
{
    QFETCH(QByteArray, datagram);
    QFETCH(int, changes);
    const NetlinkParser::Result parsed = NetlinkParser::parse(datagram);
    QVERIFY(parsed.malformed);
    QCOMPARE(parsed.changes.size(), changes);
}

// The casts give each value the exact type of its column, which QTest requires. The first two rows
// differ only in the route; the last three have a route yet must stay Disconnected because of
// scope, missing IFF_RUNNING or IFF_LOOPBACK.
void NetlinkReplayTest::connectivityOfOneInterface_data()
{
    QTest::addColumn<quint32>("flags");
    QTest::addColumn<int>("family");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("scope");
    QTest::addColumn<bool>("route");
    QTest::addColumn<int>("connectivity");

    QTest::newRow("IPv4 with default route") << upAndRunning << AF_INET << ipv4 << int(RT_SCOPE_UNIVERSE) << true
                                             << int(NetlinkEventHandler::Ipv4Internet);
    QTest::newRow("IPv4 without route") << upAndRunning << AF_INET << ipv4 << int(RT_SCOPE_UNIVERSE) << false
                                        << int(NetlinkEventHandler::LocalAccess);
    QTest::newRow("IPv6 only, route present") << upAndRunning << AF_INET6 << ipv6Global << int(RT_SCOPE_UNIVERSE)
                                              << true << int(NetlinkEventHandler::LocalAccess);
    QTest::newRow("link-local only") << upAndRunning << AF_INET6 << ipv6LinkLocal << int(RT_SCOPE_LINK) << true
                                     << int(NetlinkEventHandler::Disconnected);
    QTest::newRow("up without carrier") << quint32(IFF_UP) << AF_INET << ipv4 << int(RT_SCOPE_UNIVERSE) << true
                                        << int(NetlinkEventHandler::Disconnected);
    QTest::newRow("loopback") << (upAndRunning | IFF_LOOPBACK) << AF_INET << ipv4 << int(RT_SCOPE_UNIVERSE) << true
                              << int(NetlinkEventHandler::Disconnected);
}

void NetlinkReplayTest::connectivityOfOneInterface()
{
    QFETCH(quint32, flags);
    QFETCH(int, family);
    QFETCH(QByteArray, bytes);
    QFETCH(int, scope);
    QFETCH(bool, route);
    QFETCH(int, connectivity);

    NetlinkEventHandler handler;
    QVector<NetlinkChange> changes = {link(2, QStringLiteral("eth0"), flags), address(2, family, bytes, scope)};
    if (route)
        changes.append(defaultRoute({2}, "r1"));
    handler.apply(changes);
    QCOMPARE(int(handler.connectivity(2)), connectivity);
}

void NetlinkReplayTest::multipathRouteServesEveryInterface()
{
    NetlinkEventHandler handler;
    handler.apply({link(2, QStringLiteral("eth0"), upAndRunning), address(2, AF_INET, ipv4),
                   link(3, QStringLiteral("wlan0"), upAndRunning), address(3, AF_INET, ipv4Second),
                   defaultRoute({2, 3}, "multipath")});
    QCOMPARE(handler.connectivity(2), NetlinkEventHandler::Ipv4Internet);
    QCOMPARE(handler.connectivity(3), NetlinkEventHandler::Ipv4Internet);

    // One removal with the same key and interfaces must take the route from both. Their addresses
    // remain, so they fall to LocalAccess rather than Disconnected.
    NetlinkChange removal = defaultRoute({2, 3}, "multipath");
    removal.removed = true;
    QVERIFY(handler.apply({removal}));
    QCOMPARE(handler.connectivity(2), NetlinkEventHandler::LocalAccess);
    QCOMPARE(handler.connectivity(3), NetlinkEventHandler::LocalAccess);
}

void NetlinkReplayTest::takingALinkDownForgetsItsRoutes()
{
    // The kernel flushes the IPv4 routes of an interface taken down without
    // telling; bringing it up again must not revive them.
    NetlinkEventHandler handler;
    Report report;
    record(handler, report);
    handler.apply({link(2, QStringLiteral("eth0"), upAndRunning), address(2, AF_INET, ipv4),
                   defaultRoute({2}, "r1")});
    QVERIFY(handler.apply({link(2, QStringLiteral("eth0"), 0)}));
    QVERIFY(handler.apply({link(2, QStringLiteral("eth0"), upAndRunning)}));
    // The address was never removed, so LocalAccess is right; Ipv4Internet would mean that route
    // r1 had come back.
    QCOMPARE(handler.connectivity(2), NetlinkEventHandler::LocalAccess);

    // A link added down changes nothing worth a report.
    QVERIFY(!handler.apply({link(7, QStringLiteral("veth9"), 0)}));
}

// The moc output is included below because the Q_OBJECT class is defined in this source file
// rather than in a header.
CASTWELL_TEST_MAIN(NetlinkReplayTest)
#include "NetlinkReplayTest.moc"
