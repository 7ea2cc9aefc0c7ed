/*
 * Checks how an XMPPClientMessenger turns JSON messages into XMPP stanzas and stanzas back into
 * JSON, against the server that an XmppTestBed runs. Many tests share one logged-in
 * RecordingMessenger, whose deliver override notes the XML of a stanza and sends it on only when
 * passOn is set, so outgoing cases compare plain text and need no peer. For the other direction
 * the bed's receiver or a guest sends hand-written XML, and the tests watch the received signal
 * and the acknowledgement recorded next to it. The shared messenger keeps its table of known
 * clients, its receiver JID and its flags from one test to the next. The login and logout tests
 * therefore use messengers of their own.
 */
#include "XMPPClientMessenger.h"

#include "IqNamespaces.h"
#include "LogCapture.h"
#include "ProxyUtils.h"
#include "SignalWait.h"
#include "TestMain.h"
#include "XmppTestBed.h"

#include <QDomDocument>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QXmlStreamWriter>

#include <memory>

using CastwellTest::XmppTestBed;
using orvel::XMPPClientMessenger;

namespace {

// The label comes from a build-time macro. The bed is constructed with this JID, and
// joinLobbyIsAServiceRequest() waits for its request at the bed's component.
const QString kServiceJid = QStringLiteral("meetings.") + QLatin1String(CASTWELL_MEETINGS_SERVICE_LABEL)
    + QStringLiteral(".service.") + QLatin1String(XmppTestBed::Domain);
const QString kReceiverJid = QStringLiteral("room@xmpp.test/receiver");
// This JID and the next differ only in the resource. routing() compares full JIDs, so a copy sent
// to the wrong session of the same account shows up there.
const QString kGuestJid = QStringLiteral("guest@xmpp.test/g");
const QString kSecondGuestJid = QStringLiteral("guest@xmpp.test/h");

// The writer does no formatting of its own, so the result is one line with the attributes in the
// order toXml writes them. The expected strings in outgoing_data() rely on that order.
QString written(const QXmppStanza &stanza)
{
    QString xml;
    QXmlStreamWriter writer(&xml);
    stanza.toXml(&writer);
    return xml;
}

// The stanza without what changes from run to run: its id and time stamps.
QString stable(QString xml)
{
    // Anchored at the start, so only the id of the IQ itself is replaced, and only while it is the
    // first attribute. An attribute further in, such as sdp-m-id="0", keeps its value.
    xml.replace(QRegularExpression(QStringLiteral("^<iq id=\"[^\"]*\"")), QStringLiteral("<iq id=\"ID\""));
    // Replaces a time stamp only if it consists of digits alone. An empty or malformed ts stays as
    // it is and makes the comparison in outgoing() fail.
    xml.replace(QRegularExpression(QStringLiteral(" ts=\"[0-9]+\"")), QStringLiteral(" ts=\"TS\""));
    return xml;
}

// Reads an attribute of the outer iq element only. The result is empty both when the attribute is
// absent and when its value is empty.
QString attribute(const QString &xml, const char *name)
{
    // [^>]* cannot leave the first tag, so a "to" of the family element inside is never picked up.
    // The space before the name keeps "id" from matching the end of a longer attribute name.
    const QRegularExpression pattern(QStringLiteral("^<iq[^>]* %1=\"([^\"]*)\"").arg(QLatin1String(name)));
    return pattern.match(xml).captured(1);
}

// Text that does not parse gives an empty object instead of an error. In incoming() an empty
// expected object selects a different check, so a typing mistake in a row there changes what is
// compared.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// The messenger with its stanzas recorded; passOn sends them as well.
class RecordingMessenger : public XMPPClientMessenger
{
public:
    using XMPPClientMessenger::XMPPClientMessenger;

    // The XML of the stanzas handed to deliver, oldest first. It grows until a test clears it, so
    // clear it right before the send whose output is to be counted.
    QStringList sent;
    bool passOn = false;
    // What deliver reports while passOn is false. With passOn true it has no effect, because the
    // base class's own result is returned.
    bool result = true;

    // Puts an entry into the uid-to-JID table without a participant list from the receiver, so the
    // routing cases can also use an empty JID and the messenger's own.
    void know(const QString &uid, const QString &jid) { storeKnownClient(uid, jid); }
    void setReceiver(const QString &jid) { setReceiverJid(jid); }

protected:
    bool deliver(const QXmppStanza &stanza) override
    {
        // Recorded before anything is sent, so the list also holds stanzas whose delivery fails.
        // incoming() counts on this when it reads the size of the list from inside the received
        // handler.
        sent << written(stanza);
        return passOn ? XMPPClientMessenger::deliver(stanza) : result;
    }
};

// The complete set of login parameters. The resource becomes the last part of the session's full
// JID, so each messenger gets a resource of its own to keep its session apart from the others on
// the same account.
QJsonObject loginObject(quint16 port, const QString &resource)
{
    return {
        {QStringLiteral("xmppServer"), QStringLiteral("127.0.0.1")},
        {QStringLiteral("xmppPort"), int(port)},
        {QStringLiteral("xmppNode"), QLatin1String(XmppTestBed::ClientUser)},
        {QStringLiteral("xmppDomain"), QLatin1String(XmppTestBed::Domain)},
        {QStringLiteral("xmppResource"), resource},
        {QStringLiteral("xmppPassword"), QLatin1String(XmppTestBed::ClientPassword)},
        {QStringLiteral("apiVersion"), QStringLiteral("1.0")},
    };
}

// A stanza of the receiver, written out by hand.
QString family(const QString &name, const QString &own, const QString &type = QStringLiteral("set"),
               const QString &id = QStringLiteral("in-1"))
{
    // The default is a signalling stanza with from, to and source. Media stanzas carry no source,
    // and commands carry none of the three, so the sender of a command can only be taken from the
    // IQ.
    QString ns = xmpp::iq::signalingNamespace();
    QString uids = QStringLiteral(" from='rx' to='desk' source='rx'");
    if (name == QLatin1String("media")) {
        ns = xmpp::iq::mediaNamespace();
        uids = QStringLiteral(" from='rx' to='desk'");
    } else if (name == QLatin1String("commands")) {
        ns = xmpp::iq::commandsNamespace();
        uids.clear();
    }
    // arg() takes only a percent sign followed by a digit as a place marker, so '%to' stays in the
    // text, and the JID is given later to sendRaw. All six values go in with one call, so a
    // percent sign inside an inserted value is not expanded again.
    return QStringLiteral("<iq type='%1' id='%2' to='%to'><%3 xmlns='%4' ts='1767225600123'%5>%6</%3></iq>")
        .arg(type, id, name, ns, uids, own);
}

} // namespace

// Qt Test runs the slots in the order of their declaration. incoming() sends participant lists
// from the receiver, which add entries to the table of the shared messenger, so routing() has to
// stay before it: its "media to all" row expects exactly three recipients.
class XMPPMessengerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void sendRefusals();
    void routing_data();
    void routing();
    void outgoing_data();
    void outgoing();
    void everySubject_data();
    void everySubject();
    void joinLobbyIsAServiceRequest();
    void incoming_data();
    void incoming();
    void knownClientsFollowTheReceiverOnly();
    void relaysWiredOncePerSession();
    void logoutDuringLoginEndsIt();

private:
    // Returns a messenger with a finished login, or null if the login did not start or did not
    // finish in time. Callers have to test the pointer before they use it.
    std::unique_ptr<RecordingMessenger> loggedIn(const QString &resource);

    // Declared before m_messenger, so the messenger is destroyed first even if cleanupTestCase()
    // did not get to reset it.
    XmppTestBed m_bed{kServiceJid};
    // The messenger shared by the tests. Its passOn is false, its result true and its receiver
    // kReceiverJid between tests, and a test that changes one of these sets it back.
    std::unique_ptr<RecordingMessenger> m_messenger;
};

