/*
 * Runs the credential client against a local HTTP server and watches its ready signal, which
 * carries the servers and a flag telling whether they came from the service. Each test sets the
 * answer first, then builds a manager, attaches a spy and sends the request. The server and its
 * configuration are shared by the tests, while the cache belongs to a manager, so each test builds
 * its own. The cases cover signing, caching, sorting of the addresses, the fallback to public
 * STUN, and destruction during a request.
 */
#include "AppConfigurationManager.h"
#include "StunTurnManager.h"

#include "LocalHttpServer.h"
#include "MemoryAppData.h"
#include "SignalWait.h"
#include "TestMain.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QRegularExpression>
#include <QTcpServer>

using CastwellTest::HttpRequest;
using CastwellTest::HttpResponse;
using CastwellTest::LocalHttpServer;
using orvel::stunturn::StunTurnManager;

namespace {

const QString sharedKey = QStringLiteral("3F2504E0-4F89-11D3-9A0C-0305E82C3301");
const QString path = QStringLiteral("/stunturn-api/rest/credentials");

// Builds the JSON body of a successful answer. With the defaults it can be cached for 600 seconds
// and carries credentials, so a test passes just the part it wants to vary.
QJsonDocument grant(const QJsonArray &uris, int ttl = 600, const QString &user = QStringLiteral("u-1700000000"),
                    const QString &password = QStringLiteral("turn-secret"))
{
    return QJsonDocument(QJsonObject{{QStringLiteral("username"), user},
                                     {QStringLiteral("password"), password},
                                     {QStringLiteral("ttl"), ttl},
                                     {QStringLiteral("uris"), uris}});
}

// The first number picks the emission and the fixed 0 its first argument; the flag is argument 1.
// The emission must have been recorded already, or at() is out of range.
cwrtc::IceServers serversOf(const QSignalSpy &spy, int index)
{
    return spy.at(index).at(0).value<cwrtc::IceServers>();
}

} // namespace

// Lets a whole response be stored as a column of the failure table and fetched again by type.
Q_DECLARE_METATYPE(CastwellTest::HttpResponse)

class StunTurnManagerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void requestIsSigned();
    void grantIsReusedForItsTimeToLive();
    void expiredGrantIsFetchedAgain();
    void urisAreSortedIntoStunAndTurn();
    void failuresFallBackToPublicStun_data();
    void failuresFallBackToPublicStun();
    void unreachableServiceFallsBack();
    void destroyedWhilePendingSaysNothing();

private:
    std::unique_ptr<orvel::AppConfigurationManager> configurationFor(const QString &host);
    void answerWith(const HttpResponse &response);

    LocalHttpServer m_server;
    std::unique_ptr<orvel::AppConfigurationManager> m_configuration;
};

void StunTurnManagerTest::initTestCase()
{
    // A spy stores signal arguments as variants, so the type has to be registered before the first
    // spy is attached.
    qRegisterMetaType<cwrtc::IceServers>();
    QVERIFY(m_server.listen());
    m_configuration = configurationFor(m_server.baseUrl());
}

void StunTurnManagerTest::init()
{
    // The server outlives the single test, and the request counts below are meant to start from 0
    // each time.
    m_server.clearRequests();
}

// Only the host varies; the key, category and release are the values that requestIsSigned()
// expects to find in the headers.
std::unique_ptr<orvel::AppConfigurationManager> StunTurnManagerTest::configurationFor(const QString &host)
{
    return CastwellTest::memoryConfiguration({
        {QStringLiteral("rest/stunturnhost"), host},
        {QStringLiteral("stunturn/sharedkey"), sharedKey},
        {QStringLiteral("stunturn/clientcategory"), QStringLiteral("kavora")},
        {QStringLiteral("app/release"), QStringLiteral("tolvane")}});
}

void StunTurnManagerTest::answerWith(const HttpResponse &response)
{
    // The handler keeps its own copy of the response, because it runs long after the caller's
    // temporary is gone.
    m_server.route("GET", path, [response](const HttpRequest &) { return response; });
}

