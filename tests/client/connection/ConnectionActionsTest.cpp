// The connection's meeting actions on a local session that has joined the
// signalling (no call): split-view messages, the speaker bookkeeping while
// the computer's sound is shared, and clearing annotations under moderator
// mode. A recording messenger stands in for the transport; the cloud
// services are a loopback fixture.
#include "Connection.h"
#include "FakeAudioBackend.h"
#include "FakeMessenger.h"
#include "Limitations.h"
#include "LocalAudio.h"
#include "LogCapture.h"
#include "LoopbackServices.h"
#include "Meeting.h"
#include "RemoteControlController.h"
#include "RemoteControlManager.h"
#include "PrivateNetwork.h"
#include "Session.h"
#include "SessionsModel.h"
#include "SettingsManager.h"
#include "SourceManager.h"
#include "TestMain.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QJsonObject>

#include <memory>

using orvel::Session;
using orvel::client::Connection;
using orvel::client::Meeting;

namespace {

const QString kMeetingId = QStringLiteral("2130706433");
// The sender whose messages the connection obeys as the receiver's. The data rows send the same
// messages from "c7" to show that a participant does not have that say.
const QString kReceiver = QStringLiteral("admin-receiver");

QJsonObject json(const QString &text)
{
    // Malformed text parses to a null document, whose object is empty. A slip in a literal
    // therefore delivers a message without a subject and shows up later, as a missing session for
    // instance, not here.
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// Each speaker mutes on its own, as the sound server's sinks do.
class SpeakersAudioBackend : public CastwellTest::FakeAudioBackend
{
public:
    // The answer depends on the device currently selected, so switching speakers can change it
    // without a call to setOutputEnabled().
    bool outputEnabled() const override { return !muted.contains(currentPlayoutDevice()); }
    // Acts on the selected speaker alone; the others keep their state. A name goes into the list
    // once at most, so muting twice and unmuting once leaves the speaker on, and the list can be
    // compared directly with the expected one.
    void setOutputEnabled(bool on) override
    {
        if (on)
            muted.removeAll(currentPlayoutDevice());
        else if (!muted.contains(currentPlayoutDevice()))
            muted.append(currentPlayoutDevice());
    }
    // The list is in the order of muting: "Headset" followed by "Desk" would not equal the
    // expected "Desk", "Headset". Sorting a copy makes the comparison independent of that order.
    QStringList mutedSorted() const
    {
        QStringList names = muted;
        names.sort();
        return names;
    }
    QStringList muted;
};

// A connection whose local session exists: the transport is up and the
// receiver accepted the subscription.
struct JoinedConnection
{
    // The steps follow the order of a real join: ask for the meeting, transport up, subscription
    // accepted. The last one brings the local session into being. A constructor cannot report a
    // failed check, so the tests verify session() themselves before they use it.
    JoinedConnection()
    {
        connection = std::make_unique<Connection>(&messenger);
        connection->connectToMeeting(kMeetingId);
        // The fake transport does not connect by itself, so its signal is emitted by hand.
        Q_EMIT messenger.connectedToWebSocket();
        messenger.deliver(json(R"({"subject": "local-subscription", "localSubscription": {"state": "ok"}})"));
    }
    ~JoinedConnection()
    {
        // The connection goes first, while the messenger it points to is still alive, and before
        // the status is reset, so that nothing its teardown does to the meeting remains. Meeting
        // is a singleton: a split view left on would reach the next row.
        connection.reset();
        Meeting::instance()->setStatus(Meeting::MeetingIdle);
    }

    Session *session() const { return connection->session(); }
    QString uid() const { return connection->uid(); }

    // Declared before the connection, which holds a pointer to it: members are built in this order
    // and destroyed in reverse.
    CastwellTest::FakeMessenger messenger;
    std::unique_ptr<Connection> connection;
};

} // namespace

class ConnectionActionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void splitViewMessages_data();
    void splitViewMessages();
    void speakerWhileSoundIsShared_data();
    void speakerWhileSoundIsShared();
    void systemMuteWhileSoundIsShared_data();
    void systemMuteWhileSoundIsShared();
    void speakerSwitchedWhileSoundIsShared_data();
    void speakerSwitchedWhileSoundIsShared();
    void drawingCleared_data();
    void drawingCleared();
    void remoteControlAnswers_data();
    void remoteControlAnswers();
    void joinStepsRunOncePerJoin();
    void unaskedCapabilitiesAreIgnored();
    void captureRateFollowsTheSettingAndTheReceiver_data();
    void captureRateFollowsTheSettingAndTheReceiver();
    void touchbackSettingIsToldAtOnce();

private:
    CastwellTest::LoopbackServices m_services;
    // One backend for the whole run, so its flags carry over from test to test. A test that
    // depends on a flag has to set it, even to its usual value.
    CastwellTest::FakeAudioBackend m_audio;
};

