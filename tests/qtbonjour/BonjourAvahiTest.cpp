// Discovery through the system's dns_sd library against a real avahi-daemon,
// which run-with-avahi.sh starts in private namespaces for this program.

#include "BonjourServiceManager.h"

#include "SignalWait.h"
#include "TestMain.h"

#include <dns_sd.h>

#include <arpa/inet.h>
#include <dlfcn.h>

namespace {

const char serviceType[] = "_castwelltest._tcp";

using Register = DNSServiceErrorType (*)(DNSServiceRef *, DNSServiceFlags, uint32_t, const char *, const char *,
                                         const char *, const char *, uint16_t, uint16_t, const void *,
                                         DNSServiceRegisterReply, void *);
using Deallocate = void (*)(DNSServiceRef);

// Does nothing: DNSServiceRegister takes a callback, but this program never processes replies on
// the registration references. Whether an announcement worked shows when the manager finds its
// name.
void registered(DNSServiceRef, DNSServiceFlags, DNSServiceErrorType, const char *, const char *, const char *, void *)
{
}

} // namespace

// Both announcements and the manager are set up once in initTestCase and shared by the rows of
// resolved(), so a row must leave the manager usable for the next one.
class BonjourAvahiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void resolved_data();
    void resolved();

private:
    DNSServiceRef announce(const char *name, const QByteArray &txt);

    void *m_library = nullptr;
    QList<DNSServiceRef> m_announcements;
    std::unique_ptr<BonjourServiceManager> m_manager;
};

// Returns null when registering fails. Otherwise the service stays announced until the reference
// is deallocated, which cleanupTestCase does for the references in m_announcements.
DNSServiceRef BonjourAvahiTest::announce(const char *name, const QByteArray &txt)
{
    auto registerService = reinterpret_cast<Register>(::dlsym(m_library, "DNSServiceRegister"));
    DNSServiceRef reference = nullptr;
    // The port is passed in network byte order, hence htons; resolved() expects it back as plain
    // 8443. Null domain and host select the defaults, so the service points at the daemon's own
    // host name.
    const DNSServiceErrorType result =
        registerService(&reference, 0, 0, name, serviceType, nullptr, nullptr, htons(8443), uint16_t(txt.size()),
                        txt.isEmpty() ? nullptr : txt.constData(), &registered, nullptr);
    return result == kDNSServiceErr_NoError ? reference : nullptr;
}

void BonjourAvahiTest::initTestCase()
{
    m_library = ::dlopen("libdns_sd.so.1", RTLD_NOW);
    QVERIFY(m_library);
    const QByteArray txt = QByteArray(1, char(13)) + "ip=198.18.0.1";
    DNSServiceRef withAddress = announce("482913", txt);
    DNSServiceRef withoutAddress = announce("561204", QByteArray());
    QVERIFY(withAddress && withoutAddress);
    m_announcements = {withAddress, withoutAddress};

    m_manager = std::make_unique<BonjourServiceManager>(QString::fromLatin1(serviceType));
    QVERIFY(m_manager->isRunning());
    // Both names must be known before the rows run, since the manager refuses to resolve a name it
    // has not seen.
    QTRY_VERIFY_WITH_TIMEOUT(m_manager->knownServices().size() == 2, 15000);
}

void BonjourAvahiTest::cleanupTestCase()
{
    // The manager goes first, so its browse has ended before the announcements are withdrawn.
    m_manager.reset();
    auto deallocate = reinterpret_cast<Deallocate>(::dlsym(m_library, "DNSServiceRefDeallocate"));
    // The list is filled only after both registrations succeeded; if setup stopped earlier it is
    // empty and the function pointer is not used.
    for (DNSServiceRef reference : qAsConst(m_announcements))
        deallocate(reference);
}

void BonjourAvahiTest::resolved_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("address");
    // The first service carries an ip entry, which becomes the address. The second has no TXT
    // data, so the address falls back to the host target, and the daemon must run under the host
    // name castwell-test-host.
    QTest::newRow("TXT address") << QStringLiteral("482913") << QStringLiteral("198.18.0.1");
    QTest::newRow("host target") << QStringLiteral("561204") << QStringLiteral("castwell-test-host.local.");
}

void BonjourAvahiTest::resolved()
{
    QFETCH(QString, name);
    QFETCH(QString, address);
    // New spies for each row, so the counts start at zero although the manager is shared.
    QSignalSpy resolvedSpy(m_manager.get(), &BonjourServiceManager::resolvedService);
    QSignalSpy failed(m_manager.get(), &BonjourServiceManager::errorResolvingService);
    m_manager->resolveService(name);
    QVERIFY(CastwellTest::waitForCount(resolvedSpy, 1, 5000));
    QCOMPARE(failed.count(), 0);
    QCOMPARE(resolvedSpy.first().at(0).toString(), name);
    QCOMPARE(resolvedSpy.first().at(1).toString(), address);
    QCOMPARE(resolvedSpy.first().at(2).toInt(), 8443);
}

CASTWELL_TEST_MAIN(BonjourAvahiTest)
#include "BonjourAvahiTest.moc"