void StunTurnManagerTest::requestIsSigned()
{
    answerWith(HttpResponse::json(200, grant({QStringLiteral("stun:127.0.0.1:3478")})));
    StunTurnManager manager(nullptr, m_configuration.get());
    QCOMPARE(manager.requestUrl(), m_server.baseUrl() + path);
    QSignalSpy ready(&manager, &StunTurnManager::stunTurnServerReady);
    manager.requestStunTurnServers();
    QVERIFY(CastwellTest::waitForCount(ready, 1));
    // A grant with ttl 600 is cached; a second manager asks again.
    StunTurnManager second(nullptr, m_configuration.get());
    QSignalSpy secondReady(&second, &StunTurnManager::stunTurnServerReady);
    second.requestStunTurnServers();
    QVERIFY(CastwellTest::waitForCount(secondReady, 1));

    const QList<HttpRequest> requests = m_server.requests();
    // Two managers made two requests, so a grant held by one is not used by the other.
    QCOMPARE(requests.size(), 2);
    for (const HttpRequest &request : requests) {
        QCOMPARE(request.header("x-stunturn-client-category"), QByteArray("kavora"));
        QCOMPARE(request.header("x-stunturn-client-flavour"), QByteArray("tolvane"));
        QCOMPARE(request.header("content-type"), QByteArray("application/json"));
        const QByteArray nonce = request.header("x-stunturn-rnd");
        QVERIFY2(QRegularExpression(QStringLiteral("^[a-z]{20}$")).match(QString::fromLatin1(nonce)).hasMatch(),
                 nonce.constData());
        // Works the signature out independently: HMAC-SHA1 over the nonce as it was sent, keyed
        // with the text of the shared key, hyphens included, and then Base64. Decoding the key to
        // its 16 bytes first would give a different result.
        const QByteArray expected =
            QMessageAuthenticationCode::hash(nonce, sharedKey.toLatin1(), QCryptographicHash::Sha1).toBase64();
        QCOMPARE(request.header("x-stunturn-rnd-sig"), expected);
    }
    // A nonce used twice would repeat its signature as well, so the two requests must differ.
    QVERIFY(requests.at(0).header("x-stunturn-rnd") != requests.at(1).header("x-stunturn-rnd"));
}

void StunTurnManagerTest::grantIsReusedForItsTimeToLive()
{
    answerWith(HttpResponse::json(200, grant({QStringLiteral("stun:127.0.0.1:3478"),
                                              QStringLiteral("turn:127.0.0.1:3478?transport=udp")})));
    StunTurnManager manager(nullptr, m_configuration.get());
    QSignalSpy ready(&manager, &StunTurnManager::stunTurnServerReady);
    manager.requestStunTurnServers();
    QVERIFY(CastwellTest::waitForCount(ready, 1));
    QCOMPARE(ready.at(0).at(1).toBool(), true);

    manager.requestStunTurnServers();
    // The count is read with no wait in between, so it reaches 2 only if the signal is emitted
    // inside the call. Callers must therefore be connected before they ask.
    QCOMPARE(ready.count(), 2); // before returning, from the cache
    QCOMPARE(ready.at(1).at(1).toBool(), true);
    // The server saw a single request, which shows that the second answer did not come from it.
    QCOMPARE(m_server.requestCount(path), 1);
    QVERIFY(serversOf(ready, 1).servers() == serversOf(ready, 0).servers());
}

void StunTurnManagerTest::expiredGrantIsFetchedAgain()
{
    // A time to live of 0 has run out as soon as it arrives, so expiry is tested without waiting.
    answerWith(HttpResponse::json(200, grant({QStringLiteral("stun:127.0.0.1:3478")}, 0)));
    StunTurnManager manager(nullptr, m_configuration.get());
    QSignalSpy ready(&manager, &StunTurnManager::stunTurnServerReady);
    manager.requestStunTurnServers();
    QVERIFY(CastwellTest::waitForCount(ready, 1));
    manager.requestStunTurnServers();
    // Still 1 straight after the call: nothing came from the cache, and the second signal has to
    // wait for the network.
    QCOMPARE(ready.count(), 1);
    QVERIFY(CastwellTest::waitForCount(ready, 2));
    QCOMPARE(m_server.requestCount(path), 2);
}

void StunTurnManagerTest::urisAreSortedIntoStunAndTurn()
{
    // Four addresses go in and two servers come out. The schemes are matched in lower case only,
    // so the capitalised STUN entry is dropped along with the http one.
    answerWith(HttpResponse::json(200, grant({QStringLiteral("stun:127.0.0.1:3478"),
                                              QStringLiteral("turns:127.0.0.1:5349?transport=tcp"),
                                              QStringLiteral("STUN:127.0.0.1:3479"), QStringLiteral("http://x")})));
    StunTurnManager manager(nullptr, m_configuration.get());
    QSignalSpy ready(&manager, &StunTurnManager::stunTurnServerReady);
    manager.requestStunTurnServers();
    QVERIFY(CastwellTest::waitForCount(ready, 1));
    const cwrtc::IceServers servers = serversOf(ready, 0);
    QCOMPARE(int(servers.servers().size()), 2);
    QCOMPARE(servers.servers().at(0).urls, QStringList{QStringLiteral("stun:127.0.0.1:3478")});
    // The STUN entry comes first and without credentials; the user name and password of the grant
    // go to the TURN entry alone.
    QVERIFY(servers.servers().at(0).username.isEmpty());
    QCOMPARE(servers.servers().at(1).urls, QStringList{QStringLiteral("turns:127.0.0.1:5349?transport=tcp")});
    QCOMPARE(servers.servers().at(1).username, QStringLiteral("u-1700000000"));
    QCOMPARE(servers.servers().at(1).password, QStringLiteral("turn-secret"));
}

