/*
 * Runs the per-owner network manager against an HTTP server inside the test process. A client
 * fetches its instance from the registry with itself as the key, registers a handler under a URL's
 * text, sends a request and spins the event loop until the handler has recorded the reply. The
 * tests cover time-outs, handler replacement, deletion of replies, release of owners and proxy
 * credentials. The application proxy and the server's request log are shared between tests, so
 * both are reset before each one.
 */
#include "Globals.h"
#include "NetworkAccessManager.h"
#include "NetworkAccessManagerRegistry.h"
#include "SettingsManager.h"

#include "LocalHttpServer.h"
#include "SignalWait.h"
#include "TestMain.h"

#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>

using CastwellTest::HttpRequest;
using CastwellTest::HttpResponse;
using CastwellTest::LocalHttpServer;
using orvel::NetworkAccessManager;
using orvel::NetworkAccessManagerRegistry;

namespace {

// What a handler saw of one finished reply.
struct Finished
{
    // These are copies, because the reply is deleted soon after its handler returns and could no
    // longer be asked.
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    int status = 0;
    QByteArray body;
};

// A REST client stand-in: the owner of one instance, recording its replies.
class Client : public QObject
{
public:
    // Looked up anew on each call; the registry answers with the same instance until release() is
    // called for this owner.
    NetworkAccessManager *network() { return NetworkAccessManagerRegistry::instance()->manager(this); }
    // The body runs before the members are destroyed, so the instance is released while the lists
    // its handlers write to still exist.
    ~Client() override { NetworkAccessManagerRegistry::instance()->release(this); }

    void handle(const QUrl &url)
    {
        // The handler is keyed by the URL's text, so a request must be sent to a URL that yields
        // the same string. The lambda captures this and relies on the destructor's release.
        network()->addReplyHandler(url.toString(), [this](QNetworkReply *reply) {
            finished.append({reply->error(), reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                             reply->readAll()});
            // The QPointer turns null when the reply is deleted, which lets a test observe the
            // deletion without touching a dead object.
            handled.append(reply);
            // Deferred to the event loop, because the handler is still being called on behalf of
            // this reply.
            reply->deleteLater();
        });
    }

    QList<Finished> finished;
    QList<QPointer<QNetworkReply>> handled;
};

// Globals routes Qt messages into the log file, so warnings are looked for there.
QString logText()
{
    // A log that cannot be opened reads as empty text, so a search in it fails the test's check.
    QFile file(orvel::Globals::instance()->logFilePath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The limit is an upper bound: the call returns as soon as the condition holds. The default of
// 10000 ms exceeds the 5000 ms time-outs of the requests, so a stuck request ends with its own
// error first.
bool waitFor(const std::function<bool()> &condition, int timeoutMs = 10000)
{
    return QTest::qWaitFor(condition, timeoutMs);
}

} // namespace

class NetworkAccessManagerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void getAndPostReachTheHandler_data();
    void getAndPostReachTheHandler();
    void timeOut_data();
    void timeOut();
    void handlerPerUrlAndLatestWins();
    void failedReplyLeavesOthersInFlightAlone();
    void handlerMaySendAgain();
    void replyWithoutHandlerIsDeleted();
    void releasedOwnerNeverHearsOfItsReply();
    void registryKeepsOneInstancePerOwner();
    void proxyCredentialsFromTheSettingsStore();

private:
    LocalHttpServer m_server;
};

void NetworkAccessManagerTest::initTestCase()
{
    // Qt builds settings and data locations from these two names, so they are set before Globals
    // is first used.
    QCoreApplication::setOrganizationName(QStringLiteral("Test Maker Ltd"));
    QCoreApplication::setApplicationName(QStringLiteral("CastwellApp"));
    orvel::Globals::instance()->setSettingsFileName(QStringLiteral("ClientSettings.cw"));
    QVERIFY(m_server.listen());
    // The routes are registered once for all tests. The 400 ms delay of /slow is the figure the
    // later waits and time-outs are chosen around.
    m_server.route("GET", QStringLiteral("/fast"), [](const HttpRequest &) { return HttpResponse::text(200, "fast"); });
    m_server.route("GET", QStringLiteral("/slow"),
                   [](const HttpRequest &) { return HttpResponse::text(200, "slow").afterMs(400); });
    m_server.route("GET", QStringLiteral("/never"), [](const HttpRequest &) { return HttpResponse::silent(); });
    m_server.route("GET", QStringLiteral("/missing"), [](const HttpRequest &) { return HttpResponse::text(404, "no"); });
    m_server.route("POST", QStringLiteral("/echo"), [](const HttpRequest &request) {
        // Joining the content type and the body with '|' lets one body comparison prove that both
        // reached the server.
        return HttpResponse::text(201, request.header("content-type") + '|' + request.body);
    });
}

void NetworkAccessManagerTest::init()
{
    // The application proxy is process-wide. A proxy test that fails early returns before its own
    // reset, and its proxy would then divert the requests of the next test.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    // Several tests compare exact request counts, which would otherwise include the requests of
    // earlier tests.
    m_server.clearRequests();
}

void NetworkAccessManagerTest::getAndPostReachTheHandler_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("error");
    QTest::newRow("GET") << QByteArray("GET") << QStringLiteral("/fast") << 200 << QByteArray("fast")
                         << int(QNetworkReply::NoError);
    QTest::newRow("POST with body") << QByteArray("POST") << QStringLiteral("/echo") << 201
                                    << QByteArray("application/json|{\"a\":1}") << int(QNetworkReply::NoError);
    // An HTTP error is still a finished reply: the handler must get the 404 status and the body
    // "no" along with the Qt error code.
    QTest::newRow("HTTP error") << QByteArray("GET") << QStringLiteral("/missing") << 404 << QByteArray("no")
                                << int(QNetworkReply::ContentNotFoundError);
}

