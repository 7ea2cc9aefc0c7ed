// The sender table: who may send each subject the client acts on, and that
// every subject a signalling object handles is in it.
#include "SenderTable.h"

#include "FakeMessenger.h"
#include "MediaListSignaling.h"
#include "MeetingSignaling.h"
#include "SessionSignaling.h"
#include "TestMain.h"
#include "WebRTCSignaling.h"

#include <QJsonDocument>
#include <QTest>

using orvel::client::SenderTable;

namespace {

// Text that does not parse gives an empty object, so a row expecting a refusal needs valid JSON to
// test what its name says.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// The checks go by position: is this the receiver, a member of the meeting, a teacher. The rows
// below rest on these sets: t1 is a teacher but no member, and p9 is none of the three.
SenderTable::Checks checks()
{
    return {[](const QString &uid) { return uid == QLatin1String("admin-receiver"); },
            [](const QString &uid) { return uid == QLatin1String("p1") || uid == QLatin1String("p2"); },
            [](const QString &uid) { return uid == QLatin1String("t1"); }};
}

} // namespace

// The verdict rows hand their checks in with each message, while the meeting checks are shared
// state that the test setting them also has to clear.
class SenderTableTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void verdicts_data()
    {
        QTest::addColumn<QJsonObject>("message");
        QTest::addColumn<bool>("accepted");

        // The receiver only.
        QTest::newRow("set-teacher from the receiver")
            << json(R"({"subject": "set-teacher", "from": "admin-receiver"})") << true;
        QTest::newRow("set-teacher from a member") << json(R"({"subject": "set-teacher", "from": "p1"})") << false;
        QTest::newRow("mediaList from a member") << json(R"({"subject": "mediaList", "from": "p1"})") << false;
        QTest::newRow("connected_to_kavora without from") << json(R"({"subject": "connected_to_kavora"})") << false;
        QTest::newRow("result-capabilities from a member")
            << json(R"({"subject": "result-capabilities", "from": "p2"})") << false;
        // A missing "from" is accepted here, unlike for connected_to_kavora above: it stands for
        // the socket's peer, and a "from" naming a member marks the message as relayed.
        QTest::newRow("local-subscription from the socket's peer")
            << json(R"({"subject": "local-subscription"})") << true;
        QTest::newRow("local-subscription relayed for a member")
            << json(R"({"subject": "local-subscription", "from": "p1"})") << false;
        // The participant it is about, or the receiver.
        QTest::newRow("mute-mic about itself")
            << json(R"({"subject": "mute-mic", "from": "p1", "body": {"uid": "p1"}})") << true;
        // "from" and "source" agree and only the uid in the body differs, so the body has to be
        // compared too.
        QTest::newRow("mute-mic about another")
            << json(R"({"subject": "mute-mic", "from": "p1", "source": "p1", "body": {"uid": "p2"}})") << false;
        QTest::newRow("mute-mic about a member, from the receiver")
            << json(R"({"subject": "mute-mic", "from": "admin-receiver", "body": {"uid": "p2"}})") << true;
        // p9 is not a member: connect is accepted from an address the meeting does not know, as
        // long as it names itself throughout.
        QTest::newRow("connect naming itself")
            << json(R"({"subject": "connect", "from": "p9", "source": "p9", "body": {"node": {"uid": "p9"}}})")
            << true;
        QTest::newRow("connect naming another in its node")
            << json(R"({"subject": "connect", "from": "p9", "source": "p9", "body": {"node": {"uid": "p1"}}})")
            << false;
        QTest::newRow("screen-size about another") << json(R"({"subject": "screen-size", "from": "p1", "source": "p2"})")
                                                   << false;
        QTest::newRow("disconnect: leaving") << json(R"({"subject": "disconnect", "from": "p1", "source": "p1"})")
                                             << true;
        // t1 passes only the teacher check, which is enough here even though the source is another
        // participant.
        QTest::newRow("disconnect: a teacher removes")
            << json(R"({"subject": "disconnect", "from": "t1", "source": "p1"})") << true;
        QTest::newRow("disconnect: a member removes another")
            << json(R"({"subject": "disconnect", "from": "p2", "source": "p1"})") << false;
        // Anyone in the meeting, for itself.
        QTest::newRow("call-up from a member") << json(R"({"subject": "call-up", "from": "p1", "source": "p1"})")
                                               << true;
        // Naming itself consistently is not enough here, as it is for connect: p9 fails the member
        // check.
        QTest::newRow("call-up from outside the meeting")
            << json(R"({"subject": "call-up", "from": "p9", "source": "p9"})") << false;
        QTest::newRow("hang-up on another member's call")
            << json(R"({"subject": "hang-up", "from": "p1", "source": "p2"})") << false;
        // Same "from" and "source" as in the mediastream-label row below, which is accepted: a
        // call of the receiver's is open to members for the label but not for hanging up.
        QTest::newRow("hang-up on the receiver's call, from a member")
            << json(R"({"subject": "hang-up", "from": "p1", "source": "admin-receiver"})") << false;
        // Accepted without any "source": being a member is enough.
        QTest::newRow("playMedia from a member") << json(R"({"subject": "playMedia", "from": "p2"})") << true;
        QTest::newRow("stream label on the receiver's call")
            << json(R"({"subject": "mediastream-label", "from": "p1", "source": "admin-receiver"})") << true;
        // Outside the table.
        QTest::newRow("a subject nobody acts on")
            << json(R"({"subject": "shuffle", "from": "admin-receiver"})") << false;
    }

    void verdicts()
    {
        QFETCH(QJsonObject, message);
        QFETCH(bool, accepted);
        QCOMPARE(SenderTable::accepts(message, checks()), accepted);
    }

    // Without a meeting to ask, nothing passes; the latest meeting answers.
    void meetingChecksFollowTheLatestMeeting()
    {
        const QJsonObject fromReceiver = json(R"({"subject": "set-teacher", "from": "admin-receiver"})");
        QVERIFY(!SenderTable::acceptedInMeeting(fromReceiver));
        // Only the addresses of these two variables are used: each stands for a meeting that owns
        // its checks.
        int first = 0;
        int second = 0;
        SenderTable::setMeetingChecks(&first, checks());
        QVERIFY(SenderTable::acceptedInMeeting(fromReceiver));
        // This receiver check refuses everyone, so the refusal below shows that the later owner
        // decides. The other two functions can stay empty because set-teacher is the receiver's
        // alone.
        SenderTable::setMeetingChecks(&second, {[](const QString &) { return false; }, {}, {}});
        QVERIFY(!SenderTable::acceptedInMeeting(fromReceiver));
        // Clearing the latest owner brings the earlier one's checks back instead of leaving none.
        SenderTable::clearMeetingChecks(&second);
        QVERIFY(SenderTable::acceptedInMeeting(fromReceiver));
        // Has to happen before the method returns: the key is the address of a local variable, and
        // the checks would otherwise stay in force for later tests.
        SenderTable::clearMeetingChecks(&first);
        QVERIFY(!SenderTable::acceptedInMeeting(fromReceiver));
    }

    // Every handler of the client's signalling objects goes through the
    // table: none handles a subject the table does not know.
    void everyHandledSubjectIsInTheTable()
    {
        CastwellTest::FakeMessenger messenger;
        orvel::client::SessionSignaling session(&messenger);
        orvel::client::MeetingSignaling meeting(&messenger);
        orvel::WebRTCSignaling call(QStringLiteral("c1"), QStringLiteral("admin-receiver"), &messenger);
        orvel::media::MediaListSignaling media(&messenger);
        QStringList missing;
        // The casts give the braced list a single element type, without which the loop would not
        // compile. A signalling class is covered only once it is listed here.
        for (const orvel::SignalingInterface *object :
             {static_cast<orvel::SignalingInterface *>(&session), static_cast<orvel::SignalingInterface *>(&meeting),
              static_cast<orvel::SignalingInterface *>(&call), static_cast<orvel::SignalingInterface *>(&media)}) {
            // An object reporting no subjects would pass the inner loop without a single check.
            QVERIFY(!object->handledSubjects().isEmpty());
            for (const QString &subject : object->handledSubjects()) {
                // Unknown subjects are collected, not failed on one by one, so that one run names
                // them all.
                if (!SenderTable::senderOf(subject))
                    missing << subject;
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String(", "))));
    }
};

CASTWELL_TEST_MAIN(SenderTableTest)
#include "SenderTableTest.moc"
