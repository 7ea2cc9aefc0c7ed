/*
 * Runs XMPPClient against a real local server, with a component playing the meetings service and a
 * second account playing the receiver. A request travels from the client through the server to the
 * component, whose script picks the answer; the tests then watch the client's signals, its log and
 * the stanzas that the others received. The server and both partners are shared by the tests, so
 * init starts them again where needed and clears what the previous row left behind. Most waits
 * have a time limit, and a short extra wait follows where a second signal would be an error.
 */
#include "XMPPClient.h"

#include "IqNamespaces.h"
#include "LogCapture.h"
#include "ProxyUtils.h"
#include "SignalWait.h"
#include "TestMain.h"
#include "XmppTestBed.h"

#include <QSignalSpy>

#include <memory>

using CastwellTest::MeetingsComponent;
using CastwellTest::XmppParticipant;
using CastwellTest::XmppTestBed;
using xmpp::XMPPClient;

namespace {

// Constants in one source file are initialised from top to bottom, so kServiceJid, which reads
// kDomain, must stay below it.
const QString kDomain = QLatin1String(XmppTestBed::Domain);
const QString kClientUser = QLatin1String(XmppTestBed::ClientUser);
const QString kClientPassword = QLatin1String(XmppTestBed::ClientPassword);
const QString kServiceJid = QStringLiteral("meetings.") + QLatin1String(CASTWELL_MEETINGS_SERVICE_LABEL)
                            + QStringLiteral(".service.") + kDomain;

// Stanzas of the meetings service, written out by hand.
QString meetingsAnswer(const QString &own, const QString &type = QStringLiteral("result"))
{
    // QString::arg replaces numbered places only, so %id, %from and %to survive here and are
    // filled in when the answer to a given request is made. All three values go in with one call,
    // so a percent sign inside own is not taken for another place.
    return QStringLiteral("<iq type='%1' id='%id' from='%from' to='%to'><meetings xmlns='%2' ts='1767225600123'>%3"
                          "</meetings></iq>")
        .arg(type, xmpp::iq::meetingsNamespace(), own);
}

QString receiverJidAnswer(const QString &status)
{
    // Only the status varies. The other values are fixed because receiverJidStatus compares them
    // one by one, among them two services with different ports and a lobby size of 4.
    return meetingsAnswer(
        QStringLiteral(
            "<receiver-jid meeting-id='123456' meeting-unique-id='u-77' receiver-jid='room@xmpp.test/receiver' "
            "status='%1' branding='edu'><services><service name='room-ws' host='127.0.0.1' port='8443'/>"
            "<service name='room-ws6' host='::1' port='9443'/></services><lobby><size>4</size></lobby>"
            "</receiver-jid>")
            .arg(status));
}

// This answer holds neither a meetings element nor a copy of the request, so the id and the sender
// are all that tie it to what was asked.
const QString kErrorAnswer = QStringLiteral(
    "<iq type='error' id='%id' from='%from' to='%to'><error type='cancel'>"
    "<item-not-found xmlns='urn:ietf:params:xml:ns:xmpp-stanzas'/></error></iq>");

// Stanzas of the receiver participant, one per family.
QString familyStanza(const QString &family, const QString &own, const QString &type, const QString &id)
{
    // Both texts start empty. The commands family sets only the namespace, so its element carries
    // no uid attributes at all.
    QString ns;
    QString uids;
    if (family == QLatin1String("kavora-signaling")) {
        ns = xmpp::iq::signalingNamespace();
        uids = QStringLiteral(" from='rx-uid' to='desk-uid' source='rx-uid'");
    } else if (family == QLatin1String("media")) {
        ns = xmpp::iq::mediaNamespace();
        uids = QStringLiteral(" from='rx-uid' to='desk-uid'");
    } else {
        ns = xmpp::iq::commandsNamespace();
    }
    // The iq has no from attribute because an XMPP server stamps the sender's address on what it
    // passes on. The place %3 occurs twice, for the opening and the closing tag, and arg fills
    // both; %to is left for sendRaw, which is given the client's address.
    return QStringLiteral("<iq type='%1' id='%2' to='%to'><%3 xmlns='%4' ts='1767225600123'%5>%6</%3></iq>")
        .arg(type, id, family, ns, uids, own);
}

// Counts the emissions of one signal named by its signature.
class SignalCounter : public QObject
{
    Q_OBJECT

public:
    int count = 0;

public Q_SLOTS:
    // Qt lets a slot take fewer arguments than the signal sends, so this one slot fits every
    // signal that dispatchRules names by text, whatever payload type it carries.
    void hit() { ++count; }
};

} // namespace

// Qt Test runs the slots in the order of their declaration, with init before each table row and
// each test without a table. The session kept for dispatchRules outlives its rows and ends in
// cleanupTestCase.
class XMPPClientTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void loginRefusesMissingValues_data();
    void loginRefusesMissingValues();
    void secondLoginWarns();
    void loginOutcome_data();
    void loginOutcome();
    void serverWithoutTls();
    void streamEnds_data();
    void streamEnds();
    void logoutEndsLoginUnderWay_data();
    void logoutEndsLoginUnderWay();

    void receiverJidStatus_data();
    void receiverJidStatus();
    void silentServiceTimesOutOnce();
    void answerFromAnotherAccountIsIgnored();
    void requestErrors_data();
    void requestErrors();
    void lobbyAnswersAndPushes();

    void dispatchRules_data();
    void dispatchRules();
    void mediaCommandAcknowledgedBeforeItsSignal();

    void cleanupTestCase();

private:
    bool startServices();
    // Returns null when the login is refused or does not finish in time, so callers check the
    // pointer before they use it.
    std::unique_ptr<XMPPClient> loggedInClient(const QString &resource);

    // Members are initialised in the order of declaration. The bed must come before m_server,
    // which is a reference taken from it.
    XmppTestBed m_bed{kServiceJid};
    CastwellTest::ProsodyServer &m_server = m_bed.server();
    // Both pointers are borrowed from the bed, and startServices fetches them anew after each
    // successful start. They are null until the first one.
    MeetingsComponent *m_component = nullptr;
    XmppParticipant *m_receiver = nullptr;
    // Kept between the rows of dispatchRules to save a login for each of them, and made again only
    // if the connection is gone.
    std::unique_ptr<XMPPClient> m_dispatchClient;
    int m_resourceCount = 0;
};