void NetworkAccessManagerTest::getAndPostReachTheHandler()
{
    QFETCH(QByteArray, method);
    QFETCH(QString, path);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(int, error);
    Client client;
    const QUrl url = m_server.url(path);
    client.handle(url);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    // The content type is set for GET as well; only the /echo row checks what the server made of
    // it.
    QNetworkReply *reply = method == "GET" ? client.network()->get(request, 5000)
                                           : client.network()->post(request, QByteArray("{\"a\":1}"), 5000);
    QVERIFY(reply);
    QVERIFY(waitFor([&] { return !client.finished.isEmpty(); }));
    // One request must give exactly one handler call, for the HTTP error as well as for the
    // successes.
    QCOMPARE(client.finished.size(), 1);
    QCOMPARE(int(client.finished.first().error), error);
    QCOMPARE(client.finished.first().status, status);
    QCOMPARE(client.finished.first().body, body);
    QCOMPARE(m_server.requests().last().method, method);
    // The handler's deleteLater disposes of the reply.
    QVERIFY(waitFor([&] { return client.handled.first().isNull(); }));
}

void NetworkAccessManagerTest::timeOut_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<int>("error");
    // The rows pair the server's delay with the time-out: no answer against 200 ms and 400 ms
    // against 100 ms are cancelled, while a time-out of 0 sets no limit and lets the 400 ms answer
    // through. The last row checks that a timer of 300 ms does nothing after a quick answer.
    QTest::newRow("silent server times out") << QStringLiteral("/never") << 200 << int(QNetworkReply::OperationCanceledError);
    QTest::newRow("slow reply past its time-out") << QStringLiteral("/slow") << 100
                                                  << int(QNetworkReply::OperationCanceledError);
    QTest::newRow("slow reply without time-out") << QStringLiteral("/slow") << 0 << int(QNetworkReply::NoError);
    QTest::newRow("fast reply, timer stopped") << QStringLiteral("/fast") << 300 << int(QNetworkReply::NoError);
}

void NetworkAccessManagerTest::timeOut()
{
    QFETCH(QString, path);
    QFETCH(int, timeoutMs);
    QFETCH(int, error);
    Client client;
    client.handle(m_server.url(path));
    QVERIFY(client.network()->get(QNetworkRequest(m_server.url(path)), timeoutMs));
    QVERIFY(waitFor([&] { return !client.finished.isEmpty(); }));
    QCOMPARE(int(client.finished.first().error), error);
    // Past the time-out and the slow answer: still exactly one call.
    QTest::qWait(qMax(timeoutMs, 450) + 50);
    // In each row the wait comes to 500 ms, since no time-out exceeds 450. That is later than both
    // the 300 ms timer and the 400 ms answer, so a second call would have shown up by now.
    QCOMPARE(client.finished.size(), 1);
}

