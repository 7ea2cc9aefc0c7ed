// The Client apart from the media: closing while idle or while an attempt
// runs, the broadcast check against the streaming service, the STUN/TURN
// request before each attempt, and the signed-in user restored from the
// stored token. Every service is a loopback fixture; a recording messenger
// stands in for the transport, so no attempt leaves the process.
#include "Client.h"
#include "Connection.h"
#include "FakeMessenger.h"
#include "LoopbackServices.h"
#include "PrivateNetwork.h"
#include "SettingsManager.h"
#include "SignalWait.h"
#include "TestMain.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QSignalSpy>

using orvel::Client;
using orvel::client::Connection;

namespace {

// Upper limit, in milliseconds, for a wait on a service answer or a status change. The waits end
// as soon as their condition holds, so a passing run does not spend it. It has to stay well above
// the 1500 ms delays used in serviceChecksGoOutTogether_data().
constexpr int kWaitMs = 10000;

QByteArray base64Url(const QByteArray &bytes)
{
    // The parts of a JWT use the URL-safe alphabet without padding: the single byte "a" is "YQ=="
    // in plain base64 and "YQ" here.
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

// A token the account service would issue, signed under this build's key.
QString accountToken(const QJsonObject &user)
{
    // The token is valid for the whole run: issued 60 seconds ago, so a check in the same second
    // does not find it dated in the future, and good for another 3600 seconds.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const QJsonObject claims{{QStringLiteral("iss"), QStringLiteral(CASTWELL_ACCOUNT_TOKEN_ISSUER)},
                             {QStringLiteral("iat"), now - 60},
                             {QStringLiteral("exp"), now + 3600},
                             {QStringLiteral("mtg-ud"), user}};
    // The signature covers the encoded header and payload joined by a dot, so these exact bytes go
    // both into the HMAC and into the token. Serialising the claims a second time for either use
    // would risk a mismatch.
    const QByteArray signingInput = base64Url("{\"alg\":\"HS512\",\"typ\":\"JWT\"}") + '.'
        + base64Url(QJsonDocument(claims).toJson(QJsonDocument::Compact));
    // The build carries the key as base64 text; the HMAC needs the decoded bytes, and signing with
    // the text itself would give a different signature.
    const QByteArray key = QByteArray::fromBase64(QByteArrayLiteral(CASTWELL_ACCOUNT_TOKEN_KEY));
    return QString::fromLatin1(
        signingInput + '.'
        + base64Url(QMessageAuthenticationCode::hash(signingInput, key, QCryptographicHash::Sha512)));
}

// A user with all four fields present. storedUser() removes one field per row to find out which of
// them a sign-in can do without.
QJsonObject fullUser()
{
    return QJsonObject{{QStringLiteral("email"), QStringLiteral("ada@school.example")},
                       {QStringLiteral("name"), QStringLiteral("Ada Teacher")},
                       {QStringLiteral("avatar_url"), QStringLiteral("https://avatars.example/ada.png")},
                       {QStringLiteral("user_id"), QStringLiteral("u-1815")}};
}

} // namespace

class ClientTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void closeWhileIdleIsAtOnce();
    void closeDuringAnAttemptEndsIt();
    void broadcastCheck_data();
    void broadcastCheck();
    void failedStunTurnStillStartsTheAttempt();
    void serviceChecksGoOutTogether_data();
    void serviceChecksGoOutTogether();
    void cancelBeforeTheConnectionStartsNothing();
    void storedUser_data();
    void storedUser();

private:
    CastwellTest::LoopbackServices m_services;
    // Declared on the test object, so it outlives the Client that each test builds on its stack.
    // Its recorded calls are shared between tests until init() clears them.
    CastwellTest::FakeMessenger m_messenger;
};

void ClientTest::initTestCase()
{
    // A failure here stops the whole run: Qt Test runs no test function after a failed
    // initTestCase(), so no Client is built without its fixture.
    QVERIFY(m_services.install());
}