// On failure it returns before the pointers are touched, so they keep their earlier values.
// Callers wrap it in QVERIFY, which ends the test at that point.
bool XMPPClientTest::startServices()
{
    if (!m_bed.start())
        return false;
    m_component = &m_bed.component();
    m_receiver = &m_bed.receiver();
    return true;
}

// Each caller passes a resource name of its own. A full address stands for one session, and the
// one named dispatch is still online when the last test logs in beside it.
std::unique_ptr<XMPPClient> XMPPClientTest::loggedInClient(const QString &resource)
{
    auto client = std::make_unique<XMPPClient>();
    // The server's certificate is its own authority here; without this the login would fail as in
    // the loginOutcome row for a certificate that does not verify.
    client->setExtraCaCertificates({m_server.certificate().certificate()});
    // The spy is attached before the login starts, so that the signal cannot come unseen.
    QSignalSpy connected(client.get(), &XMPPClient::connected);
    if (!client->login(QStringLiteral("127.0.0.1"), m_server.clientPort(), kClientUser, kDomain, resource,
                       kClientPassword)
        || !CastwellTest::waitForCount(connected, 1, 10000))
        return {};
    return client;
}

void XMPPClientTest::initTestCase()
{
    // The first read of the saved proxy settings (at the first login) sets up
    // the program's log router; done here, so that the log captures of the
    // tests below stay the installed handler.
    orvel::ProxyUtils::savedProxyType();
    QVERIFY(startServices());
}

void XMPPClientTest::init()
{
    // A test that broke the server's streams leaves it to be started afresh.
    QVERIFY(startServices());
    // Scripts capture the locals of their test by reference. The previous one has to go before the
    // component is asked again, as those locals no longer exist. It also makes silence the
    // starting point, which silentServiceTimesOutOnce relies on.
    m_component->setScript({});
    // dispatchRules looks at the last stanza received and mediaCommandAcknowledgedBeforeItsSignal
    // counts them, so leftovers of an earlier row would mislead both.
    m_receiver->clearReceived();
}

void XMPPClientTest::cleanup()
{
}

void XMPPClientTest::cleanupTestCase()
{
    // The session is dropped while its server still runs; the bed stops only afterwards.
    m_dispatchClient.reset();
    m_bed.stop();
}

void XMPPClientTest::loginRefusesMissingValues_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("domain");
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QString>("password");
    // Each row spoils exactly one of the six values and keeps the other five valid, so a refusal
    // can only be due to that one.
    const QString h = QStringLiteral("127.0.0.1");
    const QString u = kClientUser, d = kDomain, r = QStringLiteral("desk"), p = kClientPassword;
    QTest::newRow("empty host") << QString() << 5222 << u << d << r << p;
    QTest::newRow("port 0") << h << 0 << u << d << r << p;
    QTest::newRow("negative port") << h << -1 << u << d << r << p;
    QTest::newRow("empty user") << h << 5222 << QString() << d << r << p;
    QTest::newRow("empty domain") << h << 5222 << u << QString() << r << p;
    QTest::newRow("empty resource") << h << 5222 << u << d << QString() << p;
    QTest::newRow("empty password") << h << 5222 << u << d << r << QString();
}

void XMPPClientTest::loginRefusesMissingValues()
{
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(QString, user);
    QFETCH(QString, domain);
    QFETCH(QString, resource);
    QFETCH(QString, password);
    XMPPClient client;
    CastwellTest::LogCapture log;
    QVERIFY(!client.login(host, port, user, domain, resource, password));
    QCOMPARE(log.linesContaining(QStringLiteral("Some value is empty or invalid")).size(), 1);
    // No library client was made: logout refuses without a word.
    const int linesBefore = log.lines().size();
    QVERIFY(!client.logout());
    QCOMPARE(log.lines().size(), linesBefore);
    QVERIFY(!client.isConnected());
    QVERIFY(client.jid().isEmpty());
}

void XMPPClientTest::secondLoginWarns()
{
    XMPPClient client;
    client.setExtraCaCertificates({m_server.certificate().certificate()});
    QSignalSpy connected(&client, &XMPPClient::connected);
    CastwellTest::LogCapture log;
    const QString resource = QStringLiteral("twice");
    // True means only that the login has started; the connected signal tells how it went.
    QVERIFY(client.login(QStringLiteral("127.0.0.1"), m_server.clientPort(), kClientUser, kDomain, resource,
                         kClientPassword));
    // Nothing runs the event loop between the two calls, so the first login is certain to be still
    // under way and the warning must name state 1.
    QVERIFY(!client.login(QStringLiteral("127.0.0.1"), m_server.clientPort(), kClientUser, kDomain, resource,
                          kClientPassword));
    const QStringList warnings = log.linesContaining(QStringLiteral("Trying to make a login when not disconnected."));
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().contains(QStringLiteral("Current state:  1")), qPrintable(warnings.first()));
    // The refused call must leave the first login undisturbed, which therefore still completes.
    QVERIFY(CastwellTest::waitForCount(connected, 1, 10000));
    // The test never tells the client this address. The client has to arrive at it by itself, and
    // it must equal the one that the component was given.
    QCOMPARE(client.serviceJid(), kServiceJid);
    QCOMPARE(client.jid(), kClientUser + QLatin1Char('@') + kDomain + QLatin1Char('/') + resource);
    QVERIFY(!client.login(QStringLiteral("127.0.0.1"), m_server.clientPort(), kClientUser, kDomain, resource,
                          kClientPassword));
    // The earlier warning names state 1, so a single line with state 2 belongs to the login tried
    // on the open session.
    QVERIFY(log.linesContaining(QStringLiteral("Current state:  2")).size() == 1);

    QSignalSpy disconnected(&client, &XMPPClient::disconnected);
    QVERIFY(client.logout());
    QVERIFY(CastwellTest::waitForCount(disconnected, 1));
    // The session is over by now, so a further logout has nothing to end and returns false.
    QVERIFY(!client.logout());
    // The password and the SASL exchange never reach the log.
    QVERIFY(!log.all().contains(kClientPassword));
    QVERIFY(!log.all().contains(QStringLiteral("<auth")));
    QVERIFY(!log.all().contains(QStringLiteral("<iq")));
}

