// Who may say what, over XMPP: the program's messenger on the test's prosody
// with the receiver's account and a second participant's ("guest"). The
// guest has joined properly (its own connect); each message it sends in the
// receiver's name, or about someone else, changes nothing, while the
// receiver's same message reaches the meeting layer. The teacher's account
// token reaches the receiver's account only.
#include "LocalClientMessenger.h"
#include "MediaListSignaling.h"
#include "MeetingSenders.h"
#include "MeetingSignaling.h"
#include "SessionSignaling.h"

#include "IqNamespaces.h"
#include "LogCapture.h"
#include "ProxyUtils.h"
#include "SignalWait.h"
#include "RefusalLog.h"
#include "TestMain.h"
#include "XmppTestBed.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QSslConfiguration>

#include <memory>

using CastwellTest::MeetingsComponent;
using CastwellTest::XmppParticipant;
using CastwellTest::XmppTestBed;
using orvel::LocalClientMessenger;

namespace {

// loginObject does not pass this address on, so the messenger has to arrive at the same one by
// itself for its request to reach the bed's component.
const QString kServiceJid = QStringLiteral("meetings.") + QLatin1String(CASTWELL_MEETINGS_SERVICE_LABEL)
    + QStringLiteral(".service.") + QLatin1String(XmppTestBed::Domain);
// The stanza and JSON texts below repeat this number as a literal; change them together.
const QString kMeetingId = QStringLiteral("123456");
const QString kClientUid = QStringLiteral("desk-uid");
const QString kGuestUid = QStringLiteral("guest-uid");
const QString kOtherUid = QStringLiteral("other-uid");
const QString kReceiver = QStringLiteral("admin-receiver");
// Looked for as a substring in raw stanzas and in the log, so it must not occur in any other test
// text.
const QString kTeacherToken = QStringLiteral("teacher-token-5b81c0");

// The server's address and the XMPP domain are separate entries, so the domain need not resolve to
// anything. The port is known only once the bed runs.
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

// arg() fills the numbered places only; %id, %from and %to are left in the text for the side that
// sends the answer.
QString receiverJidAnswer(const QString &receiverJid)
{
    return QStringLiteral("<iq type='result' id='%id' from='%from' to='%to'><meetings xmlns='%1' ts='1767225600123'>"
                          "<receiver-jid meeting-id='123456' meeting-unique-id='u-1' receiver-jid='%2' "
                          "status='ongoing' branding='edu'><services></services><lobby><size>0</size></lobby>"
                          "</receiver-jid></meetings></iq>")
        .arg(xmpp::iq::meetingsNamespace(), receiverJid);
}

// One signalling stanza, its element's uids as given.
QString signalingStanza(const QString &from, const QString &source, const QString &own, int id)
{
    // The inner element's from and source are whatever the caller writes, while the iq itself
    // carries no from: an XMPP server stamps that with the sending account's JID. This gap between
    // claimed uid and real account is what the tests play on. All five values go in with one arg()
    // call, so a percent sign in one of them is not expanded again.
    return QStringLiteral("<iq type='set' id='fs-%1' to='%to'><kavora-signaling xmlns='%2' ts='1' from='%3' "
                          "to='desk-uid' source='%4'>%5</kavora-signaling></iq>")
        .arg(QString::number(id), xmpp::iq::signalingNamespace(), from, source, own);
}

// Unlike the signalling element, this one has no source attribute, so a media message can claim a
// sender but not a separate participant it is about.
QString mediaStanza(const QString &from, const QString &own, int id)
{
    return QStringLiteral("<iq type='set' id='fm-%1' to='%to'><media xmlns='%2' ts='1' from='%3' to='desk-uid'>%4"
                          "</media></iq>")
        .arg(QString::number(id), xmpp::iq::mediaNamespace(), from, own);
}

// The JID here is the sender's own claim inside the payload and can differ from the account that
// sends the stanza. nobodyTakesOverAnotherUid makes use of that.
QString connectElement(const QString &clientJid)
{
    return QStringLiteral("<connect-to-meeting client-jid='%1' name='Eve' device-type='desktop' device-os='Linux' "
                          "meeting-id='123456' width='1' height='1'/>")
        .arg(clientJid);
}

// As with any failed parse, broken text ends up as an empty object, not as an error.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

} // namespace

