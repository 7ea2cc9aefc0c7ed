// Who may say what, on the direct path: the stand-in receiver relays a
// hostile participant's messages to the program's direct messenger, naming
// that participant as their sender as a receiver does. Each relayed message
// that is not the participant's to send changes nothing; the receiver's
// own same message reaches the meeting layer.
#include "LocalClientMessenger.h"
#include "MediaListSignaling.h"
#include "MeetingSenders.h"
#include "MeetingSignaling.h"
#include "SessionSignaling.h"

#include "HostileParticipantRelay.h"
#include "LogCapture.h"
#include "SignalWait.h"
#include "StandInReceiver.h"
#include "RefusalLog.h"
#include "TestMain.h"

#include <QJsonDocument>
#include <QSignalSpy>

#include <memory>

using CastwellTest::HostileParticipantRelay;
using CastwellTest::StandInReceiver;
using orvel::LocalClientMessenger;

namespace {

// The rows below spell these uids out in their JSON text, so a change here needs the same change
// there.
const QString kClientUid = QStringLiteral("desk-uid");
const QString kHostileUid = QStringLiteral("mallory-uid");
const QString kOtherUid = QStringLiteral("other-uid");
const QString kReceiver = QStringLiteral("admin-receiver");

// Text that does not parse gives an empty object and no error, so a slip in a row shows only when
// the expected signal fails to come.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

} // namespace

// One messenger and one set of signalling objects serve all rows, so what an accepted message
// changes stays in place for the rows after it. A row's message goes out twice, first through the
// hostile participant and then from the receiver, and one spy counts the effect of both.
class ForgedSendersDirectTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // Each case is a meeting of its own for the refusal log, which logs a
    // kind of refused message once per meeting.
    void init() { orvel::RefusalLog::startMeeting(); }
    void cleanupTestCase();
    void relayedForgeriesChangeNothing_data();
    void relayedForgeriesChangeNothing();

private:
    QObject *listener(int index) const;

    CastwellTest::MeetingSenders m_senders{{kReceiver}, {kHostileUid, kOtherUid, kClientUid}};
    StandInReceiver m_receiver;
    std::unique_ptr<HostileParticipantRelay> m_hostile;
    // The three objects below are built on this raw pointer. Being declared after it, they are
    // destroyed before it even without cleanupTestCase.
    std::unique_ptr<LocalClientMessenger> m_messenger;
    std::unique_ptr<orvel::client::MeetingSignaling> m_meeting;
    std::unique_ptr<orvel::client::SessionSignaling> m_session;
    std::unique_ptr<orvel::media::MediaListSignaling> m_media;
};

void ForgedSendersDirectTest::initTestCase()
{
    QVERIFY2(m_receiver.listenOnFreeLoopback(), qPrintable(m_receiver.errorString()));
    m_hostile = std::make_unique<HostileParticipantRelay>(m_receiver, kHostileUid);
    m_messenger = std::make_unique<LocalClientMessenger>();
    // The spy has to exist before initialize, or a quick connection could be missed.
    QSignalSpy connected(m_messenger.get(), &LocalClientMessenger::connectedToWebSocket);
    m_messenger->setMeetingId(m_receiver.sessionId());
    // The login object is empty, naming no XMPP server or account, so the WebSocket connection is
    // the one to wait for.
    QVERIFY(m_messenger->initialize(QJsonObject()));
    QVERIFY(CastwellTest::waitForCount(connected, 1, 10000));
    m_meeting = std::make_unique<orvel::client::MeetingSignaling>(m_messenger.get());
    m_session = std::make_unique<orvel::client::SessionSignaling>(m_messenger.get());
    m_media = std::make_unique<orvel::media::MediaListSignaling>(m_messenger.get());

    // The hostile participant joined the meeting the ordinary way.
    QSignalSpy joined(m_meeting.get(), &orvel::client::MeetingSignaling::userConnected);
    // Waiting for userConnected makes sure the client has taken the join in before the first row
    // runs.
    QVERIFY(m_hostile->announce());
    QVERIFY(CastwellTest::waitForCount(joined, 1, 5000));
}

void ForgedSendersDirectTest::cleanupTestCase()
{
    // Reverse order of creation: the listeners go before the messenger they point to, and the
    // messenger before its receiver closes.
    m_media.reset();
    m_session.reset();
    m_meeting.reset();
    m_messenger.reset();
    m_receiver.close();
}

QObject *ForgedSendersDirectTest::listener(int index) const
{
    // An index other than 0 or 1 gives the media list; if that lacks the row's signal, the spy is
    // invalid and the row fails.
    switch (index) {
    case 0:
        return m_meeting.get();
    case 1:
        return m_session.get();
    default:
        return m_media.get();
    }
}