void XMPPClientTest::loginOutcome_data()
{
    // Both failing rows end in loginFail. The sslError column separates them: a wrong password
    // must not be reported as a certificate problem, and a certificate that does not verify must
    // be.
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("trustServer");
    QTest::addColumn<bool>("connects");
    QTest::addColumn<bool>("sslError");
    QTest::newRow("right password, trusted certificate") << kClientPassword << true << true << false;
    QTest::newRow("wrong password") << QStringLiteral("not-the-password") << true << false << false;
    QTest::newRow("certificate that does not verify") << kClientPassword << false << false << true;
}

void XMPPClientTest::loginOutcome()
{
    QFETCH(QString, password);
    QFETCH(bool, trustServer);
    QFETCH(bool, connects);
    QFETCH(bool, sslError);
    XMPPClient client;
    if (trustServer)
        client.setExtraCaCertificates({m_server.certificate().certificate()});
    QSignalSpy connected(&client, &XMPPClient::connected);
    QSignalSpy loginFail(&client, &XMPPClient::loginFail);
    QSignalSpy tlsErrors(&client, &XMPPClient::sslError);
    CastwellTest::LogCapture log;
    QVERIFY(client.login(QStringLiteral("127.0.0.1"), m_server.clientPort(), kClientUser, kDomain,
                         QStringLiteral("outcome"), password));
    // Waits for either result. A login that ends the wrong way then fails at once on the counts
    // below, not after ten seconds.
    QTRY_VERIFY_WITH_TIMEOUT(connected.count() + loginFail.count() > 0, 10000);
    QCOMPARE(connected.count(), connects ? 1 : 0);
    QCOMPARE(loginFail.count(), connects ? 0 : 1);
    // Only whether the signal came is checked, since its number per handshake is left open.
    QCOMPARE(tlsErrors.count() > 0, sslError);
    QCOMPARE(client.isConnected(), connects);
    // The password is the one of the row, so a rejected one must stay out of the log as well.
    QVERIFY(!log.all().contains(password));
}

// A server that offers no TLS never sees the password: the login fails.
void XMPPClientTest::serverWithoutTls()
{
    // A server of its own, so that the shared one goes on offering TLS to the other tests.
    CastwellTest::ProsodyServer plain(kDomain);
    plain.setTlsOffered(false);
    // The account exists with the right password, so the login cannot fail because of its
    // credentials. That leaves the missing TLS as the reason.
    QVERIFY2(plain.registerAccount(kClientUser, kClientPassword), qPrintable(plain.errorString()));
    QVERIFY2(plain.start(), qPrintable(plain.errorString()));
    XMPPClient client;
    QSignalSpy connected(&client, &XMPPClient::connected);
    QSignalSpy loginFail(&client, &XMPPClient::loginFail);
    QVERIFY(client.login(QStringLiteral("127.0.0.1"), plain.clientPort(), kClientUser, kDomain,
                         QStringLiteral("plain"), kClientPassword));
    QVERIFY(CastwellTest::waitForCount(loginFail, 1, 10000));
    QCOMPARE(connected.count(), 0);
    // The client's signals alone would not show whether the password had been sent and accepted
    // first, so the server's log is searched too.
    QVERIFY2(!plain.logText().contains(QStringLiteral("Authenticated as")), qPrintable(plain.logText()));
}

void XMPPClientTest::streamEnds_data()
{
    QTest::addColumn<bool>("afterLogin");
    QTest::newRow("while connecting") << false;
    QTest::newRow("while connected") << true;
}

// The server dies without closing its streams: a login in progress fails, a
// session ends. Both leave the client ready for a new login.
void XMPPClientTest::streamEnds()
{
    QFETCH(bool, afterLogin);
    XMPPClient client;
    client.setExtraCaCertificates({m_server.certificate().certificate()});
    QSignalSpy connected(&client, &XMPPClient::connected);
    QSignalSpy loginFail(&client, &XMPPClient::loginFail);
    QSignalSpy disconnected(&client, &XMPPClient::disconnected);
    // Pausing must come before the login. The server then cannot finish it, and the kill below
    // hits a client that is still connecting.
    if (!afterLogin)
        m_server.pause(); // the kernel accepts the connection; nobody answers
    QVERIFY(client.login(QStringLiteral("127.0.0.1"), m_server.clientPort(), kClientUser, kDomain,
                         QStringLiteral("ends"), kClientPassword));
    if (afterLogin)
        QVERIFY(CastwellTest::waitForCount(connected, 1, 10000));
    else
        QTest::qWait(300);
    m_server.kill();
    // A reference to the one spy that must fire: loginFail when the login never completed,
    // disconnected when a session existed.
    QSignalSpy &expected = afterLogin ? disconnected : loginFail;
    QVERIFY(CastwellTest::waitForCount(expected, 1, 10000));
    // Leaves time for a surplus signal. The counts below require exactly one report per ending, so
    // a failed login must not also announce a disconnect, nor a lost session a failed login.
    QTest::qWait(200);
    QCOMPARE(loginFail.count(), afterLogin ? 0 : 1);
    QCOMPARE(disconnected.count(), afterLogin ? 1 : 0);
    QCOMPARE(connected.count(), afterLogin ? 1 : 0);
    QVERIFY(!client.logout()); // Disconnected again
    // init would start the server again as well, but a failure to come back is reported here
    // against the test that killed it.
    QVERIFY(startServices());
}

void XMPPClientTest::logoutEndsLoginUnderWay_data()
{
    QTest::addColumn<bool>("slowServer");
    QTest::newRow("at once") << false;
    QTest::newRow("while the server is slow to answer") << true;
}

