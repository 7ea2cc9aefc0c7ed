/*
 * Checks the meetings family of IQ stanzas: which manager claims which stanza, what parsing makes
 * of complete, odd and empty values, and the exact XML that is written. The golden and recognition
 * tests are table driven, with each row's data fetched by column name in the slot that runs it.
 * The other tests call parse() directly, skipping recognition, so they can feed values and leave
 * out parts that a recogniser might refuse. Error answers differ in shape from the rest, as their
 * meetings element sits inside the error element.
 */
#include "IqGolden.h"
#include "IqNamespaces.h"

#include "TestMain.h"

using namespace xmpp::iq;
using IqGolden::Case;

namespace {

// This family's envelope has a ts but no from or to, unlike the media one. The type has no default
// because the rows below use set, get and result.
QString meetings(const QString &own, const QString &type)
{
    return QStringLiteral("<iq id=\"g1\" type=\"%1\"><meetings%2 ts=\"1767225600123\">%3</meetings></iq>")
        .arg(type, IqGolden::ns(meetingsNamespace()), own);
}

} // namespace

class MeetingsIqTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void golden_data();
    void golden();
    void recognition_data();
    void recognition();
    void servicesAndLobby();
    void errorAnswer();
    void writtenForms();
};

void MeetingsIqTest::golden_data()
{
    QTest::addColumn<Case>("golden");
    QTest::newRow("create-meeting") << IqGolden::received(
        meetings("<create-meeting api-version=\"1.0\" kavora-version=\"4.2\" branding=\"edu\"><services>"
                 "<service name=\"ws\" host=\"127.0.0.1\" port=\"8443\"/></services><lobby><size>5</size></lobby>"
                 "</create-meeting>", "set"),
        &CreateMeetingManager::createMeetingIqReceived, [](const CreateMeetingIq &iq) {
            QCOMPARE(iq.apiVersion(), QStringLiteral("1.0"));
            QCOMPARE(iq.services().size(), 1);
            QCOMPARE(iq.services().first().port(), quint16(8443));
            QCOMPARE(iq.lobby().size(), 5);
        });
    QTest::newRow("meeting-created") << IqGolden::received(
        meetings("<meeting-created expiry-ts=\"4294967296123\" meeting-id=\"123456\" meeting-unique-id=\"u-1\" "
                 "muc-jid=\"room@muc.local\"/>", "result"),
        &MeetingCreatedManager::meetingCreatedIqReceived, [](const MeetingCreatedIq &iq) {
            // The value needs 64 bits at each step: even its whole seconds, 4294967296, are 2 to
            // the power of 32, one more than an unsigned 32-bit number can hold.
            QCOMPARE(iq.expiry().toMSecsSinceEpoch(), qint64(4294967296123));
            QCOMPARE(iq.mucJid(), QStringLiteral("room@muc.local"));
            // Without a lobby element the size reads as 0. That is not the same as -1, which a
            // stanza can state explicitly, as the receiver-jid row does.
            QCOMPARE(iq.lobby().size(), 0);
        });
    QTest::newRow("terminate-meeting") << IqGolden::received(
        meetings("<terminate-meeting meeting-id=\"123456\"/>", "set"),
        &TerminateMeetingManager::terminateMeetingIqReceived,
        [](const TerminateMeetingIq &iq) { QCOMPARE(iq.meetingId(), QStringLiteral("123456")); });
    QTest::newRow("meeting-terminated") << IqGolden::received(
        meetings("<meeting-terminated meeting-id=\"123456\"/>", "set"),
        &MeetingTerminatedManager::meetingTerminatedIqReceived,
        [](const MeetingTerminatedIq &iq) { QCOMPARE(iq.meetingId(), QStringLiteral("123456")); });
    QTest::newRow("receiver-jid") << IqGolden::received(
        meetings("<receiver-jid meeting-id=\"123456\" meeting-unique-id=\"u-1\" receiver-jid=\"rx@xmpp.local/r\" "
                 "status=\"paused\" branding=\"edu\"><services><service name=\"ws\" host=\"127.0.0.1\" port=\"8443\"/>"
                 "<service name=\"wss\" host=\"::1\" port=\"443\"/></services><lobby><size>-1</size></lobby>"
                 "</receiver-jid>", "result"),
        &ReceiverJidManager::receiverJidIqReceived, [](const ReceiverJidIq &iq) {
            QCOMPARE(iq.status(), QStringLiteral("paused"));
            QCOMPARE(iq.receiverJid(), QStringLiteral("rx@xmpp.local/r"));
            QCOMPARE(iq.services().size(), 2);
            // Addresses are compared in parsed form, so "::1" has to arrive as the IPv6 loopback
            // address and not as mere text.
            QCOMPARE(iq.services()[1].address(), QHostAddress(QHostAddress::LocalHostIPv6));
            QCOMPARE(iq.lobbySize(), -1);
        });
    QTest::newRow("dropped-from-lobby") << IqGolden::received(
        meetings("<dropped-from-lobby meeting-id=\"1\" client-jid=\"a@x\" method=\"kick\"/>", "set"),
        &DroppedFromLobbyManager::droppedFromLobbyIqReceived,
        [](const DroppedFromLobbyIq &iq) { QCOMPARE(iq.method(), QStringLiteral("kick")); });
    QTest::newRow("lobby-exited") << IqGolden::received(
        meetings("<lobby-exited meeting-id=\"1\" client-jid=\"a@x\"/>", "get"),
        &LobbyExitedManager::lobbyExitedIqReceived,
        [](const LobbyExitedIq &iq) { QCOMPARE(iq.clientJid(), QStringLiteral("a@x")); });
    QTest::newRow("lobby-joined") << IqGolden::received(
        meetings("<lobby-joined meeting-id=\"1\" join-ts=\"17:05\" client-jid=\"a@x\"><name>Ann</name></lobby-joined>",
                 "get"),
        &LobbyJoinedManager::lobbyJoinedIqReceived, [](const LobbyJoinedIq &iq) {
            // The join time is kept as the text received. A clock time such as 17:05 passes
            // through unchanged, with no conversion to a date or number.
            QCOMPARE(iq.joinTs(), QStringLiteral("17:05"));
            QCOMPARE(iq.clientJid(), QStringLiteral("a@x"));
            QCOMPARE(iq.name(), QStringLiteral("Ann"));
        });
    // The rows marked as sent name an IQ class where the others name a manager signal.
    QTest::newRow("join-lobby (sent)") << IqGolden::sent<JoinLobbyIq>(
        meetings("<join-lobby meeting-id=\"1\" branding=\"edu\"><name>Ann</name></join-lobby>", "set"),
        [](const JoinLobbyIq &iq) { QCOMPARE(iq.name(), QStringLiteral("Ann")); });
    QTest::newRow("exit-lobby (sent)") << IqGolden::sent<ExitLobbyIq>(
        meetings("<exit-lobby meeting-id=\"1\"/>", "set"),
        [](const ExitLobbyIq &iq) { QCOMPARE(iq.meetingId(), QStringLiteral("1")); });
}

