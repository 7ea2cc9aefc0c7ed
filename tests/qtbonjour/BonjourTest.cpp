// Discovery against the fake dns_sd library of this folder, which the binding
// loads by name through LD_LIBRARY_PATH (set by the test's CMake entry).

#include "BonjourServiceBrowser.h"
#include "BonjourServiceManager.h"
#include "BonjourServiceResolver.h"

#include "SignalWait.h"
#include "TestMain.h"

#include <dlfcn.h>

using qtbonjour::BonjourRecord;
using qtbonjour::BonjourServiceBrowser;

namespace {

// These two have the values of the dns_sd flags MoreComing and Add. An answer without the add bit
// reports a removal.
constexpr unsigned moreComing = 0x1;
constexpr unsigned add = 0x2;
const char serviceType[] = "_kavora._tcp.";
const char domain[] = "local.";

// The fake library's controls.
struct Fake
{
    // Opening the same library name as the binding yields the same loaded instance, so these
    // controls act on the very state the binding's calls use.
    Fake()
    {
        m_handle = ::dlopen("libdns_sd.so.1", RTLD_NOW);
        reset = resolve<void (*)()>("fakednssd_reset");
        failNextBrowse = resolve<void (*)(qint32)>("fakednssd_fail_next_browse");
        failNextResolve = resolve<void (*)(qint32)>("fakednssd_fail_next_resolve");
        failNextProcess = resolve<void (*)(qint32)>("fakednssd_fail_next_process");
        failSocket = resolve<void (*)(int)>("fakednssd_fail_socket");
        failTxt = resolve<void (*)(int)>("fakednssd_fail_txt");
        liveReferences = resolve<int (*)()>("fakednssd_live_references");
        lastBrowseType = resolve<const char *(*)()>("fakednssd_last_browse_type");
        browseAnswer = resolve<int (*)(unsigned, qint32, const char *, const char *, const char *)>(
            "fakednssd_browse_answer");
        resolveAnswerRaw = resolve<int (*)(const char *, qint32, const char *, quint16, const unsigned char *, quint16)>(
            "fakednssd_resolve_answer");
        pendingResolves = resolve<int (*)(const char *)>("fakednssd_pending_resolves");
    }
    // A handle alone proves little: a real dns_sd library would open just as well but lacks the
    // fakednssd_ symbols, which leaves these pointers null.
    bool loaded() const { return m_handle && reset && resolveAnswerRaw; }

    // The result tells whether a pending resolution took the answer: it is 0 when there is none
    // for the name. Without a txt argument the record has length zero.
    int resolveAnswer(const char *name, qint32 error, const char *host, quint16 port, const QByteArray &txt = {})
    {
        return resolveAnswerRaw(name, error, host, port, reinterpret_cast<const unsigned char *>(txt.constData()),
                                quint16(txt.size()));
    }

    template <typename Function>
    Function resolve(const char *name)
    {
        // Without a handle each control stays null, so loaded() can report the problem before
        // anything is called.
        return m_handle ? reinterpret_cast<Function>(::dlsym(m_handle, name)) : nullptr;
    }

    void *m_handle = nullptr;
    void (*reset)() = nullptr;
    void (*failNextBrowse)(qint32) = nullptr;
    void (*failNextResolve)(qint32) = nullptr;
    void (*failNextProcess)(qint32) = nullptr;
    void (*failSocket)(int) = nullptr;
    void (*failTxt)(int) = nullptr;
    int (*liveReferences)() = nullptr;
    const char *(*lastBrowseType)() = nullptr;
    int (*browseAnswer)(unsigned, qint32, const char *, const char *, const char *) = nullptr;
    int (*resolveAnswerRaw)(const char *, qint32, const char *, quint16, const unsigned char *, quint16) = nullptr;
    int (*pendingResolves)(const char *) = nullptr;
};

// A TXT record: each entry one length byte and "key=value".
QByteArray txtRecord(const QList<QByteArray> &entries)
{
    QByteArray record;
    for (const QByteArray &entry : entries)
        record += char(entry.size()) + entry;
    return record;
}

QStringList names(const QList<BonjourRecord> &records)
{
    QStringList result;
    for (const BonjourRecord &record : records)
        result.append(record.serviceName);
    return result;
}

} // namespace

