// The DNS-SD step of the connection chain, against the fake dns_sd library
// (found through LD_LIBRARY_PATH in place of the system's) and the stand-in
// receiver.

#include "LocalClientMessenger.h"
#include "ReceiverCertificatePins.h"

#include "SignalWait.h"
#include "StandInReceiver.h"
#include "TestMain.h"

#include <dlfcn.h>

using CastwellTest::StandInReceiver;
using CastwellTest::waitForCount;
using orvel::LocalClientMessenger;
using orvel::ReceiverCertificatePins;

// Lets addColumn and QFETCH carry the enum in a QVariant. The macro has to stand outside any
// namespace and before the first use of the type.
Q_DECLARE_METATYPE(StandInReceiver::Behaviour)

namespace {

const char serviceType[] = "_kavora._tcp.";
const char domain[] = "local.";
// In dns_sd a browse answer with the add flag reports a service that has appeared; without it, one
// that has gone.
constexpr unsigned flagAdd = 0x2;
constexpr qint32 errorNoSuchRecord = -65554;

// The controls the fake library exports next to the dns_sd entry points.
struct FakeDnsSd
{
    // Opening a library by the name under which it is already loaded gives the same copy, so these
    // controls act on the state behind the messenger's own dns_sd calls. The handle is not closed,
    // which keeps the function pointers valid.
    FakeDnsSd()
        : handle(::dlopen("libdns_sd.so.1", RTLD_NOW))
    {
        reset = function<void (*)()>("fakednssd_reset");
        browseAnswer = function<int (*)(unsigned, qint32, const char *, const char *, const char *)>(
            "fakednssd_browse_answer");
        resolveAnswer = function<int (*)(const char *, qint32, const char *, quint16, const unsigned char *, quint16)>(
            "fakednssd_resolve_answer");
        pendingResolves = function<int (*)(const char *)>("fakednssd_pending_resolves");
    }
    // The system's dns_sd library exports none of these controls, so if it is found instead, the
    // pointers stay null and initTestCase fails before a test runs.
    bool loaded() const { return reset && browseAnswer && resolveAnswer && pendingResolves; }

    // dlsym gives an untyped address and nothing checks the cast, so the signatures listed here
    // have to match the fake library's exports exactly.
    template <typename Function>
    Function function(const char *name) const
    {
        return handle ? reinterpret_cast<Function>(::dlsym(handle, name)) : nullptr;
    }

    void *handle;
    void (*reset)() = nullptr;
    int (*browseAnswer)(unsigned, qint32, const char *, const char *, const char *) = nullptr;
    int (*resolveAnswer)(const char *, qint32, const char *, quint16, const unsigned char *, quint16) = nullptr;
    int (*pendingResolves)(const char *) = nullptr;
};

} // namespace

// The tests play the network by hand: browseAnswer announces a service, initialize() starts
// resolving it, and resolveAnswer points the messenger at a StandInReceiver. The order matters:
// the messenger exists before the announcement, and gets 100 ms of event loop to read it before
// initialize() is called.
class LocalClientMessengerDnsSdTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void resolvedServiceIsTriedOtherwiseTheChainFallsThrough_data();
    void resolvedServiceIsTriedOtherwiseTheChainFallsThrough();
    void resolutionAnsweredAfterLogoutStartsNothing();
    void initializeAgainStartsAFreshAttempt();

private:
    FakeDnsSd m_fake;
};

void LocalClientMessengerDnsSdTest::initTestCase()
{
    QVERIFY2(m_fake.loaded(), "the fake dns_sd library is not on LD_LIBRARY_PATH");
    // QSettings and QStandardPaths build their default locations from these two names, so whatever
    // is stored through them stays apart from the application's own data.
    QCoreApplication::setOrganizationName(QStringLiteral("Castwell Tests"));
    QCoreApplication::setApplicationName(QStringLiteral("LocalClientMessengerDnsSdTest"));
}

void LocalClientMessengerDnsSdTest::init()
{
    // Runs before each data row too, so no announcement or open resolve is left over from the row
    // before.
    m_fake.reset();
}