void ConnectionActionsTest::initTestCase()
{
    QVERIFY(m_services.install());
    // LocalAudio is a singleton and keeps working on this backend until another is bound.
    // speakerSwitchedWhileSoundIsShared() binds its own for a while and has to put this one back.
    orvel::LocalAudio::instance()->bindEngine(&m_audio);
}

void ConnectionActionsTest::splitViewMessages_data()
{
    QTest::addColumn<bool>("splitViewMode");
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("meetingId");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("invited");
    QTest::addColumn<bool>("shareAudio");
    QTest::addColumn<bool>("splitView");

    // Before each message the local session shows in the split view (in
    // its mode), and a kick finds an invitation pending.
    QTest::newRow("invite from the receiver") << true << kReceiver << kMeetingId << "invite" << true << true << true;
    // Everything but the sender matches the row above, so the differing outcome comes from the
    // sender alone.
    QTest::newRow("invite from a participant") << true << "c7" << kMeetingId << "invite" << false << false << true;
    QTest::newRow("invite for another meeting")
        << true << kReceiver << "1111111111" << "invite" << false << false << true;
    // Outside the split view even the receiver's invitation for this meeting has no effect.
    QTest::newRow("invite outside split view") << false << kReceiver << kMeetingId << "invite" << false << false
                                               << false;
    // An accepted kick withdraws the pending invitation and takes the session out of the split
    // view.
    QTest::newRow("kick from the receiver") << true << kReceiver << kMeetingId << "kick" << false << false << false;
    // The invitation is pending beforehand, so "true" here means that it survived the kick.
    QTest::newRow("kick from a participant") << true << "c7" << kMeetingId << "kick" << true << false << true;
    QTest::newRow("video quality") << true << kReceiver << kMeetingId << "video-quality" << false << false << true;
    QTest::newRow("unknown message") << true << kReceiver << kMeetingId << "shuffle" << false << false << true;
}

void ConnectionActionsTest::splitViewMessages()
{
    QFETCH(bool, splitViewMode);
    QFETCH(QString, sender);
    QFETCH(QString, meetingId);
    QFETCH(QString, message);
    QFETCH(bool, invited);
    QFETCH(bool, shareAudio);
    QFETCH(bool, splitView);

    JoinedConnection joined;
    QVERIFY(joined.session());
    // The receiver's consent moves the meeting into the split view mode. The row outside the split
    // view goes through this too and has its status set back below, so both kinds of row start
    // alike.
    joined.messenger.deliver(QJsonObject{{QStringLiteral("subject"), QStringLiteral("presentation-mode")},
                                         {QStringLiteral("from"), kReceiver},
                                         {QStringLiteral("body"), QJsonObject{{QStringLiteral("success"), true}}}});
    QCOMPARE(Meeting::instance()->status(), Meeting::MeetingSplitView);
    // The meeting's mode and the session's own place in the split view are separate values. The
    // session is put in by hand here; otherwise it is left out and the mode returns to idle.
    if (splitViewMode)
        joined.session()->setSplitView(true);
    else
        Meeting::instance()->setStatus(Meeting::MeetingIdle);
    // A kick needs an invitation to withdraw, while an invite has to start without one, or its
    // acceptance would not show.
    joined.connection->setInvited(message == QLatin1String("kick"));

    // The message carries share-audio as true in all rows. The session's flag can therefore tell
    // whether an invitation was accepted: it becomes true for the receiver's valid invite and
    // stays false when the message is ignored.
    joined.messenger.deliver(QJsonObject{
        {QStringLiteral("subject"), QStringLiteral("presentation")},
        {QStringLiteral("from"), sender},
        {QStringLiteral("body"), QJsonObject{{QStringLiteral("message"), message},
                                             {QStringLiteral("presentationId"), meetingId},
                                             {QStringLiteral("quality"), QString()},
                                             {QStringLiteral("share-audio"), true}}}});

    // The mode itself changes only by the receiver's presentation-mode.
    QCOMPARE(Meeting::instance()->status(), splitViewMode ? Meeting::MeetingSplitView : Meeting::MeetingIdle);
    QCOMPARE(joined.connection->invited(), invited);
    QCOMPARE(joined.session()->splitViewShareAudio(), shareAudio);
    QCOMPARE(joined.session()->splitView(), splitView);
}

