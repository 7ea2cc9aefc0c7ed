/*
 * Takes LocalClientMessenger along its XMPP route against a local server: log in, look up the
 * meeting's receiver, try the WebSocket services in the answer, and either switch to one or stay
 * on XMPP. One XmppTestBed serves the tests and is started once. A test that needs a look-up
 * answer scripts the meetings component before initialize(), and the script stays in force until
 * another test replaces it. followMeetingLayer() plays the layer above by sending the look-up as
 * soon as XMPP is up and collecting what comes back. The last test uses a server of its own, whose
 * certificate is not trusted.
 */
#include "LocalClientMessenger.h"

#include "IqNamespaces.h"
#include "LogCapture.h"
#include "ProxyUtils.h"
#include "SignalWait.h"
#include "StandInReceiver.h"
#include "TestMain.h"
#include "XmppTestBed.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTcpServer>

#include <memory>

using CastwellTest::MeetingsComponent;
using CastwellTest::StandInReceiver;
using CastwellTest::XmppTestBed;
using orvel::LocalClientMessenger;

namespace {

// The label is set at build time. With a label x and the domain xmpp.test this becomes
// meetings.x.service.xmpp.test.
const QString kServiceJid = QStringLiteral("meetings.") + QLatin1String(CASTWELL_MEETINGS_SERVICE_LABEL)
    + QStringLiteral(".service.") + QLatin1String(XmppTestBed::Domain);
// Six digits, unlike the ten-digit ids that stand for an address, so the messenger goes through
// XMPP. The same number is written out in receiverJidAnswer() and in the connect message below;
// change them together.
const QString kMeetingId = QStringLiteral("123456");

QJsonObject loginObject(quint16 port)
{
    return {
        {QStringLiteral("xmppServer"), QStringLiteral("127.0.0.1")},
        {QStringLiteral("xmppPort"), int(port)},
        {QStringLiteral("xmppNode"), QLatin1String(XmppTestBed::ClientUser)},
        {QStringLiteral("xmppDomain"), QLatin1String(XmppTestBed::Domain)},
        {QStringLiteral("xmppResource"), QStringLiteral("desktop")},
        {QStringLiteral("xmppPassword"), QLatin1String(XmppTestBed::ClientPassword)},
        {QStringLiteral("apiVersion"), QStringLiteral("1.0")},
        {QStringLiteral("kavoraVersion"), QStringLiteral("debug")},
    };
}

// The meetings service's answer for the meeting, written out by hand.
QString receiverJidAnswer(const QString &status, const QString &receiverJid, const QString &services)
{
    // arg() replaces numbered markers alone, so %id, %from and %to survive it and are left to be
    // filled in when the answer is sent. All four values go in with one call, so a marker inside
    // one of them would not be replaced by another.
    return QStringLiteral("<iq type='result' id='%id' from='%from' to='%to'><meetings xmlns='%1' ts='1767225600123'>"
                          "<receiver-jid meeting-id='123456' meeting-unique-id='u-1' receiver-jid='%2' status='%3' "
                          "branding='edu'><services>%4</services><lobby><size>0</size></lobby></receiver-jid>"
                          "</meetings></iq>")
        .arg(xmpp::iq::meetingsNamespace(), receiverJid, status, services);
}

QString service(const QString &name, quint16 port)
{
    // Results can be joined with + to advertise several services; their order in the text is the
    // order in which the messenger is expected to try them.
    return QStringLiteral("<service name='%1' host='127.0.0.1' port='%2'/>").arg(name).arg(port);
}

// Port 0 lets the system choose a free port. The listener is gone when the function returns, so a
// dial to that number is refused as long as no other program has taken it.
quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort(); // closed again when probe goes
}

struct Outcome
{
    QString meetingId;
    QString receiverJid;
    // Starts at -1 because 0 is a real result: it is what an ongoing meeting gives, while an
    // offline one gives 3.
    int status = -1;
    int lobbySize = -1;
    QString clientJid;
};

} // namespace

class LocalClientMessengerXmppTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void advertisedServicesThenXmpp();
    void advertisedReceiverWins();
    void meetingNotOngoing();
    void meetingStanzasOverXmpp();
    void failuresReachTheMeetingLayer_data();
    void failuresReachTheMeetingLayer();
    void untrustedServerIsALoginFailure();

private:
    // A messenger that asks for the receiver as soon as XMPP is up, like the
    // meeting layer.
    void followMeetingLayer(LocalClientMessenger &messenger, QList<Outcome> &outcomes);
    void answerReceiverJid(const QString &status, const QString &services);

    // Built with the service's address, under which its component answers the look-up.
    XmppTestBed m_bed{kServiceJid};
};

void LocalClientMessengerXmppTest::initTestCase()
{
    orvel::ProxyUtils::savedProxyType(); // sets up the log router before any capture
    QVERIFY(m_bed.start());
    // The test's server certificate is trusted process-wide, as a deployment
    // would install its authority.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // The bed has to be running by now, since the certificate comes from its server. New TLS
    // sockets copy the default configuration when they are created, so this must also happen
    // before the first messenger connects.
    tls.addCaCertificate(m_bed.server().certificate().certificate());
    QSslConfiguration::setDefaultConfiguration(tls);
}

void LocalClientMessengerXmppTest::cleanupTestCase()
{
    m_bed.stop();
}

// Call this before initialize(), or the signal that triggers the look-up may be missed. The list
// is held by reference and must live as long as the messenger can emit.
void LocalClientMessengerXmppTest::followMeetingLayer(LocalClientMessenger &messenger, QList<Outcome> &outcomes)
{
    connect(&messenger, &LocalClientMessenger::connectedToXMPP, this,
            [&messenger] { messenger.requestReceiverJid(kMeetingId); });
    // The second and third arguments go unnamed because no test looks at them.
    connect(&messenger, &LocalClientMessenger::receiverJidReceived, this,
            [&outcomes](QString meetingId, QString, QString, QString receiverJid, int status, int lobbySize,
                        QString clientJid) {
                outcomes.append({meetingId, receiverJid, status, lobbySize, clientJid});
            });
}

void LocalClientMessengerXmppTest::answerReceiverJid(const QString &status, const QString &services)
{
    const QString receiverJid = m_bed.receiver().jid();
    // The script runs later, when a request comes in, so it holds copies of the texts and not
    // references to this function's parameters.
    m_bed.component().setScript([=](const MeetingsComponent::Request &request) {
        if (request.element == QLatin1String("request-receiver-jid"))
            return QStringList{receiverJidAnswer(status, receiverJid, services)};
        // An empty list means that the component sends no answer to other kinds of request.
        return QStringList{};
    });
}