// A login given up (another path won) ends: its session never comes online,
// and the client is ready for a new login.
void XMPPClientTest::logoutEndsLoginUnderWay()
{
    QFETCH(bool, slowServer);
    XMPPClient client;
    client.setExtraCaCertificates({m_server.certificate().certificate()});
    QSignalSpy connected(&client, &XMPPClient::connected);
    // The two rows give up at different points: one directly after login returns, before the event
    // loop has run, the other after 300 ms with a server that accepts the connection but stays
    // silent.
    if (slowServer)
        m_server.pause();
    QVERIFY(client.login(QStringLiteral("127.0.0.1"), m_server.clientPort(), kClientUser, kDomain,
                         QStringLiteral("given-up"), kClientPassword));
    if (slowServer)
        QTest::qWait(300);
    // Guards the premise of the test: in both rows the login must still be under way, or the
    // logout below would end something else.
    QCOMPARE(client.state(), int(XMPPClient::Connecting));
    QVERIFY(client.logout());
    // The server wakes only after the logout, so whatever it still answers belongs to a login
    // already given up and must not bring the session online.
    if (slowServer)
        m_server.resume();
    // The state may change later than logout returns, so it is polled and not read once.
    QTRY_COMPARE_WITH_TIMEOUT(client.state(), int(XMPPClient::Disconnected), 10000);
    // Connected could also come late, after the state was already Disconnected. The pause gives it
    // the chance to show up before it is counted.
    QTest::qWait(1500);
    QCOMPARE(connected.count(), 0);
    QVERIFY(!client.isConnected());

    // The same object and the same resource are used again, which shows that neither the client
    // nor the server holds on to the abandoned attempt.
    QVERIFY(client.login(QStringLiteral("127.0.0.1"), m_server.clientPort(), kClientUser, kDomain,
                         QStringLiteral("given-up"), kClientPassword));
    QVERIFY(CastwellTest::waitForCount(connected, 1, 10000));
    QVERIFY(client.logout());
}

void XMPPClientTest::receiverJidStatus_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("expected");
    QTest::newRow("ongoing") << "ongoing" << int(XMPPClient::Ongoing);
    QTest::newRow("terminated") << "terminated" << int(XMPPClient::Terminated);
    QTest::newRow("expired") << "expired" << int(XMPPClient::Expired);
    QTest::newRow("offline") << "offline" << int(XMPPClient::Offline);
    // The text "paused" stands for any status that has no value of its own; it must come out as
    // OtherStatus and not be dropped.
    QTest::newRow("other") << "paused" << int(XMPPClient::OtherStatus);
}

void XMPPClientTest::receiverJidStatus()
{
    QFETCH(QString, status);
    QFETCH(int, expected);
    auto client = loggedInClient(QStringLiteral("status"));
    QVERIFY(client);
    // Any other request gets an empty list, which means no answer.
    m_component->setScript([&](const MeetingsComponent::Request &request) {
        return request.element == QLatin1String("request-receiver-jid") ? QStringList{receiverJidAnswer(status)}
                                                                         : QStringList{};
    });
    // The numbers start at -1, which none of the expected values uses, so a field that was not
    // filled in shows up in the comparisons.
    struct Answer
    {
        int type = -1;
        QString meetingId, meetingUuid, branding, receiverJid;
        int status = -1;
        QList<orvel::ServiceDefinition> services;
        int lobbySize = -1;
    };
    QList<Answer> answers;
    // The lambda stores each argument with its type, so the services can be examined as objects
    // after the signal has passed.
    connect(client.get(), &XMPPClient::receiverJidReceived, this,
            [&](XMPPClient::IQType type, QString meetingId, QString meetingUuid, QString branding, QString receiverJid,
                XMPPClient::MeetingStatus meetingStatus, QList<orvel::ServiceDefinition> services, int lobbySize) {
                answers.append({type, meetingId, meetingUuid, branding, receiverJid, meetingStatus, services,
                                lobbySize});
            });
    QSignalSpy failed(client.get(), &XMPPClient::requestReceiverJidError);
    QVERIFY(client->requestReceiverJid(QStringLiteral("123456")));
    QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 1, 5000);

    // What reached the service.
    const QList<MeetingsComponent::Request> requests = m_component->requests();
    QVERIFY(!requests.isEmpty());
    const MeetingsComponent::Request &request = requests.last();
    QCOMPARE(request.type, QStringLiteral("get"));
    QCOMPARE(request.from, client->jid());
    QCOMPARE(request.element, QStringLiteral("request-receiver-jid"));
    QCOMPARE(request.own.namespaceURI(), xmpp::iq::meetingsNamespace());
    QCOMPARE(request.own.attribute(QStringLiteral("meeting-id")), QStringLiteral("123456"));
    QCOMPARE(request.own.attribute(QStringLiteral("api-version")), QStringLiteral("1.0"));

    const Answer &answer = answers.first();
    QCOMPARE(answer.type, int(XMPPClient::Result));
    QCOMPARE(answer.status, expected);
    QCOMPARE(answer.meetingId, QStringLiteral("123456"));
    QCOMPARE(answer.meetingUuid, QStringLiteral("u-77"));
    QCOMPARE(answer.branding, QStringLiteral("edu"));
    QCOMPARE(answer.receiverJid, QStringLiteral("room@xmpp.test/receiver"));
    QCOMPARE(answer.services.size(), 2);
    QCOMPARE(answer.services[0].name(), QStringLiteral("room-ws"));
    QCOMPARE(answer.services[0].address(), QHostAddress(QHostAddress::LocalHost));
    // Checks the second entry by its port, 9443, so that a list holding the first service twice
    // would not pass.
    QCOMPARE(answer.services[1].port(), quint16(9443));
    QCOMPARE(answer.lobbySize, 4);
    // An error reported in addition to the answer would come late, so it gets a moment to appear.
    QTest::qWait(100);
    QCOMPARE(failed.count(), 0);
}