void NetworkAccessManagerTest::handlerPerUrlAndLatestWins()
{
    Client client;
    QList<QByteArray> first;
    QList<QByteArray> latest;
    QList<QByteArray> other;
    const QString fast = m_server.url(QStringLiteral("/fast")).toString();
    const QString missing = m_server.url(QStringLiteral("/missing")).toString();
    // Builds a handler that appends to the given list by reference, so each registration can be
    // told apart by the list it fills.
    auto recordInto = [](QList<QByteArray> &list) {
        return [&list](QNetworkReply *reply) {
            list.append(reply->readAll());
            reply->deleteLater();
        };
    };
    client.network()->addReplyHandler(fast, recordInto(first));
    client.network()->addReplyHandler(missing, recordInto(other));
    // Registered for the same URL as the first handler, before any request goes out; it has to
    // replace that one and not be called beside it.
    client.network()->addReplyHandler(fast, recordInto(latest));
    client.network()->get(QNetworkRequest(QUrl(fast)), 5000);
    client.network()->get(QNetworkRequest(QUrl(fast)), 5000);
    client.network()->get(QNetworkRequest(QUrl(missing)), 5000);
    // Two requests to one URL must both reach the single handler registered for it, so a handler
    // is not used up by its first reply.
    QVERIFY(waitFor([&] { return latest.size() == 2 && other.size() == 1; }));
    QVERIFY(first.isEmpty());
    QCOMPARE(latest, (QList<QByteArray>{"fast", "fast"}));
    QCOMPARE(other, QList<QByteArray>{"no"});
}

void NetworkAccessManagerTest::failedReplyLeavesOthersInFlightAlone()
{
    Client client;
    const QUrl slow = m_server.url(QStringLiteral("/slow"));
    const QUrl missing = m_server.url(QStringLiteral("/missing"));
    client.handle(slow);
    client.handle(missing);
    // The slow request goes out first, so it is already pending when the 404 arrives.
    client.network()->get(QNetworkRequest(slow), 5000);
    client.network()->get(QNetworkRequest(missing), 5000);
    // The slow answer comes after 400 ms; had the failure torn down the
    // connections under it, it would only end with its 5000 ms time-out.
    QVERIFY(waitFor([&] { return client.finished.size() == 2; }, 3000));
    // Replies are recorded in order of completion: the 404 is answered at once and overtakes the
    // slow request sent before it.
    QCOMPARE(client.finished.at(0).status, 404);
    QCOMPARE(client.finished.at(1).error, QNetworkReply::NoError);
    QCOMPARE(client.finished.at(1).body, QByteArray("slow"));
}

void NetworkAccessManagerTest::handlerMaySendAgain()
{
    Client client;
    const QUrl url = m_server.url(QStringLiteral("/fast"));
    int calls = 0;
    client.network()->addReplyHandler(url.toString(), [&](QNetworkReply *reply) {
        // Only the first call sends again; without the count each reply would trigger another
        // request without end.
        if (++calls == 1)
            client.network()->get(QNetworkRequest(url), 5000);
        reply->deleteLater();
    });
    client.network()->get(QNetworkRequest(url), 5000);
    QVERIFY(waitFor([&] { return calls == 2; }));
    // Two requests on the server and two calls here, from a single registration: the handler stays
    // in place when it sends from inside its own call.
    QCOMPARE(m_server.requestCount(QStringLiteral("/fast")), 2);
}

void NetworkAccessManagerTest::replyWithoutHandlerIsDeleted()
{
    Client client;
    // No handler is registered, so nothing in the test deletes the reply. The instance has to do
    // it, and the QPointer shows when it has.
    QPointer<QNetworkReply> reply = client.network()->get(QNetworkRequest(m_server.url(QStringLiteral("/fast"))), 5000);
    QVERIFY(reply);
    QVERIFY(waitFor([&] { return reply.isNull(); }));
}

void NetworkAccessManagerTest::releasedOwnerNeverHearsOfItsReply()
{
    auto client = std::make_unique<Client>();
    const QUrl url = m_server.url(QStringLiteral("/slow"));
    bool called = false;
    // The handler writes only to a local flag and never to the client, so a wrongly delivered call
    // would be recorded even after the client is gone.
    client->network()->addReplyHandler(url.toString(), [&called](QNetworkReply *reply) {
        called = true;
        reply->deleteLater();
    });
    // With no time-out, the release is the only thing in this test that can end the request before
    // its answer.
    QPointer<QNetworkReply> reply = client->network()->get(QNetworkRequest(url), 0);
    // Waits until the server has the request, so that the client is destroyed with a reply truly
    // in flight.
    QVERIFY(waitFor([&] { return m_server.requestCount(QStringLiteral("/slow")) == 1; }));
    client.reset();
    // Checked without spinning the event loop: releasing the owner must delete the pending reply
    // at once, not later.
    QVERIFY(reply.isNull());
    // Longer than the server's 400 ms delay, so an answer still being listened for would have
    // arrived.
    QTest::qWait(500);
    QVERIFY(!called);
}