// Services [refused, silent]: both are tried, then XMPP stays the transport.
void LocalClientMessengerXmppTest::advertisedServicesThenXmpp()
{
    StandInReceiver silent;
    // Accepts TCP but does not complete TLS, so this attempt has to run into its time-out, whereas
    // the closed port fails at once. The two services cover both ways to fail.
    silent.setBehaviour(StandInReceiver::Behaviour::StallTls);
    QVERIFY2(silent.listen(QHostAddress::LocalHost, 0), qPrintable(silent.errorString()));
    const quint16 refused = closedPort();
    answerReceiverJid(QStringLiteral("ongoing"), service(QStringLiteral("refused"), refused)
                                                     + service(QStringLiteral("silent"), silent.port()));

    LocalClientMessenger messenger;
    QList<Outcome> outcomes;
    followMeetingLayer(messenger, outcomes);
    QSignalSpy webSocket(&messenger, &LocalClientMessenger::connectedToWebSocket);
    CastwellTest::LogCapture log;
    messenger.setMeetingId(kMeetingId);
    QVERIFY(messenger.initialize(loginObject(m_bed.server().clientPort())));
    // The outcome appears only after both attempts have failed, so the limit has to cover the
    // login, the look-up and one attempt time-out.
    QTRY_COMPARE_WITH_TIMEOUT(outcomes.size(), 1, 10000);

    const Outcome &outcome = outcomes.first();
    QCOMPARE(outcome.status, 0);
    QCOMPARE(outcome.meetingId, kMeetingId);
    QCOMPARE(outcome.receiverJid, m_bed.receiver().jid());
    QCOMPARE(outcome.clientJid, QStringLiteral("desk@xmpp.test/desktop"));
    QCOMPARE(webSocket.count(), 0);
    // The silent service was really dialled, and once only.
    QCOMPARE(silent.tcpConnectionCount(), 1);
    const QString all = log.all();
    QVERIFY(all.contains(QStringLiteral("wss://127.0.0.1:%1").arg(refused)));
    // The attempt on the second service is logged before the switch to XMPP, so XMPP was settled
    // on after the list was used up. If the XMPP entry were absent, indexOf() would give -1 and
    // the check would fail.
    QVERIFY(all.indexOf(QStringLiteral("wss://127.0.0.1:%1").arg(silent.port()))
            < all.indexOf(QStringLiteral("Connecting using XMPP")));
    QVERIFY(!all.contains(QLatin1String(XmppTestBed::ClientPassword)));
    messenger.logout();
}

// An advertised receiver that answers wins: the WebSocket becomes the
// transport and the XMPP session ends.
void LocalClientMessengerXmppTest::advertisedReceiverWins()
{
    StandInReceiver receiver;
    QVERIFY2(receiver.listen(QHostAddress::LocalHost, 0), qPrintable(receiver.errorString()));
    answerReceiverJid(QStringLiteral("ongoing"), service(QStringLiteral("room"), receiver.port()));

    LocalClientMessenger messenger;
    QList<Outcome> outcomes;
    followMeetingLayer(messenger, outcomes);
    QSignalSpy webSocket(&messenger, &LocalClientMessenger::connectedToWebSocket);
    QSignalSpy xmppUp(&messenger, &LocalClientMessenger::connectedToXMPP);
    CastwellTest::LogCapture log;
    messenger.setMeetingId(kMeetingId);
    QVERIFY(messenger.initialize(loginObject(m_bed.server().clientPort())));
    QVERIFY(CastwellTest::waitForCount(webSocket, 1, 10000));
    // XMPP has to come up first even here, because the look-up that names the receiver travels
    // over it.
    QCOMPARE(xmppUp.count(), 1);
    // With a WebSocket as transport the look-up's result is not passed on; connectedToWebSocket
    // takes its place.
    QVERIFY(outcomes.isEmpty());
    QVERIFY(!log.linesContaining(QStringLiteral("Logout from XMPP server successfully")).isEmpty());
    // Sent after the XMPP session has ended, so the message can reach the receiver by the
    // WebSocket alone.
    QVERIFY(messenger.send(QJsonObject{{QStringLiteral("subject"), QStringLiteral("local-subscription")}}));
    QTRY_VERIFY_WITH_TIMEOUT(!receiver.messages().isEmpty(), 5000);
    messenger.logout();
}

void LocalClientMessengerXmppTest::meetingNotOngoing()
{
    StandInReceiver receiver;
    QVERIFY2(receiver.listen(QHostAddress::LocalHost, 0), qPrintable(receiver.errorString()));
    // A working service is advertised on purpose: it is the offline status that must keep the
    // messenger from dialling it.
    answerReceiverJid(QStringLiteral("offline"), service(QStringLiteral("room"), receiver.port()));

    LocalClientMessenger messenger;
    QList<Outcome> outcomes;
    followMeetingLayer(messenger, outcomes);
    messenger.setMeetingId(kMeetingId);
    QVERIFY(messenger.initialize(loginObject(m_bed.server().clientPort())));
    QTRY_COMPARE_WITH_TIMEOUT(outcomes.size(), 1, 10000);
    QCOMPARE(outcomes.first().status, 3);
    // The client's address is delivered even though the meeting is not running, so the listener
    // can still use it over XMPP.
    QCOMPARE(outcomes.first().clientJid, QStringLiteral("desk@xmpp.test/desktop"));
    QTest::qWait(700); // longer than an attempt: none was made
    QCOMPARE(receiver.tcpConnectionCount(), 0);
    messenger.logout();
}