void XMPPClientTest::silentServiceTimesOutOnce()
{
    auto client = loggedInClient(QStringLiteral("silence"));
    QVERIFY(client);
    // Much shorter than the three seconds waited below, so the time-out is what ends the wait.
    client->setRequestTimeout(300);
    QSignalSpy failed(client.get(), &XMPPClient::requestReceiverJidError);
    QSignalSpy answered(client.get(), &XMPPClient::receiverJidReceived);
    QSignalSpy requested(m_component, &MeetingsComponent::requestReceived);
    QVERIFY(client->requestReceiverJid(QStringLiteral("123456")));
    // The request must have reached the component before the late answer is built, since that
    // answer is made from the last request in its list.
    QVERIFY(CastwellTest::waitForCount(requested, 1));
    QVERIFY(CastwellTest::waitForCount(failed, 1, 3000));

    // The answer comes after the time-out: dropped, and no second error.
    m_component->sendRaw(m_component->answerFor(receiverJidAnswer(QStringLiteral("ongoing")),
                                                m_component->requests().last()));
    // Longer than the 300 ms time-out, so a timer started again by the late answer would also have
    // fired by now.
    QTest::qWait(500);
    QCOMPARE(answered.count(), 0);
    QCOMPARE(failed.count(), 1);

    // Without a session the request cannot leave; its time-out still reports it.
    XMPPClient offline;
    offline.setRequestTimeout(100);
    QSignalSpy offlineFailed(&offline, &XMPPClient::requestReceiverJidError);
    CastwellTest::LogCapture log;
    // The call returns false at once, yet the error signal still follows after 100 ms. Code that
    // handles both sees one failed request twice.
    QVERIFY(!offline.requestReceiverJid(QStringLiteral("123456")));
    QCOMPARE(log.linesContaining(QStringLiteral("Impossible to get jid when user is not connected.")).size(), 1);
    QCOMPARE(log.linesContaining(QStringLiteral("Impossible to send a packet when user is not connected.")).size(), 1);
    QVERIFY(CastwellTest::waitForCount(offlineFailed, 1, 2000));
}

// Only the meetings service may settle its requests: an account that learns
// or guesses the id cannot redirect the client to a receiver of its choice.
void XMPPClientTest::answerFromAnotherAccountIsIgnored()
{
    auto client = loggedInClient(QStringLiteral("spoofed"));
    QVERIFY(client);
    QStringList receiverJids;
    // The lambda names only the first five arguments; Qt drops the rest of the signal.
    connect(client.get(), &XMPPClient::receiverJidReceived, this,
            [&](XMPPClient::IQType, QString, QString, QString, QString receiverJid) { receiverJids << receiverJid; });
    QSignalSpy requested(m_component, &MeetingsComponent::requestReceived);
    CastwellTest::LogCapture log;
    QVERIFY(client->requestReceiverJid(QStringLiteral("123456")));
    QVERIFY(CastwellTest::waitForCount(requested, 1));
    const QString id = m_component->requests().last().id;

    // The id, the namespace and the form are all correct. Only the sender differs, which the
    // server stamps on the stanza, so the sender must be what makes the client refuse it.
    QVERIFY(m_receiver->sendRaw(
        QStringLiteral("<iq type='result' id='%1' to='%to'><meetings xmlns='%2' ts='1767225600123'>"
                       "<receiver-jid meeting-id='123456' receiver-jid='room@xmpp.test/evil' status='ongoing'/>"
                       "</meetings></iq>")
            .arg(id, xmpp::iq::meetingsNamespace()),
        client->jid()));
    // The log line proves that the stanza has arrived and was refused. Without this wait the check
    // below would pass simply because nothing had come yet.
    QTRY_VERIFY_WITH_TIMEOUT(
        !log.linesContaining(QStringLiteral("Ignoring an answer to meetings-service request")).isEmpty(), 5000);
    QVERIFY(receiverJids.isEmpty());

    // The request is still pending: the service's own answer settles it.
    m_component->sendRaw(m_component->answerFor(receiverJidAnswer(QStringLiteral("ongoing")),
                                                m_component->requests().last()));
    // The whole list is compared, so the room from the refused answer may not appear beside the
    // right one.
    QTRY_COMPARE_WITH_TIMEOUT(receiverJids, QStringList{QStringLiteral("room@xmpp.test/receiver")}, 5000);
}

void XMPPClientTest::requestErrors_data()
{
    // An error answer that carries the request back, as many services send it.
    const auto echo = [](const QString &own) {
        return QStringLiteral("<iq type='error' id='%id' from='%from' to='%to'><meetings xmlns='%1' ts='1767225600123'>"
                              "%2</meetings><error type='cancel'><not-allowed "
                              "xmlns='urn:ietf:params:xml:ns:xmpp-stanzas'/></error></iq>")
            .arg(xmpp::iq::meetingsNamespace(), own);
    };
    // The meetings service's own error form.
    const auto meetingError = [](int code, const QString &type) {
        // The call arg(code) fills %1, then the second arg fills the lowest places left, %2 with
        // the type and %3 with the namespace. For 500 and wait this gives code='500' type='wait'.
        return QStringLiteral("<iq type='error' id='%id' from='%from' to='%to'><error code='%1' type='%2'>"
                              "<meetings xmlns='%3' ts='1767225600123' type='lobby'>no</meetings></error></iq>")
            .arg(code)
            .arg(type, xmpp::iq::meetingsNamespace());
    };
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("answer");
    // The one signal that settles the request: a refused lobby join is a
    // meeting error with its code and type; the error signals of the
    // requests otherwise mean no answer in time.
    QTest::addColumn<QString>("settledBy");
    QTest::addColumn<int>("errorCode");
    QTest::addColumn<QString>("errorType");
    // The error element has no code attribute, so the expected code is 0, while the type is taken
    // from it as cancel.
    QTest::newRow("join-lobby answered with an error")
        << "join-lobby" << kErrorAnswer << "meetingError" << 0 << "cancel";
    QTest::newRow("join-lobby answered with its echo")
        << "join-lobby" << echo(QStringLiteral("<join-lobby meeting-id='123456' branding='edu'><name>Ann</name>"
                                               "</join-lobby>"))
        << "meetingError" << 0 << "cancel";
    QTest::newRow("join-lobby answered with a full meeting")
        << "join-lobby" << meetingError(500, QStringLiteral("wait")) << "meetingError" << 500 << "wait";
    QTest::newRow("exit-lobby answered with an error") << "exit-lobby" << kErrorAnswer << "exitLobbyError" << 0 << "";
    QTest::newRow("receiver-jid answered with an error")
        << "request-receiver-jid" << kErrorAnswer << "requestReceiverJidError" << 0 << "";
    QTest::newRow("receiver-jid answered with its echo")
        << "request-receiver-jid"
        << echo(QStringLiteral("<request-receiver-jid meeting-id='123456' api-version='1.0'/>"))
        << "requestReceiverJidError" << 0 << "";
    // A code and a type are present here too, yet a request for the receiver's address reports
    // through its own error signal. The 0 and the empty type are not compared in such rows.
    QTest::newRow("receiver-jid answered with a meeting error")
        << "request-receiver-jid" << meetingError(404, QStringLiteral("cancel")) << "requestReceiverJidError" << 0
        << "";
    // A null answer makes the script return an empty list, so only the time-out can settle this
    // row.
    QTest::newRow("join-lobby not answered") << "join-lobby" << QString() << "joinLobbyError" << 0 << "";
}