// The logins and the guest's join happen once, in initTestCase, and all tests build on them: the
// guest's uid stays filed under its JID throughout. The tests first let a forged stanza settle and
// check that nothing came of it, then send the rightful message over the same client to show that
// the path works, so that silence cannot pass for a refusal.
class ForgedSendersXmppTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // Each case is a meeting of its own for the refusal log, which logs a
    // kind of refused message once per meeting.
    void init() { orvel::RefusalLog::startMeeting(); }
    void cleanupTestCase();
    void forgedSubjectsChangeNothing_data();
    void forgedSubjectsChangeNothing();
    void nobodyTakesOverAnotherUid_data();
    void nobodyTakesOverAnotherUid();
    void teacherTokenReachesOnlyTheReceiver();

private:
    QObject *listener(int index) const;
    // Sends as the participant and waits until the client has taken the
    // stanza in (its acknowledgement, or the drop's log line).
    bool sendAndSettle(XmppParticipant &participant, const QString &stanza, CastwellTest::LogCapture &log);
    // True when the expected participant got exactly one stanza and the other of the two got none.
    bool callUpReaches(const QString &to, XmppParticipant *expected);

    // Declared first and so destroyed last, after the participants and the messenger that are
    // connected to it.
    XmppTestBed m_bed{kServiceJid};
    CastwellTest::MeetingSenders m_senders{{kReceiver}, {kGuestUid, kOtherUid, kClientUid}};
    std::unique_ptr<XmppParticipant> m_guest;
    std::unique_ptr<LocalClientMessenger> m_messenger;
    std::unique_ptr<orvel::client::MeetingSignaling> m_meeting;
    std::unique_ptr<orvel::client::SessionSignaling> m_session;
    std::unique_ptr<orvel::media::MediaListSignaling> m_media;
    // Where the participants address their stanzas; the client's own JID, learnt in initTestCase.
    QString m_clientJid;
    // Raised before each use and shared by both stanza families, so no two stanzas of a run have
    // the same id.
    int m_nextId = 0;
};