void NetworkAccessManagerTest::registryKeepsOneInstancePerOwner()
{
    auto *registry = NetworkAccessManagerRegistry::instance();
    QObject first;
    QObject second;
    NetworkAccessManager *instance = registry->manager(&first);
    QCOMPARE(registry->manager(&first), instance);
    QVERIFY(registry->manager(&second) != instance);
    // The owner is also the QObject parent, so an owner that dies without release() takes its
    // instance with it.
    QCOMPARE(instance->parent(), &first);
    QPointer<NetworkAccessManager> guarded(instance);
    registry->release(&first);
    QVERIFY(guarded.isNull());
    // Release ends only the instance, not the owner's right to one: asking again creates a new
    // one.
    QVERIFY(registry->manager(&first) != nullptr);
    registry->release(&first);
    // The second release finds no entry for this owner and must do nothing.
    registry->release(&first);
    {
        // An owner gone without release() is forgotten, not left dangling.
        QObject careless;
        registry->manager(&careless);
    }
    // This object may be given the same stack address as the one just destroyed. A stale entry
    // under that address would hand back a deleted instance.
    QObject reused;
    QVERIFY(registry->manager(&reused) != nullptr);
    registry->release(&reused);
    registry->release(&second);
}

void NetworkAccessManagerTest::proxyCredentialsFromTheSettingsStore()
{
    // The local server plays an authenticating HTTP proxy for a host that
    // exists nowhere; only "proxy-user:right" gets through.
    LocalHttpServer proxy;
    QVERIFY(proxy.listen());
    const QByteArray accepted = "Basic " + QByteArray("proxy-user:right").toBase64();
    // The 407 with its Basic challenge is what makes Qt ask the manager for proxy credentials,
    // which then travel in the header compared here.
    proxy.setFallback([&](const HttpRequest &request) {
        if (request.header("proxy-authorization") == accepted)
            return HttpResponse::text(200, "through");
        return HttpResponse::text(407, "who are you").withHeader("Proxy-Authenticate", "Basic realm=\"test\"");
    });
    // The host in the URL ends in .invalid and never resolves, so an answer can only come through
    // this proxy.
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), proxy.port()));

    orvel::SettingsManager *settings = orvel::SettingsManager::instance();
    settings->setProxyUser(QStringLiteral("proxy-user"));
    // The wrong password is stored first, so the refusal is seen before the correction.
    settings->setProxyPassword(QStringLiteral("wrong"));

    Client client;
    const QUrl url(QStringLiteral("http://service.castwell-test.invalid/resource"));
    client.handle(url);
    client.network()->get(QNetworkRequest(url), 5000);
    QVERIFY(waitFor([&] { return client.finished.size() == 1; }));
    QCOMPARE(client.finished.at(0).error, QNetworkReply::ProxyAuthenticationRequiredError);
    QVERIFY(logText().contains(QStringLiteral("Incorrect user or password.")));
    // Shows that the refused credentials were really those from the settings, and not missing
    // ones.
    QCOMPARE(proxy.requests().last().header("proxy-authorization"),
             "Basic " + QByteArray("proxy-user:wrong").toBase64());

    // Corrected in the settings: the next request of the same instance uses them.
    settings->setProxyPassword(QStringLiteral("right"));
    // The client is the same as before, so its instance has to read the password again and not
    // reuse the one that was refused.
    client.network()->get(QNetworkRequest(url), 5000);
    QVERIFY(waitFor([&] { return client.finished.size() == 2; }));
    QCOMPARE(client.finished.at(1).error, QNetworkReply::NoError);
    QCOMPARE(client.finished.at(1).body, QByteArray("through"));
    // The local proxy dies with this function, so it must not stay the application proxy.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
}

CASTWELL_TEST_MAIN(NetworkAccessManagerTest)
#include "NetworkAccessManagerTest.moc"