std::unique_ptr<RecordingMessenger> XMPPMessengerTest::loggedIn(const QString &resource)
{
    auto messenger = std::make_unique<RecordingMessenger>();
    // The bed's server has a certificate of its own, which the client has to be told about before
    // the login starts.
    messenger->xmppClient()->setExtraCaCertificates({m_bed.server().certificate().certificate()});
    // The spy exists before initialize is called, so an early connected signal is counted too.
    QSignalSpy connected(messenger.get(), &XMPPClientMessenger::connected);
    // initialize returning true only means that the login has started; the session is usable once
    // connected has arrived. If either step fails, the local messenger is destroyed and the caller
    // gets null.
    if (!messenger->initialize(loginObject(m_bed.server().clientPort(), resource))
        || !CastwellTest::waitForCount(connected, 1, 10000))
        return {};
    return messenger;
}

void XMPPMessengerTest::initTestCase()
{
    orvel::ProxyUtils::savedProxyType(); // sets up the log router before any capture
    QVERIFY(m_bed.start());
    // This resource is part of the sender JID that outgoing_data() writes into its expected
    // stanzas. Changing it here means changing it there as well.
    m_messenger = loggedIn(QStringLiteral("messenger"));
    QVERIFY(m_messenger);
    // No real session has to exist under this JID: passOn is false, so stanzas to it are recorded
    // and go no further.
    m_messenger->setReceiver(kReceiverJid);
    // The receiver is in the table under its own key too. That is why media for all participants
    // reaches it together with p1 and p2, with "admin-receiver" as the "to" of the family element.
    m_messenger->know(QLatin1String(orvel::XMPPMessenger::AdminReceiverKey), kReceiverJid);
    m_messenger->know(QStringLiteral("p1"), kGuestJid);
    m_messenger->know(QStringLiteral("p2"), kSecondGuestJid);
    // A uid that is known but has no JID is a different case from an unknown one: signalling to it
    // succeeds and sends nothing, while signalling to an unknown uid fails.
    m_messenger->know(QStringLiteral("p-empty"), QString());
    // Maps a uid to this session's own JID, so that the rows with "me" can show that the messenger
    // does not send to itself.
    m_messenger->know(QStringLiteral("me"), m_messenger->xmppClient()->jid());
}

void XMPPMessengerTest::cleanupTestCase()
{
    // The messenger goes first, while the server it is connected to is still running.
    m_messenger.reset();
    m_bed.stop();
}

// send has to return false and record nothing when there is no session, when the subject is
// unknown and when it is missing. Subjects are case-sensitive: "Call-Up" is refused although
// "call-up" is valid.
void XMPPMessengerTest::sendRefusals()
{
    RecordingMessenger offline;
    CastwellTest::LogCapture log;
    QVERIFY(!offline.send(json(R"({"subject": "call-up", "to": "all"})")));
    QVERIFY(offline.sent.isEmpty());

    // The offline send above may have logged something, so the count is taken here. The two
    // refusals that follow must not add a line.
    const int before = log.lines().size();
    QVERIFY(!m_messenger->send(json(R"({"subject": "Call-Up", "to": "all"})")));
    QVERIFY(!m_messenger->send(json(R"({"to": "all"})")));
    QCOMPARE(log.lines().size(), before);

    // Connecting is not connected.
    RecordingMessenger connecting;
    connecting.xmppClient()->setExtraCaCertificates({m_bed.server().certificate().certificate()});
    // initialize returns at once. No event loop runs between this line and the send below, so the
    // login cannot finish in between, and the send meets a session that is still being set up.
    QVERIFY(connecting.initialize(loginObject(m_bed.server().clientPort(), QStringLiteral("connecting"))));
    QVERIFY(!connecting.send(json(R"({"subject": "call-up", "to": "all"})")));
    QVERIFY(connecting.sent.isEmpty());

    // A login object without a port does not start a login.
    RecordingMessenger portless;
    QJsonObject params = loginObject(m_bed.server().clientPort(), QStringLiteral("portless"));
    // Every other parameter stays valid, so the refusal can only come from the missing port.
    params.remove(QStringLiteral("xmppPort"));
    QVERIFY(!portless.initialize(params));
}

// Each row gives a subject, a target uid and the full JIDs that should get a copy. "result" is the
// return value of send, which can be true with no recipients at all.
void XMPPMessengerTest::routing_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("recipients");
    QTest::addColumn<bool>("warned");
    const QString call = QStringLiteral("call-up");
    const QString media = QStringLiteral("playMedia");
    // Signalling for "all" is one stanza to the receiver alone, not a copy for each participant.
    // Compare "media to all" below, which fans out.
    QTest::newRow("signalling to all") << call << "all" << true << QStringList{kReceiverJid} << false;
    // The only combination here that fails and logs a warning. Media to the same unknown uid
    // reports success without sending.
    QTest::newRow("signalling to an unknown uid") << call << "nobody" << false << QStringList() << true;
    QTest::newRow("signalling to a uid without JID") << call << "p-empty" << true << QStringList() << false;
    QTest::newRow("signalling to the own JID") << call << "me" << true << QStringList() << false;
    QTest::newRow("signalling to a known uid") << call << "p1" << true << QStringList{kGuestJid} << false;
    // Of the five entries made in initTestCase(), the one without a JID and the messenger's own
    // are left out, which leaves three copies.
    QTest::newRow("media to all") << media << "all" << true
                                  << QStringList{kReceiverJid, kGuestJid, kSecondGuestJid} << false;
    QTest::newRow("media to an unknown uid") << media << "nobody" << true << QStringList() << false;
    // Where signalling sends nothing for an empty JID or the own one, media goes to the receiver
    // instead.
    QTest::newRow("media to a uid without JID") << media << "p-empty" << true << QStringList{kReceiverJid} << false;
    QTest::newRow("media to the own JID") << media << "me" << true << QStringList{kReceiverJid} << false;
    QTest::newRow("media to a known uid") << media << "p1" << true << QStringList{kGuestJid} << false;
}

void XMPPMessengerTest::routing()
{
    QFETCH(QString, subject);
    QFETCH(QString, to);
    QFETCH(bool, result);
    QFETCH(QStringList, recipients);
    QFETCH(bool, warned);
    m_messenger->sent.clear();
    CastwellTest::LogCapture log;
    // One message serves both kinds of subject: callId is there for the signalling rows and
    // mediaId for the media rows.
    const QJsonObject message{{QStringLiteral("subject"), subject}, {QStringLiteral("to"), to},
                              {QStringLiteral("from"), QStringLiteral("desk-uid")},
                              {QStringLiteral("callId"), QStringLiteral("c-1")},
                              {QStringLiteral("mediaId"), QStringLiteral("m-1")}};
    QCOMPARE(m_messenger->send(message), result);
    QStringList sentTo;
    QSet<QString> ids;
    for (const QString &xml : m_messenger->sent) {
        // This is the "to" of the IQ, a JID. The family element inside has a "to" of its own that
        // holds a uid.
        sentTo << attribute(xml, "to");
        ids << attribute(xml, "id");
    }
    // Both lists are sorted because the order in which the copies leave is not part of the check.
    // Duplicates still count, since the lists are compared entry by entry.
    sentTo.sort();
    recipients.sort();
    QCOMPARE(sentTo, recipients);
    // The set drops equal ids. With three recipients and one id used twice it would hold two
    // entries and the comparison would fail.
    QCOMPARE(ids.size(), recipients.size()); // every copy has its own id
    QCOMPARE(!log.linesContaining(QStringLiteral("XMPP client not known:")).isEmpty(), warned);
    // The fan-out must not only change the JID but also rewrite "all" in each copy to the uid of
    // the participant it goes to.
    if (subject == QLatin1String("playMedia") && to == QLatin1String("all")) {
        // Each copy names its participant in the family "to".
        QStringList familyTo;
        for (const QString &xml : m_messenger->sent)
            familyTo << QRegularExpression(QStringLiteral("<media [^>]*to=\"([^\"]*)\"")).match(xml).captured(1);
        familyTo.sort();
        QCOMPARE(familyTo, (QStringList{QStringLiteral("admin-receiver"), QStringLiteral("p1"), QStringLiteral("p2")}));
    }

    // A failed send makes the action fail.
    if (!recipients.isEmpty()) {
        // Makes deliver report a failure without touching the connection. It is set back at once
        // because the messenger is shared by the rows and tests that follow.
        m_messenger->result = false;
        QVERIFY(!m_messenger->send(message));
        m_messenger->result = true;
    }
}