void XMPPClientTest::requestErrors()
{
    QFETCH(QString, request);
    QFETCH(QString, answer);
    QFETCH(QString, settledBy);
    QFETCH(int, errorCode);
    QFETCH(QString, errorType);
    auto client = loggedInClient(QStringLiteral("errors"));
    QVERIFY(client);
    // Long enough that a loaded machine still answers first, short enough to
    // wait past it.
    client->setRequestTimeout(1500);
    m_component->setScript([&](const MeetingsComponent::Request &) {
        return answer.isEmpty() ? QStringList{} : QStringList{answer};
    });
    QSignalSpy joinFailed(client.get(), &XMPPClient::joinLobbyError);
    QSignalSpy exitFailed(client.get(), &XMPPClient::exitLobbyError);
    QSignalSpy jidFailed(client.get(), &XMPPClient::requestReceiverJidError);
    QSignalSpy meetingError(client.get(), &XMPPClient::meetingErrorReceived);
    QSignalSpy jidRequest(client.get(), &XMPPClient::requestReceiverJidReceived);
    QSignalSpy requested(m_component, &MeetingsComponent::requestReceived);
    // Started before the request is sent, so the measured time cannot come out too short.
    QElapsedTimer elapsed;
    elapsed.start();
    if (request == QLatin1String("join-lobby"))
        QVERIFY(client->joinLobby(QStringLiteral("123456"), QStringLiteral("edu"), QStringLiteral("Ann")));
    else if (request == QLatin1String("exit-lobby"))
        QVERIFY(client->exitLobby(QStringLiteral("123456")));
    else
        QVERIFY(client->requestReceiverJid(QStringLiteral("123456")));
    // Picks the spy that the row expects; the name requestReceiverJidError falls through to the
    // last branch.
    QSignalSpy &expected = settledBy == QLatin1String("joinLobbyError") ? joinFailed
        : settledBy == QLatin1String("exitLobbyError")                  ? exitFailed
        : settledBy == QLatin1String("meetingError")                    ? meetingError
                                                                        : jidFailed;
    // The limit lies well above the 1500 ms time-out, so it also serves the row that is never
    // answered.
    QVERIFY(CastwellTest::waitForCount(expected, 1, 5000));
    if (!answer.isEmpty())
        QVERIFY2(elapsed.elapsed() < 1500, "the error answer settled the request, not the time-out");
    QTest::qWait(1700); // past the time-out: no second report
    // The expected spy has fired at least once, so a sum of 1 shows both that it fired only once
    // and that the other three stayed silent.
    QCOMPARE(joinFailed.count() + exitFailed.count() + jidFailed.count() + meetingError.count(), 1);
    // An echo of the request is never taken for a request of the service's own.
    QCOMPARE(jidRequest.count(), 0);
    // The arguments are the kind of iq, the code, the type and then the text; only this signal
    // carries them, so the other rows skip the checks.
    if (settledBy == QLatin1String("meetingError")) {
        QCOMPARE(meetingError.first().at(0).value<XMPPClient::IQType>(), XMPPClient::Error);
        QCOMPARE(meetingError.first().at(1).toInt(), errorCode);
        QCOMPARE(meetingError.first().at(2).toString(), errorType);
    }

    // One request means one stanza: neither an error nor silence may make the client send it
    // again.
    QCOMPARE(requested.count(), 1);
    const MeetingsComponent::Request sent = m_component->requests().last();
    QCOMPARE(sent.element, request);
    QCOMPARE(sent.own.attribute(QStringLiteral("meeting-id")), QStringLiteral("123456"));
    if (request == QLatin1String("join-lobby")) {
        QCOMPARE(sent.type, QStringLiteral("set"));
        QCOMPARE(sent.own.attribute(QStringLiteral("branding")), QStringLiteral("edu"));
        QCOMPARE(sent.own.firstChildElement(QStringLiteral("name")).text(), QStringLiteral("Ann"));
    }
}