void ClientTest::init()
{
    // Qt Test calls init() before each test function and again before each data row. The defaults
    // are working credentials, no broadcast (404) and no delays, so a test sets just what it wants
    // different and its request counts start from zero.
    m_services.setCredentialsStatus(200);
    m_services.setBroadcastStatus(404);
    m_services.setCredentialsDelayMs(0);
    m_services.setBroadcastDelayMs(0);
    m_services.server().clearRequests();
    m_messenger.clear();
    // The settings are a singleton and keep a token from one row to the next. Left over from a
    // signed-in row, it would sign in the next Client and make it skip the broadcast check.
    orvel::SettingsManager::instance()->setUserToken(QString());
}

void ClientTest::closeWhileIdleIsAtOnce()
{
    Client client(&m_messenger);
    QSignalSpy closed(&client, &Client::closed);
    client.close();
    // Compared without running the event loop, so the signal has to be emitted inside close()
    // itself; a queued one would fail here.
    QCOMPARE(closed.count(), 1);
    QCOMPARE(client.connection()->status(), Connection::Idle);
}

void ClientTest::closeDuringAnAttemptEndsIt()
{
    Client client(&m_messenger);
    // The address has to be replaced before startConnectionProcess(), which sends the check.
    client.broadcastManager()->setServiceBaseUrl(QUrl(m_services.baseUrl()));
    client.startConnectionProcess(QStringLiteral("Ada"), QStringLiteral("2130706433"));
    QTRY_COMPARE_WITH_TIMEOUT(client.connection()->status(), Connection::Connecting, kWaitMs);

    // The spies are attached once the attempt is under way, so they count what close() causes and
    // nothing from the start of the attempt.
    QSignalSpy closed(&client, &Client::closed);
    QSignalSpy exited(&client, &Client::exitedMeeting);
    client.close();
    // No local session exists yet: the attempt ends at once, through
    // Disconnected, with the transport logged out.
    QCOMPARE(closed.count(), 1);
    QCOMPARE(exited.count(), 1);
    QCOMPARE(client.connection()->status(), Connection::Idle);
    QVERIFY(m_messenger.calls().contains(QStringLiteral("logout")));
}

void ClientTest::broadcastCheck_data()
{
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<QString>("meetingId");
    QTest::addColumn<int>("serviceStatus");
    QTest::addColumn<bool>("broadcast");
    // The request target the streaming service sees, or empty for none.
    QTest::addColumn<QString>("target");

    // The marker %1 takes the meeting id as it appears in the request. One arg() call per row
    // matters: the encoded id brings in "%2F" and "%3F", which a further arg() call could take for
    // markers of its own.
    const QString path = QStringLiteral("/streammanager/api/4.0/event/live/kav-vanilla-%1?action=subscribe");
    QTest::newRow("live broadcast") << false << "2130706433" << 200 << true << path.arg("2130706433");
    QTest::newRow("no broadcast") << false << "2130706433" << 404 << false << path.arg("2130706433");
    // An error from the service counts as no broadcast: the row expects the attempt to go on as it
    // does for 404.
    QTest::newRow("service fails") << false << "2130706433" << 503 << false << path.arg("2130706433");
    // The id stays one path segment.
    QTest::newRow("id with a path in it") << false << "../../admin?x=1" << 404 << false
                                          << path.arg("..%2F..%2Fadmin%3Fx%3D1");
    // The status 200 would announce a live broadcast if the service were asked. The empty target
    // says that no request may arrive, and the attempt starts without one.
    QTest::newRow("signed-in teacher skips the check") << true << "2130706433" << 200 << false << QString();
}