// Each row is an answer that yields no usable server, be it through its status, its body or its
// contents. All of them must end in the same fallback.
void StunTurnManagerTest::failuresFallBackToPublicStun_data()
{
    QTest::addColumn<HttpResponse>("response");
    QTest::newRow("401 with a message") << HttpResponse::json(
        401, QJsonDocument(QJsonObject{{QStringLiteral("message"), QStringLiteral("bad signature")}}));
    QTest::newRow("500") << HttpResponse::text(500, "oops");
    QTest::newRow("200, empty body") << HttpResponse::text(200, QByteArray());
    QTest::newRow("200, not JSON") << HttpResponse::text(200, "<html>");
    QTest::newRow("200 without uris") << HttpResponse::json(
        200, QJsonDocument(QJsonObject{{QStringLiteral("username"), QStringLiteral("u")}, {QStringLiteral("ttl"), 60}}));
    // The capitals alone make this scheme unknown, so the list ends up empty although the answer
    // itself is well formed.
    QTest::newRow("200, only unknown schemes") << HttpResponse::json(200, grant({QStringLiteral("STUN:127.0.0.1")}));
    // A TURN address is of no use without a user name and password, so this grant counts as a
    // failure despite its valid scheme.
    QTest::newRow("200, TURN without credentials")
        << HttpResponse::json(200, grant({QStringLiteral("turn:127.0.0.1:3478")}, 600, QString(), QString()));
}

void StunTurnManagerTest::failuresFallBackToPublicStun()
{
    QFETCH(HttpResponse, response);
    answerWith(response);
    StunTurnManager manager(nullptr, m_configuration.get());
    QSignalSpy ready(&manager, &StunTurnManager::stunTurnServerReady);
    manager.requestStunTurnServers();
    QVERIFY(CastwellTest::waitForCount(ready, 1));
    // The signal is emitted on failure too, and the flag is what tells the caller that these are
    // the substitute servers.
    QCOMPARE(ready.at(0).at(1).toBool(), false);
    const cwrtc::IceServers servers = serversOf(ready, 0);
    QCOMPARE(int(servers.servers().size()), 1);
    QCOMPARE(servers.servers().at(0).urls.size(), 1);
    QVERIFY(servers.servers().at(0).urls.first().startsWith(QStringLiteral("stun:")));
    // Checks the scheme and the port but not the host, so the fallback server may change its name
    // without breaking the test.
    QVERIFY(servers.servers().at(0).urls.first().endsWith(QStringLiteral(":19302")));
    QVERIFY(servers.servers().at(0).username.isEmpty());

    // Nothing was cached: the next call asks the service again.
    manager.requestStunTurnServers();
    // A cached fallback would already have made this 2. Keeping it out of the cache lets the
    // service be used again as soon as it recovers.
    QCOMPARE(ready.count(), 1);
    QVERIFY(CastwellTest::waitForCount(ready, 2));
    QCOMPARE(m_server.requestCount(path), 2);
}

void StunTurnManagerTest::unreachableServiceFallsBack()
{
    // Listening on port 0 yields a free port, and closing the server again leaves an address where
    // a connection is refused at once instead of timing out.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    closed.close();
    // Held in a local variable because the manager is given a bare pointer; declared before the
    // manager, it is destroyed after it.
    const auto configuration = configurationFor(QStringLiteral("http://127.0.0.1:%1").arg(port));
    StunTurnManager manager(nullptr, configuration.get());
    QSignalSpy ready(&manager, &StunTurnManager::stunTurnServerReady);
    manager.requestStunTurnServers();
    QVERIFY(CastwellTest::waitForCount(ready, 1));
    QCOMPARE(ready.at(0).at(1).toBool(), false);
    QCOMPARE(int(serversOf(ready, 0).servers().size()), 1);
}

void StunTurnManagerTest::destroyedWhilePendingSaysNothing()
{
    answerWith(HttpResponse::json(200, grant({QStringLiteral("stun:127.0.0.1:3478")})).afterMs(300));
    auto manager = std::make_unique<StunTurnManager>(nullptr, m_configuration.get());
    QSignalSpy ready(manager.get(), &StunTurnManager::stunTurnServerReady);
    manager->requestStunTurnServers();
    // Waits until the request has reached the server, so the manager is destroyed with an answer
    // outstanding and not before anything was sent.
    QVERIFY(QTest::qWaitFor([&] { return m_server.requestCount(path) == 1; }, 5000));
    manager.reset();
    // The answer is held back for 300 ms, so 400 ms from here is past the moment it would have
    // come.
    QTest::qWait(400);
    // The spy outlives the object it watched and keeps its count, so it can still be read after
    // the manager is gone.
    QCOMPARE(ready.count(), 0);
}

CASTWELL_TEST_MAIN(StunTurnManagerTest)
#include "StunTurnManagerTest.moc"