void MeetingsIqTest::golden()
{
    QFETCH(Case, golden);
    golden.run();
}

void MeetingsIqTest::recognition_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("manager");
    QTest::newRow("receiver-jid with id and status only")
        << meetings("<receiver-jid meeting-id=\"1\" status=\"ongoing\"/>", "result") << "xmpp::iq::ReceiverJidManager";
    // An empty manager name stands for "claimed by nobody". Together with the row before, this
    // shows that status is needed, while services, lobby and the other attributes are not.
    QTest::newRow("receiver-jid without status") << meetings("<receiver-jid meeting-id=\"1\"/>", "result") << "";
    QTest::newRow("lobby-joined without join-ts") << meetings("<lobby-joined meeting-id=\"1\"/>", "get") << "";
    QTest::newRow("request from the wire")
        << meetings("<request-receiver-jid meeting-id=\"1\" api-version=\"9.9\"/>", "get")
        << "xmpp::iq::RequestReceiverJidManager";
    // Here the payload lies within the error element and its namespace is arbitrary, yet the
    // stanza is claimed. What counts is the inner type attribute, and the next row, which lacks
    // it, is refused.
    QTest::newRow("error answer, inner namespace not checked")
        << "<iq id=\"e\" type=\"error\"><error code=\"404\" type=\"cancel\"><meetings xmlns=\"urn:any\" ts=\"1\" "
           "type=\"not-found\">gone</meetings></error></iq>"
        << "xmpp::iq::MeetingErrorManager";
    QTest::newRow("error answer without inner type")
        << "<iq id=\"e\" type=\"error\"><error code=\"404\" type=\"cancel\"><meetings ts=\"1\"/></error></iq>" << "";
}

void MeetingsIqTest::recognition()
{
    QFETCH(QString, xml);
    QFETCH(QString, manager);
    const IqGolden::Stanza stanza(xml);
    // An empty name must become an empty list. QStringList{manager} would give a list with one
    // empty string, which never equals the result for an unclaimed stanza.
    QCOMPARE(IqGolden::claimants(stanza.iq()), manager.isEmpty() ? QStringList() : QStringList{manager});
}