void LocalClientMessengerDnsSdTest::resolvedServiceIsTriedOtherwiseTheChainFallsThrough_data()
{
    QTest::addColumn<bool>("browsed");     // the browser has seen the service
    QTest::addColumn<qint32>("resolveError");
    QTest::addColumn<StandInReceiver::Behaviour>("behaviour");
    QTest::addColumn<bool>("connects");    // else the chain goes on to the XMPP login

    QTest::newRow("resolved and answering") << true << 0 << StandInReceiver::Behaviour::Answer << true;
    QTest::newRow("resolved but refusing") << true << 0 << StandInReceiver::Behaviour::Refuse << false;
    // Here the connection is neither refused nor completed, so the messenger has to give up by
    // itself; the test allows 2 s for the chain to reach the login.
    QTest::newRow("resolved but TLS never finishes") << true << 0 << StandInReceiver::Behaviour::StallTls << false;
    // In this row and the next the receiver would answer, so only the missing resolution can keep
    // the messenger from connecting.
    QTest::newRow("resolution fails") << true << errorNoSuchRecord << StandInReceiver::Behaviour::Answer << false;
    QTest::newRow("never seen by the browser") << false << 0 << StandInReceiver::Behaviour::Answer << false;
}

void LocalClientMessengerDnsSdTest::resolvedServiceIsTriedOtherwiseTheChainFallsThrough()
{
    QFETCH(bool, browsed);
    QFETCH(qint32, resolveError);
    QFETCH(StandInReceiver::Behaviour, behaviour);
    QFETCH(bool, connects);
    const QString service = QStringLiteral("482913");

    StandInReceiver receiver;
    // Set before listening, so that the first connection already meets this behaviour.
    receiver.setBehaviour(behaviour);
    // Resolved services have ports of their own, not only the direct port.
    QVERIFY2(receiver.listenOnFreeLoopback(18443), qPrintable(receiver.errorString()));

    LocalClientMessenger messenger;
    // The spies are attached before initialize(), so that a signal emitted during that call is
    // counted as well.
    QSignalSpy connected(&messenger, &LocalClientMessenger::connectedToWebSocket);
    QSignalSpy loginFail(&messenger, &LocalClientMessenger::loginFail);
    QSignalSpy localError(&messenger, &LocalClientMessenger::connectToLocalMeetingError);
    QSignalSpy received(&messenger, &LocalClientMessenger::received);
    if (browsed) {
        QVERIFY(m_fake.browseAnswer(flagAdd, 0, service.toUtf8().constData(), serviceType, domain));
        QTest::qWait(100); // the browser reads the answer from the library's socket
    }

    messenger.setMeetingId(service);
    messenger.initialize(QJsonObject());
    if (browsed) {
        // No event loop runs between initialize() and this check, so the resolve has to be started
        // within the call itself.
        QCOMPARE(m_fake.pendingResolves(service.toUtf8().constData()), 1);
        const QByteArray host = receiver.address().toString().toUtf8();
        // The failing row still passes the receiver's real host and port: a messenger that ignored
        // the error code would connect and fail the row.
        QVERIFY(m_fake.resolveAnswer(service.toUtf8().constData(), resolveError, host.constData(), receiver.port(),
                                     nullptr, 0));
    }

    if (connects) {
        QVERIFY(waitForCount(connected, 1));
        QCOMPARE(messenger.peerAddress(), receiver.address().toString());
        // Sending and then receiving shows that the socket carries messages both ways, not merely
        // that it opened.
        QVERIFY(messenger.send(QJsonObject{{QStringLiteral("subject"), QStringLiteral("local-subscription")}}));
        QVERIFY(waitForCount(received, 1));
        // The certificate is pinned under the service name.
        QCOMPARE(ReceiverCertificatePins().pinnedFingerprint(service), receiver.identity().sha256Fingerprint());
        QCOMPARE(loginFail.count(), 0);
    } else {
        // The XMPP login is the next step; with no XMPP settings it does not start.
        QVERIFY(waitForCount(loginFail, 1, 2000));
        QCOMPARE(connected.count(), 0);
        QCOMPARE(received.count(), 0);
    }
    // Leaves time for a late or repeated signal: after a connection loginFail must stay at 0,
    // otherwise it must have come exactly once.
    QTest::qWait(600);
    QCOMPARE(localError.count(), 0); // only a 10-digit id has that error
    QCOMPARE(loginFail.count(), connects ? 0 : 1);
}