void ConnectionActionsTest::speakerWhileSoundIsShared_data()
{
    QTest::addColumn<bool>("muteLocalAudio");
    QTest::addColumn<bool>("speakerBefore");
    // Muting the speaker would silence the shared sound (a software-muted
    // speaker whose sound is the one recorded).
    QTest::addColumn<bool>("muteSilencesSound");
    // How the sharing ends: "switched off" or "left".
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("speakerWhileSharing");
    QTest::addColumn<bool>("speakerAfter");

    // The speaker is on, goes off as sharing starts and comes back when it ends: true, false,
    // true.
    QTest::newRow("muted while sharing, back on") << true << true << false << "switched off" << false << true;
    QTest::newRow("muted while sharing, back on after leaving") << true << true << false << "left" << false << true;
    // The speaker was off before the sharing, so ending it must not turn it on. Simply unmuting at
    // the end would fail this row.
    QTest::newRow("speaker already off stays off") << true << false << false << "switched off" << false << false;
    QTest::newRow("speaker already off stays off after leaving") << true << false << false << "left" << false
                                                                 << false;
    // Without the setting, sharing has no effect on the speaker.
    QTest::newRow("setting off: speaker untouched") << false << true << false << "switched off" << true << true;
    QTest::newRow("muting would silence the sound: speaker stays on")
        << true << true << true << "switched off" << true << true;
}

void ConnectionActionsTest::speakerWhileSoundIsShared()
{
    QFETCH(bool, muteLocalAudio);
    QFETCH(bool, speakerBefore);
    QFETCH(bool, muteSilencesSound);
    QFETCH(QString, end);
    QFETCH(bool, speakerWhileSharing);
    QFETCH(bool, speakerAfter);

    // The setting and the speaker are put in place before the join, so the connection meets them
    // as they would be at the start of a meeting.
    orvel::SettingsManager::instance()->setMuteLocalAudio(muteLocalAudio);
    m_audio.enabled = speakerBefore;
    m_audio.muteSilencesSharedSound = muteSilencesSound;
    JoinedConnection joined;
    QVERIFY(joined.session());
    // The user chose to share the computer's sound with the screen.
    joined.connection->sourceManager()->setShareAudio(true);

    // Turns on the sound the session sends, which is what triggers the muting of the computer's
    // own speaker.
    joined.connection->setOutputEnabled(true);
    // The session's output is on although the local speaker may be off: the two are tracked
    // separately.
    QVERIFY(joined.session()->outputEnabled());
    QCOMPARE(m_audio.enabled, speakerWhileSharing);
    // What the connection reports about the speaker has to agree with the backend's real state.
    QCOMPARE(joined.connection->localOutputEnabled(), speakerWhileSharing);

    // Leaving without switching the sound off first must also give the speaker back, since no
    // later step would do it.
    if (end == QLatin1String("left")) {
        joined.connection->leaveMeeting();
        QCOMPARE(joined.connection->status(), Connection::Idle);
    } else {
        joined.connection->setOutputEnabled(false);
    }
    QCOMPARE(m_audio.enabled, speakerAfter);
    // Meeting outlives the connection, so a remembered speaker state left set here would carry
    // over into the next sharing.
    QVERIFY(!Meeting::instance()->localOutputWasEnabled());
}

void ConnectionActionsTest::systemMuteWhileSoundIsShared_data()
{
    QTest::addColumn<bool>("muteLocalAudio");
    QTest::addColumn<bool>("speakerBefore");
    // What the system reports of its speaker while the sound is shared.
    QTest::addColumn<bool>("systemMuted");
    QTest::addColumn<bool>("speakerWhileSharing");
    QTest::addColumn<bool>("speakerAfter");

    // The system reports its state on any change of the speaker (a stream
    // starting on it, the volume moved), often as it was: the speaker the
    // program muted for the sharing stays muted until the sharing ends.
    QTest::newRow("setting off: followed at once") << false << true << true << false << false;
    // The report says "not muted" while the program holds the speaker off. Obeying it at once
    // would play the shared sound aloud, so the speaker stays off and comes on at the end.
    QTest::newRow("system not muted: back on after") << true << true << false << false << true;
    // The speaker was on before the sharing, but the system muted it meanwhile; the later report
    // wins over the earlier state, so it is not turned back on.
    QTest::newRow("system muted: stays off after") << true << true << true << false << false;
    // The reverse case: off before, reported unmuted during the sharing, and therefore on at the
    // end.
    QTest::newRow("speaker off before, system unmuted: on after") << true << false << false << false << true;
}

void ConnectionActionsTest::systemMuteWhileSoundIsShared()
{
    QFETCH(bool, muteLocalAudio);
    QFETCH(bool, speakerBefore);
    QFETCH(bool, systemMuted);
    QFETCH(bool, speakerWhileSharing);
    QFETCH(bool, speakerAfter);

    orvel::SettingsManager::instance()->setMuteLocalAudio(muteLocalAudio);
    m_audio.enabled = speakerBefore;
    // Set explicitly because the backend is shared: the last row of speakerWhileSoundIsShared()
    // leaves this flag true, which would keep the speaker from being muted at all.
    m_audio.muteSilencesSharedSound = false;
    JoinedConnection joined;
    QVERIFY(joined.session());
    joined.connection->sourceManager()->setShareAudio(true);
    joined.connection->setOutputEnabled(true);

    // Plays the part of the system's report on its speaker. It arrives after the sharing has
    // begun, when the program may already hold the speaker muted.
    joined.connection->setLocalOutputMuted(systemMuted);
    QCOMPARE(m_audio.enabled, speakerWhileSharing);

    joined.connection->setOutputEnabled(false);
    // The state after the sharing follows from the last report, not just from speakerBefore;
    // compare the second and third rows.
    QCOMPARE(m_audio.enabled, speakerAfter);
    QVERIFY(!Meeting::instance()->localOutputWasEnabled());
}

