/*
 * Checks how ServiceDefinition turns host and port texts into an address and a number, and that a
 * copy does not depend on the parent of its source. The texts come from a table; the copy test
 * works with object lifetimes instead.
 */
#include "ServiceDefinition.h"

#include "TestMain.h"

#include <QList>

using orvel::ServiceDefinition;

class ServiceDefinitionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsHostAndPortTexts_data();
    void readsHostAndPortTexts();
    void copyOutlivesTheSourcesParent();
};

void ServiceDefinitionTest::readsHostAndPortTexts_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("expectedPort");

    QTest::newRow("ipv4") << "192.168.1.20" << "8443" << "192.168.1.20" << 8443;
    QTest::newRow("ipv6") << "fe80::1" << "65535" << "fe80::1" << 65535;
    // 70000 exceeds 65535. Cut down to 16 bits it would become 4464, a valid but wrong port, so
    // the row demands 0.
    QTest::newRow("port beyond 16 bits") << "10.0.0.1" << "70000" << "10.0.0.1" << 0;
    QTest::newRow("port not a number") << "10.0.0.1" << "x" << "10.0.0.1" << 0;
    QTest::newRow("negative port") << "10.0.0.1" << "-1" << "10.0.0.1" << 0;
    // Host and port are judged separately: the name yields a null address, while port 443 is still
    // read.
    QTest::newRow("host name is no address") << "receiver.local" << "443" << QString() << 443;
}

void ServiceDefinitionTest::readsHostAndPortTexts()
{
    QFETCH(QString, host);
    QFETCH(QString, port);
    QFETCH(QString, address);
    QFETCH(int, expectedPort);

    const ServiceDefinition service(QStringLiteral("kavora"), host, port);
    QCOMPARE(service.name(), QStringLiteral("kavora"));
    QCOMPARE(service.address(), address.isEmpty() ? QHostAddress() : QHostAddress(address));
    QCOMPARE(service.address().isNull(), address.isEmpty());
    QCOMPARE(int(service.port()), expectedPort);
}

// A copy held in a list must survive the destruction of the source's parent;
// a parent shared with the source would delete the list's copy under it.
void ServiceDefinitionTest::copyOutlivesTheSourcesParent()
{
    QList<ServiceDefinition> services;
    {
        // The parent dies at the end of this block and deletes the source with it, so the checks
        // below can rely on the list's copy alone.
        QObject parent;
        auto *source = new ServiceDefinition(QStringLiteral("ws"), QStringLiteral("127.0.0.1"),
                                             QStringLiteral("9000"), &parent);
        services.append(*source);
        QCOMPARE(services.first().parent(), nullptr);
    }
    QCOMPARE(services.first().name(), QStringLiteral("ws"));
    QCOMPARE(services.first().address(), QHostAddress(QHostAddress::LocalHost));
    QCOMPARE(services.first().port(), quint16(9000));
}

CASTWELL_TEST_MAIN(ServiceDefinitionTest)
#include "ServiceDefinitionTest.moc"