void ForgedSendersXmppTest::initTestCase()
{
    orvel::ProxyUtils::savedProxyType(); // sets up the log router before any capture
    QVERIFY(m_bed.start());
    // The bed's certificate is added as a CA to the process-wide default, which a QSslSocket
    // copies when it is constructed. It has to be in place before the messenger opens its
    // connection, and after start(), which the server needs to have run.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificate(m_bed.server().certificate().certificate());
    QSslConfiguration::setDefaultConfiguration(tls);
    m_guest = m_bed.login(QLatin1String(XmppTestBed::GuestUser), QLatin1String(XmppTestBed::GuestPassword));
    QVERIFY(m_guest);

    const QString receiverJid = m_bed.receiver().jid();
    // The script is called after this function has gone on or returned, so it holds the receiver's
    // JID by value. Requests other than the one for the receiver's JID get an empty list.
    m_bed.component().setScript([=](const MeetingsComponent::Request &request) {
        if (request.element == QLatin1String("request-receiver-jid"))
            return QStringList{receiverJidAnswer(receiverJid)};
        return QStringList{};
    });
    m_messenger = std::make_unique<LocalClientMessenger>();
    // The request needs a logged-in connection, so it is sent from the signal. The connection is
    // made before initialize, so that the signal finds it in place.
    connect(m_messenger.get(), &LocalClientMessenger::connectedToXMPP, this,
            [this] { m_messenger->requestReceiverJid(kMeetingId); });
    QSignalSpy answered(m_messenger.get(), &LocalClientMessenger::receiverJidReceived);
    m_messenger->setMeetingId(kMeetingId);
    QVERIFY(m_messenger->initialize(loginObject(m_bed.server().clientPort())));
    QVERIFY(CastwellTest::waitForCount(answered, 1, 15000));
    // Taken by position, as the signal's seventh argument; a change to its parameters has to be
    // followed here. The check below stops the run before stanzas go to an empty address.
    m_clientJid = answered.first().at(6).toString();
    QVERIFY(!m_clientJid.isEmpty());

    m_meeting = std::make_unique<orvel::client::MeetingSignaling>(m_messenger.get());
    m_session = std::make_unique<orvel::client::SessionSignaling>(m_messenger.get());
    m_media = std::make_unique<orvel::media::MediaListSignaling>(m_messenger.get());

    // This client joins, the guest joins by its own connect.
    QVERIFY(m_messenger->send(json(R"({"subject": "connect", "to": "admin-receiver", "from": "desk-uid",
        "source": "desk-uid", "meetingId": "123456", "body": {"node": {"name": "Ann"}}})")));
    QSignalSpy joined(m_meeting.get(), &orvel::client::MeetingSignaling::userConnected);
    // An honest connect: from, source and client-jid all belong to the guest. It files guest-uid
    // under the guest's JID, which the later call-ups to guest-uid depend on.
    QVERIFY(m_guest->sendRaw(signalingStanza(kGuestUid, kGuestUid, connectElement(m_guest->jid()), ++m_nextId),
                             m_clientJid));
    QVERIFY(CastwellTest::waitForCount(joined, 1, 5000));
}

void ForgedSendersXmppTest::cleanupTestCase()
{
    // Listeners go before the messenger they were given, and both clients disconnect before the
    // server stops.
    m_media.reset();
    m_session.reset();
    m_meeting.reset();
    m_messenger.reset();
    m_guest.reset();
    m_bed.stop();
}

QObject *ForgedSendersXmppTest::listener(int index) const
{
    // The numbers are those of the "listener" column; anything but 0 and 1 falls to the media
    // list.
    switch (index) {
    case 0:
        return m_meeting.get();
    case 1:
        return m_session.get();
    default:
        return m_media.get();
    }
}

// Notes how many stanzas the participant has received and how many drops are logged, sends, then
// polls until either number grows. It gives false when sending fails or ten seconds pass without a
// change.
bool ForgedSendersXmppTest::sendAndSettle(XmppParticipant &participant, const QString &stanza,
                                          CastwellTest::LogCapture &log)
{
    // Counting from the present state lets a caller use one log for several stanzas without an
    // older drop line ending the wait.
    const int answers = participant.received().size();
    const int drops = log.linesContaining(QStringLiteral("Dropped")).size();
    if (!participant.sendRaw(stanza, m_clientJid))
        return false;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 10000) {
        if (participant.received().size() > answers || log.linesContaining(QStringLiteral("Dropped")).size() > drops)
            return true;
        // qWait runs the event loop, so network traffic and signals are handled between two looks.
        QTest::qWait(20);
    }
    return false;
}