void ClientTest::broadcastCheck()
{
    QFETCH(bool, signedIn);
    QFETCH(QString, meetingId);
    QFETCH(int, serviceStatus);
    QFETCH(bool, broadcast);
    QFETCH(QString, target);

    m_services.setBroadcastStatus(serviceStatus);
    // The token is stored before the Client exists, because the Client restores its user while it
    // is being constructed; the check of isLoggedGoogle() right after relies on that order.
    if (signedIn)
        orvel::SettingsManager::instance()->setUserToken(accountToken(fullUser()));
    Client client(&m_messenger);
    QCOMPARE(client.isLoggedGoogle(), signedIn);
    client.broadcastManager()->setServiceBaseUrl(QUrl(m_services.baseUrl()));
    QSignalSpy available(&client, &Client::broadcastAvailable);
    QSignalSpy checked(client.broadcastManager(), &orvel::BroadcastManager::broadcastChecked);
    QSignalSpy serversReady(client.stunTurnManager(), &orvel::stunturn::StunTurnManager::stunTurnServerReady);

    client.startConnectionProcess(QStringLiteral("Ada"), meetingId);
    if (!target.isEmpty())
        QVERIFY(checked.wait(kWaitMs));
    if (broadcast) {
        // There is no retry here: broadcastAvailable has to be out by the time the wait for
        // broadcastChecked returns.
        QCOMPARE(available.count(), 1);
        // The credentials went out beside the check; their answer starts no attempt.
        QTRY_COMPARE_WITH_TIMEOUT(serversReady.count(), 1, kWaitMs);
        QCOMPARE(client.connection()->status(), Connection::Idle);
        QCOMPARE(m_services.requestsTo(QString::fromLatin1(m_services.credentialsPath)).size(), 1);
        QCOMPARE(client.broadcastManager()->broadcastPageUrl().toString(),
                 QStringLiteral("https://kavora.example/bcast/") + meetingId);
    } else {
        // Reaching Connecting also shows that the credentials request is finished with, so the
        // counts below are no longer moving.
        QTRY_COMPARE_WITH_TIMEOUT(client.connection()->status(), Connection::Connecting, kWaitMs);
        QCOMPARE(available.count(), 0);
        QCOMPARE(m_services.requestsTo(QString::fromLatin1(m_services.credentialsPath)).size(), 1);
    }
    const QList<CastwellTest::HttpRequest> checks =
        m_services.requestsTo(QString::fromLatin1(m_services.broadcastPathStart));
    // The row without a request ends here, since first() must not be called on an empty list.
    if (target.isEmpty()) {
        QVERIFY(checks.isEmpty());
        return;
    }
    QCOMPARE(checks.size(), 1);
    // The raw target is compared, not a decoded path. For the id "../../admin?x=1" it has to
    // contain "..%2F..%2Fadmin%3Fx%3D1"; decoding it first would hide a slash or question mark
    // sent unescaped.
    QCOMPARE(QString::fromLatin1(checks.first().target), target);
    QCOMPARE(checks.first().header("content-type"), QByteArray("application/json"));
    client.disconnectFromMeeting();
}

void ClientTest::failedStunTurnStillStartsTheAttempt()
{
    // Replaces the 200 from init(), so the credentials request is answered but with an error.
    m_services.setCredentialsStatus(500);
    Client client(&m_messenger);
    client.broadcastManager()->setServiceBaseUrl(QUrl(m_services.baseUrl()));
    client.startConnectionProcess(QStringLiteral("Ada"), QStringLiteral("2130706433"));
    QTRY_COMPARE_WITH_TIMEOUT(client.connection()->status(), Connection::Connecting, kWaitMs);
    // One request in total: the failure is accepted and the attempt goes on without asking a
    // second time.
    QCOMPARE(m_services.requestsTo(QString::fromLatin1(m_services.credentialsPath)).size(), 1);
    QVERIFY(m_messenger.calls().contains(QStringLiteral("setMeetingId(2130706433)")));
    QVERIFY(m_messenger.calls().contains(QStringLiteral("initialize")));
    // The name given on joining is also kept in the settings.
    QCOMPARE(orvel::SettingsManager::instance()->name(), QStringLiteral("Ada"));
    client.disconnectFromMeeting();
}

void ClientTest::serviceChecksGoOutTogether_data()
{
    QTest::addColumn<int>("broadcastDelayMs");
    QTest::addColumn<int>("credentialsDelayMs");
    QTest::addColumn<int>("broadcastStatus");
    QTest::addColumn<bool>("attempt");

    // With a gap of 1500 ms the test can look at the state between the two answers. Both orders
    // are needed: if the credentials were requested after the check had answered, the first row
    // could still pass, while the second would fail.
    QTest::newRow("credentials answer last") << 0 << 1500 << 404 << true;
    QTest::newRow("check answers last") << 1500 << 0 << 404 << true;
    // The broadcast is already known when the credentials arrive, so this row catches a late
    // answer that starts an attempt anyway.
    QTest::newRow("live broadcast, credentials last") << 0 << 1500 << 200 << false;
}