// Each test scripts the fake library through m_fake and then watches the binding's signals. Where
// a test expects a result "at once" it checks without running the event loop; results that come
// through the browse or resolve socket are waited for. The count of live references shows whether
// the binding has released what it opened.
class BonjourTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void burstOfAnswersIsAnnouncedOnce();
    void listFollowsAddsAndRemovals();
    void resolvedAddress_data();
    void resolvedAddress();
    void unknownNameFailsAtOnce();
    void failedResolutionForgetsTheNameUntilBrowsedAgain();
    void resolveRefusedAtOnce_data();
    void resolveRefusedAtOnce();
    void unreadableTxtFails();
    void resolutionTimesOutAndIsEnded();
    void browseFailureStopsDiscovery_data();
    void browseFailureStopsDiscovery();
    void brokenBrowseConnectionStopsDiscovery();
    void destroyingTheManagerEndsEverything();
    void errorNames_data();
    void errorNames();

private:
    // A running manager that has seen the given service names.
    std::unique_ptr<BonjourServiceManager> managerWith(const QStringList &services);

    Fake m_fake;
};

void BonjourTest::initTestCase()
{
    // Lets QSignalSpy store the record list of currentBonjourRecordsChanged, which the tests read
    // back with value().
    qRegisterMetaType<QList<qtbonjour::BonjourRecord>>();
    QVERIFY2(m_fake.loaded(), "the fake dns_sd library is not the one found by name");
}

void BonjourTest::init()
{
    // Clears failures and references left by the previous test; exact reference counts depend on
    // it.
    m_fake.reset();
}

// Returns a manager that is not running as it is, without sending answers. Running out of the 5 s
// is not reported here either; callers notice it through their own checks.
std::unique_ptr<BonjourServiceManager> BonjourTest::managerWith(const QStringList &services)
{
    auto manager = std::make_unique<BonjourServiceManager>(QString::fromLatin1(serviceType));
    if (!manager->isRunning())
        return manager;
    // All answers but the last announce more to come, so the names arrive as one batch: two
    // services get flags 3 and then 2.
    for (int i = 0; i < services.size(); ++i)
        m_fake.browseAnswer(add | (i + 1 < services.size() ? moreComing : 0), 0, services.at(i).toUtf8().constData(),
                            serviceType, domain);
    QElapsedTimer timer;
    timer.start();
    // The names reach the manager through the event loop, which qWait keeps running.
    while (manager->knownServices().size() < services.size() && timer.elapsed() < 5000)
        QTest::qWait(5);
    return manager;
}

void BonjourTest::burstOfAnswersIsAnnouncedOnce()
{
    BonjourServiceBrowser browser;
    QSignalSpy changed(&browser, &BonjourServiceBrowser::currentBonjourRecordsChanged);
    browser.browse(QStringLiteral("_kavora._tcp"));
    // The type has to reach the library exactly as given to browse(), with no dot added.
    QCOMPARE(QByteArray(m_fake.lastBrowseType()), QByteArray("_kavora._tcp"));
    m_fake.browseAnswer(add | moreComing, 0, "111111", serviceType, domain);
    m_fake.browseAnswer(add | moreComing, 0, "222222", serviceType, domain);
    m_fake.browseAnswer(add, 0, "333333", serviceType, domain);
    QVERIFY(CastwellTest::waitForCount(changed, 1));
    // One signal has already arrived; this gives a surplus one time to appear.
    QTest::qWait(50);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(names(changed.first().first().value<QList<BonjourRecord>>()),
             (QStringList{QStringLiteral("111111"), QStringLiteral("222222"), QStringLiteral("333333")}));
}