void XMPPClientTest::lobbyAnswersAndPushes()
{
    auto client = loggedInClient(QStringLiteral("lobby"));
    QVERIFY(client);
    // Each join or exit is answered in its own form. The returned address request has no branch,
    // as this test does not send one.
    m_component->setScript([&](const MeetingsComponent::Request &request) {
        if (request.element == QLatin1String("join-lobby"))
            return QStringList{meetingsAnswer(QStringLiteral("<lobby-joined meeting-id='123456' join-ts='17:05'/>"))};
        if (request.element == QLatin1String("exit-lobby"))
            return QStringList{meetingsAnswer(QStringLiteral("<lobby-exited meeting-id='123456'/>"))};
        return QStringList{};
    });
    QSignalSpy joined(client.get(), &XMPPClient::lobbyJoinedReceived);
    QSignalSpy exited(client.get(), &XMPPClient::lobbyExitedReceived);
    QSignalSpy dropped(client.get(), &XMPPClient::droppedFromLobbyReceived);
    QSignalSpy meetingError(client.get(), &XMPPClient::meetingErrorReceived);
    QVERIFY(client->joinLobby(QStringLiteral("123456"), QStringLiteral("edu"), QStringLiteral("Ann")));
    QVERIFY(CastwellTest::waitForCount(joined, 1));
    QCOMPARE(joined.first().at(1).toString(), QStringLiteral("123456"));
    QVERIFY(client->exitLobby(QStringLiteral("123456")));
    QVERIFY(CastwellTest::waitForCount(exited, 1));

    // Notices that answer no request: only the service's own are taken.
    const QString drop = QStringLiteral("<iq type='set' id='d1' from='%1' to='%2'><meetings xmlns='%3' ts='1'>"
                                        "<dropped-from-lobby meeting-id='123456' method='kick'/></meetings></iq>");
    const QString error = QStringLiteral("<iq type='error' id='e1' from='%1' to='%2'><error code='404' type='cancel'>"
                                         "<meetings xmlns='%3' ts='1' type='not-found'>No such meeting</meetings>"
                                         "</error></iq>");
    CastwellTest::LogCapture log;
    QVERIFY(m_receiver->sendRaw(drop.arg(m_receiver->jid(), client->jid(), xmpp::iq::meetingsNamespace())));
    QVERIFY(m_receiver->sendRaw(error.arg(m_receiver->jid(), client->jid(), xmpp::iq::meetingsNamespace())));
    // Two lines, one for the drop and one for the error, show that both foreign notices have
    // arrived and were refused before the service sends its own.
    QTRY_COMPARE_WITH_TIMEOUT(log.linesContaining(QStringLiteral("Ignoring a meetings-service notice")).size(), 2,
                              5000);
    m_component->sendRaw(drop.arg(kServiceJid, client->jid(), xmpp::iq::meetingsNamespace()));
    m_component->sendRaw(error.arg(kServiceJid, client->jid(), xmpp::iq::meetingsNamespace()));
    // The service sends the drop first and the error second, and a stream keeps its order. Once
    // the error has been reported, the drop has been handled too and can be counted without a
    // wait.
    QVERIFY(CastwellTest::waitForCount(meetingError, 1));
    // Exactly one, although two such stanzas were sent: the receiver's copy was not taken.
    QCOMPARE(dropped.count(), 1);
    QCOMPARE(dropped.first().at(2).toString(), QStringLiteral("kick"));
    QCOMPARE(meetingError.count(), 1);
    QCOMPARE(meetingError.first().at(1).toInt(), 404);
    QCOMPARE(meetingError.first().at(3).toString(), QStringLiteral("No such meeting"));
}

void XMPPClientTest::dispatchRules_data()
{
    QTest::addColumn<QString>("stanza");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<bool>("emitted");
    QTest::addColumn<bool>("acknowledged");

    // One entry describes an element and how the client treats it; the loop below turns it into
    // four rows, one for each iq type.
    struct Class
    {
        const char *family;
        const char *own;
        const char *signal;
        const char *rule; // which of the four types pass: error, get, set, result
        bool acknowledges;
    };
    // The rule is read by position: in "-++-" for call-up, get and set emit the signal while error
    // and result do not. Responses such as mediaAdded pass as result only. Nine entries with four
    // types give 36 rows.
    const Class classes[] = {
        {"kavora-signaling", "<call-up call-id='c-1'/>", "callUpIqReceived(xmpp::iq::CallUpIq)", "-++-", false},
        {"kavora-signaling", "<begin-remote-control-response value='true'/>",
         "beginRemoteControlResponseIqReceived(xmpp::iq::BeginRemoteControlResponseIq)", "---+", false},
        {"kavora-signaling",
         "<result-capabilities active-display-allow='true' audio-allow='true' camera-allow='false' "
         "file-share-allow='true' realtime-stats-enabled='false' whiteboard-allow='true' "
         "login-as-teacher-allow='true' moderator-mode='false' lobby-mode='true' pin-enabled='true' "
         "max-users='12'/>",
         "resultCapabilitiesIqReceived(xmpp::iq::ResultCapabilitiesIq)", "-+++", false},
        {"media", "<addMedia/>", "addMediaIqReceived(xmpp::iq::AddMediaIq)", "-++-", false},
        {"media", "<mediaAdded mediaId='m-1'/>", "mediaAddedIqReceived(xmpp::iq::MediaAddedIq)", "---+", false},
        {"media", "<mediaError mediaId='m-1' errorCode='4'/>", "mediaErrorIqReceived(xmpp::iq::MediaErrorIq)",
         "+++-", false},
        {"media", "<pauseMedia mediaId='m-1'/>", "pauseMediaIqReceived(xmpp::iq::PauseMediaIq)", "-++-", true},
        {"media", "<mediaList/>", "mediaListIqReceived(xmpp::iq::MediaListIq)", "-++-", true},
        {"commands", "<reboot immediate='true'/>", "rebootIqReceived(xmpp::iq::RebootIq)", "-++-", false},
    };
    // The order must match the positions in the rule strings, since one index reads both.
    const char *types[] = {"error", "get", "set", "result"};
    int row = 0;
    for (const Class &c : classes) {
        for (int t = 0; t < 4; ++t) {
            const bool emitted = c.rule[t] == '+';
            // The ids run from case-1 to case-36 and are unique, so that an answer in the shared
            // session can be matched to its row.
            const QString id = QStringLiteral("case-%1").arg(++row);
            // Takes the tag name for the row's title. From "<call-up call-id='c-1'/>" the split at
            // the space leaves call-up; "<addMedia/>" has no space, so the split at the slash
            // turns "addMedia/>" into addMedia.
            const QByteArray element = QByteArray(c.own).mid(1).split(' ').first().split('/').first();
            // An acknowledgement is expected only where the signal is emitted as well: pauseMedia
            // as get or set, but not as error or result.
            QTest::addRow("%s %s", element.constData(), types[t])
                << familyStanza(QLatin1String(c.family), QLatin1String(c.own), QLatin1String(types[t]), id) << id
                << QByteArray(c.signal) << emitted << (emitted && c.acknowledges);
        }
    }
}

