#include "AppConfigurationManager.h"

#include "MemoryAppData.h"
#include "TestMain.h"

#include <QRegularExpression>

using CastwellTest::memoryConfiguration;

class AppConfigurationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void builtInSecretsHaveTheirForms();
    void presentEmptyValueIsEmpty();
    void environment_data();
    void environment();
    void xmppPort_data();
    void xmppPort();
    void editions_data();
    void editions();
    void voIPIsNeverSupported();
};

void AppConfigurationTest::defaults()
{
    const auto config = memoryConfiguration({});
    QCOMPARE(config->appId(), QStringLiteral("default-appId"));
    QCOMPARE(config->appName(), QStringLiteral("TessaroApp"));
    QCOMPARE(config->branding(), QStringLiteral("Kavora"));
    QCOMPARE(config->releaseFlavour(), QStringLiteral("vanilla"));
    QCOMPARE(config->releaseChannel(), QStringLiteral("released"));
    QCOMPARE(config->hostname(), QStringLiteral("localhost"));
    QCOMPARE(config->voucher(), QString());
    QCOMPARE(config->fullscreenMode(), QStringLiteral("false"));
    QCOMPARE(config->restVersion(), QStringLiteral("1.0"));
    QCOMPARE(config->resolveRegisterType(), QStringLiteral("_kavora._tcp"));
    QCOMPARE(config->stunTurnClientCategory(), QStringLiteral("kavora"));
    QCOMPARE(config->xmppPort(), quint16(443));
    QCOMPARE(config->xmppDomain(), config->xmppHost());
    QCOMPARE(config->xmppResource(), QString());
    QCOMPARE(config->netCheckInterval(), 15000);
    QVERIFY(config->isReleaseBuild());
    QVERIFY(config->apCheckUrl().startsWith(QStringLiteral("https://")));
    QVERIFY(config->apCheckUrl().endsWith(QStringLiteral("/info.json")));
    QVERIFY(config->netCheckUrl().endsWith(QStringLiteral("/favicon.ico")));
    for (const QString &host : {config->restHost(), config->restAuthHost(), config->restStunTurnHost(), config->restUpdateHost()})
        QVERIFY2(host.startsWith(QStringLiteral("https://")), qPrintable(host));
}

void AppConfigurationTest::builtInSecretsHaveTheirForms()
{
    const auto config = memoryConfiguration({});
    QVERIFY2(QRegularExpression(QStringLiteral("^[A-Z]{2}[0-9A-F]{18}$")).match(config->serialNumber()).hasMatch(),
             "the serial is two letters and 18 hexadecimal digits");
    QVERIFY2(QRegularExpression(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"))
                 .match(config->stunTurnSharedKey())
                 .hasMatch(),
             "the shared key is a GUID in upper case");
    const auto configured = memoryConfiguration({{QStringLiteral("app/serial"), QStringLiteral("XY00000000000000000A")}});
    QCOMPARE(configured->serialNumber(), QStringLiteral("XY00000000000000000A"));
}

void AppConfigurationTest::presentEmptyValueIsEmpty()
{
    const auto config = memoryConfiguration({{QStringLiteral("app/channel"), QString()}});
    QCOMPARE(config->releaseChannel(), QString());
}

void AppConfigurationTest::environment_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("environment");
    QTest::newRow("development") << QStringLiteral("xmpp-devel.example") << QStringLiteral("Development");
    QTest::newRow("staging") << QStringLiteral("xmpp-stg.example") << QStringLiteral("Staging");
    QTest::newRow("early access") << QStringLiteral("xmpp-eap.example") << QStringLiteral("EAP");
    QTest::newRow("hotfix") << QStringLiteral("xmpp-hotfix.example") << QStringLiteral("Hotfix");
    QTest::newRow("first in order wins") << QStringLiteral("a-stg-devel.example") << QStringLiteral("Development");
    QTest::newRow("production") << QStringLiteral("xmpp.example") << QString();
    QTest::newRow("case-sensitive") << QStringLiteral("xmpp-DEVEL.example") << QString();
    QTest::newRow("empty host") << QString() << QString();
}

void AppConfigurationTest::environment()
{
    QFETCH(QString, host);
    QFETCH(QString, environment);
    QCOMPARE(memoryConfiguration({{QStringLiteral("xmpp/host"), host}})->environment(), environment);
}

void AppConfigurationTest::xmppPort_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("port");
    QTest::newRow("8443") << QStringLiteral("8443") << 8443;
    QTest::newRow("not a number") << QStringLiteral("https") << 0;
    QTest::newRow("70000 truncated to 16 bits") << QStringLiteral("70000") << 4464;
    QTest::newRow("hexadecimal is no decimal number") << QStringLiteral("0x1bb") << 0;
}

void AppConfigurationTest::xmppPort()
{
    QFETCH(QString, stored);
    QFETCH(int, port);
    QCOMPARE(int(memoryConfiguration({{QStringLiteral("xmpp/port"), stored}})->xmppPort()), port);
}

void AppConfigurationTest::editions_data()
{
    QTest::addColumn<QString>("branding");
    QTest::addColumn<QString>("flavour");
    // standalone, vanilla, tolvane, marwick, zorvik, halbrin
    QTest::addColumn<QString>("expected");
    QTest::newRow("Kavora vanilla") << QStringLiteral("Kavora") << QStringLiteral("vanilla") << QStringLiteral("010000");
    QTest::newRow("Kavora marwick") << QStringLiteral("Kavora") << QStringLiteral("marwick") << QStringLiteral("000100");
    QTest::newRow("Kavora tolvane is vanilla too") << QStringLiteral("Kavora") << QStringLiteral("tolvane")
                                                   << QStringLiteral("011000");
    QTest::newRow("Kavora standalone is vanilla too") << QStringLiteral("Kavora") << QStringLiteral("standalone")
                                                      << QStringLiteral("110000");
    QTest::newRow("lower-case branding") << QStringLiteral("kavora") << QStringLiteral("marwick") << QStringLiteral("000000");
    QTest::newRow("Zorvik") << QStringLiteral("Zorvik") << QStringLiteral("vanilla") << QStringLiteral("000010");
    QTest::newRow("Zorvik standalone") << QStringLiteral("Zorvik") << QStringLiteral("standalone")
                                       << QStringLiteral("100010");
    QTest::newRow("Tallowmere") << QStringLiteral("Tallowmere") << QStringLiteral("vanilla") << QStringLiteral("000001");
}

void AppConfigurationTest::editions()
{
    QFETCH(QString, branding);
    QFETCH(QString, flavour);
    QFETCH(QString, expected);
    const auto config = memoryConfiguration({{QStringLiteral("app/flavour"), branding}, {QStringLiteral("app/release"), flavour}});
    const QString actual = QString::number(config->isStandalone()) + QString::number(config->isVanilla())
        + QString::number(config->isTolvane()) + QString::number(config->isMarwick())
        + QString::number(config->isZorvik()) + QString::number(config->isHalbrin());
    QCOMPARE(actual, expected);
}

void AppConfigurationTest::voIPIsNeverSupported()
{
    QVERIFY(!memoryConfiguration({{QStringLiteral("app/voip"), QStringLiteral("true")}})->voIPSupported());
}

CASTWELL_TEST_MAIN(AppConfigurationTest)
#include "AppConfigurationTest.moc"