// Builds 20 rows: seven messages that are the receiver's to send and three about a participant's
// state, each forged in two ways.
void ForgedSendersXmppTest::forgedSubjectsChangeNothing_data()
{
    QTest::addColumn<QString>("own");         // the element inside the family's
    QTest::addColumn<bool>("media");          // media family, else signalling
    QTest::addColumn<QString>("guestFrom");   // the uids the guest writes
    QTest::addColumn<QString>("guestSource");
    // The source the receiver writes in its own copy, which may differ from the guest's.
    QTest::addColumn<QString>("receiverSource");
    QTest::addColumn<int>("listener");        // 0 meeting, 1 session, 2 shared items
    QTest::addColumn<QByteArray>("signal");

    const QByteArray setTeacher = SIGNAL(setTeacherChanged(QJsonObject));
    const QByteArray disconnected = SIGNAL(userDisconnected(QJsonObject));
    const QByteArray presenter = SIGNAL(presenterChanged(QJsonObject));
    const QByteArray connected = SIGNAL(connected(QJsonObject));
    const QByteArray refused = SIGNAL(connectionError(orvel::client::SessionSignaling::SignalingError));
    const QByteArray capabilities = SIGNAL(capabilitiesReceived(QJsonObject));
    const QByteArray mediaList = SIGNAL(mediaListReceivedSignal(QList<orvel::media::MediaPtr>));
    const QByteArray muteMic = SIGNAL(muteMicChanged(QJsonObject));
    const QByteArray screenSize = SIGNAL(screenSizeChanged(QJsonObject));
    const QByteArray camera = SIGNAL(activeCameraChanged(QJsonObject));

    const QString teacher = QStringLiteral("<set-teacher target='desk-uid' teacher='3'/>");
    const QString leave = QStringLiteral("<disconnect-from-meeting/>");
    const QString present = QStringLiteral("<become-active-display target='guest-uid'/>");
    // The client list puts a guest JID under the receiver's uid, so taking it from the guest would
    // redirect what is meant for the receiver. Its max-users attribute also serves the later check
    // that the log does not quote the message.
    const QString list = QStringLiteral(
        "<connected-to-meeting active-display-allow='true' audio-allow='true' camera-allow='true' "
        "file-share-allow='true' active-camera='false' whiteboard-allow='true' moderator-mode='false' "
        "realtime-stats-enabled='false' login-as-teacher-allow='true' max-users='9'><kavora-clients>"
        "<kavora-client client-jid='guest@xmpp.test/x' uid='admin-receiver' receiver='true'/></kavora-clients>"
        "</connected-to-meeting>");
    const QString refusal = QStringLiteral("<connection-refused reason='1'/>");
    const QString answer = QStringLiteral(
        "<result-capabilities active-display-allow='true' audio-allow='true' camera-allow='true' "
        "file-share-allow='true' realtime-stats-enabled='false' whiteboard-allow='true' login-as-teacher-allow='true' "
        "moderator-mode='false' "
        "lobby-mode='false' pin-enabled='false' max-users='9'/>");
    const QString emptyList = QStringLiteral("<mediaList/>");

    // The name is a plain C string because addRow formats it with %s.
    struct Row
    {
        const char *name;
        QString own;
        bool media;
        QString receiverSource;
        int listener;
        QByteArray signal;
    };
    // The source is the receiver except for the disconnect, where it is the one who leaves, this
    // client.
    const QList<Row> receiverOnly{
        {"set-teacher", teacher, false, kReceiver, 0, setTeacher},
        {"disconnect of this client", leave, false, kClientUid, 0, disconnected},
        {"active-display", present, false, kReceiver, 0, presenter},
        {"connected_to_kavora", list, false, kReceiver, 1, connected},
        {"connection-refused", refusal, false, kReceiver, 1, refused},
        {"capabilities", answer, false, kReceiver, 1, capabilities},
        {"mediaList", emptyList, true, kReceiver, 2, mediaList},
    };
    for (const Row &row : receiverOnly) {
        // The guest copies the receiver's uids in full: set-teacher goes out with from and source
        // admin-receiver, the disconnect with from admin-receiver and source desk-uid.
        QTest::addRow("%s, claiming the receiver", row.name)
            << row.own << row.media << kReceiver << row.receiverSource << row.receiverSource << row.listener
            << row.signal;
        // Under its own uid; a message about a participant stays about this
        // client (the guest leaving by itself would be its right).
        const QString about = row.receiverSource == kReceiver ? kGuestUid : row.receiverSource;
        // Here set-teacher has from and source guest-uid, while the disconnect has from guest-uid
        // and source desk-uid. The receiver's copy keeps its own source in both.
        QTest::addRow("%s, as itself", row.name)
            << row.own << row.media << kGuestUid << about << row.receiverSource << row.listener << row.signal;
    }
    // Another participant's state, reported by the guest under its own uid
    // or under the other one's.
    const QList<Row> participantState{
        {"mute-mic", QStringLiteral("<mute-mic value='true'/>"), false, kOtherUid, 0, muteMic},
        {"screen-size", QStringLiteral("<set-screen-size width='640' height='480'/>"), false, kOtherUid, 0,
         screenSize},
        {"active-camera", QStringLiteral("<camera-activated value='true'/>"), false, kOtherUid, 0, camera},
    };
    // In the first variant the guest writes from guest-uid and source other-uid, in the second
    // other-uid for both. The receiver's later copy has from admin-receiver and source other-uid,
    // since it may report on others.
    for (const Row &row : participantState) {
        QTest::addRow("%s about another participant", row.name)
            << row.own << row.media << kGuestUid << kOtherUid << kOtherUid << row.listener << row.signal;
        QTest::addRow("%s in another participant's name", row.name)
            << row.own << row.media << kOtherUid << kOtherUid << kOtherUid << row.listener << row.signal;
    }
}

