#include "MeetingIDFactory.h"

#include "TestMain.h"

using Candidate = MeetingIDFactory::InterfaceCandidate;

namespace {

const QNetworkInterface::InterfaceFlags usable =
    QNetworkInterface::IsUp | QNetworkInterface::IsRunning | QNetworkInterface::CanMulticast;

} // namespace

Q_DECLARE_METATYPE(QVector<Candidate>)

class MeetingIdTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addressFromId_data();
    void addressFromId();
    void idFromInterfaces_data();
    void idFromInterfaces();
    void bothDirectionsAgree();
    void excludedRanges_data();
    void excludedRanges();
};

void MeetingIdTest::addressFromId_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("address");
    QTest::newRow("private address") << QStringLiteral("3232235786") << QStringLiteral("192.168.1.10");
    QTest::newRow("leading zero") << QStringLiteral("0167772165") << QStringLiteral("10.0.0.5");
    QTest::newRow("loopback") << QStringLiteral("2130706433") << QStringLiteral("127.0.0.1");
    QTest::newRow("largest") << QStringLiteral("4294967295") << QStringLiteral("255.255.255.255");
    QTest::newRow("above 32 bits") << QStringLiteral("9999999999") << QStringLiteral("0.0.0.0");
    QTest::newRow("not numeric") << QStringLiteral("abcdefghij") << QStringLiteral("0.0.0.0");
    QTest::newRow("sign is not a digit") << QStringLiteral("+167772165") << QStringLiteral("0.0.0.0");
    QTest::newRow("blank is not a digit") << QStringLiteral(" 167772165") << QStringLiteral("0.0.0.0");
    QTest::newRow("trailing blank") << QStringLiteral("167772165 ") << QStringLiteral("0.0.0.0");
    QTest::newRow("non-ASCII digits") << QStringLiteral("٠١٦٧٧٧٢١٦٥") << QStringLiteral("0.0.0.0");
    QTest::newRow("too short") << QStringLiteral("167772165") << QStringLiteral("0.0.0.0");
    QTest::newRow("too long") << QStringLiteral("03232235786") << QStringLiteral("0.0.0.0");
    QTest::newRow("empty") << QString() << QStringLiteral("0.0.0.0");
}

void MeetingIdTest::addressFromId()
{
    QFETCH(QString, id);
    QFETCH(QString, address);
    QCOMPARE(MeetingIDFactory::addressFromMeetingId(id), address);
}

void MeetingIdTest::idFromInterfaces_data()
{
    QTest::addColumn<QVector<Candidate>>("interfaces");
    QTest::addColumn<QString>("id");
    const QHostAddress lan(QStringLiteral("192.168.1.10"));
    const QHostAddress ipv6(QStringLiteral("fe80::1"));
    QTest::newRow("one LAN address") << QVector<Candidate>{{usable, {lan}}} << QStringLiteral("3232235786");
    QTest::newRow("leading zero kept") << QVector<Candidate>{{usable, {QHostAddress(QStringLiteral("10.0.0.5"))}}}
                                       << QStringLiteral("0167772165");
    QTest::newRow("IPv6 listed first") << QVector<Candidate>{{usable, {ipv6, lan}}} << QStringLiteral("3232235786");
    QTest::newRow("only link-local and IPv6")
        << QVector<Candidate>{{usable, {QHostAddress(QStringLiteral("169.254.7.9")), ipv6}}} << QString();
    QTest::newRow("VPN is never used")
        << QVector<Candidate>{{usable | QNetworkInterface::IsPointToPoint, {lan}}} << QString();
    QTest::newRow("loopback interface")
        << QVector<Candidate>{{usable | QNetworkInterface::IsLoopBack, {QHostAddress(QStringLiteral("127.0.0.1"))}}}
        << QString();
    QTest::newRow("interface down, then a usable one")
        << QVector<Candidate>{{QNetworkInterface::IsRunning | QNetworkInterface::CanMulticast,
                               {QHostAddress(QStringLiteral("10.1.1.1"))}},
                              {usable, {lan}}}
        << QStringLiteral("3232235786");
    QTest::newRow("no multicast") << QVector<Candidate>{{QNetworkInterface::IsUp | QNetworkInterface::IsRunning, {lan}}}
                                  << QString();
}

void MeetingIdTest::idFromInterfaces()
{
    QFETCH(QVector<Candidate>, interfaces);
    QFETCH(QString, id);
    QCOMPARE(MeetingIDFactory::generate(interfaces), id);
}

void MeetingIdTest::bothDirectionsAgree()
{
    const QString id = MeetingIDFactory::generate();
    if (id.isEmpty())
        QSKIP("This machine has no suitable IPv4 address");
    QCOMPARE(id.size(), 10);
    QVERIFY(!MeetingIDFactory::isExcludedAddress(QHostAddress(MeetingIDFactory::addressFromMeetingId(id))));
    QCOMPARE(QStringLiteral("%1").arg(QHostAddress(MeetingIDFactory::addressFromMeetingId(id)).toIPv4Address(), 10, 10,
                                      QLatin1Char('0')),
             id);
}

void MeetingIdTest::excludedRanges_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("excluded");
    QTest::newRow("multicast") << QStringLiteral("239.1.2.3") << true;
    QTest::newRow("link-local") << QStringLiteral("169.254.0.1") << true;
    QTest::newRow("this network") << QStringLiteral("0.1.2.3") << true;
    QTest::newRow("reserved") << QStringLiteral("250.0.0.1") << true;
    QTest::newRow("broadcast") << QStringLiteral("255.255.255.255") << true;
    QTest::newRow("private") << QStringLiteral("172.16.5.4") << false;
    QTest::newRow("just below multicast") << QStringLiteral("223.255.255.255") << false;
}

void MeetingIdTest::excludedRanges()
{
    QFETCH(QString, address);
    QFETCH(bool, excluded);
    QCOMPARE(MeetingIDFactory::isExcludedAddress(QHostAddress(address)), excluded);
}

CASTWELL_TEST_MAIN(MeetingIdTest)
#include "MeetingIdTest.moc"
