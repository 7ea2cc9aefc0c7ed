// Discovery with a dns_sd library that has none of the entry points (found by
// name through LD_LIBRARY_PATH): the manager stops at once, nothing crashes.

#include "BonjourServiceBrowser.h"
#include "BonjourServiceManager.h"

#include "TestMain.h"

class BonjourWithoutLibraryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void discoveryIsSkipped();
    void browserReportsServiceNotRunning();
};

void BonjourWithoutLibraryTest::discoveryIsSkipped()
{
    BonjourServiceManager manager(QStringLiteral("_kavora._tcp"));
    QVERIFY(!manager.isRunning());
    QSignalSpy failed(&manager, &BonjourServiceManager::errorResolvingService);
    QSignalSpy resolved(&manager, &BonjourServiceManager::resolvedService);
    manager.resolveService(QStringLiteral("123456"));
    QCOMPARE(failed.count(), 1);
    QCOMPARE(resolved.count(), 0);
}

void BonjourWithoutLibraryTest::browserReportsServiceNotRunning()
{
    qtbonjour::BonjourServiceBrowser browser;
    QSignalSpy error(&browser, &qtbonjour::BonjourServiceBrowser::error);
    browser.browse(QStringLiteral("_kavora._tcp"));
    QCOMPARE(error.count(), 1);
    QCOMPARE(error.first().first().value<qtbonjour::DNSServiceErrorType>(), qtbonjour::dnssd::ServiceNotRunning);
}

CASTWELL_TEST_MAIN(BonjourWithoutLibraryTest)
#include "BonjourWithoutLibraryTest.moc"