void ConnectionActionsTest::speakerSwitchedWhileSoundIsShared_data()
{
    QTest::addColumn<bool>("muteLocalAudio");
    // The speakers muted before the sharing, while it is on (after the
    // switch from the headset to the desk speaker), and after it.
    QTest::addColumn<QStringList>("mutedBefore");
    QTest::addColumn<QStringList>("mutedWhileSharing");
    QTest::addColumn<QStringList>("mutedAfter");

    const QStringList none;
    const QStringList desk{QStringLiteral("Desk")};
    const QStringList headset{QStringLiteral("Headset")};
    // In alphabetical order, as mutedSorted() returns the names.
    const QStringList both{QStringLiteral("Desk"), QStringLiteral("Headset")};
    QTest::newRow("setting off: nothing held") << false << none << none << none;
    // The Headset is muted when the sharing starts. The switch gives it back and mutes the Desk
    // instead, so the list is "Desk" during the sharing and empty after it.
    QTest::newRow("the new one held, the old one back") << true << none << desk << none;
    // The user had the Desk off already. It is muted during the sharing in any case, but was not
    // muted by the program, so it must stay muted at the end.
    QTest::newRow("new one off before: stays off") << true << desk << desk << desk;
    // The Headset was off before the sharing, so the switch must not turn it on. With the Desk
    // held as well, both are muted during the sharing; at the end the Desk comes back and the
    // Headset remains off.
    QTest::newRow("old one off before: stays off") << true << headset << both << headset;
}

void ConnectionActionsTest::speakerSwitchedWhileSoundIsShared()
{
    QFETCH(bool, muteLocalAudio);
    QFETCH(QStringList, mutedBefore);
    QFETCH(QStringList, mutedWhileSharing);
    QFETCH(QStringList, mutedAfter);

    SpeakersAudioBackend speakers;
    speakers.outputs = QStringList{QStringLiteral("Desk"), QStringLiteral("Headset")};
    // Index into outputs: the Headset is the speaker in use when the sharing starts.
    speakers.output = 1;
    speakers.muted = mutedBefore;
    orvel::LocalAudio *audio = orvel::LocalAudio::instance();
    // Bound before the connection exists, so that joining, sharing and switching all act on this
    // backend.
    audio->bindEngine(&speakers);
    orvel::SettingsManager::instance()->setMuteLocalAudio(muteLocalAudio);
    {
        // The scope ends the connection while its backend is still bound, so whatever the teardown
        // does to the speaker reaches the backend that the test set up and not the shared one.
        JoinedConnection joined;
        QVERIFY(joined.session());
        joined.connection->sourceManager()->setShareAudio(true);
        joined.connection->setOutputEnabled(true);

        // The user picks another speaker while the sound is shared.
        audio->setPlayoutDevice(QStringLiteral("Desk"));
        QCOMPARE(speakers.currentPlayoutDevice(), QStringLiteral("Desk"));
        // Checks both halves of the switch at once: the speaker left behind has its earlier state
        // again, and the new one is held muted.
        QCOMPARE(speakers.mutedSorted(), mutedWhileSharing);

        joined.connection->setOutputEnabled(false);
        QCOMPARE(speakers.mutedSorted(), mutedAfter);
        QVERIFY(!Meeting::instance()->localOutputWasEnabled());
    }
    // The local backend is destroyed when this function returns; LocalAudio must not be left
    // pointing to it.
    audio->bindEngine(&m_audio);
    orvel::SettingsManager::instance()->setMuteLocalAudio(true);
}

void ConnectionActionsTest::drawingCleared_data()
{
    QTest::addColumn<bool>("moderatorMode");
    // "me" stands for this client's uid.
    QTest::addColumn<QString>("origin");
    QTest::addColumn<QString>("target");
    // The uid whose annotations are cleared, "rejected", or empty.
    QTest::addColumn<QString>("outcome");

    // Without moderator mode any member of the meeting may clear anyone's drawings.
    QTest::newRow("participant clears mine") << false << "c7" << "me" << "me";
    // Moderator mode leaves two ways to clear: the receiver clears for anybody, and participants
    // clear their own. This row is neither, so it is rejected.
    QTest::newRow("participant clears mine, moderated") << true << "c7" << "me" << "rejected";
    QTest::newRow("receiver clears mine, moderated") << true << kReceiver << "me" << "me";
    QTest::newRow("participant clears its own, moderated") << true << "c7" << "c7" << "c7";
    QTest::newRow("participant clears another's") << false << "c8" << "c7" << "c7";
    QTest::newRow("participant clears another's, moderated") << true << "c8" << "c7" << "rejected";
    // This client's request returns to it as a message. It is neither carried out again nor
    // rejected, even though the target is somebody else and moderator mode is on.
    QTest::newRow("my own request comes back") << true << "me" << "c7" << "";
    QTest::newRow("unknown target") << false << kReceiver << "c9" << "";
    // The sender is not in the meeting, so the request is dropped without a rejection, even with
    // moderator mode off.
    QTest::newRow("someone outside the meeting") << false << "c9" << "me" << "";
}