// Each row is a message, the expected return value of send and the expected stanza. The stanza
// column holds the whole text in the form stable() gives it, nothing, or a marker such as CONNECT
// that makes outgoing() check single parts.
void XMPPMessengerTest::outgoing_data()
{
    QTest::addColumn<QJsonObject>("message");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("stanza"); // "" when nothing is sent
    const QString own = QStringLiteral("desk@xmpp.test/messenger");
    const QString sig
        = QStringLiteral("<iq id=\"ID\" to=\"%1\" from=\"%2\" type=\"set\"><kavora-signaling xmlns=\"%3\" "
                         "ts=\"TS\" %4>%5</kavora-signaling></iq>");
    // Builds the expected signalling stanza to the receiver. uids is the from, to and source part,
    // which differs between subjects, and own_ is the subject's own element.
    const auto signaling = [&](const QString &uids, const QString &own_) {
        return sig.arg(kReceiverJid, own, xmpp::iq::signalingNamespace(), uids, own_);
    };
    // The source of subjects that take it from the message. Other rows expect source="A": there
    // the value comes from "from", even in the mute-mic row, whose message has a source of "S".
    const QString allFromA = QStringLiteral("from=\"A\" to=\"all\" source=\"S\"");

    QTest::newRow("call-up to all")
        << json(R"({"subject": "call-up", "to": "all", "from": "A", "source": "S", "callId": "C"})") << true
        << signaling(allFromA, QStringLiteral("<call-up call-id=\"C\"/>"));
    // "id" and "label" of the message become sdp-m-id and sdp-m-line-index, and the candidate text
    // goes out as CDATA.
    QTest::newRow("negotiating candidate")
        << json(R"({"subject": "negotiating", "to": "all", "from": "A", "source": "S", "callId": "C",
                    "type": "candidate", "id": "0", "label": 1, "candidate": "candidate:1 1 udp 1 127.0.0.1 9 typ host"})")
        << true
        << signaling(allFromA,
                     QStringLiteral("<webrtc-negotiation type=\"candidate\" call-id=\"C\" sdp-m-id=\"0\" "
                                    "sdp-m-line-index=\"1\"><![CDATA[candidate:1 1 udp 1 127.0.0.1 9 typ host]]>"
                                    "</webrtc-negotiation>"));
    // An offer has no label, so the line index is written as -1, and no sdp-m-id appears.
    QTest::newRow("negotiating offer")
        << json(R"({"subject": "negotiating", "to": "all", "from": "A", "source": "S", "callId": "C",
                    "type": "offer", "sdp": "v=0"})")
        << true
        << signaling(
               allFromA,
               QStringLiteral("<webrtc-negotiation type=\"offer\" call-id=\"C\" sdp-m-line-index=\"-1\"><![CDATA[v=0]]>"
                              "</webrtc-negotiation>"));
    // An outgoing negotiation of a type that is not supported is refused and nothing leaves. The
    // incoming direction differs: there a pranswer is still reported, without its sdp.
    QTest::newRow("negotiating pranswer")
        << json(R"({"subject": "negotiating", "to": "all", "type": "pranswer", "sdp": "v=0"})") << false << QString();
    // Fractions are cut off, not rounded: 1919.6 becomes 1919, where rounding would give 1920.
    QTest::newRow("screen-size 1919.6") << json(
        R"({"subject": "screen-size", "to": "all", "from": "A", "source": "S", "width": 1919.6, "height": 1080})")
                                        << true
                                        << signaling(
                                               allFromA,
                                               QStringLiteral("<set-screen-size width=\"1919\" height=\"1080\"/>"));
    // An absent mute value counts as false, and the element still carries the value attribute.
    QTest::newRow("mute-mic without mute")
        << json(R"({"subject": "mute-mic", "to": "all", "from": "A", "source": "S", "body": {}})") << true
        << signaling(QStringLiteral("from=\"A\" to=\"all\" source=\"A\""),
                     QStringLiteral("<mute-mic value=\"false\"/>"));
    // Deactivating sends the same element as activating but drops the target, although the message
    // has one. The missing attribute is what tells the two apart.
    QTest::newRow("active-display-change deactivating")
        << json(R"({"subject": "active-display-change", "to": "all", "from": "A", "activate": false, "target": "T"})")
        << true
        << signaling(QStringLiteral("from=\"A\" to=\"all\" source=\"A\""), QStringLiteral("<become-active-display/>"));
    QTest::newRow("active-display-change activating")
        << json(R"({"subject": "active-display-change", "to": "all", "from": "A", "activate": true, "target": "T"})")
        << true
        << signaling(QStringLiteral("from=\"A\" to=\"all\" source=\"A\""),
                     QStringLiteral("<become-active-display target=\"T\"/>"));
    // request_File and file_Refused share one element. Only the accepted attribute says which of
    // them it was.
    QTest::newRow("request_File")
        << json(R"({"subject": "request_File", "to": "all", "from": "A", "body": {"filename": "f.pdf"}})") << true
        << signaling(QStringLiteral("from=\"A\" to=\"all\" source=\"A\""),
                     QStringLiteral("<share-file-response filename=\"f.pdf\" accepted=\"true\"/>"));
    QTest::newRow("file_Refused")
        << json(R"({"subject": "file_Refused", "to": "all", "from": "A", "body": {"filename": "f.pdf"}})") << true
        << signaling(QStringLiteral("from=\"A\" to=\"all\" source=\"A\""),
                     QStringLiteral("<share-file-response filename=\"f.pdf\" accepted=\"false\"/>"));
    // Width and rotate treat fractions differently. The width of 1919.6 is cut to 1919, while a
    // rotation that is no whole number, 90.5, becomes 0.
    QTest::newRow("connect, rotate 90.5")
        << json(R"({"subject": "connect", "to": "all", "from": "A", "source": "S", "meetingId": "123456",
                    "pin": "0000", "branding": "edu", "body": {"node": {"name": "Ann", "width": 1919.6,
                    "height": 1080, "rotate": 90.5, "kavoraVersion": "4.2", "mutedMic": true,
                    "teacher-credentials": {"token": "tok"}}}})")
        << true << QStringLiteral("CONNECT");
    // The uid is unknown, yet send returns true: this subject sends nothing at all.
    QTest::newRow("client-disconnect") << json(R"({"subject": "client-disconnect", "to": "nobody"})") << true
                                       << QString();
    // Unlike other signalling, this request does not fail for an unknown uid. It goes to the
    // receiver, and the family element keeps "nobody" as its "to".
    QTest::newRow("get-capabilities to an unknown uid")
        << json(R"({"subject": "get-capabilities", "to": "nobody", "source": "S", "name": "Ann"})") << true
        << QStringLiteral("CAPABILITIES");
    // With an id in the message, mediaAdded is the answer to an earlier request, so the IQ is of
    // type result and reuses that id. Without one it goes out as a set, as the row in
    // everySubject_data() shows.
    QTest::newRow("mediaAdded with an id to one participant")
        << json(R"({"subject": "mediaAdded", "to": "p1", "from": "A", "mediaId": "M", "id": "42"})") << true
        << QStringLiteral("<iq id=\"ID\" to=\"%1\" from=\"%2\" type=\"result\"><media xmlns=\"%3\" ts=\"TS\" "
                          "from=\"A\" to=\"p1\"><mediaAdded mediaId=\"M\"/></media></iq>")
               .arg(kGuestJid, own, xmpp::iq::mediaNamespace());
    // The proxy has both a PAC URL and a host, and only the URL may go out. The device name is
    // empty and must be left out, whereas cloudConnections is false and must still be written.
    QTest::newRow("getDeviceInfoResult, PAC proxy")
        << json(R"({"subject": "getDeviceInfoResult", "id": "d-1", "to": "room@xmpp.test/receiver",
                    "from": "desk@xmpp.test/messenger", "configuration": {"deviceName": "",
                    "cloudConnections": false, "proxy": {"type": "PAC", "pacUrl": "http://pac.example/p", "host": "h"}}})")
        << true << QStringLiteral("DEVICEINFO");

    QTest::newRow("getDeviceInfoResult, HTTP proxy")
        << json(R"({"subject": "getDeviceInfoResult", "id": "d-2", "to": "room@xmpp.test/receiver",
                    "from": "desk@xmpp.test/messenger", "configuration": {"deviceName": "Desk",
                    "proxy": {"type": "HTTP", "host": "proxy.example", "port": 3128, "user": "u",
                    "password": "proxy-secret-5"}}})")
        << true << QStringLiteral("DEVICEINFO_HTTP");
    // The expected text is the start of the IQ followed by the marker SETERROR. outgoing() cuts
    // the marker off and compares the rest as a prefix.
    QTest::newRow("setDeviceInfoError, pin only")
        << json(R"({"subject": "setDeviceInfoError", "id": "d-3", "to": "room@xmpp.test/receiver",
                    "from": "desk@xmpp.test/messenger", "error": {"pin": {"reason": "locked"}}})")
        << true
        << QStringLiteral("<iq id=\"ID\" to=\"room@xmpp.test/receiver\" from=\"desk@xmpp.test/messenger\" "
                          "type=\"error\">SETERROR");}