void BonjourTest::listFollowsAddsAndRemovals()
{
    BonjourServiceBrowser browser;
    QSignalSpy changed(&browser, &BonjourServiceBrowser::currentBonjourRecordsChanged);
    browser.browse(QStringLiteral("_kavora._tcp"));
    // Covers a repeated add, which must not list A twice, and a removal of a name that was never
    // listed, which must change nothing. Even these answers are followed by a signal, so the count
    // grows by one at each step.
    const QList<std::pair<unsigned, const char *>> answers = {
        {add, "A"}, {add, "A"}, {0, "unlisted"}, {add, "B"}, {0, "A"}};
    const QList<QStringList> expected = {{QStringLiteral("A")},
                                         {QStringLiteral("A")},
                                         {QStringLiteral("A")},
                                         {QStringLiteral("A"), QStringLiteral("B")},
                                         {QStringLiteral("B")}};
    for (int i = 0; i < answers.size(); ++i) {
        // Sent without the more-coming flag and awaited singly; otherwise several answers could be
        // merged into one signal.
        m_fake.browseAnswer(answers.at(i).first, 0, answers.at(i).second, serviceType, domain);
        QVERIFY(CastwellTest::waitForCount(changed, i + 1));
        QCOMPARE(names(changed.at(i).first().value<QList<BonjourRecord>>()), expected.at(i));
    }
    // A record differing only in its domain is another record.
    m_fake.browseAnswer(add, 0, "B", serviceType, "other.");
    QVERIFY(CastwellTest::waitForCount(changed, answers.size() + 1));
    // A is gone by now, so the two records are B in "local." and B in "other.".
    QCOMPARE(browser.currentRecords().size(), 2);
}

void BonjourTest::resolvedAddress_data()
{
    QTest::addColumn<QByteArray>("txt");
    QTest::addColumn<QString>("address");
    // The address comes from the ip entry if its value is an IP literal as a whole. In the rows
    // with a missing, empty or unusable value, the host target of the answer takes its place.
    QTest::newRow("TXT ip wins") << txtRecord({"ip=10.0.0.7", "ver=2"}) << QStringLiteral("10.0.0.7");
    QTest::newRow("IPv6 literal") << txtRecord({"ip=fe80::2"}) << QStringLiteral("fe80::2");
    QTest::newRow("no TXT at all") << QByteArray() << QStringLiteral("receiver-12.local.");
    QTest::newRow("no ip entry") << txtRecord({"ver=2"}) << QStringLiteral("receiver-12.local.");
    QTest::newRow("empty ip entry") << txtRecord({"ip="}) << QStringLiteral("receiver-12.local.");
    QTest::newRow("host name is no address") << txtRecord({"ip=evil.example"}) << QStringLiteral("receiver-12.local.");
    QTest::newRow("trailing junk") << txtRecord({"ip=10.0.0.7/../x"}) << QStringLiteral("receiver-12.local.");
}

void BonjourTest::resolvedAddress()
{
    QFETCH(QByteArray, txt);
    QFETCH(QString, address);
    auto manager = managerWith({QStringLiteral("482913")});
    QSignalSpy resolved(manager.get(), &BonjourServiceManager::resolvedService);
    manager->resolveService(QStringLiteral("482913"));
    // Checked without waiting: resolveService has to start the resolution within the call.
    QCOMPARE(m_fake.pendingResolves("482913"), 1);
    QVERIFY(m_fake.resolveAnswer("482913", 0, "receiver-12.local.", 8443, txt));
    QVERIFY(CastwellTest::waitForCount(resolved, 1));
    QCOMPARE(resolved.first().at(0).toString(), QStringLiteral("482913"));
    QCOMPARE(resolved.first().at(1).toString(), address);
    QCOMPARE(resolved.first().at(2).toInt(), 8443);
    // The resolution has ended: only the browse is left.
    QTRY_COMPARE(m_fake.pendingResolves("482913"), 0);
    // QTRY_COMPARE above allows the resolution to be released after the signal; the one reference
    // left belongs to the browse.
    QCOMPARE(m_fake.liveReferences(), 1);
}

void BonjourTest::unknownNameFailsAtOnce()
{
    auto manager = managerWith({QStringLiteral("100001")});
    QSignalSpy failed(manager.get(), &BonjourServiceManager::errorResolvingService);
    manager->resolveService(QStringLiteral("999999"));
    // The signal is emitted inside resolveService, so nothing is waited for. Callers must have
    // connected before they call it.
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().first().toString(), QStringLiteral("999999"));
}