// Over XMPP the connection messages and a call travel as IQs both ways.
void LocalClientMessengerXmppTest::meetingStanzasOverXmpp()
{
    // No services are advertised, so XMPP becomes the transport without any WebSocket attempt.
    answerReceiverJid(QStringLiteral("ongoing"), QString());
    LocalClientMessenger messenger;
    QList<Outcome> outcomes;
    followMeetingLayer(messenger, outcomes);
    QList<QJsonObject> received;
    connect(&messenger, &LocalClientMessenger::received, this,
            [&](const QJsonValue &message) { received << message.toObject(); });
    messenger.setMeetingId(kMeetingId);
    QVERIFY(messenger.initialize(loginObject(m_bed.server().clientPort())));
    QTRY_COMPARE_WITH_TIMEOUT(outcomes.size(), 1, 10000);
    const QString clientJid = outcomes.first().clientJid;

    CastwellTest::XmppParticipant &room = m_bed.receiver();
    // Empties the list so that the counts and indexes below start at this message.
    room.clearReceived();
    const QJsonObject connectMessage = QJsonDocument::fromJson(R"({"subject": "connect", "to": "all",
        "from": "desk-uid", "source": "desk-uid", "meetingId": "123456", "pin": "0000", "branding": "edu",
        "body": {"node": {"name": "Ann", "deviceType": "desktop", "deviceOS": "Linux", "width": 1920,
        "height": 1080}}})").object();
    QVERIFY(messenger.send(connectMessage));
    QTRY_COMPARE_WITH_TIMEOUT(room.received().size(), 1, 5000);
    // The element is the IQ itself. The first step down reaches the signaling wrapper, the second
    // the actual command.
    const QDomElement connect = room.received().first().element.firstChildElement().firstChildElement();
    QCOMPARE(connect.tagName(), QStringLiteral("connect-to-meeting"));
    // The message passed to send() has no such field; the messenger adds its own XMPP address, by
    // which the receiver can answer.
    QCOMPARE(connect.attribute(QStringLiteral("client-jid")), clientJid);
    QCOMPARE(connect.attribute(QStringLiteral("meeting-id")), QStringLiteral("123456"));

    // The receiver answers with the participant list, then calls.
    const QString signaling = xmpp::iq::signalingNamespace();
    // arg() fills in the namespace and the receiver's address here, while %to is left for
    // sendRaw(), which is given the client's address.
    QVERIFY(room.sendRaw(QStringLiteral(
        "<iq type='set' id='ctm-1' to='%to'><kavora-signaling xmlns='%1' ts='1' from='rx-uid' to='desk-uid' "
        "source='rx-uid'><connected-to-meeting active-display-allow='true' audio-allow='true' camera-allow='true' "
        "file-share-allow='true' active-camera='false' whiteboard-allow='true' moderator-mode='false' "
        "realtime-stats-enabled='false' login-as-teacher-allow='false' max-users='9'><kavora-clients>"
        "<kavora-client client-jid='%2' uid='rx-uid' name='Room' receiver='true'/></kavora-clients>"
        "</connected-to-meeting></kavora-signaling></iq>").arg(signaling, room.jid()), clientJid));
    QTRY_COMPARE_WITH_TIMEOUT(received.size(), 1, 5000);
    // The stanza is named connected-to-meeting, but it is delivered under the same subject that a
    // receiver uses over the WebSocket, so a listener needs no second case for XMPP. The attribute
    // max-users='9' likewise becomes the number maxUsers.
    QCOMPARE(received.first().value(QStringLiteral("subject")).toString(), QStringLiteral("connected_to_kavora"));
    QCOMPARE(received.first().value(QStringLiteral("maxUsers")).toInt(), 9);

    // The participant list was acknowledged.
    QTRY_COMPARE_WITH_TIMEOUT(room.received().size(), 2, 5000);
    // XMPP requires an answer to every IQ of type set, carrying the same id. Entry 0 is still the
    // connect message, so the acknowledgement is entry 1.
    QCOMPARE(room.received()[1].id, QStringLiteral("ctm-1"));
    QCOMPARE(room.received()[1].type, QStringLiteral("result"));

    room.clearReceived();
    QVERIFY(messenger.send(QJsonObject{{QStringLiteral("subject"), QStringLiteral("call-up")},
                                       {QStringLiteral("to"), QStringLiteral("rx-uid")},
                                       {QStringLiteral("from"), QStringLiteral("desk-uid")},
                                       {QStringLiteral("source"), QStringLiteral("desk-uid")},
                                       {QStringLiteral("callId"), QStringLiteral("call-7")}}));
    QTRY_COMPARE_WITH_TIMEOUT(room.received().size(), 1, 5000);
    const QDomElement callUp = room.received()[0].element.firstChildElement().firstChildElement();
    QCOMPARE(callUp.tagName(), QStringLiteral("call-up"));
    QCOMPARE(callUp.attribute(QStringLiteral("call-id")), QStringLiteral("call-7"));

    QVERIFY(room.sendRaw(QStringLiteral("<iq type='set' id='ac-1' to='%to'><kavora-signaling xmlns='%1' ts='1' "
                                        "from='rx-uid' to='desk-uid' source='rx-uid'><accept-call call-id='call-7'/>"
                                        "</kavora-signaling></iq>").arg(signaling), clientJid));
    // This list was not cleared, so the participant list is entry 0 and the accepted call is entry
    // 1.
    QTRY_COMPARE_WITH_TIMEOUT(received.size(), 2, 5000);
    QCOMPARE(received[1].value(QStringLiteral("subject")).toString(), QStringLiteral("accept-call"));
    QCOMPARE(received[1].value(QStringLiteral("callId")).toString(), QStringLiteral("call-7"));
    messenger.logout();
}