void XMPPMessengerTest::outgoing()
{
    QFETCH(QJsonObject, message);
    QFETCH(bool, result);
    QFETCH(QString, stanza);
    m_messenger->sent.clear();
    QCOMPARE(m_messenger->send(message), result);
    // An empty stanza column covers refused messages and those that succeed without sending, so
    // the list is checked and the rest skipped.
    if (stanza.isEmpty()) {
        QVERIFY(m_messenger->sent.isEmpty());
        return;
    }
    QCOMPARE(m_messenger->sent.size(), 1);
    // Only this copy has its id and time stamps replaced. Checks on the real id below go back to
    // the recorded text.
    const QString actual = stable(m_messenger->sent.first());
    if (stanza == QLatin1String("CONNECT")) {
        QVERIFY2(actual.contains(QStringLiteral("width=\"1919\"")), qPrintable(actual));
        QVERIFY2(actual.contains(QStringLiteral("rotate=\"0\"")), qPrintable(actual));
        QVERIFY2(actual.contains(QStringLiteral("client-jid=\"desk@xmpp.test/messenger\"")), qPrintable(actual));
        QVERIFY2(actual.contains(QStringLiteral("meeting-id=\"123456\"")), qPrintable(actual));
        QVERIFY2(actual.contains(QStringLiteral("tok")), qPrintable(actual));
        return;
    }
    if (stanza == QLatin1String("CAPABILITIES")) {
        QCOMPARE(attribute(actual, "to"), kReceiverJid);
        QVERIFY2(actual.contains(QStringLiteral("from=\"desk@xmpp.test/messenger\" to=\"nobody\" source=\"S\"")),
                 qPrintable(actual));
        QVERIFY2(actual.contains(QStringLiteral("name=\"Ann\"")), qPrintable(actual));
        return;
    }
    if (stanza == QLatin1String("DEVICEINFO_HTTP")) {
        QVERIFY2(actual.contains(QStringLiteral("host=\"proxy.example\"")), qPrintable(actual));
        QVERIFY2(actual.contains(QStringLiteral("port=\"3128\"")), qPrintable(actual));
        // The answer never carries the proxy password.
        QVERIFY2(!actual.contains(QStringLiteral("proxy-secret-5")), qPrintable(actual));
        return;
    }
    if (stanza.endsWith(QLatin1String("SETERROR"))) {
        // The marker is eight characters long, so chopped(8) leaves exactly the opening iq tag
        // that the answer has to start with.
        QVERIFY2(actual.startsWith(stanza.chopped(8)), qPrintable(actual));
        QVERIFY2(actual.contains(QStringLiteral("<device-info><pin reason=\"locked\"/></device-info>")),
                 qPrintable(actual));
        QCOMPARE(attribute(m_messenger->sent.first(), "id"), QStringLiteral("d-3"));
        return;
    }
    if (stanza == QLatin1String("DEVICEINFO")) {
        QCOMPARE(attribute(actual, "id"), QStringLiteral("ID")); // normalised
        // The answer has to carry the id of the request, which is only visible in the recorded
        // text because stable() has replaced it in the other copy.
        QVERIFY2(m_messenger->sent.first().startsWith(QStringLiteral("<iq id=\"d-1\"")), qPrintable(actual));
        QVERIFY2(actual.contains(QStringLiteral("http://pac.example/p")), qPrintable(actual));
        // Looks for the value with its quotes, so the letter h elsewhere in the stanza does not
        // matter.
        QVERIFY2(!actual.contains(QStringLiteral("\"h\"")), qPrintable(actual));
        QVERIFY2(!actual.contains(QStringLiteral("device-name")) && !actual.contains(QStringLiteral("<name")),
                 qPrintable(actual));
        QVERIFY2(actual.contains(QStringLiteral("cloud")), qPrintable(actual));
        return;
    }
    QCOMPARE(actual, stanza);
    // An answer keeps the id it answers; anything else has a fresh one.
    const QString id = attribute(m_messenger->sent.first(), "id");
    QVERIFY(!id.isEmpty());
    if (message.value(QStringLiteral("subject")) == QLatin1String("mediaAdded"))
        QCOMPARE(id, message.value(QStringLiteral("id")).toString());
}