void BonjourTest::failedResolutionForgetsTheNameUntilBrowsedAgain()
{
    auto manager = managerWith({QStringLiteral("100001")});
    QSignalSpy failed(manager.get(), &BonjourServiceManager::errorResolvingService);
    manager->resolveService(QStringLiteral("100001"));
    // The daemon's answer itself carries an error, the code errorNames_data lists as NoSuchName.
    QVERIFY(m_fake.resolveAnswer("100001", -65538, "", 0));
    QVERIFY(CastwellTest::waitForCount(failed, 1));
    QVERIFY(!manager->knownServices().contains(QStringLiteral("100001")));
    // The name is forgotten now, so this call fails immediately as for an unknown name and starts
    // no new resolution.
    manager->resolveService(QStringLiteral("100001"));
    QCOMPARE(failed.count(), 2);

    // Any change of the browse list brings it back.
    m_fake.browseAnswer(add, 0, "100002", serviceType, domain);
    // The answer was for 100002, yet 100001 returns with it, because the browse never reported it
    // as removed.
    QTRY_VERIFY(manager->knownServices().contains(QStringLiteral("100001")));
    QCOMPARE(m_fake.liveReferences(), 1);
}

void BonjourTest::resolveRefusedAtOnce_data()
{
    QTest::addColumn<bool>("socketFails");
    QTest::newRow("resolve refused") << false;
    QTest::newRow("no socket for the resolution") << true;
}

void BonjourTest::resolveRefusedAtOnce()
{
    QFETCH(bool, socketFails);
    auto manager = managerWith({QStringLiteral("100001")});
    QSignalSpy failed(manager.get(), &BonjourServiceManager::errorResolvingService);
    // Two ways to fail inside the call: the library refuses to start the resolution, or it starts
    // one whose socket cannot be had. The second leaves a reference that the binding must release
    // itself.
    if (socketFails)
        m_fake.failSocket(1);
    else
        m_fake.failNextResolve(-65540);
    manager->resolveService(QStringLiteral("100001"));
    QCOMPARE(failed.count(), 1);
    m_fake.failSocket(0);
    QCOMPARE(m_fake.pendingResolves("100001"), 0);
    // Just the browse is left, so the failed attempt leaked nothing and did not disturb discovery.
    QCOMPARE(m_fake.liveReferences(), 1);
}

void BonjourTest::unreadableTxtFails()
{
    auto manager = managerWith({QStringLiteral("100001")});
    QSignalSpy failed(manager.get(), &BonjourServiceManager::errorResolvingService);
    QSignalSpy resolved(manager.get(), &BonjourServiceManager::resolvedService);
    manager->resolveService(QStringLiteral("100001"));
    // Set after the resolution started, because the TXT data is read when the answer comes in. The
    // record sent is well formed, so the failure stems from this switch alone.
    m_fake.failTxt(1);
    QVERIFY(m_fake.resolveAnswer("100001", 0, "host.local.", 8443, txtRecord({"ip=10.0.0.7"})));
    QVERIFY(CastwellTest::waitForCount(failed, 1));
    // Unreadable TXT data must not fall back to the host name as a missing ip entry does.
    QCOMPARE(resolved.count(), 0);
    QTRY_COMPARE(m_fake.pendingResolves("100001"), 0);
}

void BonjourTest::resolutionTimesOutAndIsEnded()
{
    auto manager = managerWith({QStringLiteral("100001")});
    QSignalSpy failed(manager.get(), &BonjourServiceManager::errorResolvingService);
    QElapsedTimer timer;
    timer.start();
    manager->resolveService(QStringLiteral("100001"));
    // The 6 s limit leaves ample room above the 3000 ms timeout, so a slow machine does not fail
    // here.
    QVERIFY(CastwellTest::waitForCount(failed, 1, 6000));
    // A coarse 3000 ms timer may fire up to 5 % early.
    QVERIFY(timer.elapsed() >= 2800);
    QTRY_COMPARE(m_fake.pendingResolves("100001"), 0);
    // A late answer finds nothing to report to.
    QCOMPARE(m_fake.resolveAnswer("100001", 0, "host.local.", 1), 0);
    // A timeout forgets the name like any other failure, so the second attempt fails at once.
    manager->resolveService(QStringLiteral("100001"));
    QCOMPARE(failed.count(), 2);
}

