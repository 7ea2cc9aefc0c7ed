/*
 * Drives Monitor with real kernel network changes and checks what it reports. The process first
 * moves into a private network namespace, so the ip commands it starts inherit that namespace and
 * cannot touch the host's interfaces. One test then builds up and tears down a veth pair step by
 * step, waiting on Monitor's signals after each change. The steps depend on each other: signal
 * counts accumulate through the whole test, so an inserted step can shift later expectations.
 * Where no namespace can be had, the test is skipped rather than failed.
 */
#include "networkstate/Monitor.h"

#include "SignalWait.h"
#include "TestMain.h"

#include <QFile>
#include <QProcess>

#include <sched.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

using networkstate::Monitor;

namespace {

const QString checkUrl = QStringLiteral("http://castwell-test.invalid/netcheck");

bool writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// Moves this process (its main thread, which owns the monitor and starts the
// ip commands) into a fresh network namespace: directly with the rights to do
// so, else inside a user namespace of its own. Returns why it could not.
QString enterPrivateNetworkNamespace()
{
    if (::unshare(CLONE_NEWNET) == 0)
        return QString();
    // Taken before the second unshare, which overwrites errno; the message reports both reasons.
    const QString direct = QString::fromLocal8Bit(std::strerror(errno));
    // The ids have to be read before entering the user namespace: until a mapping is written,
    // getuid and getgid there return the overflow id instead of the real one.
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0)
        return QStringLiteral("unshare: %1 / %2").arg(direct, QString::fromLocal8Bit(std::strerror(errno)));
    // The order matters: the kernel lets an unprivileged process write gid_map only after
    // setgroups is denied. Each map line makes one outside id root inside, so uid 1000 gives "0
    // 1000 1".
    if (!writeFile(QStringLiteral("/proc/self/setgroups"), "deny")
        || !writeFile(QStringLiteral("/proc/self/uid_map"), "0 " + QByteArray::number(uid) + " 1")
        || !writeFile(QStringLiteral("/proc/self/gid_map"), "0 " + QByteArray::number(gid) + " 1"))
        return QStringLiteral("cannot map the user namespace");
    return QString();
}

} // namespace

class NetworkNamespaceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void followsLinkAddressAndRouteChanges();

private:
    bool ip(const QStringList &arguments);
};

void NetworkNamespaceTest::initTestCase()
{
    const QString failure = enterPrivateNetworkNamespace();
    if (!failure.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no private network namespace here (%1); "
                                        "NetlinkReplayTest covers the parser with a recording")
                             .arg(failure)));
    // Probes the tool once, so a missing or unusable ip command skips the test instead of failing
    // its first step.
    if (!ip({QStringLiteral("link"), QStringLiteral("show")}))
        QSKIP("the ip tool does not work in the private namespace");
}

bool NetworkNamespaceTest::ip(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("ip"), arguments);
    // waitForFinished also returns false when the program could not be started, so a missing tool,
    // a run over 10 s, a crash and a nonzero exit code all end here.
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning().noquote() << "ip" << arguments.join(QLatin1Char(' ')) << "failed:" << process.readAllStandardError();
        return false;
    }
    return true;
}

void NetworkNamespaceTest::followsLinkAddressAndRouteChanges()
{
    // A fresh namespace has only a loopback interface, which never counts.
    QVERIFY(ip({"link", "set", "lo", "up"}));
    Monitor monitor(checkUrl, 15000, QString());
    QVERIFY(!monitor.online());
    QVERIFY(!monitor.internet());
    QVERIFY(monitor.networks().isEmpty());

    // The spies are attached after the initial state was checked, so their counts cover changes
    // from here on.
    QSignalSpy online(&monitor, &Monitor::onlineChanged);
    QSignalSpy internet(&monitor, &Monitor::internetChanged);
    QSignalSpy networks(&monitor, &Monitor::networksChanged);
    // Compares the whole list, order included. It rereads the state after each signal and waits
    // just for the rest of the 5 s, so intermediate lists are tolerated and a state already
    // reached returns at once.
    const auto networksAre = [&](const QList<QString> &expected) {
        QElapsedTimer elapsed;
        elapsed.start();
        while (monitor.networks() != expected && elapsed.elapsed() < 5000)
            networks.wait(int(5000 - elapsed.elapsed()));
        return monitor.networks() == expected;
    };

    // A veth pair on 198.18.0.0/15 (reserved for tests): links alone are not a network.
    QVERIFY(ip({"link", "add", "cwtest0", "type", "veth", "peer", "name", "cwtest1"}));
    QVERIFY(ip({"link", "set", "cwtest0", "up"}));
    QVERIFY(ip({"link", "set", "cwtest1", "up"}));
    QVERIFY(ip({"addr", "add", "198.18.0.1/15", "dev", "cwtest0"}));
    QVERIFY(networksAre({QStringLiteral("cwtest0")}));
    QVERIFY(monitor.online());
    QVERIFY(!monitor.internet());
    QCOMPARE(online.count(), 1);

    // The gateway lies inside the /15 of cwtest0, so the kernel accepts the route although no host
    // has that address. The route alone has to turn internet() on.
    QVERIFY(ip({"route", "add", "default", "via", "198.18.0.2", "dev", "cwtest0"}));
    QVERIFY(CastwellTest::waitForCount(internet, 1));
    QVERIFY(monitor.internet());

    // IPv6 internet access on the other end adds a network but not internet access.
    QVERIFY(ip({"-6", "addr", "add", "2001:db8::1/64", "dev", "cwtest1", "nodad"}));
    QVERIFY(ip({"-6", "route", "add", "default", "via", "2001:db8::2", "dev", "cwtest1"}));
    QVERIFY(networksAre({QStringLiteral("cwtest1"), QStringLiteral("cwtest0")}));
    // This is the link's last IPv4 address, so the kernel drops its IPv4 routes too, the default
    // route among them. The IPv6 default route on cwtest1 remains and must not count as internet
    // access.
    QVERIFY(ip({"addr", "del", "198.18.0.1/15", "dev", "cwtest0"}));
    QVERIFY(CastwellTest::waitForCount(internet, 2));
    QVERIFY(!monitor.internet());
    QVERIFY(monitor.online());
    QVERIFY(networksAre({QStringLiteral("cwtest1")}));

    // Losing the last connection.
    QVERIFY(ip({"link", "set", "cwtest1", "down"}));
    QVERIFY(CastwellTest::waitForCount(online, 2));
    QVERIFY(!monitor.online());
    QVERIFY(networksAre({}));
    // Internet access was already gone, so going offline must not signal it again.
    QCOMPARE(internet.count(), 2);
    QVERIFY(!monitor.accessPoint());

    // Deleting one end of a veth pair removes both. No address is left in use, so the 200 ms wait
    // gives unwanted signals time to show up before the counts are compared.
    QVERIFY(ip({"link", "del", "cwtest0"}));
    QTest::qWait(200);
    QCOMPARE(online.count(), 2);
    QCOMPARE(internet.count(), 2);
}

CASTWELL_TEST_MAIN(NetworkNamespaceTest)
#include "NetworkNamespaceTest.moc"