void ForgedSendersXmppTest::forgedSubjectsChangeNothing()
{
    QFETCH(QString, own);
    QFETCH(bool, media);
    QFETCH(QString, guestFrom);
    QFETCH(QString, guestSource);
    QFETCH(QString, receiverSource);
    QFETCH(int, listener);
    QFETCH(QByteArray, signal);

    QSignalSpy effect(this->listener(listener), signal.constData());
    QVERIFY(effect.isValid());
    CastwellTest::LogCapture log;
    // Builds both the guest's and the receiver's copy around the same inner element, each with a
    // fresh id. For the media family the source is not used.
    const auto stanza = [&](const QString &from, const QString &source) {
        return media ? mediaStanza(from, own, ++m_nextId) : signalingStanza(from, source, own, ++m_nextId);
    };

    // The two copies travel over different connections, which have no order between them. The
    // forged one must therefore be settled and checked before the receiver sends.
    QVERIFY(sendAndSettle(*m_guest, stanza(guestFrom, guestSource), log));
    // Leaves time for a signal that comes later than the acknowledgement or the log line.
    QTest::qWait(100);
    QCOMPARE(effect.count(), 0);
    // The refusal is one line, without the message's content.
    QVERIFY(!log.linesContaining(QStringLiteral("Dropped")).isEmpty());
    // Only the client list and the capabilities carry this attribute, so it is in those rows that
    // the check can fail.
    QVERIFY(log.linesContaining(QStringLiteral("max-users")).isEmpty());

    // Shows that the earlier silence was due to the sender and not to a stanza the client cannot
    // read.
    QVERIFY(m_bed.receiver().sendRaw(stanza(kReceiver, receiverSource), m_clientJid));
    QVERIFY(CastwellTest::waitForCount(effect, 1, 5000));
}

void ForgedSendersXmppTest::nobodyTakesOverAnotherUid_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<bool>("ownJid"); // the guest files its own JID, else the receiver's
    QTest::newRow("admin-receiver") << kReceiver << true;
    QTest::newRow("the receiver's JID as uid") << QString() << true;
    QTest::newRow("this client's uid") << kClientUid << true;
    // The reverse attempt: the guest uses its own uid but gives the receiver's JID, which would
    // send the guest's messages to the receiver.
    QTest::newRow("an uid another JID filed") << kGuestUid << false;
    // The uid is free, but the guest's JID is already filed under guest-uid.
    QTest::newRow("a second uid for the guest's JID") << QStringLiteral("guest-second") << true;
}

// A "connect" files only its sender's own JID, under an uid nobody holds;
// after each forged one the client's call-up still reaches the receiver only.
void ForgedSendersXmppTest::nobodyTakesOverAnotherUid()
{
    QFETCH(QString, uid);
    QFETCH(bool, ownJid);
    // The row named for the receiver's JID leaves the uid blank; the JID is read from the running
    // bed here.
    if (uid.isEmpty())
        uid = m_bed.receiver().jid();
    QSignalSpy joined(m_meeting.get(), &orvel::client::MeetingSignaling::userConnected);
    CastwellTest::LogCapture log;
    const QString clientJid = ownJid ? m_guest->jid() : m_bed.receiver().jid();
    // From and source agree with the uid being claimed, so the element is consistent in itself;
    // what speaks against it is the sending account or what is already filed.
    QVERIFY(sendAndSettle(*m_guest, signalingStanza(uid, uid, connectElement(clientJid), ++m_nextId), log));
    QTest::qWait(100);
    QCOMPARE(joined.count(), 0);

    // A missing userConnected alone would not show that the filing is unchanged, so a real message
    // is sent to see where it ends up.
    QVERIFY(callUpReaches(kReceiver, &m_bed.receiver()));
    // The guest keeps its one uid.
    QVERIFY(callUpReaches(kGuestUid, m_guest.get()));
}