void LocalClientMessengerDnsSdTest::resolutionAnsweredAfterLogoutStartsNothing()
{
    const QString service = QStringLiteral("771204");
    StandInReceiver receiver;
    QVERIFY2(receiver.listenOnFreeLoopback(18443), qPrintable(receiver.errorString()));
    LocalClientMessenger messenger;
    QSignalSpy connected(&messenger, &LocalClientMessenger::connectedToWebSocket);
    QVERIFY(m_fake.browseAnswer(flagAdd, 0, service.toUtf8().constData(), serviceType, domain));
    QTest::qWait(100);

    messenger.setMeetingId(service);
    messenger.initialize(QJsonObject());
    // The resolve started by initialize() has had no answer yet, so the one given below arrives
    // for an attempt that logout() has ended.
    QVERIFY(messenger.logout());
    const QByteArray host = receiver.address().toString().toUtf8();
    QVERIFY(m_fake.resolveAnswer(service.toUtf8().constData(), 0, host.constData(), receiver.port(), nullptr, 0));

    QTest::qWait(600);
    QCOMPARE(connected.count(), 0);
    // The receiver's own count is checked as well, as it could show a connection that the
    // messenger did not report.
    QCOMPARE(receiver.connectionCount(), 0);
}

// A second initialize without a logout, while the first attempt's socket is
// still trying, runs a chain of its own: its DNS-SD answer is tried.
void LocalClientMessengerDnsSdTest::initializeAgainStartsAFreshAttempt()
{
    const QString service = QStringLiteral("550731");
    const QByteArray name = service.toUtf8();
    StandInReceiver stalled;
    stalled.setBehaviour(StandInReceiver::Behaviour::StallTls);
    QVERIFY2(stalled.listenOnFreeLoopback(18443), qPrintable(stalled.errorString()));
    StandInReceiver receiver;
    QVERIFY2(receiver.listenOnFreeLoopback(18444), qPrintable(receiver.errorString()));
    LocalClientMessenger messenger;
    QSignalSpy connected(&messenger, &LocalClientMessenger::connectedToWebSocket);
    QVERIFY(m_fake.browseAnswer(flagAdd, 0, name.constData(), serviceType, domain));
    QTest::qWait(100);

    messenger.setMeetingId(service);
    messenger.initialize(QJsonObject());
    const QByteArray stalledHost = stalled.address().toString().toUtf8();
    QVERIFY(m_fake.resolveAnswer(name.constData(), 0, stalledHost.constData(), stalled.port(), nullptr, 0));
    // Makes sure that the first attempt is past its resolve and held up in the TLS handshake
    // before the second one starts; without this wait the two could overlap at an earlier step.
    QTRY_COMPARE_WITH_TIMEOUT(stalled.tcpConnectionCount(), 1, 2000);

    messenger.initialize(QJsonObject());
    // The first resolve has been answered by now, so the pending one belongs to the second
    // attempt.
    QCOMPARE(m_fake.pendingResolves(name.constData()), 1);
    const QByteArray host = receiver.address().toString().toUtf8();
    QVERIFY(m_fake.resolveAnswer(name.constData(), 0, host.constData(), receiver.port(), nullptr, 0));
    // The stalled receiver never finishes TLS, so this signal can come only from the second
    // attempt; the peer address below confirms it.
    QVERIFY(waitForCount(connected, 1));
    QCOMPARE(messenger.peerAddress(), receiver.address().toString());
}

CASTWELL_TEST_MAIN(LocalClientMessengerDnsSdTest)
#include "LocalClientMessengerDnsSdTest.moc"