void ConnectionActionsTest::drawingCleared()
{
    QFETCH(bool, moderatorMode);
    QFETCH(QString, origin);
    QFETCH(QString, target);
    QFETCH(QString, outcome);

    JoinedConnection joined;
    QVERIFY(joined.session());
    // The uid is known only once the connection exists, so the data rows write "me" and this turns
    // it into the real value. Other uids pass through unchanged.
    auto me = [&](const QString &uid) { return uid == QLatin1String("me") ? joined.uid() : uid; };
    orvel::client::Limitations::instance()->updateFromMessage(
        QJsonObject{{QStringLiteral("moderatorMode"), moderatorMode}});
    // Two participants of the meeting: only members may clear drawings.
    for (const QString &uid : {QStringLiteral("c7"), QStringLiteral("c8")}) {
        Meeting::instance()->addSession(new Session(
            QJsonObject{{QStringLiteral("uid"), uid}, {QStringLiteral("deviceType"), QStringLiteral("desktop")}}));
    }

    // Capturing begins after the join and the added sessions, so their log output cannot be
    // mistaken for the answer to the request.
    CastwellTest::LogCapture log;
    joined.messenger.deliver(QJsonObject{{QStringLiteral("subject"), QStringLiteral("drawing_cleared")},
                                         {QStringLiteral("from"), me(origin)},
                                         {QStringLiteral("to"), QStringLiteral("all")},
                                         {QStringLiteral("body"), QJsonObject{{QStringLiteral("target"), me(target)}}}});

    // The outcome is read from the log, so these two texts have to stay the same as the messages
    // the connection writes. A rewording there would make this test fail, or let the rows that
    // expect silence pass without checking anything.
    const QStringList cleared = log.linesContaining(QStringLiteral("Clearing the annotations of"));
    const QStringList rejected = log.linesContaining(QStringLiteral("to clear annotations rejected."));
    if (outcome == QLatin1String("rejected")) {
        QCOMPARE(rejected.size(), 1);
        // The rejection names the sender who was refused, not the target.
        QVERIFY(rejected.first().contains(me(origin)));
        QVERIFY(cleared.isEmpty());
    } else if (outcome.isEmpty()) {
        QVERIFY(rejected.isEmpty());
        QVERIFY(cleared.isEmpty());
    } else {
        QVERIFY(rejected.isEmpty());
        QCOMPARE(cleared.size(), 1);
        // The line has to end in the uid and a closing quote, so a longer uid that merely begins
        // with the expected one does not match. On failure the whole line is printed.
        QVERIFY2(cleared.first().endsWith(me(outcome) + QLatin1Char('"')), qPrintable(cleared.first()));
    }
    // The sessions belong to the Meeting singleton and would still be there in the next row, which
    // adds the same two uids again.
    Meeting::instance()->sessions()->removeSessionByUid(QStringLiteral("c7"));
    Meeting::instance()->sessions()->removeSessionByUid(QStringLiteral("c8"));
}

void ConnectionActionsTest::remoteControlAnswers_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QJsonObject>("body");
    QTest::addColumn<int>("status");

    using Manager = orvel::remotecontrol::RemoteControlManager;
    const QJsonObject refused{{QStringLiteral("success"), false}};
    const QJsonObject finished{{QStringLiteral("reason"), 1}};
    // RequestBegin as the expected status means that the message was ignored, since that is where
    // the test starts from. The receiver's refusal moves on to RequestDenied and its ending to
    // Issue.
    QTest::newRow("refusal from the receiver")
        << "begin-remote-control-response" << kReceiver << refused << int(Manager::RequestDenied);
    QTest::newRow("refusal from a participant")
        << "begin-remote-control-response" << "c7" << refused << int(Manager::RequestBegin);
    QTest::newRow("end from the receiver") << "remote-control-finished" << kReceiver << finished
                                           << int(Manager::Issue);
    QTest::newRow("end from a participant") << "remote-control-finished" << "c7" << finished
                                            << int(Manager::RequestBegin);
}