void MeetingsIqTest::servicesAndLobby()
{
    // Each field holds a value that cannot be used. Port 70000 exceeds 65535 and must read as 0,
    // not wrap round to 4464; the bad host gives a null address; the size abc gives 0. The element
    // named "other" still counts as a second service.
    const IqGolden::Stanza stanza(meetings(
        "<receiver-jid meeting-id=\"1\" status=\"ongoing\"><services><service name=\"a\" host=\"127.0.0.1\" "
        "port=\"70000\"/><other name=\"b\" host=\"not-an-address\" port=\"x\"/></services><lobby><size>abc</size>"
        "</lobby></receiver-jid>", "result"));
    ReceiverJidIq iq;
    iq.parse(stanza.iq());
    QCOMPARE(iq.services().size(), 2);
    QCOMPARE(iq.services()[0].port(), quint16(0));
    QCOMPARE(iq.services()[1].name(), QStringLiteral("b"));
    QVERIFY(iq.services()[1].address().isNull());
    QCOMPARE(iq.lobbySize(), 0);

    RequestReceiverJidIq request = RequestReceiverJidIq::forReceipt();
    // The temporary Stanza lives until the end of this statement, so the element passed to parse()
    // stays valid for the whole call. The 9.9 in the stanza does not reach the getter, which still
    // answers 1.0.
    request.parse(IqGolden::Stanza(meetings("<request-receiver-jid meeting-id=\"1\" api-version=\"9.9\"/>", "get")).iq());
    QCOMPARE(request.apiVersion(), QStringLiteral("1.0"));
}

void MeetingsIqTest::errorAnswer()
{
    // A fixed time, far from any in the stanzas, so that a timestamp left alone by parse() can be
    // told from one read or newly taken.
    const QDateTime constructed = QDateTime::fromMSecsSinceEpoch(42);
    MeetingErrorIq full(constructed);
    full.parse(IqGolden::Stanza("<iq type=\"error\"><error code=\"404\" type=\"cancel\"><meetings ts=\"1767225600123\" "
                                "type=\"not-found\">No such meeting</meetings></error></iq>").iq());
    QCOMPARE(full.errorCode(), 404);
    QCOMPARE(full.errorType(), QStringLiteral("cancel"));
    QCOMPARE(full.meetingsType(), QStringLiteral("not-found"));
    QCOMPARE(full.timestamp().toMSecsSinceEpoch(), qint64(1767225600123));
    QCOMPARE(full.meetingMessage(), QStringLiteral("No such meeting"));

    MeetingErrorIq empty(constructed);
    // Sets a code that parse() must leave in place: an empty code attribute keeps the 7, and an
    // empty ts keeps the constructed time. Empty therefore means "no change" here, not 0 or the
    // epoch.
    empty.setErrorCode(7);
    empty.parse(IqGolden::Stanza("<iq type=\"error\"><error code=\"\" type=\"wait\"><meetings ts=\"\" type=\"t\"/>"
                                 "</error></iq>").iq());
    QCOMPARE(empty.errorCode(), 7);
    QCOMPARE(empty.timestamp(), constructed);
}

void MeetingsIqTest::writtenForms()
{
    // Cuts out what lies between the meetings tags. The inner search finds the opening tag, the
    // outer one the first quote and bracket that close it, and 2 steps over those two characters.
    // From <meetings ts="5"><a/></meetings> it returns <a/>, so the varying ts stays out of the
    // comparison.
    const auto own = [](const QXmppStanza &iq) {
        const QString xml = IqGolden::written(iq);
        const int start = xml.indexOf(QStringLiteral("\">"), xml.indexOf(QStringLiteral("<meetings"))) + 2;
        return xml.mid(start, xml.indexOf(QStringLiteral("</meetings>")) - start);
    };
    QCOMPARE(own(CreateMeetingIq(QStringLiteral("1.0"))), QStringLiteral("<create-meeting api-version=\"1.0\"/>"));
    // Empty texts and an empty service list leave no trace in the XML, but a lobby size of -1 is a
    // real value and is written.
    QCOMPARE(own(ReceiverJidIq(QStringLiteral("1"), {}, {}, QStringLiteral("ongoing"), {}, Lobby(-1))),
             QStringLiteral("<receiver-jid meeting-id=\"1\" status=\"ongoing\"><lobby><size>-1</size></lobby>"
                            "</receiver-jid>"));
    // An empty name is still written as an element in join-lobby, whereas lobby-joined below
    // leaves it out.
    QCOMPARE(own(JoinLobbyIq(QStringLiteral("1"))), QStringLiteral("<join-lobby meeting-id=\"1\"><name></name></join-lobby>"));
    QCOMPARE(own(LobbyJoinedIq(QStringLiteral("1"), QStringLiteral("5"))),
             QStringLiteral("<lobby-joined meeting-id=\"1\" join-ts=\"5\"/>"));
}

CASTWELL_TEST_MAIN(MeetingsIqTest)
#include "MeetingsIqTest.moc"