// Neither service waits for the other, and the attempt waits for both.
void ClientTest::serviceChecksGoOutTogether()
{
    QFETCH(int, broadcastDelayMs);
    QFETCH(int, credentialsDelayMs);
    QFETCH(int, broadcastStatus);
    QFETCH(bool, attempt);

    m_services.setBroadcastDelayMs(broadcastDelayMs);
    m_services.setCredentialsDelayMs(credentialsDelayMs);
    m_services.setBroadcastStatus(broadcastStatus);
    Client client(&m_messenger);
    client.broadcastManager()->setServiceBaseUrl(QUrl(m_services.baseUrl()));
    QSignalSpy checked(client.broadcastManager(), &orvel::BroadcastManager::broadcastChecked);
    QSignalSpy serversReady(client.stunTurnManager(), &orvel::stunturn::StunTurnManager::stunTurnServerReady);
    // The connection's status just after the first of the two answers was handled.
    int statusAtFirstAnswer = -1;
    // Connected to both signals; the test for a negative value lets the first of them write and
    // makes the second do nothing.
    const auto noteFirstAnswer = [&] {
        if (statusAtFirstAnswer < 0)
            statusAtFirstAnswer = client.connection()->status();
    };
    // Qt runs slots in the order they were connected. Connecting after the Client is constructed
    // puts this one behind any slot the constructor connected, so it sees the status they leave.
    connect(client.broadcastManager(), &orvel::BroadcastManager::broadcastChecked, this, noteFirstAnswer);
    connect(client.stunTurnManager(), &orvel::stunturn::StunTurnManager::stunTurnServerReady, this,
            noteFirstAnswer);

    client.startConnectionProcess(QStringLiteral("Ada"), QStringLiteral("2130706433"));
    const QString checkPath = QString::fromLatin1(m_services.broadcastPathStart);
    const QString credentialsPath = QString::fromLatin1(m_services.credentialsPath);
    // Both requests must be in before the slower answer. In the row with delays 1500 and 0, a
    // credentials request held back until the check had answered would arrive with checked already
    // at 1, and the next comparison would fail.
    QTRY_VERIFY_WITH_TIMEOUT(m_services.requestsTo(checkPath).size() == 1
                                 && m_services.requestsTo(credentialsPath).size() == 1,
                             kWaitMs);
    // Both requests reached the services before the slower one answered.
    QCOMPARE((broadcastDelayMs > credentialsDelayMs ? checked : serversReady).count(), 0);

    QTRY_VERIFY_WITH_TIMEOUT(checked.count() == 1 && serversReady.count() == 1, kWaitMs);
    // An attempt started on the first answer alone would show up here as a status other than Idle.
    QCOMPARE(statusAtFirstAnswer, int(Connection::Idle));
    if (attempt) {
        QTRY_COMPARE_WITH_TIMEOUT(client.connection()->status(), Connection::Connecting, kWaitMs);
        QVERIFY(m_messenger.calls().contains(QStringLiteral("setMeetingId(2130706433)")));
        client.disconnectFromMeeting();
    } else {
        QCOMPARE(client.connection()->status(), Connection::Idle);
        // The idle status alone could hide an attempt that began and ended; the recorded calls
        // show that the transport was not given the meeting.
        QVERIFY(!m_messenger.calls().contains(QStringLiteral("setMeetingId(2130706433)")));
    }
    QCOMPARE(m_services.requestsTo(credentialsPath).size(), 1);
}