// A table of subject, own element and IQ type. Several subjects share an element, for example
// active-display, active-display-update and active-display-change, so the element alone does not
// identify the subject.
void XMPPMessengerTest::everySubject_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("element"); // the IQ's own element; "" for the error forms
    QTest::addColumn<QString>("type");
    // A new subject needs a row here. Its element is the one inside the family element, and it
    // stays empty for error answers, for which only the IQ type is compared.
    const char *const rows[][3] = {
        {"negotiating", "webrtc-negotiation", "set"},
        {"call-up", "call-up", "set"},
        {"hang-up", "hang-up", "set"},
        {"accept-call", "accept-call", "set"},
        {"track-uuid", "track-uuid", "set"},
        {"connect", "connect-to-meeting", "set"},
        {"disconnect", "disconnect-from-meeting", "set"},
        {"set-teacher", "set-teacher", "set"},
        {"set-connection-status", "set-connection-status", "set"},
        {"client-info", "client-info", "set"},
        {"active-display", "become-active-display", "set"},
        {"active-display-update", "become-active-display", "set"},
        {"active-display-change", "become-active-display", "set"},
        {"view-active-display", "show-active-display", "set"},
        {"begin-remote-control", "begin-remote-control", "set"},
        {"end-remote-control", "end-remote-control", "set"},
        {"connected_to_kavora", "connected-to-meeting", "set"},
        {"drawing_cleared", "clear-drawings", "set"},
        {"mute-screen", "mute-screen", "set"},
        {"mute-mic", "mute-mic", "set"},
        {"active-camera", "camera-activated", "set"},
        {"share_File", "share-file", "set"},
        {"request_File", "share-file-response", "set"},
        {"file_Refused", "share-file-response", "set"},
        {"file_downloaded", "file-downloaded", "set"},
        {"screen-size", "set-screen-size", "set"},
        {"enable-file-sharing", "enable-file-sharing", "set"},
        {"disable-file-sharing", "enable-file-sharing", "set"},
        {"airplay-rotate", "airplay-rotate", "set"},
        {"connection-refused", "connection-refused", "set"},
        {"status-camera-ad", "active-display-camera-status", "set"},
        {"share-file-cancel", "share-file-cancel", "set"},
        {"mediastream-label", "mediastream-label", "set"},
        {"send-file", "send-file", "set"},
        {"accept-file", "accept-file", "set"},
        {"reject-file", "reject-file", "set"},
        {"cancel-send-file", "cancel-send-file", "set"},
        {"cancel-receive-file", "cancel-receive-file", "set"},
        {"presentation", "presentation", "set"},
        {"presentation-mode", "presentation-mode", "set"},
        {"get-capabilities", "get-capabilities", "set"},
        {"mediaList", "mediaList", "set"},
        {"addMedia", "addMedia", "set"},
        {"stepBackMedia", "stepBackMedia", "set"},
        {"cancelDownload", "cancelDownload", "set"},
        {"cancelMedia", "cancelMedia", "set"},
        {"downloadMedia", "downloadMedia", "set"},
        {"stepForwardMedia", "stepForwardMedia", "set"},
        {"mediaAdded", "mediaAdded", "set"},
        {"mediaError", "mediaError", "set"},
        {"muteMedia", "muteMedia", "set"},
        {"pauseMedia", "pauseMedia", "set"},
        {"playMedia", "playMedia", "set"},
        {"removeMedia", "removeMedia", "set"},
        {"stopMedia", "stopMedia", "set"},
        {"addDeviceRequestResult", "add-device-request", "result"},
        {"addDeviceConfirmationResult", "add-device-confirmation", "result"},
        {"getDeviceInfoResult", "get-device-info", "result"},
        {"setDeviceInfoResult", "set-device-info", "result"},
        {"setDeviceInfoError", "", "error"},
        {"UpdateCommandResult", "update", "result"},
        {"UpdateCommandError", "", "error"},
    };
    // The subject also names the row, so a failure shows at once which mapping is meant.
    for (const auto &row : rows)
        QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1])
                              << QString::fromLatin1(row[2]);
}

// Each subject leaves as one IQ of its class ("client-disconnect" sends
// nothing; "join-lobby" is a request of the XMPP client, tested with it).
void XMPPMessengerTest::everySubject()
{
    QFETCH(QString, subject);
    QFETCH(QString, element);
    QFETCH(QString, type);
    m_messenger->sent.clear();
    // The type "offer" is there for the negotiating row, which would be refused without a
    // supported type. No "id" is given, so mediaAdded is sent as a set.
    const QJsonObject message{{QStringLiteral("subject"), subject}, {QStringLiteral("to"), QStringLiteral("p1")},
                              {QStringLiteral("from"), QStringLiteral("A")},
                              {QStringLiteral("source"), QStringLiteral("S")},
                              {QStringLiteral("type"), QStringLiteral("offer")}};
    QVERIFY(m_messenger->send(message));
    QCOMPARE(m_messenger->sent.size(), 1);
    const QString xml = m_messenger->sent.first();
    QCOMPARE(attribute(xml, "type"), type);
    if (element.isEmpty())
        return;
    QDomDocument document;
    // Also proves that the recorded text is well-formed XML, since setContent returns false if it
    // is not.
    QVERIFY(document.setContent(xml, true));
    // The path runs from the iq element to its family element and from there to the subject's own
    // element.
    QCOMPARE(document.documentElement().firstChildElement().firstChildElement().tagName(), element);
}

// "join-lobby" becomes the XMPP client's request to the meetings service.
void XMPPMessengerTest::joinLobbyIsAServiceRequest()
{
    m_messenger->sent.clear();
    // The spy is created before the send, so a request that arrives quickly is not missed.
    QSignalSpy requested(&m_bed.component(), &CastwellTest::MeetingsComponent::requestReceived);
    QVERIFY(m_messenger->send(
        json(R"({"subject": "join-lobby", "to": "nobody", "meetingId": "123456", "branding": "edu", "name": "Ann"})")));
    QVERIFY(CastwellTest::waitForCount(requested, 1));
    // The request does not pass through deliver, so nothing is recorded. What the component
    // received is the only evidence of it.
    QVERIFY(m_messenger->sent.isEmpty());
    const CastwellTest::MeetingsComponent::Request request = m_bed.component().requests().last();
    QCOMPARE(request.element, QStringLiteral("join-lobby"));
    QCOMPARE(request.from, m_messenger->xmppClient()->jid());
    QCOMPARE(request.own.attribute(QStringLiteral("meeting-id")), QStringLiteral("123456"));
    QCOMPARE(request.own.attribute(QStringLiteral("branding")), QStringLiteral("edu"));
    QCOMPARE(request.own.firstChildElement(QStringLiteral("name")).text(), QStringLiteral("Ann"));
}