void LocalClientMessengerXmppTest::failuresReachTheMeetingLayer_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("serviceAnswer");
    // SIGNAL() turns a signal into text, which lets every row name a different one. QSignalSpy
    // accepts that form, but a misspelt name is noticed only when the test runs.
    QTest::addColumn<QByteArray>("signal");
    const QString password = QString::fromLatin1(XmppTestBed::ClientPassword);
    // Needs no service answer, because the login fails before a look-up can be sent.
    QTest::newRow("wrong password") << QStringLiteral("not-the-password") << QString()
                                    << QByteArray(SIGNAL(loginFail()));
    QTest::newRow("receiver look-up answered with an error")
        << password
        << QStringLiteral("<iq type='error' id='%id' from='%from' to='%to'><error type='cancel'>"
                          "<item-not-found xmlns='urn:ietf:params:xml:ns:xmpp-stanzas'/></error></iq>")
        << QByteArray(SIGNAL(requestReceiverJIDError()));
    // The request carried back inside the error: still its refusal, at once.
    QTest::newRow("receiver look-up answered with its echo")
        << password
        << QStringLiteral("<iq type='error' id='%id' from='%from' to='%to'><meetings xmlns='%1' ts='1'>"
                          "<request-receiver-jid meeting-id='123456' api-version='1.0'/></meetings>"
                          "<error type='cancel'><not-allowed xmlns='urn:ietf:params:xml:ns:xmpp-stanzas'/>"
                          "</error></iq>")
               .arg(xmpp::iq::meetingsNamespace())
        << QByteArray(SIGNAL(requestReceiverJIDError()));
    // A meeting error for the look-up is no lobby's refusal.
    QTest::newRow("receiver look-up answered with a meeting error")
        << password
        << QStringLiteral("<iq type='error' id='%id' from='%from' to='%to'><error code='404' type='cancel'>"
                          "<meetings xmlns='%1' ts='1' type='meeting'>unknown</meetings></error></iq>")
               .arg(xmpp::iq::meetingsNamespace())
        << QByteArray(SIGNAL(requestReceiverJIDError()));
}