// Cancel while the broadcast check is still out: its answer, and the STUN/TURN
// servers it would ask for, start no attempt; the next Join does.
void ClientTest::cancelBeforeTheConnectionStartsNothing()
{
    Client client(&m_messenger);
    client.broadcastManager()->setServiceBaseUrl(QUrl(m_services.baseUrl()));
    QSignalSpy checked(client.broadcastManager(), &orvel::BroadcastManager::broadcastChecked);
    QSignalSpy serversReady(client.stunTurnManager(), &orvel::stunturn::StunTurnManager::stunTurnServerReady);
    client.startConnectionProcess(QStringLiteral("Ada"), QStringLiteral("2130706433"));
    // Called with no event loop in between, so neither answer can have been handled before the
    // cancel.
    client.cancelJoin();
    // The credentials went out beside the check: neither answer starts anything.
    QTRY_VERIFY_WITH_TIMEOUT(checked.count() == 1 && serversReady.count() == 1, kWaitMs);
    // Nothing signals that an attempt did not start, so the event loop runs for another half
    // second to let a queued or delayed start show itself.
    QTest::qWait(500);
    QCOMPARE(client.connection()->status(), Connection::Idle);
    QVERIFY(!m_messenger.calls().contains(QStringLiteral("initialize")));

    // The same Client joins again: the cancel applies to the join it interrupted and must not hold
    // back the next one.
    client.startConnectionProcess(QStringLiteral("Ada"), QStringLiteral("2130706433"));
    QTRY_COMPARE_WITH_TIMEOUT(client.connection()->status(), Connection::Connecting, kWaitMs);
    QVERIFY(m_messenger.calls().contains(QStringLiteral("initialize")));
    client.disconnectFromMeeting();
}

void ClientTest::storedUser_data()
{
    // The field to take out of the user, or "*" for a text that is no token at all.
    QTest::addColumn<QString>("missing");
    QTest::addColumn<bool>("signedIn");

    QTest::newRow("whole user") << QString() << true;
    // The avatar is the one field a sign-in can do without; the rows below lose the user when the
    // e-mail, name or user id is missing.
    QTest::newRow("no avatar") << "avatar_url" << true;
    QTest::newRow("no e-mail") << "email" << false;
    QTest::newRow("no name") << "name" << false;
    QTest::newRow("no user id") << "user_id" << false;
    QTest::newRow("token that does not verify") << "*" << false;
}

void ClientTest::storedUser()
{
    QFETCH(QString, missing);
    QFETCH(bool, signedIn);

    QJsonObject user = fullUser();
    // Removing a key the object lacks changes nothing, so the "*" row passes through here unharmed
    // and gets its bad token below.
    user.remove(missing);
    const QString token =
        missing == QLatin1String("*") ? QStringLiteral("not.a.token") : accountToken(user);
    orvel::SettingsManager *settings = orvel::SettingsManager::instance();
    settings->setUserToken(token);
    // Differs on purpose from "Ada Teacher" in the token, so the checks can tell a name the user
    // chose from one copied out of the token.
    settings->setName(QStringLiteral("Ada at the desk"));

    Client client(&m_messenger);
    QCOMPARE(client.isLoggedGoogle(), signedIn);
    if (signedIn) {
        QCOMPARE(client.googleEmail(), user.value(QStringLiteral("email")).toString());
        QCOMPARE(client.googleName(), user.value(QStringLiteral("name")).toString());
        // In the row without an avatar both sides are empty: value() of a missing key is undefined
        // and its toString() gives an empty string.
        QCOMPARE(client.googleAvatarUrl(), user.value(QStringLiteral("avatar_url")).toString());
        QCOMPARE(client.googleUserId(), user.value(QStringLiteral("user_id")).toString());
        QCOMPARE(settings->userToken(), token);
        // Restoring the user leaves the chosen name in the settings alone.
        QCOMPARE(settings->name(), QStringLiteral("Ada at the desk"));
    } else {
        QVERIFY(client.googleEmail().isEmpty());
        QVERIFY(client.googleUserId().isEmpty());
        // A token that cannot be used is erased along with the stored name, so the next start does
        // not meet it again.
        QVERIFY(settings->userToken().isEmpty());
        QVERIFY(settings->name().isEmpty());
    }
}

int main(int argc, char *argv[])
{
    // Loopback only, whatever a request names.
    CastwellTest::enterPrivateNetwork(argv);
    return CastwellTest::runTest<QGuiApplication, ClientTest>(argc, argv);
}

#include "ClientTest.moc"