// Each row is a stanza from the bed's receiver, the JSON it should become and a piece of text that
// the acknowledgement must contain.
void XMPPMessengerTest::incoming_data()
{
    QTest::addColumn<QString>("stanza");
    QTest::addColumn<QJsonObject>("expected");
    QTest::addColumn<QString>("acknowledgement"); // element echoed back, "" when none

    // The acknowledgement repeats the element without its call-id. In the JSON, "dest" repeats the
    // "to" of the stanza for subjects that belong to a call.
    QTest::newRow("call-up") << family(QStringLiteral("kavora-signaling"), QStringLiteral("<call-up call-id='C'/>"))
                             << json(R"({"subject": "call-up", "from": "rx", "to": "desk", "source": "rx",
                                         "dest": "desk", "callId": "C"})")
                             << "<call-up/>";
    // There is no element for disabling. The value 'false' turns enable-file-sharing into the
    // subject disable-file-sharing, and the acknowledgement keeps the value.
    QTest::newRow("disable-file-sharing")
        << family(QStringLiteral("kavora-signaling"), QStringLiteral("<enable-file-sharing value='false'/>"))
        << json(R"({"subject": "disable-file-sharing", "from": "rx", "to": "desk", "source": "rx"})")
        << "<enable-file-sharing value=\"false\"/>";
    QTest::newRow("file refused")
        << family(QStringLiteral("kavora-signaling"),
                  QStringLiteral("<share-file-response filename='f.pdf' accepted='false'/>"))
        << json(R"({"subject": "file_Refused", "from": "rx", "to": "desk", "source": "rx",
                    "body": {"filename": "f.pdf"}})")
        << "<share-file-response accepted=\"false\"/>";
    QTest::newRow("negotiating answer")
        << family(QStringLiteral("kavora-signaling"),
                  QStringLiteral("<webrtc-negotiation type='answer' call-id='C'>v=0</webrtc-negotiation>"))
        << json(R"({"subject": "negotiating", "from": "rx", "to": "desk", "source": "rx", "dest": "desk",
                    "callId": "C", "type": "answer", "sdp": "v=0"})")
        << "<webrtc-negotiation";
    QTest::newRow("track-uuid echoes the track id")
        << family(QStringLiteral("kavora-signaling"),
                  QStringLiteral("<track-uuid call-id='C' track-id='video' uuid='U' mediaStream-id='S'/>"))
        << json(R"({"subject": "track-uuid", "from": "rx", "to": "desk", "source": "rx", "dest": "desk",
                    "callId": "C", "trackId": "video", "uuid": "U", "mediaStreamId": "S"})")
        << "track-id=\"video\"";
    // The stanza is itself an answer, so it must not be answered again. vidrelAllow and
    // remoteControlAllow are missing in the XML and still appear in the JSON as false.
    QTest::newRow("result-capabilities, not acknowledged")
        << family(QStringLiteral("kavora-signaling"),
                  QStringLiteral("<result-capabilities active-display-allow='true' audio-allow='true' "
                                 "camera-allow='false' file-share-allow='true' realtime-stats-enabled='false' "
                                 "whiteboard-allow='true' login-as-teacher-allow='true' moderator-mode='false' "
                                 "lobby-mode='true' pin-enabled='true' max-users='12'/>"),
                  QStringLiteral("result"))
        << json(R"({"subject": "result-capabilities", "from": "rx", "to": "desk", "source": "rx", "id": "in-1",
                    "activeDisplayAllow": true, "audioAllow": true, "cameraAllow": false, "fileShareAllow": true,
                    "realTimeStatsEnabled": false, "whiteBoardAllow": true, "loginAsTeacherAllow": true,
                    "moderatorMode": false, "lobbyMode": true, "pinEnabled": true, "vidrelAllow": false,
                    "remoteControlAllow": false, "maxUsers": 12})")
        << "";
    QTest::newRow("hang-up") << family(QStringLiteral("kavora-signaling"), QStringLiteral("<hang-up call-id='C'/>"))
                             << json(R"({"subject": "hang-up", "from": "rx", "to": "desk", "source": "rx",
                                         "dest": "desk", "callId": "C"})")
                             << "<hang-up/>";
    QTest::newRow("negotiating candidate")
        << family(QStringLiteral("kavora-signaling"),
                  QStringLiteral("<webrtc-negotiation type='candidate' call-id='C' sdp-m-id='0' sdp-m-line-index='1'>"
                                 "candidate:1</webrtc-negotiation>"))
        << json(R"({"subject": "negotiating", "from": "rx", "to": "desk", "source": "rx", "dest": "desk",
                    "callId": "C", "type": "candidate", "id": "0", "label": 1, "candidate": "candidate:1"})")
        << "<webrtc-negotiation";
    // An unsupported type is passed on and acknowledged, but without its text: the expected
    // message has neither sdp nor candidate.
    QTest::newRow("negotiating of another type")
        << family(QStringLiteral("kavora-signaling"),
                  QStringLiteral("<webrtc-negotiation type='pranswer' call-id='C'>v=0</webrtc-negotiation>"))
        << json(R"({"subject": "negotiating", "from": "rx", "to": "desk", "source": "rx", "dest": "desk",
                    "callId": "C", "type": "pranswer"})")
        << "<webrtc-negotiation";
    // A number that cannot be read becomes 0 and the message is still delivered, not dropped.
    QTest::newRow("set-teacher, teacher not a number")
        << family(QStringLiteral("kavora-signaling"), QStringLiteral("<set-teacher target='T' teacher='x'/>"))
        << json(R"({"subject": "set-teacher", "from": "rx", "to": "desk", "source": "rx", "target": "T",
                    "teacher": 0})")
        << "<set-teacher";
    QTest::newRow("presentation echoes its payload")
        << family(QStringLiteral("kavora-signaling"),
                  QStringLiteral("<presentation message='m' presentationId='p' quality='hd' share-audio='false'/>"))
        << json(R"({"subject": "presentation", "from": "rx", "to": "desk", "source": "rx",
                    "body": {"message": "m", "presentationId": "p", "quality": "hd", "share-audio": false}})")
        << "quality=\"hd\"";
    QTest::newRow("disconnect")
        << family(QStringLiteral("kavora-signaling"), QStringLiteral("<disconnect-from-meeting/>"))
        << json(R"({"subject": "disconnect", "from": "rx", "to": "desk", "source": "rx"})")
        << "<disconnect-from-meeting";
    // The IQ is of type error, which calls for no acknowledgement either. The error code arrives
    // as a number.
    QTest::newRow("mediaError")
        << family(QStringLiteral("media"), QStringLiteral("<mediaError mediaId='M' errorCode='4'/>"),
                  QStringLiteral("error"))
        << json(R"({"id": "in-1", "subject": "mediaError", "from": "rx", "to": "desk", "mediaId": "M",
                    "errorCode": 4})")
        << "";
    // The attributes are spread over two levels: meeting id, pin, branding and token go to the top
    // and the rest into body.node. The pin stays a string, so '0042' keeps its leading zeros. The
    // node's uid is the "from" of the stanza, and its absent receiver and activeDisplay flags
    // become false.
    QTest::newRow("connect")
        << family(QStringLiteral("kavora-signaling"),
                  QStringLiteral("<connect-to-meeting client-jid='ann@xmpp.test/d' kavora-version='4.2' "
                                 "branding='edu' name='Ann' device-type='desktop' device-os='Linux' "
                                 "screen-label='s' camera-label='c' audio-label='a' meeting-id='123456' pin='0042' "
                                 "rotate='90' width='1920' height='1080' muted-screen='true' muted-mic='false' "
                                 "touchback-control='true' teacher='2' connection-status='3'>"
                                 "<teacher-credentials token='tok'/></connect-to-meeting>"))
        << json(R"({"subject": "connect", "from": "rx", "to": "desk", "source": "rx", "meetingId": "123456",
                    "pin": "0042", "branding": "edu", "token": "tok", "body": {"node": {"audioLabel": "a",
                    "cameraLabel": "c", "deviceOS": "Linux", "deviceType": "desktop", "height": 1080,
                    "name": "Ann", "rotate": 90, "kavoraVersion": "4.2", "screenLabel": "s", "uid": "rx",
                    "width": 1920, "mutedScreen": true, "mutedMic": false, "touchback-control": true,
                    "teacher": 2, "connection-status": 3, "receiver": false, "activeDisplay": false}}})")
        << "<connect-to-meeting";
    // Each kavora-client becomes an entry of body.nodes without its client-jid. The key for
    // realtime-stats-enabled is realTimeMediaStatsEnabled here but realTimeStatsEnabled in
    // result-capabilities, so the two conversions cannot simply share code.
    QTest::newRow("connected_to_kavora")
        << family(
               QStringLiteral("kavora-signaling"),
               QStringLiteral("<connected-to-meeting active-display-allow='true' audio-allow='false' "
                              "camera-allow='true' file-share-allow='false' active-camera='true' "
                              "realtime-stats-enabled='true' whiteboard-allow='true' login-as-teacher-allow='false' "
                              "moderator-mode='true' max-users='30' vidrel-allow='true' "
                              "broadcast-to-displays-allow='false' meeting-unique-id='m-77' "
                              "remote-control-allow='true'><kavora-clients><kavora-client client-jid='bo@xmpp.test/b' "
                              "uid='bo' name='Bo' width='1280' height='800' device-type='laptop' device-os='Linux' "
                              "receiver='false' active-display='true' screen-label='s' camera-label='c' "
                              "audio-label='a' rotate='270' muted-screen='true' muted-mic='false' "
                              "touchback-control='true' teacher='1' connection-status='2'/></kavora-clients>"
                              "</connected-to-meeting>"))
        << json(R"({"subject": "connected_to_kavora", "from": "rx", "to": "desk", "source": "rx",
                    "activeCamera": true, "activeDisplayAllow": true, "audioAllow": false, "cameraAllow": true,
                    "fileShareAllow": false, "realTimeMediaStatsEnabled": true, "whiteBoardAllow": true,
                    "loginAsTeacherAllow": false, "moderatorMode": true, "vidrelAllow": true,
                    "broadCastToDisplaysAllow": false, "remoteControlAllow": true, "maxUsers": 30,
                    "meeting-unique-id": "m-77", "body": {"nodes": [{"activeDisplay": true, "uid": "bo",
                    "receiver": false, "mutedScreen": true, "mutedMic": false, "touchback-control": true,
                    "name": "Bo", "deviceType": "laptop", "deviceOS": "Linux", "screenLabel": "s",
                    "cameraLabel": "c", "audioLabel": "a", "rotate": 270, "width": 1280, "height": 800,
                    "teacher": 1, "connection-status": 2}]}})")
        << "<connected-to-meeting";
    // Media stanzas are passed on without an acknowledgement even if they are of type set. The
    // attribute "mute" becomes "muted" in the JSON.
    QTest::newRow("muteMedia")
        << family(QStringLiteral("media"), QStringLiteral("<muteMedia mediaId='M' mute='true'/>"))
        << json(R"({"id": "in-1", "subject": "muteMedia", "from": "rx", "to": "desk", "mediaId": "M", "muted": true})")
        << "";
    // An empty list gives an empty array, so the key is present. In the next row addMedia without
    // content leaves its key out altogether.
    QTest::newRow("mediaList without items")
        << family(QStringLiteral("media"), QStringLiteral("<mediaList/>"))
        << json(R"({"id": "in-1", "subject": "mediaList", "from": "rx", "to": "desk", "mediaList": []})") << "";
    QTest::newRow("addMedia without media")
        << family(QStringLiteral("media"), QStringLiteral("<addMedia/>"))
        << json(R"({"id": "in-1", "subject": "addMedia", "from": "rx", "to": "desk"})") << "";
    // The time has thirteen digits and does not fit in 32 bits, but a JSON double holds it
    // exactly. TO and FROM stand for the session JIDs, which incoming() compares and then
    // replaces.
    QTest::newRow("reboot from the receiver")
        << family(QStringLiteral("commands"), QStringLiteral("<reboot immediate='false' when='1767225600999'/>"))
        << json(R"({"subject": "rebootCommand", "type": "lumenor", "to": "TO", "from": "FROM", "id": "in-1",
                    "inmediate": false, "when": 1767225600999})")
        << "";
    // The empty expected object tells incoming() to compare only the "config" part of the message,
    // here with the lock settings off.
    QTest::newRow("set-device-info, lock settings off")
        << family(QStringLiteral("commands"),
                  QStringLiteral("<set-device-info><device-info><lock-settings enabled='false'/></device-info>"
                                 "</set-device-info>"))
        << QJsonObject() << "";
}