void LocalClientMessengerXmppTest::failuresReachTheMeetingLayer()
{
    QFETCH(QString, password);
    QFETCH(QString, serviceAnswer);
    QFETCH(QByteArray, signal);
    // Gives every request the row's answer, whatever was asked. An empty text becomes an empty
    // list, so that nothing is sent.
    m_bed.component().setScript([=](const MeetingsComponent::Request &) {
        return serviceAnswer.isEmpty() ? QStringList{} : QStringList{serviceAnswer};
    });
    LocalClientMessenger messenger;
    QList<Outcome> outcomes;
    followMeetingLayer(messenger, outcomes);
    // Takes the signal by its text from the table, so one test body serves all rows.
    QSignalSpy expected(&messenger, signal.constData());
    QSignalSpy meetingError(&messenger, &LocalClientMessenger::meetingErrorReceived);
    QJsonObject params = loginObject(m_bed.server().clientPort());
    // Replaces the password that loginObject() filled in. In every row but the first it is the
    // same one again.
    params[QStringLiteral("xmppPassword")] = password;
    messenger.setMeetingId(kMeetingId);
    QElapsedTimer elapsed;
    elapsed.start();
    // True even in the wrong-password row: the value says that the chain has started, and failures
    // come later as signals.
    QVERIFY(messenger.initialize(params));
    // Well inside the service's 10 s: the answer settled it, not the time-out.
    QVERIFY(CastwellTest::waitForCount(expected, 1, 8000));
    QVERIFY(elapsed.elapsed() < 8000);
    QVERIFY(outcomes.isEmpty());
    // The failure must arrive by the row's own signal and not also as a meeting error.
    QCOMPARE(meetingError.count(), 0);
    messenger.logout();
}

// A server whose certificate does not verify: no login, and the meeting
// layer hears one login failure (its message), not a silent disconnection.
void LocalClientMessengerXmppTest::untrustedServerIsALoginFailure()
{
    // Same domain and account as the shared bed, so the certificate is what sets the two servers
    // apart. initTestCase() does not add this one to the trusted authorities.
    CastwellTest::ProsodyServer untrusted(QLatin1String(XmppTestBed::Domain));
    // The account exists with the right password, so a login that got past the certificate check
    // would succeed and show up in the checks below.
    QVERIFY2(untrusted.registerAccount(QLatin1String(XmppTestBed::ClientUser),
                                       QLatin1String(XmppTestBed::ClientPassword)),
             qPrintable(untrusted.errorString()));
    QVERIFY2(untrusted.start(), qPrintable(untrusted.errorString()));
    LocalClientMessenger messenger;
    QSignalSpy loginFail(&messenger, &LocalClientMessenger::loginFail);
    QSignalSpy connected(&messenger, &LocalClientMessenger::connectedToXMPP);
    QSignalSpy disconnected(&messenger, &LocalClientMessenger::disconnectedFromXMPP);
    messenger.setMeetingId(kMeetingId);
    QVERIFY(messenger.initialize(loginObject(untrusted.clientPort())));
    QVERIFY(CastwellTest::waitForCount(loginFail, 1, 10000));
    // Leaves time for a repeated failure or a late disconnection, so that the counts below are
    // final.
    QTest::qWait(1500);
    QCOMPARE(loginFail.count(), 1);
    QCOMPARE(disconnected.count(), 0);
    QCOMPARE(connected.count(), 0);
    // The server's own log confirms it from the other side: no login was completed there.
    QVERIFY2(!untrusted.logText().contains(QStringLiteral("Authenticated as")), qPrintable(untrusted.logText()));
    messenger.logout();
}

CASTWELL_TEST_MAIN(LocalClientMessengerXmppTest)
#include "LocalClientMessengerXmppTest.moc"