// A teacher asked to control the receiver; only the receiver's answers move
// the period on.
void ConnectionActionsTest::remoteControlAnswers()
{
    QFETCH(QString, subject);
    QFETCH(QString, sender);
    QFETCH(QJsonObject, body);
    QFETCH(int, status);

    // The meeting allows remote control before this connection exists.
    orvel::client::Limitations::instance()->updateFromMessage(
        QJsonObject{{QStringLiteral("remoteControlAllow"), true}});
    JoinedConnection joined;
    QVERIFY(joined.session());
    // Remote control needs an active teacher as well as the meeting's permission given above; the
    // check of enabled() confirms both before the request is made.
    joined.session()->setTeacherStatus(Session::TeacherStatusActive);
    orvel::remotecontrol::RemoteControlManager *manager = joined.connection->remoteControlManager();
    QVERIFY(manager->enabled());
    manager->onBeginRequest();
    // The answers are tested from this state. Without the check, a request that did not start
    // could pass for an ignored answer.
    QCOMPARE(int(manager->status()), int(orvel::remotecontrol::RemoteControlManager::RequestBegin));
    // Each outcome shows once on the front end's controller, before the
    // period returns to Idle.
    orvel::remotecontrol::RemoteControlController *controller = joined.connection->remoteControlController();
    // The manager's status after the delivery would be too late to look at for an accepted answer,
    // so the statuses are collected as they are signalled.
    QList<int> seen;
    QObject::connect(controller, &orvel::remotecontrol::RemoteControlController::remoteControlStatusChanged,
                     controller, [&] { seen.append(int(controller->status())); });

    joined.messenger.deliver(QJsonObject{{QStringLiteral("subject"), subject},
                                         {QStringLiteral("from"), sender},
                                         {QStringLiteral("to"), joined.uid()},
                                         {QStringLiteral("source"), joined.uid()},
                                         {QStringLiteral("body"), body}});
    if (status == int(orvel::remotecontrol::RemoteControlManager::RequestBegin)) {
        // Not a single change may be signalled for a participant's message, not even one that is
        // taken back at once.
        QVERIFY(seen.isEmpty());
        QCOMPARE(int(manager->status()), status);
    } else {
        // Looks at the first change alone; the later return to Idle is not part of the
        // expectation. value(0) does not fail on an empty list as first() would.
        QCOMPARE(seen.value(0), status);
    }
}

namespace {

// Counts over everything the messenger has recorded since it was created or last cleared. A
// message without a subject reads as an empty string and is not counted.
int countSent(const CastwellTest::FakeMessenger &messenger, const QString &subject)
{
    int count = 0;
    for (const QJsonObject &message : messenger.sent())
        count += message.value(QStringLiteral("subject")).toString() == subject ? 1 : 0;
    return count;
}

// The receiver's answer to a join: the allowances are at the top level, the participants under
// "nodes" in the body. A caller passes another maxUsers to see whether a repeated answer is still
// read.
QJsonObject connectedToKavora(const QJsonArray &nodes, int maxUsers = 30)
{
    return QJsonObject{{QStringLiteral("subject"), QStringLiteral("connected_to_kavora")},
                       {QStringLiteral("from"), kReceiver},
                       {QStringLiteral("audioAllow"), true},
                       {QStringLiteral("cameraAllow"), true},
                       {QStringLiteral("maxUsers"), maxUsers},
                       {QStringLiteral("body"), QJsonObject{{QStringLiteral("nodes"), nodes}}}};
}

QJsonObject participantNode(const QString &uid)
{
    return QJsonObject{{QStringLiteral("uid"), uid},
                       {QStringLiteral("name"), uid},
                       {QStringLiteral("deviceType"), QStringLiteral("desktop")}};
}

} // namespace