void BonjourTest::browseFailureStopsDiscovery_data()
{
    QTest::addColumn<bool>("socketFails");
    QTest::newRow("daemon not running") << false;
    QTest::newRow("no browse socket") << true;
}

void BonjourTest::browseFailureStopsDiscovery()
{
    QFETCH(bool, socketFails);
    // The failure has to be armed before the manager exists, because its constructor already
    // starts the browse.
    if (socketFails)
        m_fake.failSocket(1);
    else
        m_fake.failNextBrowse(-65563);
    BonjourServiceManager manager(QString::fromLatin1(serviceType));
    m_fake.failSocket(0);
    QVERIFY(!manager.isRunning());
    QSignalSpy failed(&manager, &BonjourServiceManager::errorResolvingService);
    // A stopped manager still answers with an error signal, so a caller is not left waiting for a
    // result.
    manager.resolveService(QStringLiteral("100001"));
    QCOMPARE(failed.count(), 1);
    QTRY_COMPARE(m_fake.liveReferences(), 0);
}

void BonjourTest::brokenBrowseConnectionStopsDiscovery()
{
    auto manager = managerWith({QStringLiteral("100001")});
    // Armed before the answer is sent: the answer makes the binding process its browse connection,
    // and that step then fails.
    m_fake.failNextProcess(-65537);
    m_fake.browseAnswer(add, 0, "100002", serviceType, domain);
    QTRY_VERIFY(!manager->isRunning());
    // The names came from the lost connection, so they are dropped along with it.
    QVERIFY(manager->knownServices().isEmpty());
    QTRY_COMPARE(m_fake.liveReferences(), 0);
}

void BonjourTest::destroyingTheManagerEndsEverything()
{
    auto manager = managerWith({QStringLiteral("100001"), QStringLiteral("100002")});
    manager->resolveService(QStringLiteral("100001"));
    manager->resolveService(QStringLiteral("100002"));
    // One browse and two resolutions still under way.
    QCOMPARE(m_fake.liveReferences(), 3);
    QSignalSpy failed(manager.get(), &BonjourServiceManager::errorResolvingService);
    manager.reset();
    // Compared without waiting: the destructor has to release the references itself, as nothing is
    // left to do it later.
    QCOMPARE(m_fake.liveReferences(), 0);
    // Resolutions cut short by destruction end silently. The spy outlives the manager and keeps
    // its count.
    QCOMPARE(failed.count(), 0);
}

void BonjourTest::errorNames_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    // Besides some named codes, the rows probe values without a name of their own. -65545 and
    // -65558 lie between named codes and must give "Unknown" rather than a neighbour's name, and
    // so must a positive value.
    QTest::newRow("0") << 0 << QStringLiteral("NoError");
    QTest::newRow("-65538") << -65538 << QStringLiteral("NoSuchName");
    QTest::newRow("-65549") << -65549 << QStringLiteral("Invalid");
    QTest::newRow("-65563") << -65563 << QStringLiteral("ServiceNotRunning");
    QTest::newRow("-65568") << -65568 << QStringLiteral("Timeout");
    QTest::newRow("-65537 gap") << -65537 << QStringLiteral("Unknown");
    QTest::newRow("-65545 gap") << -65545 << QStringLiteral("Unknown");
    QTest::newRow("-65558 gap") << -65558 << QStringLiteral("Unknown");
    QTest::newRow("positive") << 5 << QStringLiteral("Unknown");
}

void BonjourTest::errorNames()
{
    QFETCH(int, code);
    QFETCH(QString, name);
    QCOMPARE(BonjourServiceManager::errorName(code), name);
}

CASTWELL_TEST_MAIN(BonjourTest)
#include "BonjourTest.moc"
