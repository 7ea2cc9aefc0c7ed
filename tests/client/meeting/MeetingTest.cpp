/*
 * Tests Meeting as a whole: messages, controller outcomes and media lists go in, and sessions,
 * presenter, status and signals are read back. A Fixture joins a real Meeting to a fake messenger
 * and a fake audio engine, with a local session and the participants p1 and p2. Input takes one of
 * three ways: deliver sends a message through the signalling and its sender checks, apply invokes
 * an outcome on the presenter controller by name, and some tests call the meeting or its members
 * directly. SignalLog counts from its creation, so it is made after the preparing steps.
 */
#include "Meeting.h"

#include "FakeAudioBackend.h"
#include "FakeMessenger.h"
#include "LocalAudio.h"
#include "Media.h"
#include "MediaManager.h"
#include "Session.h"
#include "TestMain.h"

#include <QJsonObject>
#include <QImage>
#include <QJsonArray>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <map>
#include <memory>

using CastwellTest::FakeMessenger;
using orvel::Session;
using orvel::client::Meeting;
using orvel::client::MeetingADController;
using orvel::media::Media;
using orvel::media::MediaPtr;

namespace {

// The uid of this client. As a message's source it marks the client's own message, or in a
// disconnect the one who is to leave.
const QString myUid = QStringLiteral("me");

// A session as the WebRTC and lobby sessions make them: its kind and far
// end set, and the audio-track switch it is asked for recorded.
class TestSession : public Session
{
public:
    // Kind and far end are written into the base class's members once it has read the node, so a
    // test can pair any device type with any session type.
    TestSession(const QJsonObject &node, SessionType type, const QString &remoteUid = QString())
        : Session(node)
    {
        m_type = type;
        m_remoteUid = remoteUid;
    }
    // Only records the request. The list keeps the asked values in order, so a test can tell one
    // request from two or from none.
    void enableAudioTrack(const bool &enable) override { audioTracks.append(enable); }
    QList<bool> audioTracks;
};

// Participants start with the microphone muted and the screen not muted, which reads back as
// inputEnabled false and screenEnabled true. A row that expects the opposite shows a real change;
// a row that expects these values shows that a message was ignored. The name is the uid in
// capitals, so p1 is called P1.
QJsonObject participantNode(const QString &uid, const QString &deviceType = QStringLiteral("desktop"))
{
    return {{"uid", uid},         {"name", uid.toUpper()}, {"deviceType", deviceType}, {"deviceOS", "linux"},
            {"connection-status", Session::SessionConnected}, {"mutedMic", true}, {"mutedScreen", false}};
}

// A meeting of this client ("me") with two participants, p1 and p2, over a
// fake messenger; the local session is a desktop session whose far end is
// the receiver.
struct Fixture
{
    // The parameters are what the presenter outcomes depend on: whether the meeting has a local
    // session, of which kind, and whether its microphone is on. The local session is built in any
    // case; withLocal only decides whether the meeting is told of it, so a test can still read its
    // switches.
    explicit Fixture(bool withLocal = true, Session::SessionType localType = Session::SessionTypeDesktop,
                     bool localMicOn = true)
        : meeting(&messenger)
    {
        // LocalAudio is one instance for the whole process, so each fixture binds its own fake
        // engine to it.
        orvel::LocalAudio::instance()->bindEngine(&audio);
        QJsonObject node{{"uid", myUid},          {"name", "Room laptop"}, {"deviceType", "desktop"},
                         {"connection-status", 1}, {"mutedScreen", true},   {"mutedMic", !localMicOn}};
        local = std::make_unique<TestSession>(node, localType, QStringLiteral("admin-receiver"));
        meeting.setClientUID(myUid);
        if (withLocal)
            meeting.setLocalSession(local.get());
        p1 = add("p1");
        p2 = add("p2");
    }
    // Runs before the members are destroyed, so the shared LocalAudio lets go of the fake engine
    // while that still exists.
    ~Fixture() { orvel::LocalAudio::instance()->bindEngine(nullptr); }

    // Creates a participant and hands it to the meeting's sessions list, which owns it from then
    // on. The returned pointer is only for looking at the session and must not be used once the
    // session has been removed and deleted.
    TestSession *add(const QString &uid, const QString &deviceType = QStringLiteral("desktop"),
                     Session::SessionType type = Session::SessionTypeDesktop)
    {
        auto *session = new TestSession(participantNode(uid, deviceType), type);
        meeting.addSession(session);
        return session;
    }
    // The local session is not in the sessions list unless a test adds it, so its uid is answered
    // from the fixture.
    Session *byUid(const QString &uid) const
    {
        return uid == myUid ? local.get() : meeting.sessions()->sessionByUid(uid);
    }
    void deliver(const QJsonObject &message) { messenger.deliver(message); }
    // A controller outcome as the controller reports it: "name" or
    // "name:argument"; "status:N" sets the meeting status instead.
    void apply(const QString &step)
    {
        // Splits at the first colon: presenterChangeFromOtherToOther:p1 gives that name and the
        // argument p1, and status:2 gives the number 2. A step without a colon has an empty
        // argument.
        const QString name = step.section(':', 0, 0);
        const QString argument = step.section(':', 1);
        if (name == "status") {
            meeting.setStatus(Meeting::MeetingStatus(argument.toInt()));
            return;
        }
        // The colon decides whether the method with one string or the one without arguments is
        // looked up. invokeMethod returns false when no method has that name and those argument
        // types, so a misspelt step fails here. The check returns only from apply; the calling
        // test runs on with the failure recorded.
        const bool invoked = step.contains(':')
            ? QMetaObject::invokeMethod(meeting.adController(), name.toLatin1(), Q_ARG(QString, argument))
            : QMetaObject::invokeMethod(meeting.adController(), name.toLatin1());
        QVERIFY2(invoked, qPrintable(step));
    }

    // The order of the members matters. The meeting is given pointers to the messenger and the
    // local session, and members are destroyed from last to first, so the meeting goes before both
    // of them.
    CastwellTest::FakeAudioBackend audio;
    FakeMessenger messenger;
    std::unique_ptr<TestSession> local;
    Meeting meeting;
    TestSession *p1 = nullptr;
    TestSession *p2 = nullptr;
};

// The names of the session's switches that are on, in a fixed order.
QString flagsOn(const Session *session)
{
    QStringList on;
    // The switches are read by property name, and an unknown name would simply count as off.
    // Expected strings have to follow this order, as in "screenEnabled outputEnabled".
    for (const char *flag : {"screenEnabled", "camEnabled", "outputEnabled", "isAD", "viewAD"}) {
        if (session->property(flag).toBool())
            on << QString::fromLatin1(flag);
    }
    return on.join(' ');
}

// Counts every emission of the meeting's own signals by name.
class SignalLog
{
public:
    // Starts at methodOffset, so signals inherited from QObject are left out, and keeps one spy
    // per name. Overloads of one name would share an entry, with the last spy replacing the
    // earlier ones.
    explicit SignalLog(Meeting *meeting)
    {
        const QMetaObject &meta = Meeting::staticMetaObject;
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            const QMetaMethod method = meta.method(i);
            if (method.methodType() == QMetaMethod::Signal)
                m_spies[QString::fromLatin1(method.name())] = std::make_unique<QSignalSpy>(meeting, method);
        }
    }
    // at() throws for a name that is no signal of Meeting, so a misspelt name stops the test
    // instead of counting as never emitted.
    int count(const QString &name) const { return m_spies.at(name)->count(); }
    // The names emitted at least once, among those given.
    QStringList emitted(const QStringList &names) const
    {
        // The result keeps the order of the given names, not the order of emission, so it says
        // nothing about which signal came first.
        QStringList list;
        for (const QString &name : names) {
            if (count(name) > 0)
                list << name;
        }
        return list;
    }

private:
    std::map<QString, std::unique_ptr<QSignalSpy>> m_spies;
};

} // namespace