void XMPPMessengerTest::incoming()
{
    QFETCH(QString, stanza);
    QFETCH(QJsonObject, expected);
    QFETCH(QString, acknowledgement);
    RecordingMessenger &messenger = *m_messenger;
    // The acknowledgement is really sent here, and the bed's receiver becomes the known receiver,
    // because commands are accepted from the receiver only.
    messenger.passOn = true;
    messenger.setReceiver(m_bed.receiver().jid());
    QList<QJsonObject> messages;
    // How many stanzas had been recorded at the moment the message was emitted. Reading the list
    // after the wait could not tell which of the two came first. The value -1 means that no
    // message has arrived.
    int sentWhenEmitted = -1;
    const auto connection = connect(&messenger, &XMPPClientMessenger::received, this, [&](const QJsonValue &message) {
        messages << message.toObject();
        sentWhenEmitted = messenger.sent.size();
    });
    messenger.sent.clear();
    QVERIFY(m_bed.receiver().sendRaw(stanza, messenger.xmppClient()->jid()));
    QTRY_COMPARE_WITH_TIMEOUT(messages.size(), 1, 5000);
    // The handler refers to local variables, so it has to go before they do. The test object, as
    // its context, outlives this call and would not end the connection.
    disconnect(connection);
    // Back to the shared settings, so that a later test does not send for real or address the
    // bed's receiver.
    messenger.passOn = false;
    messenger.setReceiver(kReceiverJid);

    QJsonObject actual = messages.first();
    // Only the command messages with this type carry full JIDs. They are checked against the live
    // sessions first and then made equal to the fixed text of the row.
    if (actual.value(QStringLiteral("type")) == QLatin1String("lumenor")) {
        QCOMPARE(actual.value(QStringLiteral("from")).toString(), m_bed.receiver().jid());
        QCOMPARE(actual.value(QStringLiteral("to")).toString(), messenger.xmppClient()->jid());
        actual[QStringLiteral("from")] = QStringLiteral("FROM");
        actual[QStringLiteral("to")] = QStringLiteral("TO");
    }
    if (expected.isEmpty()) // the set-device-info row
        QCOMPARE(actual.value(QStringLiteral("config")).toObject(), json(R"({"lockSettings": false})"));
    else
        QCOMPARE(actual, expected);

    if (acknowledgement.isEmpty()) {
        // No acknowledgement may have left before the message when the row expects none.
        QCOMPARE(sentWhenEmitted, 0);
        return;
    }
    // The acknowledgement left before the message.
    QCOMPARE(sentWhenEmitted, 1);
    const QString answer = messenger.sent.first();
    // An acknowledgement belongs to its request through the id, so it has to repeat the one that
    // family() put into the stanza.
    QCOMPARE(attribute(answer, "id"), QStringLiteral("in-1"));
    QCOMPARE(attribute(answer, "type"), QStringLiteral("result"));
    QCOMPARE(attribute(answer, "to"), m_bed.receiver().jid());
    QVERIFY2(answer.contains(acknowledgement), qPrintable(answer));
}