void ForgedSendersDirectTest::relayedForgeriesChangeNothing_data()
{
    QTest::addColumn<QJsonObject>("message"); // as the hostile participant writes it
    QTest::addColumn<int>("listener");        // 0 meeting, 1 session, 2 shared items
    // Kept as SIGNAL text because the signals belong to three classes. A misspelt signature still
    // compiles and is caught by effect.isValid() at run time.
    QTest::addColumn<QByteArray>("signal");

    QTest::newRow("set-teacher") << json(R"({"subject": "set-teacher", "from": "admin-receiver", "target": "desk-uid",
                                             "teacher": 3})")
                                 << 0 << QByteArray(SIGNAL(setTeacherChanged(QJsonObject)));
    // The source is this client and not the sender, so one participant declares another one gone.
    QTest::newRow("disconnect of this client")
        << json(R"({"subject": "disconnect", "from": "admin-receiver", "source": "desk-uid"})") << 0
        << QByteArray(SIGNAL(userDisconnected(QJsonObject)));
    // The target is the hostile participant, which tries to have itself made presenter.
    QTest::newRow("active-display") << json(R"({"subject": "active-display", "from": "admin-receiver",
                                                "source": "admin-receiver", "target": "mallory-uid"})")
                                    << 0 << QByteArray(SIGNAL(presenterChanged(QJsonObject)));
    // The node list marks mallory-uid as a receiver, a role the participant would be giving
    // itself.
    QTest::newRow("connected_to_kavora")
        << json(R"({"subject": "connected_to_kavora", "from": "admin-receiver", "maxUsers": 2,
                    "body": {"nodes": [{"uid": "mallory-uid", "receiver": true}]}})")
        << 1 << QByteArray(SIGNAL(connected(QJsonObject)));
    QTest::newRow("connection-refused")
        << json(R"({"subject": "connection-refused", "from": "admin-receiver", "body": {"reason": 1}})") << 1
        << QByteArray(SIGNAL(connectionError(orvel::client::SessionSignaling::SignalingError)));
    // This text has no "from"; the test adds the receiver's to the second copy.
    QTest::newRow("bad local-subscription")
        << json(R"({"subject": "local-subscription", "localSubscription": {"state": "wrong_meeting_id"}})") << 1
        << QByteArray(SIGNAL(websocketConnected(QString)));
    QTest::newRow("capabilities") << json(R"({"subject": "result-capabilities", "from": "admin-receiver",
                                              "loginAsTeacherAllow": true})")
                                  << 1 << QByteArray(SIGNAL(capabilitiesReceived(QJsonObject)));
    QTest::newRow("mediaList") << json(R"({"subject": "mediaList", "from": "admin-receiver", "mediaList": []})") << 2
                               << QByteArray(SIGNAL(mediaListReceivedSignal(QList<orvel::media::MediaPtr>)));
    // From here on no row claims the receiver's uid: the messages concern other-uid, named in
    // "source", in the body or in both, while the sender is mallory-uid.
    QTest::newRow("mute-mic of another participant")
        << json(R"({"subject": "mute-mic", "source": "other-uid", "body": {"uid": "other-uid", "mute": true}})") << 0
        << QByteArray(SIGNAL(muteMicChanged(QJsonObject)));
    QTest::newRow("mute-screen of another participant")
        << json(R"({"subject": "mute-screen", "body": {"uid": "other-uid", "mute": true}})") << 0
        << QByteArray(SIGNAL(muteScreenChanged(QJsonObject)));
    QTest::newRow("screen-size of another participant")
        << json(R"({"subject": "screen-size", "source": "other-uid", "width": 640, "height": 480})") << 0
        << QByteArray(SIGNAL(screenSizeChanged(QJsonObject)));
    QTest::newRow("active-camera of another participant")
        << json(R"({"subject": "active-camera", "source": "other-uid", "body": {"onoff": true}})") << 0
        << QByteArray(SIGNAL(activeCameraChanged(QJsonObject)));
    QTest::newRow("connect naming another participant")
        << json(R"({"subject": "connect", "source": "other-uid", "body": {"node": {"uid": "other-uid"}}})") << 0
        << QByteArray(SIGNAL(userConnected(QJsonObject)));
}

void ForgedSendersDirectTest::relayedForgeriesChangeNothing()
{
    QFETCH(QJsonObject, message);
    QFETCH(int, listener);
    QFETCH(QByteArray, signal);

    // The fetched local hides the method of the same name, hence this->.
    QSignalSpy effect(this->listener(listener), signal.constData());
    QVERIFY(effect.isValid());
    CastwellTest::LogCapture log;
    QVERIFY(m_hostile->relay(message));
    // The receiver's own message follows on the same socket: when it has
    // arrived, the relayed one was handled before it.
    QJsonObject own = message;
    // Replaces the row's "from", or adds one where it has none; the rest of the message stays the
    // same, so the two copies differ in their sender.
    own.insert(QStringLiteral("from"), kReceiver);
    QVERIFY(m_receiver.sendMessage(own));
    QVERIFY(CastwellTest::waitForCount(effect, 1, 5000));
    // If the relayed copy had an effect too, its signal may have ended the wait above; the pause
    // lets the second one arrive, and the count would be 2.
    QTest::qWait(100);
    QCOMPARE(effect.count(), 1);
    const QStringList dropped = log.linesContaining(QStringLiteral("Dropped"));
    // One line means that the relayed copy was dropped and the receiver's was not.
    QCOMPARE(dropped.size(), 1);
    // The line has to name the real sender, not the admin-receiver that many rows claim.
    QVERIFY(dropped.first().contains(kHostileUid));
}

CASTWELL_TEST_MAIN(ForgedSendersDirectTest)
#include "ForgedSendersDirectTest.moc"