void XMPPClientTest::dispatchRules()
{
    QFETCH(QString, stanza);
    QFETCH(QString, id);
    QFETCH(QByteArray, signal);
    QFETCH(bool, emitted);
    QFETCH(bool, acknowledged);
    // One session serves the whole table.
    if (!m_dispatchClient || !m_dispatchClient->isConnected())
        m_dispatchClient = loggedInClient(QStringLiteral("dispatch"));
    XMPPClient *client = m_dispatchClient.get();
    QVERIFY(client);
    // Lives on the stack, and Qt cuts its connection when it is destroyed. The next row therefore
    // starts from zero on the same client.
    SignalCounter counter;
    // The SIGNAL macro only puts a 2 in front of the signature text. Doing so by hand allows a
    // name that is known only at run time.
    QVERIFY(connect(client, QByteArray("2" + signal).constData(), &counter, SLOT(hit())));
    SignalCounter sentinel;
    QVERIFY(connect(client, SIGNAL(stopMediaIqReceived(xmpp::iq::StopMediaIq)), &sentinel, SLOT(hit())));
    CastwellTest::LogCapture log;

    QVERIFY(m_receiver->sendRaw(stanza, client->jid()));
    // A stop-media request after it: once its acknowledgement is back at the
    // receiver, the case stanza has been handled and any answer to it arrived.
    QVERIFY(m_receiver->sendRaw(familyStanza(QStringLiteral("media"), QStringLiteral("<stopMedia mediaId='s'/>"),
                                             QStringLiteral("set"), QStringLiteral("sentinel")),
                                client->jid()));
    // Checks the last stanza, because an acknowledgement of the case itself may come before the
    // one of the sentinel.
    QTRY_VERIFY_WITH_TIMEOUT(!m_receiver->received().isEmpty()
                                 && m_receiver->received().last().id == QLatin1String("sentinel"),
                             5000);
    // Shows that the sentinel went through the client's own dispatch, so a zero in the counter
    // below means refused and not merely late.
    QCOMPARE(sentinel.count, 1);
    QCOMPARE(counter.count, emitted ? 1 : 0);

    QList<XmppParticipant::Stanza> answers;
    // The sentinel's answer is in the list too, so only stanzas with the id of the case are kept.
    for (const XmppParticipant::Stanza &received : m_receiver->received()) {
        if (received.id == id)
            answers << received;
    }
    // Zero covers every kind of answer: a stanza that is not passed on must not be met with an
    // error reply either.
    QCOMPARE(answers.size(), acknowledged ? 1 : 0);
    if (acknowledged) {
        const XmppParticipant::Stanza &answer = answers.first();
        QCOMPARE(answer.type, QStringLiteral("result"));
        QCOMPARE(answer.from, client->jid());
        QCOMPARE(answer.to, m_receiver->jid());
        // The acknowledgement repeats the family element and the empty command inside it, without
        // attributes such as mediaId.
        const QDomElement family = answer.element.firstChildElement(QStringLiteral("media"));
        QCOMPARE(family.namespaceURI(), xmpp::iq::mediaNamespace());
        const QDomElement own = family.firstChildElement();
        QVERIFY(!own.isNull());
        QCOMPARE(own.attribute(QStringLiteral("mediaId")), QString()); // no payload
    }
    const bool warned = !log.linesContaining(QStringLiteral("Error receiving result capabilities message.")).isEmpty();
    // Exactly one of the 36 rows may log this warning, the result-capabilities element sent as an
    // error. All others must stay without it, including the same element as get, set or result.
    QCOMPARE(warned, signal.startsWith("resultCapabilities") && stanza.contains(QLatin1String("type='error'")));
}

void XMPPClientTest::mediaCommandAcknowledgedBeforeItsSignal()
{
    auto client = loggedInClient(QStringLiteral("order"));
    QVERIFY(client);
    // When the signal comes, the client sends a marker; the receiver must see
    // the acknowledgement first.
    connect(client.get(), &XMPPClient::pauseMediaIqReceived, this, [&](const xmpp::iq::PauseMediaIq &request) {
        // A failed QCOMPARE returns from the lambda only. The marker is then never sent, so the
        // wait for two stanzas below fails as well.
        QCOMPARE(request.id(), QStringLiteral("42"));
        xmpp::iq::CallUpIq marker;
        marker.setId(QStringLiteral("marker"));
        // The marker goes back to the sender of the command, which puts it on the same path as the
        // acknowledgement.
        marker.setTo(request.from());
        client->sendPacket(marker);
    });
    QVERIFY(m_receiver->sendRaw(familyStanza(QStringLiteral("media"), QStringLiteral("<pauseMedia mediaId='m-1'/>"),
                                             QStringLiteral("set"), QStringLiteral("42")),
                                client->jid()));
    // Exactly two are expected, the acknowledgement and the marker. The stream keeps their order,
    // so the order of arrival is the order in which the client sent them.
    QTRY_COMPARE_WITH_TIMEOUT(m_receiver->received().size(), 2, 5000);
    const QList<XmppParticipant::Stanza> received = m_receiver->received();
    QCOMPARE(received[0].id, QStringLiteral("42"));
    QCOMPARE(received[0].type, QStringLiteral("result"));
    // The first child is the media element and its child the command, so the acknowledgement names
    // what it confirms.
    QCOMPARE(received[0].element.firstChildElement().firstChildElement().tagName(), QStringLiteral("pauseMedia"));
    QCOMPARE(received[1].id, QStringLiteral("marker"));
}

// The generated moc source is included after this line because two classes with Q_OBJECT,
// SignalCounter and XMPPClientTest, are defined in this source file and not in a header.
CASTWELL_TEST_MAIN(XMPPClientTest)
#include "XMPPClientTest.moc"