// Lets a test column hold a SessionType. The macro has to stand at global scope, which is why the
// unnamed namespace is closed above it and opened again below.
Q_DECLARE_METATYPE(Session::SessionType)

namespace {

// Items of a received list from "type/status" pairs, with ids "m0", "m1"...
QList<MediaPtr> mediaItems(const QStringList &items)
{
    QList<MediaPtr> list;
    for (int i = 0; i < items.size(); ++i) {
        // Example: "4/3" at index 0 becomes an item of type 4 with status 3 and the id m0, owned
        // by p1. A missing part would read as 0, since toInt gives 0 for an empty string.
        auto *item = new Media(QStringLiteral("item %1").arg(i), items[i].section('/', 0, 0).toInt(),
                               items[i].section('/', 1).toInt(), "P1", "p1");
        item->setId(QStringLiteral("m%1").arg(i));
        list << MediaPtr(item);
    }
    return list;
}

} // namespace

// Each test, and each row of a test, builds its own Fixture, so no session, presenter or status
// carries over from one to the next.
class MeetingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void participantMessages_data()
    {
        // Who presents before the message arrives; empty leaves nobody presenting.
        QTest::addColumn<QString>("presenter");
        QTest::addColumn<QJsonObject>("message");
        // The session whose property is read afterwards. It is the one the message is about or
        // could wrongly change, which need not be the sender.
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("expected");

        auto muteBody = [](const QString &uid, const QJsonValue &mute) {
            QJsonObject body{{"uid", uid}};
            if (!mute.isUndefined())
                body.insert("mute", mute);
            return body;
        };
        // Camera switches travel in the body, while screen-size, set-teacher and
        // set-connection-status carry their values at the top level of the message.
        const QJsonObject onoff{{"onoff", true}};

        QTest::newRow("mute-mic true turns the input off")
            << "" << QJsonObject{{"subject", "mute-mic"}, {"from", "p1"}, {"source", "p2"}, {"body", muteBody("p1", false)}}
            << "p1" << QByteArray("inputEnabled") << QVariant(true);
        QTest::newRow("mute-mic without mute turns the input on")
            << "" << QJsonObject{{"subject", "mute-mic"}, {"from", "p1"}, {"source", "p2"}, {"body", muteBody("p1", QJsonValue())}}
            << "p1" << QByteArray("inputEnabled") << QVariant(true);
        QTest::newRow("mute-mic from this client changes nothing")
            << "" << QJsonObject{{"subject", "mute-mic"}, {"source", myUid}, {"body", muteBody("p1", false)}} << "p1"
            << QByteArray("inputEnabled") << QVariant(false);
        QTest::newRow("mute-mic naming nobody changes nothing")
            << "" << QJsonObject{{"subject", "mute-mic"}, {"source", "p2"}, {"body", muteBody("", false)}} << "p1"
            << QByteArray("inputEnabled") << QVariant(false);
        // The participant starts with the screen on, so false can only come from this message.
        QTest::newRow("mute-screen true turns the screen off")
            << "" << QJsonObject{{"subject", "mute-screen"}, {"from", "p1"}, {"source", "p1"}, {"body", muteBody("p1", true)}}
            << "p1" << QByteArray("screenEnabled") << QVariant(false);
        QTest::newRow("mute-screen from this client changes nothing")
            << "" << QJsonObject{{"subject", "mute-screen"}, {"source", myUid}, {"body", muteBody("p1", true)}}
            << "p1" << QByteArray("screenEnabled") << QVariant(true);
        // Another participant's state is not a participant's to report.
        QTest::newRow("mute-screen about another participant changes nothing")
            << "" << QJsonObject{{"subject", "mute-screen"}, {"from", "p2"}, {"source", "p2"}, {"body", muteBody("p1", true)}}
            << "p1" << QByteArray("screenEnabled") << QVariant(true);
        // The source names p1 but the message came from p2. The two have to agree, so p1's camera
        // stays off.
        QTest::newRow("active-camera about another participant changes nothing")
            << "" << QJsonObject{{"subject", "active-camera"}, {"from", "p2"}, {"source", "p1"}, {"body", onoff}}
            << "p1" << QByteArray("camEnabled") << QVariant(false);
        // A session that was never told a size reads as 0 by 0. That is not equal to a default
        // QSize, which is -1 by -1, so the zeros have to be written out.
        QTest::newRow("screen-size about another participant changes nothing")
            << ""
            << QJsonObject{{"subject", "screen-size"}, {"from", "p2"}, {"source", "p1"}, {"width", 1280},
                           {"height", 720}}
            << "p1" << QByteArray("size") << QVariant(QSize(0, 0));
        QTest::newRow("set-teacher from a participant changes nothing")
            << "" << QJsonObject{{"subject", "set-teacher"}, {"from", "p2"}, {"target", "p1"}, {"teacher", 1}}
            << "p1" << QByteArray("teacherStatus") << QVariant(0);
        QTest::newRow("screen-size sets the sender's size")
            << ""
            << QJsonObject{{"subject", "screen-size"}, {"from", "p1"}, {"source", "p1"}, {"width", 1280},
                           {"height", 720}}
            << "p1" << QByteArray("size") << QVariant(QSize(1280, 720));
        QTest::newRow("screen-size from this client changes nothing")
            << ""
            << QJsonObject{{"subject", "screen-size"}, {"from", "p1"}, {"source", myUid}, {"width", 1280},
                           {"height", 720}}
            << "p1" << QByteArray("size") << QVariant(QSize(0, 0));
        QTest::newRow("active-camera switches the sender's camera")
            << "" << QJsonObject{{"subject", "active-camera"}, {"from", "p1"}, {"source", "p1"}, {"body", onoff}}
            << "p1" << QByteArray("camEnabled") << QVariant(true);
        QTest::newRow("active-camera from this client changes nothing")
            << "" << QJsonObject{{"subject", "active-camera"}, {"from", "p1"}, {"source", myUid}, {"body", onoff}}
            << "p1" << QByteArray("camEnabled") << QVariant(false);
        // The three status-camera-ad rows differ only in who presents: the same message from p1
        // counts while p1 presents and is ignored while p2 or nobody does.
        QTest::newRow("status-camera-ad from the presenter")
            << "p1" << QJsonObject{{"subject", "status-camera-ad"}, {"from", "p1"}, {"source", "p1"}, {"body", onoff}}
            << "p1" << QByteArray("camEnabled") << QVariant(true);
        QTest::newRow("status-camera-ad from someone else than the presenter")
            << "p2" << QJsonObject{{"subject", "status-camera-ad"}, {"from", "p1"}, {"source", "p1"}, {"body", onoff}}
            << "p1" << QByteArray("camEnabled") << QVariant(false);
        QTest::newRow("status-camera-ad while nobody presents")
            << "" << QJsonObject{{"subject", "status-camera-ad"}, {"from", "p1"}, {"source", "p1"}, {"body", onoff}}
            << "p1" << QByteArray("camEnabled") << QVariant(false);
        // The target, not the sender, says whose status changes. It can be the local session too,
        // although that one is not in the sessions list.
        QTest::newRow("set-teacher names the local session")
            << ""
            << QJsonObject{{"subject", "set-teacher"}, {"from", "admin-receiver"}, {"target", myUid}, {"teacher", 3}}
            << myUid << QByteArray("teacherStatus") << QVariant(3);
        QTest::newRow("set-teacher names a participant")
            << ""
            << QJsonObject{{"subject", "set-teacher"}, {"from", "admin-receiver"}, {"target", "p1"}, {"teacher", 1}}
            << "p1" << QByteArray("teacherStatus") << QVariant(1);
        // 9 is no teacher status, so the old value 0 stays: the number is neither stored nor moved
        // to the nearest valid one.
        QTest::newRow("set-teacher with a value outside the statuses")
            << ""
            << QJsonObject{{"subject", "set-teacher"}, {"from", "admin-receiver"}, {"target", "p1"}, {"teacher", 9}}
            << "p1" << QByteArray("teacherStatus") << QVariant(0);
        QTest::newRow("set-teacher from a participant")
            << "" << QJsonObject{{"subject", "set-teacher"}, {"from", "p2"}, {"target", "p1"}, {"teacher", 3}} << "p1"
            << QByteArray("teacherStatus") << QVariant(0);
        // The receiver may set teachers, but with this client as the source the message is
        // ignored; without the source the same message would give p1 status 3.
        QTest::newRow("set-teacher about this client's own message")
            << ""
            << QJsonObject{{"subject", "set-teacher"}, {"from", "admin-receiver"}, {"source", myUid},
                           {"target", "p1"}, {"teacher", 3}}
            << "p1" << QByteArray("teacherStatus") << QVariant(0);
        // SessionFailed differs from the SessionConnected that participants start with, so this
        // row shows a change, and the two rows after it can show its absence.
        QTest::newRow("set-connection-status from the receiver")
            << ""
            << QJsonObject{{"subject", "set-connection-status"}, {"from", "admin-receiver"}, {"target", "p1"},
                           {"connection-status", Session::SessionFailed}}
            << "p1" << QByteArray("status") << QVariant(int(Session::SessionFailed));
        QTest::newRow("set-connection-status from a participant")
            << ""
            << QJsonObject{{"subject", "set-connection-status"}, {"from", "p2"}, {"target", "p1"},
                           {"connection-status", Session::SessionFailed}}
            << "p1" << QByteArray("status") << QVariant(int(Session::SessionConnected));
        QTest::newRow("set-connection-status about this client's own message")
            << ""
            << QJsonObject{{"subject", "set-connection-status"}, {"from", "admin-receiver"}, {"source", myUid},
                           {"target", "p1"}, {"connection-status", Session::SessionFailed}}
            << "p1" << QByteArray("status") << QVariant(int(Session::SessionConnected));
    }

    // One message about one participant, against the participant's state.
    void participantMessages()
    {
        QFETCH(QString, presenter);
        QFETCH(QJsonObject, message);
        QFETCH(QString, uid);
        QFETCH(QByteArray, property);
        QFETCH(QVariant, expected);

        Fixture fixture;
        // The presenter is set through the controller and not by a message, so the message under
        // test is the only one delivered.
        if (!presenter.isEmpty())
            fixture.apply("presenterChangeFromOtherToOther:" + presenter);
        fixture.deliver(message);

        const QVariant actual = fixture.byUid(uid)->property(property);
        // Whole numbers are compared as ints, so a property that reads back as an enum still
        // matches the plain number of the row. Other types, such as bool and QSize, are compared
        // as they are.
        if (expected.type() == QVariant::Int)
            QCOMPARE(actual.toInt(), expected.toInt());
        else
            QCOMPARE(actual, expected);
    }

    // The teacher view is told to recount whether or not a session matched.
    void setTeacherAnnouncesTheTeachers()
    {
        Fixture fixture;
        QSignalSpy teachers(&fixture.meeting, &Meeting::activeTeachersChanged);
        fixture.deliver({{"subject", "set-teacher"}, {"from", "admin-receiver"}, {"target", "p1"}, {"teacher", 3}});
        fixture.deliver({{"subject", "set-teacher"}, {"from", "admin-receiver"}, {"target", "nobody"}, {"teacher", 3}});
        // Two messages give two announcements but one teacher: p1 gets a status that puts it in
        // the list, and the uid of the second message belongs to no session.
        QCOMPARE(teachers.count(), 2);
        QCOMPARE(fixture.meeting.activeTeachers()->rowCount(), 1);
    }

    void disconnect_data()
    {
        // from is who sent the message and source is who is to leave. In these rows this client's
        // meeting ends only when source is its own uid and the sender is the receiver or a
        // teacher.
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("p2IsTeacher");
        QTest::addColumn<bool>("disconnected");
        QTest::addColumn<QStringList>("remaining");

        QTest::newRow("this client removed by the receiver")
            << "admin-receiver" << myUid << false << true << QStringList{"p1", "p2"};
        QTest::newRow("this client removed by a teacher") << "p2" << myUid << true << true << QStringList{"p1", "p2"};
        // The same message as in the row above; only p2's teacher status differs, and that decides
        // whether it is accepted. The two rows about p1 removed by p2 form the same kind of pair.
        QTest::newRow("this client named by a participant")
            << "p2" << myUid << false << false << QStringList{"p1", "p2"};
        QTest::newRow("a participant leaves") << "p1" << "p1" << false << false << QStringList{"p2"};
        QTest::newRow("a participant removed by the receiver")
            << "admin-receiver" << "p1" << false << false << QStringList{"p2"};
        QTest::newRow("a participant removed by a teacher") << "p2" << "p1" << true << false << QStringList{"p2"};
        QTest::newRow("a participant removed by another") << "p2" << "p1" << false << false
                                                          << QStringList{"p1", "p2"};
        // p9 may report its own leaving, so the message is accepted, but no session has that uid
        // and the list stays as it was.
        QTest::newRow("an unknown participant leaves") << "p9" << "p9" << false << false << QStringList{"p1", "p2"};
    }

    // "disconnect": this client's own ends its meeting and keeps the list;
    // another's removes only that participant; nobody else may send it.
    void disconnect()
    {
        QFETCH(QString, from);
        QFETCH(QString, source);
        QFETCH(bool, p2IsTeacher);
        QFETCH(bool, disconnected);
        QFETCH(QStringList, remaining);

        Fixture fixture;
        // Has to be set before the delivery, because the sender is judged when the message
        // arrives.
        if (p2IsTeacher)
            fixture.p2->setTeacherStatus(Session::TeacherStatusActive);
        // A presenter and an open invitation are put in place first. The end of the meeting then
        // has both to clear, and the other rows have an invitation that must survive.
        fixture.apply("presenterChangeFromOtherToOther:p1");
        QVERIFY(fixture.meeting.adController()->setADChangeStatus(MeetingADController::ADChangeInvitationReceived));
        SignalLog log(&fixture.meeting);

        fixture.deliver({{"subject", "disconnect"}, {"from", from}, {"source", source}, {"to", myUid}});

        QCOMPARE(log.count("disconnected"), disconnected ? 1 : 0);
        QStringList uids;
        // The sessions come in the order in which they were added, so p1 stands before p2 in the
        // expected list.
        for (Session *session : fixture.meeting.sessions()->sessions())
            uids << session->uid();
        QCOMPARE(uids, remaining);
        if (disconnected) {
            QCOMPARE(fixture.meeting.presenter(), nullptr);
            QCOMPARE(fixture.meeting.presenterUid(), QString());
            // The presenter goes from p1 to nobody in one change, so one signal is due even if the
            // clearing passes through several steps.
            QCOMPARE(log.count("presenterChanged"), 1);
            QCOMPARE(fixture.meeting.adChangeStatus(), MeetingADController::ADChangeIdle);
        } else {
            // Neither another participant's leaving nor a refused message may touch the invitation
            // this client has received.
            QCOMPARE(fixture.meeting.adChangeStatus(), MeetingADController::ADChangeInvitationReceived);
        }
    }

    void presenterOutcomes_data()
    {
        QTest::addColumn<bool>("withLocal");
        QTest::addColumn<Session::SessionType>("localType");
        QTest::addColumn<bool>("micOn");
        // Steps applied before the outcome to reach its starting state. The log is made after
        // them, so their signals are not counted.
        QTest::addColumn<QStringList>("road");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("presenter");
        // The local session's switches as flagsOn writes them; an empty string means that all five
        // are off.
        QTest::addColumn<QString>("localFlags");
        // Which of p1 and p2 have isAD on. The local session's own flag shows in the column
        // before.
        QTest::addColumn<QStringList>("presenting");
        QTest::addColumn<QStringList>("emitted");

        const auto desktop = Session::SessionTypeDesktop;
        const auto lobby = Session::SessionTypeLobby;
        // Declared as ints because the status column holds ints: a value streamed into a row has
        // to have exactly the type of its column.
        const int idle = Meeting::MeetingIdle;
        const int presenting = Meeting::MeetingPresenting;
        const int split = Meeting::MeetingSplitView;
        // Serves both as a preparing step and as the outcome under test.
        const QString otherToP1 = "presenterChangeFromOtherToOther:p1";

        // With the microphone on, only the screen is switched on and the computer's sound stays
        // off.
        QTest::newRow("request granted while nobody presents")
            << true << desktop << true << QStringList{} << "presenterResponseAccepted" << presenting << myUid
            << "screenEnabled" << QStringList{} << QStringList{"presenterChanged"};
        // Differs from the row above in the microphone alone, and outputEnabled joins the expected
        // switches.
        QTest::newRow("request granted, microphone off: sound on")
            << true << desktop << false << QStringList{} << "presenterResponseAccepted" << presenting << myUid
            << "screenEnabled outputEnabled" << QStringList{} << QStringList{"presenterChanged"};
        // The grant already makes this client the presenter and takes the flag from p1, but the
        // screen stays off. The row "from p1 to me" takes the next step and expects it on.
        QTest::newRow("request granted while p1 presents: the screen waits")
            << true << desktop << true << QStringList{otherToP1} << "presenterResponseAccepted" << presenting << myUid
            << "" << QStringList{} << QStringList{"presenterChanged"};
        // A lobby session becomes presenter without any of its switches, even with the microphone
        // off, which turns the sound on for a desktop session.
        QTest::newRow("request granted to a lobby session")
            << true << lobby << false << QStringList{} << "presenterResponseAccepted" << presenting << myUid << ""
            << QStringList{} << QStringList{"presenterChanged"};
        // The road uses a refused removal because that outcome leaves isAD on, as its own row
        // below shows. The refused request then has a flag to clear.
        QTest::newRow("request refused")
            << true << desktop << true << QStringList{"removePresenterResponseDenied"} << "presenterResponseDenied"
            << idle << "" << "" << QStringList{} << QStringList{};
        // The answer may be all the receiver says of a release: nobody
        // presents any more, without waiting for a broadcast.
        QTest::newRow("removal granted")
            << true << desktop << false << QStringList{"presenterResponseAccepted"}
            << "removePresenterResponseAccepted" << idle << "" << "" << QStringList{}
            << QStringList{"presenterChanged", "meRemovedFromPresenter"};
        // Starts with nobody presenting, so the effect stands alone: the refusal sets this
        // client's isAD and leaves status and presenter as they are.
        QTest::newRow("removal refused") << true << desktop << true << QStringList{} << "removePresenterResponseDenied"
                                         << idle << "" << "isAD" << QStringList{} << QStringList{};
        // An accepted invitation ends in the same state as a granted request, so the expectations
        // match those of the first row.
        QTest::newRow("invitation accepted")
            << true << desktop << true << QStringList{} << "presenterInvitationAccepted" << presenting << myUid
            << "screenEnabled" << QStringList{} << QStringList{"presenterChanged"};
        // The road makes this client presenter with its screen on. The rejection returns the
        // status to idle and turns the screen off, while the presenter stays this client, so
        // presenterChanged is not expected.
        QTest::newRow("invitation rejected")
            << true << desktop << true << QStringList{"presenterInvitationAccepted"} << "presenterInvitationRejected"
            << idle << myUid << "" << QStringList{} << QStringList{"presenterInvitationRejected"};
        QTest::newRow("invitation received is passed on")
            << true << desktop << true << QStringList{} << "presenterInvitationReceived" << idle << "" << ""
            << QStringList{} << QStringList{"presenterInvitationReceived"};
        // Outside a lobby the presenter is still this client after the outcome: status and
        // switches go back, and meRemovedFromPresenter is the only signal. The lobby row that
        // follows also clears the presenter and therefore expects presenterChanged as well.
        QTest::newRow("from me to nobody")
            << true << desktop << true << QStringList{"presenterResponseAccepted"} << "presenterChangeFromMeToNobody"
            << idle << myUid << "" << QStringList{} << QStringList{"meRemovedFromPresenter"};
        QTest::newRow("from me to nobody in a lobby")
            << true << lobby << true << QStringList{"presenterResponseAccepted"} << "presenterChangeFromMeToNobody"
            << idle << "" << "" << QStringList{} << QStringList{"presenterChanged", "meRemovedFromPresenter"};
        // Unlike the step from nobody to p1, handing over from this client turns on no viewAD and
        // fires no presenterChangeAD.
        QTest::newRow("from me to p1")
            << true << desktop << true << QStringList{"presenterResponseAccepted"}
            << "presenterChangeFromMeToOther:p1" << presenting << "p1" << "" << QStringList{"p1"}
            << QStringList{"presenterChanged"};
        // p9 belongs to no session, so the whole outcome is ignored and this client goes on
        // presenting with its screen on.
        QTest::newRow("from me to an unknown uid")
            << true << desktop << true << QStringList{"presenterResponseAccepted"}
            << "presenterChangeFromMeToOther:p9" << presenting << myUid << "screenEnabled" << QStringList{}
            << QStringList{};
        // The grant in the road has already made this client the presenter, so this step only
        // turns on the screen that was waiting and has no change left to signal.
        QTest::newRow("from p1 to me")
            << true << desktop << true << QStringList{otherToP1, "presenterResponseAccepted"}
            << "presenterChangeFromOtherToMe" << presenting << myUid << "screenEnabled" << QStringList{}
            << QStringList{};
        // In a lobby the outcome is only passed on by the signal of the same name; status,
        // presenter and switches stay as they were.
        QTest::newRow("from p1 to me in a lobby")
            << true << lobby << true << QStringList{} << "presenterChangeFromOtherToMe" << idle << "" << ""
            << QStringList{} << QStringList{"presenterChangeFromOtherToMe"};
        QTest::newRow("from nobody to p1") << true << desktop << true << QStringList{} << otherToP1 << presenting
                                           << "p1" << "viewAD" << QStringList{"p1"}
                                           << QStringList{"presenterChanged", "presenterChangeAD"};
        // p1's flag has to go when p2's comes, so the list of flagged participants holds p2 alone.
        QTest::newRow("from p1 to p2: one presenter at a time")
            << true << desktop << true << QStringList{otherToP1} << "presenterChangeFromOtherToOther:p2" << presenting
            << "p2" << "viewAD" << QStringList{"p2"} << QStringList{"presenterChanged", "presenterChangeAD"};
        QTest::newRow("from p1 to an unknown uid")
            << true << desktop << true << QStringList{otherToP1} << "presenterChangeFromOtherToOther:p9" << presenting
            << "p1" << "viewAD" << QStringList{"p1"} << QStringList{};
        // viewAD stays on after the presenter has gone, while the presenting status and p1's flag
        // do not.
        QTest::newRow("from p1 to nobody")
            << true << desktop << true << QStringList{otherToP1} << "presenterChangeFromOtherToNobody" << idle << ""
            << "viewAD" << QStringList{} << QStringList{"presenterChanged"};
        // The 2 in status:2 has to remain the number of MeetingSplitView, or the row would start
        // from another status. The step stands after the one that makes p1 presenter, because that
        // outcome sets the presenting status itself.
        QTest::newRow("from p1 to nobody in split view keeps split view")
            << true << desktop << true << QStringList{otherToP1, "status:2"} << "presenterChangeFromOtherToNobody"
            << split << "" << "viewAD" << QStringList{} << QStringList{"presenterChanged"};
        // Ends like the row from p1 to nobody, with presentInvitationRemoved fired in addition.
        QTest::newRow("invited, then nobody")
            << true << desktop << true << QStringList{otherToP1} << "presenterChangeFromInvitedToNobody" << idle << ""
            << "viewAD" << QStringList{} << QStringList{"presentInvitationRemoved", "presenterChanged"};
        QTest::newRow("invited, then p2")
            << true << desktop << true << QStringList{} << "presenterChangeFromInvitedToOther:p2" << presenting << "p2"
            << "viewAD" << QStringList{"p2"}
            << QStringList{"presentInvitationRemoved", "presenterChanged", "presenterChangeAD"};
        // Without a local session an outcome leaves the meeting as it was; in the row after this
        // one not even p1 is flagged as presenter.
        QTest::newRow("no local session: a granted request changes nothing")
            << false << desktop << true << QStringList{} << "presenterResponseAccepted" << idle << "" << ""
            << QStringList{} << QStringList{};
        QTest::newRow("no local session: from nobody to p1 changes nothing")
            << false << desktop << true << QStringList{} << otherToP1 << idle << "" << "" << QStringList{}
            << QStringList{};
    }

    // Each presenter outcome of the controller, from a given start, against
    // the meeting's status and presenter, the local session's switches, the
    // participants flagged as presenter and the meeting's signals.
    void presenterOutcomes()
    {
        QFETCH(bool, withLocal);
        QFETCH(Session::SessionType, localType);
        QFETCH(bool, micOn);
        QFETCH(QStringList, road);
        QFETCH(QString, outcome);
        QFETCH(int, status);
        QFETCH(QString, presenter);
        QFETCH(QString, localFlags);
        QFETCH(QStringList, presenting);
        QFETCH(QStringList, emitted);

        Fixture fixture(withLocal, localType, micOn);
        for (const QString &step : road)
            fixture.apply(step);
        SignalLog log(&fixture.meeting);

        fixture.apply(outcome);

        QCOMPARE(int(fixture.meeting.status()), status);
        QCOMPARE(fixture.meeting.presenterUid(), presenter);
        // The uid and the pointer are two ways to read the same presenter and have to agree, also
        // when there is none.
        QCOMPARE(fixture.meeting.presenter() ? fixture.meeting.presenter()->uid() : QString(), presenter);
        QCOMPARE(flagsOn(fixture.local.get()), localFlags);
        QStringList flagged;
        for (Session *session : {fixture.p1, fixture.p2}) {
            if (session->isAD())
                flagged << session->uid();
        }
        QCOMPARE(flagged, presenting);
        // The expected lists of the rows follow the order of these names. Signals not named here,
        // such as statusChanged, are not looked at.
        QCOMPARE(log.emitted({"presentInvitationRemoved", "presenterChanged", "meRemovedFromPresenter",
                              "presenterInvitationReceived", "presenterInvitationRejected", "presenterChangeAD",
                              "presenterChangeFromOtherToMe"}),
                 emitted);
    }

    // The receiver's answer comes through the signalling and the controller;
    // the same answer from a participant is dropped on the way.
    void grantedRequestOverTheMessenger()
    {
        Fixture fixture;
        // Moves the controller to waiting for an answer; only from there does the response below
        // have something to decide.
        QVERIFY(fixture.meeting.requestPresenter());
        const QJsonObject granted{{"subject", "active-display-response"}, {"to", myUid},
                                  {"body", QJsonObject{{"success", true}}}};

        // The participant's answer goes first, while the controller is still waiting. After the
        // real one it would be at presenter already, and a wrongly accepted answer would no longer
        // show.
        QJsonObject spoofed = granted;
        spoofed.insert("from", "p1");
        fixture.deliver(spoofed);
        QCOMPARE(fixture.meeting.adChangeStatus(), MeetingADController::ADChangeWaitingToPresenter);
        QCOMPARE(fixture.meeting.status(), Meeting::MeetingIdle);

        QJsonObject answer = granted;
        answer.insert("from", "admin-receiver");
        fixture.deliver(answer);
        // The accepted answer has to reach the controller, the meeting's status and presenter, and
        // the local session's screen alike, so all of them are checked.
        QCOMPARE(fixture.meeting.adChangeStatus(), MeetingADController::ADChangePresenter);
        QCOMPARE(fixture.meeting.status(), Meeting::MeetingPresenting);
        QCOMPARE(fixture.meeting.presenter(), fixture.local.get());
        QVERIFY(fixture.local->screenEnabled());
    }

    void acceptInvitation_data()
    {
        QTest::addColumn<bool>("withLocal");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("invited");
        QTest::addColumn<bool>("accepted");
        // The controller's status after the call, which shows whether the acceptance went through
        // the controller.
        QTest::addColumn<MeetingADController::ADChangeStatus>("controller");

        QTest::newRow("invited") << true << int(Meeting::MeetingIdle) << true << true
                                 << MeetingADController::ADChangeAcceptingInvitation;
        QTest::newRow("not invited") << true << int(Meeting::MeetingIdle) << false << false
                                     << MeetingADController::ADChangeIdle;
        QTest::newRow("split view, without the controller")
            << true << int(Meeting::MeetingSplitView) << false << true << MeetingADController::ADChangeIdle;
        // Both things that would lead to acceptance are present, split view and an invitation.
        // Without a local session the call still returns false and leaves the invitation open.
        QTest::newRow("no local session") << false << int(Meeting::MeetingSplitView) << true << false
                                          << MeetingADController::ADChangeInvitationReceived;
    }

    // What the window reads of this client's place follows the controller
    // alone, whatever the meeting's presenter says.
    void windowStateFollowsTheController_data()
    {
        using C = MeetingADController;
        // The whole path from idle to the status under test, since each step has to be accepted by
        // the controller in turn.
        QTest::addColumn<QList<int>>("statuses");
        QTest::addColumn<bool>("presenting");
        // True while an answer is awaited: after asking to present, after asking to stop and after
        // accepting an invitation. An invitation merely received is not waiting, but it already
        // rules out a request of one's own.
        QTest::addColumn<bool>("waiting");
        QTest::addColumn<bool>("canRequest");
        QTest::newRow("idle") << QList<int>{} << false << false << true;
        QTest::newRow("asked") << QList<int>{C::ADChangeWaitingToPresenter} << false << true << false;
        QTest::newRow("presenting") << QList<int>{C::ADChangeWaitingToPresenter, C::ADChangePresenter} << true
                                    << false << false;
        QTest::newRow("stop asked")
            << QList<int>{C::ADChangeWaitingToPresenter, C::ADChangePresenter, C::ADChangeWaitingToRemove} << false
            << true << false;
        QTest::newRow("invited") << QList<int>{C::ADChangeInvitationReceived} << false << false << false;
        QTest::newRow("accepting")
            << QList<int>{C::ADChangeInvitationReceived, C::ADChangeAcceptingInvitation} << false << true << false;
    }
    void windowStateFollowsTheController()
    {
        QFETCH(QList<int>, statuses);
        QFETCH(bool, presenting);
        QFETCH(bool, waiting);
        QFETCH(bool, canRequest);
        Fixture fixture;
        QSignalSpy changed(&fixture.meeting, &Meeting::adChangeStatusChanged);
        for (int status : statuses)
            QVERIFY(fixture.meeting.adController()->setADChangeStatus(MeetingADController::ADChangeStatus(status)));
        // Each accepted step is announced once; the idle row takes no step and expects no signal.
        QCOMPARE(changed.count(), statuses.size());
        // Read by property name rather than by getter, so the test also covers that the properties
        // exist under these names.
        QCOMPARE(fixture.meeting.property("presenting").toBool(), presenting);
        QCOMPARE(fixture.meeting.property("waitingForRoom").toBool(), waiting);
        QCOMPARE(fixture.meeting.property("canRequestPresenter").toBool(), canRequest);
    }

    // Stopping is local first: the screen, the computer's sound and the
    // presenter place go at once, while the controller still waits.
    void stopLocalPresentationNeedsNoAnswer()
    {
        Fixture fixture;
        QVERIFY(fixture.meeting.requestPresenter());
        // The answer is given straight to the controller, so neither a message nor a sender check
        // is involved.
        fixture.meeting.adController()->processPresenterResponse(true);
        QVERIFY(fixture.meeting.presenting());
        QVERIFY(fixture.local->screenEnabled());
        // With the fixture's microphone on, the grant leaves the computer's sound off. It is
        // switched on by hand so that stopping has something to turn off.
        fixture.local->setOutputEnabled(true);
        // The request comes before the local stop: it puts the controller into waiting for
        // removal, and the stop then has to leave that status alone until the receiver answers.
        QVERIFY(fixture.meeting.requestRemovePresenter());
        fixture.meeting.stopLocalPresentation();
        QVERIFY(!fixture.local->screenEnabled());
        QVERIFY(!fixture.local->outputEnabled());
        QVERIFY(!fixture.local->isAD());
        QCOMPARE(fixture.meeting.presenter(), nullptr);
        QCOMPARE(fixture.meeting.adChangeStatus(), MeetingADController::ADChangeWaitingToRemove);
        // presenting follows the controller, and a controller that waits for removal no longer
        // counts as presenting.
        QVERIFY(!fixture.meeting.presenting());
    }

    // A refusal leaves nothing on and is told to the window.
    void refusedRequestLeavesNothingOn()
    {
        Fixture fixture;
        QVERIFY(fixture.meeting.requestPresenter());
        // Turned on by hand while the request is still open, so that the refusal has a screen to
        // turn off.
        fixture.local->setScreenEnabled(true);
        QSignalSpy refused(&fixture.meeting, &Meeting::presenterRequestRefused);
        fixture.meeting.adController()->processPresenterResponse(false);
        QCOMPARE(refused.count(), 1);
        QVERIFY(!fixture.local->screenEnabled());
        QVERIFY(!fixture.local->outputEnabled());
        QVERIFY(!fixture.meeting.presenting());
        // The refusal brings the controller back to where a new request is possible, with nothing
        // else to reset in between.
        QVERIFY(fixture.meeting.canRequestPresenter());
    }

    void acceptInvitation()
    {
        QFETCH(bool, withLocal);
        QFETCH(int, status);
        QFETCH(bool, invited);
        QFETCH(bool, accepted);
        QFETCH(MeetingADController::ADChangeStatus, controller);

        Fixture fixture(withLocal);
        // Status and invitation are set independently of each other, so a row can have split view
        // with or without an invitation.
        fixture.meeting.setStatus(Meeting::MeetingStatus(status));
        if (invited)
            QVERIFY(fixture.meeting.adController()->setADChangeStatus(MeetingADController::ADChangeInvitationReceived));
        QCOMPARE(fixture.meeting.acceptInvitation(), accepted);
        QCOMPARE(fixture.meeting.adChangeStatus(), controller);
    }

    // The participants' microphones: desktop, web-app and mobile sessions
    // other than the local one.
    void setInputEnabled()
    {
        Fixture fixture;
        // The local session is put into the list too; otherwise its being skipped would prove
        // nothing. The list then owns it, so the fixture has to give up its own pointer before it
        // is destroyed.
        fixture.meeting.addSession(fixture.local.get());
        TestSession *web = fixture.add("w1", "webapp", Session::SessionTypeWebApp);
        TestSession *mobile = fixture.add("m1", "mobile", Session::SessionTypeMobile);
        // Airplay and whiteboard sessions are in the list as the kinds that the call has to pass
        // over.
        TestSession *airplay = fixture.add("a1", "airplay", Session::SessionTypeAirplay);
        TestSession *board = fixture.add("b1", "whiteboard", Session::SessionTypeWhiteboard);

        fixture.meeting.setInputEnabled(true);

        // These four start muted, so a single call asks each of them for exactly one switch to
        // true. Both the state and the request for the audio track are checked, because one could
        // change without the other.
        for (TestSession *session : {fixture.p1, fixture.p2, web, mobile})
            QVERIFY2(session->inputEnabled() && session->audioTracks == QList<bool>{true}, qPrintable(session->uid()));
        for (TestSession *session : {airplay, board})
            QVERIFY2(!session->inputEnabled() && session->audioTracks.isEmpty(), qPrintable(session->uid()));
        // This client's own track is not asked for anything, although its session is in the same
        // list as the others.
        QVERIFY(fixture.local->audioTracks.isEmpty());
        fixture.local.release(); // the sessions model owns it now
    }

    void settersSignalOnlyOnChange()
    {
        Fixture fixture;
        SignalLog log(&fixture.meeting);
        // These are the values the fixture left behind: idle, no pin, no id, the uid "me" and no
        // receiver. Setting them again has to stay silent.
        fixture.meeting.setStatus(Meeting::MeetingIdle);
        fixture.meeting.setPin(QString());
        fixture.meeting.setId(QString());
        fixture.meeting.setClientUID(myUid);
        fixture.meeting.setReceiver(nullptr);
        for (const char *name : {"statusChanged", "pinChanged", "idChanged", "clientUIDChanged", "receiverChanged"})
            QCOMPARE(log.count(name), 0);

        // One real change for each setter, counted by the same log, so a count of one also
        // confirms that the first round added nothing.
        fixture.meeting.setStatus(Meeting::MeetingVideoPlaying);
        fixture.meeting.setPin("4821");
        fixture.meeting.setId("1234567890");
        fixture.meeting.setClientUID("me-2");
        fixture.meeting.setReceiver(fixture.p2);
        for (const char *name : {"statusChanged", "pinChanged", "idChanged", "clientUIDChanged", "receiverChanged"})
            QCOMPARE(log.count(name), 1);
        // The attendees leave out this client and the far end of its session. The new uid has
        // replaced "me", and admin-receiver is the local session's remote uid; p2, set as receiver
        // above, does not enter the list.
        QCOMPARE(fixture.meeting.attendees()->excludedUids(), (QStringList{"me-2", "admin-receiver"}));
    }

    // What the front end reads: every property has a registered type, and
    // the member objects are there for the meeting's whole life.
    void propertiesReadThroughTheMetaObject()
    {
        Fixture fixture;
        const QMetaObject &meta = Meeting::staticMetaObject;
        // Counts the properties that Meeting declares itself, without the inherited ones. Adding
        // or removing one means changing this number.
        QCOMPARE(meta.propertyCount() - meta.propertyOffset(), 15);
        for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
            const QMetaProperty property = meta.property(i);
            // UnknownType is what a property reports when its type is not known to the meta-object
            // system; it could then not be read by name.
            QVERIFY2(property.userType() != QMetaType::UnknownType, property.name());
            QVERIFY2(property.read(&fixture.meeting).isValid(), property.name());
        }
        // A null pointer converts to false, so this proves that the objects exist and not only
        // that the properties can be read.
        for (const char *member : {"mediaList", "sessions", "attendees", "activeTeachers"})
            QVERIFY2(fixture.meeting.property(member).value<QObject *>(), member);
    }

    void localOutputEnabled()
    {
        Fixture fixture;
        // The starting state is put straight into the fake engine. Writing the same value through
        // the property has to be silent; writing false has to reach the engine and signal once.
        fixture.audio.enabled = true;
        QSignalSpy changed(&fixture.meeting, &Meeting::localOutputEnabledChanged);
        fixture.meeting.setProperty("localOutputEnabled", true);
        QCOMPARE(changed.count(), 0);
        fixture.meeting.setProperty("localOutputEnabled", false);
        QCOMPARE(changed.count(), 1);
        QVERIFY(!fixture.audio.enabled);
        QVERIFY(!fixture.meeting.localOutputEnabled());
    }

    void activeMedia_data()
    {
        // A first list received before the one under test; empty means that none is sent.
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("startStatus");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("active");
        // How often activeMediaChanged fires for the second list alone.
        QTest::addColumn<int>("announced");
        // Whether this client's presenting of media survives the second list.
        QTest::addColumn<bool>("stillPresenting");

        const int idle = Meeting::MeetingIdle;
        const int split = Meeting::MeetingSplitView;
        const int video = Meeting::MeetingVideoPlaying;
        const int web = Meeting::MeetingWebBrowsing;
        // The status the first list left.
        const int asBefore = -1;
        // Types: 1 video, 3 web, 4 image, 8 web video; statuses: 3 ready,
        // 4 playing, 5 paused.
        QTest::newRow("a paused video before a playing link")
            << QStringList{} << idle << QStringList{"4/3", "1/5", "3/4"} << video << "m1" << 1 << true;
        QTest::newRow("a playing link") << QStringList{} << idle << QStringList{"3/4"} << web << "m0" << 1 << true;
        // A web video counts as browsing, not as a playing video, although both are videos.
        QTest::newRow("a playing web video") << QStringList{} << idle << QStringList{"8/4"} << web << "m0" << 1
                                             << true;
        // A picture becomes the active item but has no status of its own, so the split view the
        // row starts from stays.
        QTest::newRow("a shown picture keeps the status") << QStringList{} << split << QStringList{"4/4"} << split
                                                          << "m0" << 1 << true;
        // Items that are only ready are never active. Nothing was active before either, so no
        // signal is due.
        QTest::newRow("nothing plays") << QStringList{} << idle << QStringList{"1/3", "3/3"} << idle << "" << 0
                                       << true;
        // The first list leaves the meeting at video playing. With 1/3 the same item is only
        // ready, so the status returns to idle, the active item goes and the presenting ends.
        QTest::newRow("the video stopped") << QStringList{"1/4"} << asBefore << QStringList{"1/3"} << idle << "" << 1
                                           << false;
        // An item that is missing from the list ends in the same way as one that has stopped.
        QTest::newRow("the link closed") << QStringList{"3/4"} << asBefore << QStringList{} << idle << "" << 1 << false;
        // The picture's end is announced, but split view is not a playing status, so both the
        // status and the presenting of media stay.
        QTest::newRow("the picture closed in split view")
            << QStringList{"4/4"} << split << QStringList{"4/3"} << split << "" << 1 << true;
        // The item keeps its id and only goes from playing to paused, which still counts as
        // active; the new list is announced once all the same.
        QTest::newRow("the same video goes on playing")
            << QStringList{"1/4"} << asBefore << QStringList{"1/5"} << video << "m0" << 1 << true;
    }

    // The first playing or paused item of each received list decides the
    // status and the active item; its end returns a playing status to idle
    // and ends this client's presenting of media.
    void activeMedia()
    {
        QFETCH(QStringList, before);
        QFETCH(int, startStatus);
        QFETCH(QStringList, items);
        QFETCH(int, status);
        QFETCH(QString, active);
        QFETCH(int, announced);
        QFETCH(bool, stillPresenting);

        Fixture fixture;
        orvel::media::MediaManager *manager = fixture.meeting.mediaList();
        QVERIFY(manager);
        // Has to come before the status, the presenting id and the spy are set up: this list can
        // change the status itself, and its signal must not be counted.
        if (!before.isEmpty())
            manager->onMediaListReceived(mediaItems(before));
        // -1 is the asBefore of the rows: the status stays as the first list left it.
        if (startStatus != -1)
            fixture.meeting.setStatus(Meeting::MeetingStatus(startStatus));
        // An id in no list, so that only the meeting ends the presenting.
        manager->setPresentingMediaId("m9");
        QSignalSpy activeChanged(&fixture.meeting, &Meeting::activeMediaChanged);

        // Example: for 4/3, 1/5, 3/4 the picture m0 is only ready and is passed over, the paused
        // video m1 is taken, and the playing link m2 no longer matters. The status becomes video
        // playing and the active item m1.
        manager->onMediaListReceived(mediaItems(items));

        QCOMPARE(int(fixture.meeting.status()), status);
        // No active item is written as an empty id, to match the rows.
        QCOMPARE(fixture.meeting.activeMedia() ? fixture.meeting.activeMedia()->id() : QString(), active);
        QCOMPARE(activeChanged.count(), announced);
        QCOMPARE(manager->presenting(), stillPresenting);
    }

    // A finished screenshot is shared as this client's media; a failed one
    // is not.
    void screenshotsAreSharedAsMedia()
    {
        Fixture fixture;
        QTemporaryDir folder;
        const QString path = folder.filePath("screenshot20260101120000000.png");
        // A real PNG is written, so the path handed over below leads to a picture that exists. The
        // folder and the file go with the temporary directory at the end of the test.
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QVERIFY(picture.save(path, "PNG"));
        orvel::media::MediaManager *manager = fixture.meeting.mediaList();
        QSignalSpy added(manager, &orvel::media::MediaManager::mediaAdded);

        // The worker's signal is emitted by the test, so no screen is captured. The failed result
        // comes first, while the count is still zero and a wrongly added item would show.
        Q_EMIT fixture.meeting.screenshotWorker()->finished(false, path);
        QCOMPARE(added.count(), 0);
        Q_EMIT fixture.meeting.screenshotWorker()->finished(true, path);
        QCOMPARE(added.count(), 1);
        auto *item = added.first().first().value<Media *>();
        QVERIFY(item);
        QCOMPARE(item->ownerId(), myUid);
        QCOMPARE(item->type(), int(Media::TypeImage));
        QCOMPARE(item->name(), QFileInfo(path).fileName());
        // Adding the item also sends a message, which has to be the last one the messenger saw.
        QCOMPARE(fixture.messenger.sent().last().value("subject").toString(), QString("addMedia"));
    }

    // While a file is on its way to the receiver, grabbing an item reports
    // another upload instead of capturing.
    void grabItemDuringAnUpload()
    {
        Fixture fixture;
        orvel::media::MediaManager *manager = fixture.meeting.mediaList();
        // errorMedia is overloaded, so the version with two ints has to be picked explicitly.
        QSignalSpy errors(manager, qOverload<int, int>(&orvel::media::MediaManager::errorMedia));
        QSignalSpy captureErrors(fixture.meeting.screenshotWorker(), &orvel::ScreenshotWorker::error);

        // Without an upload the call reaches the screenshot worker, which reports an error for the
        // null item. That error serves below as the sign of whether the worker was reached.
        fixture.meeting.grabItem(nullptr);
        QCOMPARE(captureErrors.count(), 1);
        QCOMPARE(errors.count(), 0);

        QTemporaryDir folder;
        QFile file(folder.filePath("notes.pdf"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4 a few bytes");
        // Closed before it is added, so that the bytes are on disk and not in the buffer of this
        // QFile.
        file.close();
        // The manager gives the item its id, so the test has to read it back from the message
        // sent; the answer below must name the same id.
        manager->addMedia(QUrl::fromLocalFile(file.fileName()), true);
        const QString id = fixture.messenger.sent().last().value("media").toObject().value("id").toString();
        QVERIFY(!id.isEmpty());
        // Plays the part of the receiver's answer, after which the file counts as uploading.
        manager->onMediaAddedReceived(id);
        QVERIFY(manager->uploadingFile());

        fixture.meeting.grabItem(nullptr);
        // Still one: with an upload running, grabItem reports it through the media list and does
        // not get as far as the worker's error.
        QCOMPARE(captureErrors.count(), 1);
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first(), (QList<QVariant>{int(Media::AnotherUploadInProgress), int(Media::TypeUnkown)}));
    }

    // Leaving: sessions closed, identity and presenter forgotten without
    // change signals, the status back to idle with its signal, the
    // controller idle; the display name stays.
    void reset()
    {
        Fixture fixture;
        fixture.meeting.setClientName("Room laptop");
        // Name and uid are passed on to the media list by the meeting's setters; the uid was set
        // in the fixture.
        QCOMPARE(fixture.meeting.mediaList()->sourceName(), QString("Room laptop"));
        QCOMPARE(fixture.meeting.mediaList()->source(), myUid);
        // A playing video and a ready picture, so that reset has both an active item and a list to
        // clear.
        fixture.meeting.mediaList()->onMediaListReceived(mediaItems({"1/4", "4/3"}));
        fixture.meeting.setId("1234567890");
        fixture.meeting.setPin("4821");
        fixture.meeting.setReceiver(fixture.p2);
        // Leaves the meeting at presenting with p1 as presenter, so the return to idle is a real
        // change and p1 is a presenter to be forgotten.
        fixture.apply("presenterChangeFromOtherToOther:p1");
        QVERIFY(fixture.meeting.adController()->setADChangeStatus(MeetingADController::ADChangeInvitationReceived));
        // reset leads to the deletion of the session. A QPointer turns null at that moment, while
        // the plain pointer in the fixture would be left dangling.
        QPointer<Session> p1 = fixture.p1;
        SignalLog log(&fixture.meeting);

        fixture.meeting.reset();

        QCOMPARE(fixture.meeting.sessions()->rowCount(), 0);
        QCOMPARE(fixture.meeting.mediaList()->files()->count(), 0);
        // Still readable here: the session is closed at once, but its deletion has only been
        // posted.
        QCOMPARE(p1->status(), Session::SessionDisconnected);
        QCOMPARE(fixture.meeting.id(), QString());
        QCOMPARE(fixture.meeting.pin(), QString());
        QCOMPARE(fixture.meeting.clientUID(), QString());
        QCOMPARE(fixture.meeting.clientName(), QString("Room laptop"));
        QCOMPARE(fixture.meeting.presenter(), nullptr);
        QCOMPARE(fixture.meeting.receiver(), nullptr);
        QCOMPARE(fixture.meeting.sessions()->localSession(), nullptr);
        QCOMPARE(fixture.meeting.status(), Meeting::MeetingIdle);
        QCOMPARE(fixture.meeting.adChangeStatus(), MeetingADController::ADChangeIdle);
        QCOMPARE(log.count("statusChanged"), 1);
        for (const char *name : {"idChanged", "pinChanged", "clientUIDChanged", "presenterChanged", "receiverChanged"})
            QCOMPARE(log.count(name), 0);
        // No event loop runs in this test, so the posted deletions are carried out by hand. Only
        // after this can the pointer be expected to be null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(p1.isNull());

        // The video that was playing went with the list; the next list still
        // tells the front end that nothing is active any more.
        QSignalSpy activeChanged(&fixture.meeting, &Meeting::activeMediaChanged);
        // An empty list after reset, when the active item is already gone: the change still has to
        // be announced once.
        fixture.meeting.mediaList()->onMediaListReceived({});
        QCOMPARE(activeChanged.count(), 1);
        QCOMPARE(fixture.meeting.activeMedia(), nullptr);
    }
};

// Stands after the class, as does the moc output included below, which needs the full definition
// of the Q_OBJECT class in this .cpp.
CASTWELL_TEST_MAIN(MeetingTest)
#include "MeetingTest.moc"