// The receiver's answer joins the local session once: a repeated answer
// (a flood of them) updates the meeting's allowances and participants but
// calls nobody again and leaves the local session as it is.
void ConnectionActionsTest::joinStepsRunOncePerJoin()
{
    JoinedConnection joined;
    QVERIFY(joined.session());
    // Attached after the join, so the single change expected below is the one caused by the first
    // answer.
    QSignalSpy sessionChanged(joined.connection.get(), &Connection::sessionChanged);
    CastwellTest::LogCapture log;
    joined.messenger.deliver(connectedToKavora({participantNode(QStringLiteral("c7"))}));
    QCOMPARE(sessionChanged.count(), 1);
    // Without a media engine a call is made and registered but not dialled:
    // the engine's registry line counts the calls.
    const auto callsMade = [&log] { return log.linesContaining(QStringLiteral("Adding call to calls list")).size(); };
    QCOMPARE(callsMade(), 1);
    // The number itself is not prescribed; it is the baseline that must not grow with the repeated
    // answers.
    const int callUps = countSent(joined.messenger, QStringLiteral("call-up"));
    const int sessions = Meeting::instance()->sessions()->rowCount();

    // Identical answers, participant included: "c7" must not be added a second time, called again
    // or cause another sessionChanged.
    for (int i = 0; i < 50; ++i)
        joined.messenger.deliver(connectedToKavora({participantNode(QStringLiteral("c7"))}));
    QCOMPARE(sessionChanged.count(), 1);
    QCOMPARE(countSent(joined.messenger, QStringLiteral("call-up")), callUps);
    QCOMPARE(callsMade(), 1);
    QCOMPARE(Meeting::instance()->sessions()->rowCount(), sessions);

    // A repeated answer still updates the meeting: a newly listed
    // participant is added, the allowances follow.
    joined.messenger.deliver(
        connectedToKavora({participantNode(QStringLiteral("c7")), participantNode(QStringLiteral("c8"))}, 12));
    // Exactly one more row: "c8" is new, while "c7", listed again, is recognised.
    QCOMPARE(Meeting::instance()->sessions()->rowCount(), sessions + 1);
    QVERIFY(Meeting::instance()->sessions()->sessionByUid(QStringLiteral("c8")));
    // The first answers said 30, so 12 can only come from the last one.
    QCOMPARE(orvel::client::Limitations::instance()->maxUsers(), 12);
    // Even a participant who is new in a repeated answer is not called from here.
    QCOMPARE(countSent(joined.messenger, QStringLiteral("call-up")), callUps);
    QCOMPARE(callsMade(), 1);
    QCOMPARE(sessionChanged.count(), 1);
    // Both were added to the Meeting singleton and would otherwise be counted in later tests.
    Meeting::instance()->sessions()->removeSessionByUid(QStringLiteral("c7"));
    Meeting::instance()->sessions()->removeSessionByUid(QStringLiteral("c8"));
}

// Only the answer to this client's own capabilities question leads to a
// "connect"; answers nobody asked for, or a second answer, send nothing.
void ConnectionActionsTest::unaskedCapabilitiesAreIgnored()
{
    const QJsonObject capabilities{{QStringLiteral("subject"), QStringLiteral("result-capabilities")},
                                   {QStringLiteral("from"), kReceiver},
                                   {QStringLiteral("loginAsTeacherAllow"), true},
                                   {QStringLiteral("moderatorMode"), false}};
    {
        // A pupil never asks: every answer is unasked.
        JoinedConnection joined;
        QVERIFY(joined.session());
        // The "connect" went out during the join without a question first, so the count is already
        // 1 and must stay there through the twenty answers.
        QCOMPARE(countSent(joined.messenger, QStringLiteral("connect")), 1);
        for (int i = 0; i < 20; ++i)
            joined.messenger.deliver(capabilities);
        QCOMPARE(countSent(joined.messenger, QStringLiteral("connect")), 1);
    }
    {
        // A signed-in teacher asks once: the first answer connects, the
        // repeated ones do nothing.
        orvel::SettingsManager::instance()->setUserToken(QStringLiteral("teacher-token-e4"));
        // The token is read while joining, which decides between asking first and connecting
        // directly.
        JoinedConnection joined;
        // Cleared before the first check on purpose: a failing QVERIFY returns from the function,
        // and a token left behind would make the following tests join as a teacher.
        orvel::SettingsManager::instance()->setUserToken(QString());
        QVERIFY(joined.session());
        QCOMPARE(countSent(joined.messenger, QStringLiteral("get-capabilities")), 1);
        // The teacher's "connect" waits for the answer; sent already here, it would not depend on
        // the capabilities at all.
        QCOMPARE(countSent(joined.messenger, QStringLiteral("connect")), 0);
        for (int i = 0; i < 20; ++i)
            joined.messenger.deliver(capabilities);
        // One "connect" for twenty answers: the first one uses up the question.
        QCOMPARE(countSent(joined.messenger, QStringLiteral("connect")), 1);
    }
}

void ConnectionActionsTest::captureRateFollowsTheSettingAndTheReceiver_data()
{
    QTest::addColumn<bool>("vidrelAllow");
    QTest::addColumn<bool>("smoothVideo");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("rateAfterToggle");

    // The rate is 30 only when the user wants smooth video and the receiver takes it, otherwise
    // 15. The test then flips the user's setting: here 30 falls to 15.
    QTest::newRow("smooth video, receiver takes it") << true << true << 30 << 15;
    QTest::newRow("smooth video, receiver does not take it") << false << true << 15 << 15;
    // Starts at 15 because the setting is off; flipping it meets a receiver that takes smooth
    // video, so the rate rises to 30. With a receiver that does not, both values stay 15.
    QTest::newRow("plain video, receiver takes smooth") << true << false << 15 << 30;
    QTest::newRow("plain video") << false << false << 15 << 15;
}