// Participant lists and device commands count only from the receiver.
void XMPPMessengerTest::knownClientsFollowTheReceiverOnly()
{
    auto guest = m_bed.login(QLatin1String(XmppTestBed::GuestUser), QLatin1String(XmppTestBed::GuestPassword));
    QVERIFY(guest);
    RecordingMessenger &messenger = *m_messenger;
    messenger.passOn = true;
    messenger.setReceiver(m_bed.receiver().jid());
    int messages = 0;
    const auto connection =
        connect(&messenger, &XMPPClientMessenger::received, this, [&](const QJsonValue &) { ++messages; });
    CastwellTest::LogCapture log;
    // The list names two participants under JIDs that do not occur elsewhere, so their presence in
    // the table shows whether this stanza was accepted.
    const QString connected = family(
        QStringLiteral("kavora-signaling"),
        QStringLiteral("<connected-to-meeting active-display-allow='true' audio-allow='true' camera-allow='true' "
                       "file-share-allow='true' active-camera='false' whiteboard-allow='true' moderator-mode='false' "
                       "realtime-stats-enabled='false' login-as-teacher-allow='false' max-users='9'><kavora-clients>"
                       "<kavora-client client-jid='evil@xmpp.test/x' uid='victim'/>"
                       "<kavora-client client-jid='ok@xmpp.test/y' uid='friend'/></kavora-clients>"
                       "</connected-to-meeting>"));
    // Announces a JID that belongs neither to the guest nor to the receiver. family() gives the
    // stanza the uid "rx", which is the table entry it would change.
    const QString connect
        = family(QStringLiteral("kavora-signaling"),
                 QStringLiteral("<connect-to-meeting client-jid='evil@xmpp.test/x' name='Eve' device-type='desktop' "
                                "device-os='Linux' meeting-id='1' width='1' height='1'/>"));
    const QString reboot = family(QStringLiteral("commands"), QStringLiteral("<reboot immediate='true'/>"));

    // From another participant: the list is not its to send and the connect
    // announces a JID other than its own; neither passes, the table and the
    // device do not move.
    QVERIFY(guest->sendRaw(connected, messenger.xmppClient()->jid()));
    QVERIFY(guest->sendRaw(connect, messenger.xmppClient()->jid()));
    // The reboot goes last on purpose. Stanzas from one sender are handled in order, so once its
    // log line appears the two before it have been dealt with, and the zero count below is not
    // just a matter of checking too early.
    QVERIFY(guest->sendRaw(reboot, messenger.xmppClient()->jid()));
    QTRY_VERIFY_WITH_TIMEOUT(!log.linesContaining(QStringLiteral("Ignoring a reboot command from")).isEmpty(), 5000);
    QCOMPARE(messages, 0);
    QVERIFY(!messenger.knownClients().contains(QStringLiteral("victim")));
    // An inequality, because the table may already hold another JID for "rx" from the stanzas of
    // incoming().
    QVERIFY(messenger.knownClients().value(QStringLiteral("rx")) != QLatin1String("evil@xmpp.test/x"));

    // From the receiver: the table follows.
    QVERIFY(m_bed.receiver().sendRaw(connected, messenger.xmppClient()->jid()));
    QVERIFY(m_bed.receiver().sendRaw(connect, messenger.xmppClient()->jid()));
    QVERIFY(m_bed.receiver().sendRaw(reboot, messenger.xmppClient()->jid()));
    // The list, the connect and the reboot are each passed on when they come from the receiver,
    // which makes three messages.
    QTRY_COMPARE_WITH_TIMEOUT(messages, 3, 5000);
    QCOMPARE(messenger.knownClients().value(QStringLiteral("victim")), QStringLiteral("evil@xmpp.test/x"));
    QCOMPARE(messenger.knownClients().value(QStringLiteral("friend")), QStringLiteral("ok@xmpp.test/y"));
    // The receiver may announce a JID that is not its own, and the entry for the stanza's uid then
    // takes that JID.
    QCOMPARE(messenger.knownClients().value(QStringLiteral("rx")), QStringLiteral("evil@xmpp.test/x"));
    disconnect(connection);
    messenger.passOn = false;
    messenger.setReceiver(kReceiverJid);
}

// After a logout and a new login every IQ is handled once: one message and
// one acknowledgement.
void XMPPMessengerTest::relaysWiredOncePerSession()
{
    // A messenger with its own resource, so that the logout leaves the shared session alone.
    auto messenger = loggedIn(QStringLiteral("rewired"));
    QVERIFY(messenger);
    messenger->passOn = true;
    QVERIFY(messenger->logout());
    QVERIFY(!messenger->signalsWired());
    // The logout removed every connection of the client, so its state tells.
    QTRY_COMPARE_WITH_TIMEOUT(messenger->xmppClient()->state(), int(xmpp::XMPPClient::Disconnected), 5000);
    // Created after the logout, which removed the client's connections, and before the new login,
    // so it counts the signals of the second session only.
    QSignalSpy connected(messenger.get(), &XMPPClientMessenger::connected);
    QVERIFY(messenger->initialize(loginObject(m_bed.server().clientPort(), QStringLiteral("rewired"))));
    QVERIFY(CastwellTest::waitForCount(connected, 1, 10000));
    // initialize while connected: connected again, no second login.
    QVERIFY(messenger->initialize(loginObject(m_bed.server().clientPort(), QStringLiteral("rewired"))));
    // The second initialize emits connected again before it returns. That is why the count can be
    // compared right away without waiting.
    QCOMPARE(connected.count(), 2);

    QSignalSpy received(messenger.get(), &XMPPClientMessenger::received);
    messenger->setReceiver(m_bed.receiver().jid());
    messenger->sent.clear();
    QVERIFY(
        m_bed.receiver().sendRaw(family(QStringLiteral("kavora-signaling"), QStringLiteral("<hang-up call-id='C'/>")),
                                 messenger->xmppClient()->jid()));
    QVERIFY(CastwellTest::waitForCount(received, 1));
    // A handler that was wired twice would deliver its second message right after the first. The
    // pause gives it time to arrive before the counts are compared.
    QTest::qWait(300);
    QCOMPARE(received.count(), 1);
    // The hang-up has to be acknowledged once, so a second entry would mean that the IQ was
    // handled twice even if only one message came out.
    QCOMPARE(messenger->sent.size(), 1);
}

// A logout while the login is still under way (a WebSocket won) ends that
// login: no session comes up unused. The next initialize logs in afresh,
// wired once.
void XMPPMessengerTest::logoutDuringLoginEndsIt()
{
    RecordingMessenger messenger;
    messenger.passOn = true;
    messenger.xmppClient()->setExtraCaCertificates({m_bed.server().certificate().certificate()});
    QSignalSpy connected(&messenger, &XMPPClientMessenger::connected);
    QVERIFY(messenger.initialize(loginObject(m_bed.server().clientPort(), QStringLiteral("given-up"))));
    // Nothing runs the event loop between initialize and logout, so the login cannot have
    // completed when it is given up.
    QVERIFY(messenger.logout());
    QVERIFY(!messenger.signalsWired());
    QTRY_COMPARE_WITH_TIMEOUT(messenger.xmppClient()->state(), int(xmpp::XMPPClient::Disconnected), 10000);
    // Disconnected may also be a passing state. The pause would let a login that is still going on
    // come through, and the state, isConnected and the signal count are checked only afterwards.
    QTest::qWait(1000);
    QCOMPARE(messenger.xmppClient()->state(), int(xmpp::XMPPClient::Disconnected));
    QVERIFY(!messenger.xmppClient()->isConnected());
    QCOMPARE(connected.count(), 0);

    // The same object is used again and its certificates are not set a second time, so they have
    // to outlast the logout.
    QVERIFY(messenger.initialize(loginObject(m_bed.server().clientPort(), QStringLiteral("given-up"))));
    QVERIFY(CastwellTest::waitForCount(connected, 1, 10000));
    QVERIFY(messenger.signalsWired());
    QSignalSpy received(&messenger, &XMPPClientMessenger::received);
    messenger.setReceiver(m_bed.receiver().jid());
    QVERIFY(
        m_bed.receiver().sendRaw(family(QStringLiteral("kavora-signaling"), QStringLiteral("<hang-up call-id='C'/>")),
                                 messenger.xmppClient()->jid()));
    QVERIFY(CastwellTest::waitForCount(received, 1));
    QTest::qWait(200);
    QCOMPARE(received.count(), 1);
}

// The class with Q_OBJECT is defined in a source file, so the generated moc code has to be
// included after it for its meta-object to be available.
CASTWELL_TEST_MAIN(XMPPMessengerTest)
#include "XMPPMessengerTest.moc"