bool ForgedSendersXmppTest::callUpReaches(const QString &to, XmppParticipant *expected)
{
    XmppParticipant &receiver = m_bed.receiver();
    // Both inboxes are emptied, so that acknowledgements of earlier stanzas are not counted as the
    // call-up.
    receiver.clearReceived();
    m_guest->clearReceived();
    const bool sent = m_messenger->send(QJsonObject{{QStringLiteral("subject"), QStringLiteral("call-up")},
                                                    {QStringLiteral("to"), to},
                                                    {QStringLiteral("from"), kClientUid},
                                                    {QStringLiteral("source"), kClientUid},
                                                    {QStringLiteral("callId"), QStringLiteral("call-7")}});
    if (!sent)
        return false;
    QElapsedTimer waited;
    waited.start();
    while (expected->received().isEmpty() && waited.elapsed() < 5000)
        QTest::qWait(20);
    // The wait above ends with the first stanza; this pause gives a duplicate or a stray copy to
    // the other participant time to appear.
    QTest::qWait(200);
    XmppParticipant *other = expected == &receiver ? m_guest.get() : &receiver;
    return expected->received().size() == 1 && other->received().isEmpty();
}

// The account token goes with "connect" to the receiver's account; to an uid
// another account filed the announcement goes without it, and a take-over
// attempt does not divert it.
void ForgedSendersXmppTest::teacherTokenReachesOnlyTheReceiver()
{
    CastwellTest::LogCapture log;
    // The guest claims the receiver's uid before the token is sent, so a successful take-over
    // would show as the token in the guest's inbox.
    QVERIFY(sendAndSettle(*m_guest, signalingStanza(kReceiver, kReceiver, connectElement(m_guest->jid()), ++m_nextId),
                          log));
    XmppParticipant &receiver = m_bed.receiver();
    // QJsonObject::value returns a copy, so the token is added to the innermost object and each
    // level is then put back into the one around it.
    const auto teacherConnect = [](const QString &to) {
        QJsonObject message = json(R"({"subject": "connect", "from": "desk-uid", "source": "desk-uid",
            "meetingId": "123456", "body": {"node": {"name": "Ann", "teacher": 1}}})");
        message.insert(QStringLiteral("to"), to);
        QJsonObject body = message.value(QStringLiteral("body")).toObject();
        QJsonObject node = body.value(QStringLiteral("node")).toObject();
        node.insert(QStringLiteral("teacher-credentials"), QJsonObject{{QStringLiteral("token"), kTeacherToken}});
        body.insert(QStringLiteral("node"), node);
        message.insert(QStringLiteral("body"), body);
        return message;
    };
    receiver.clearReceived();
    m_guest->clearReceived();
    QVERIFY(m_messenger->send(teacherConnect(kReceiver)));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.received().size(), 1, 5000);
    // Proves that the token is sent at all; without this, its absence at the guest would say
    // nothing.
    QVERIFY(receiver.received().first().raw.contains(kTeacherToken));

    // The same announcement to guest-uid has to arrive, but without the token.
    QVERIFY(m_messenger->send(teacherConnect(kGuestUid)));
    QTRY_COMPARE_WITH_TIMEOUT(m_guest->received().size(), 1, 5000);
    // Lets a late second stanza arrive, so that the loop checks it too.
    QTest::qWait(300);
    for (const XmppParticipant::Stanza &stanza : m_guest->received())
        QVERIFY2(!stanza.raw.contains(kTeacherToken), qPrintable(stanza.raw));
    // The capture began before both announcements, so this covers whatever was logged while
    // sending them.
    QVERIFY(!log.all().contains(kTeacherToken));
}

CASTWELL_TEST_MAIN(ForgedSendersXmppTest)
#include "ForgedSendersXmppTest.moc"