// The rate shown (the connection's) is the one the capture gets, from the
// join on and after the setting changes in the meeting.
void ConnectionActionsTest::captureRateFollowsTheSettingAndTheReceiver()
{
    QFETCH(bool, vidrelAllow);
    QFETCH(bool, smoothVideo);
    QFETCH(int, rate);
    QFETCH(int, rateAfterToggle);

    orvel::SettingsManager *settings = orvel::SettingsManager::instance();
    settings->setHighFrameRate(smoothVideo);
    // The limitations are a singleton and may hold the previous row's value, so the flag is set
    // before the connection is made. The receiver's answer below carries the same value.
    orvel::client::Limitations::instance()->updateFromMessage(QJsonObject{{QStringLiteral("vidrelAllow"), vidrelAllow}});
    // What the engine's capture is given, as it logs it.
    const auto engineRate = [](const CastwellTest::LogCapture &log) {
        const QStringList lines = log.linesContaining(QStringLiteral("Setting maximum screen capture FPS to:"));
        // The last matching line counts, and the rate is the text after its last space: a line
        // ending in "to: 30" gives 30. No line at all gives -1, which equals none of the expected
        // rates.
        return lines.isEmpty() ? -1 : lines.last().section(QLatin1Char(' '), -1).toInt();
    };
    JoinedConnection joined;
    QVERIFY(joined.session());
    // Opened after the session exists, so the first rate found has to come from the receiver's
    // answer.
    CastwellTest::LogCapture log;
    joined.messenger.deliver(QJsonObject{
        {QStringLiteral("subject"), QStringLiteral("connected_to_kavora")},
        {QStringLiteral("from"), kReceiver},
        {QStringLiteral("vidrelAllow"), vidrelAllow},
        {QStringLiteral("body"),
         QJsonObject{{QStringLiteral("nodes"), QJsonArray{QJsonObject{{QStringLiteral("uid"), kReceiver},
                                                                      {QStringLiteral("receiver"), true}}}}}}});
    QCOMPARE(joined.connection->captureFrameRate(), rate);
    QCOMPARE(engineRate(log), rate);

    settings->setHighFrameRate(!smoothVideo);
    QCOMPARE(joined.connection->captureFrameRate(), rateAfterToggle);
    // Where the rate does not change, the last line may still be the one from the join, so the
    // check holds whether or not the engine is told the same rate again.
    QCOMPARE(engineRate(log), rateAfterToggle);
    // Puts smooth video back on for the tests that follow, whichever way the row left it.
    settings->setHighFrameRate(true);
}

// Turning touch-back off (or on) in the meeting tells the receiver at once,
// in the participant record it reads the flag from.
void ConnectionActionsTest::touchbackSettingIsToldAtOnce()
{
    orvel::SettingsManager *settings = orvel::SettingsManager::instance();
    // On before the join, so that the session starts with the flag set and turning it off is a
    // real change.
    settings->setEnableTouchback(true);
    JoinedConnection joined;
    QVERIFY(joined.session());
    joined.messenger.deliver(QJsonObject{
        {QStringLiteral("subject"), QStringLiteral("connected_to_kavora")},
        {QStringLiteral("from"), kReceiver},
        {QStringLiteral("body"),
         QJsonObject{{QStringLiteral("nodes"), QJsonArray{QJsonObject{{QStringLiteral("uid"), kReceiver},
                                                                      {QStringLiteral("receiver"), true}}}}}}});
    QVERIFY(joined.session()->touchbackControl());
    // Lists the flag from each "client-info" message in the order sent, so both the number of
    // messages and their contents are compared. A message lacking the flag would read as false.
    const auto toldFlags = [&] {
        QList<bool> flags;
        for (const QJsonObject &message : joined.messenger.sent()) {
            if (message.value(QStringLiteral("subject")).toString() == QLatin1String("client-info"))
                flags << message.value(QStringLiteral("body")).toObject().value(QStringLiteral("touchback-control")).toBool();
        }
        return flags;
    };
    // Drops whatever the join itself sent; from here on the list holds what the two changes of the
    // setting cause.
    joined.messenger.clear();

    settings->setEnableTouchback(false);
    // Compared straight after the setter, without an event loop: the message has to be sent from
    // within the change. One entry also means that it is told once.
    QCOMPARE(toldFlags(), QList<bool>{false});
    QVERIFY(!joined.session()->touchbackControl());
    settings->setEnableTouchback(true);
    // The messages are not cleared in between, so the first false is still there. The extra
    // parentheses keep the comma in the list from splitting the macro's arguments.
    QCOMPARE(toldFlags(), (QList<bool>{false, true}));
    QVERIFY(joined.session()->touchbackControl());
}

int main(int argc, char *argv[])
{
    // The version manager's update checks go to the loopback fixture, and
    // nowhere else in any case.
    CastwellTest::enterPrivateNetwork(argv);
    // The private network is entered first, before the application, the test object or any
    // connection exists.
    return CastwellTest::runTest<QGuiApplication, ConnectionActionsTest>(argc, argv);
}

#include "ConnectionActionsTest.moc"
