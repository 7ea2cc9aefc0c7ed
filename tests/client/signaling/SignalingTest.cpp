/*
 * Checks how a Signaling object picks a handler by a message's "subject", passes outgoing messages
 * to its messenger and chooses the address of an announcement. The dispatch test builds a
 * FakeMessenger, puts a RecordingSignaling on it, delivers a value and compares what the handlers
 * noted down; the send tests read the messenger's result and the messages the fake kept. The last
 * test gives its objects no messenger and emits on the process-wide one instead, so several
 * listeners hear the same messages there.
 */
#include "Signaling.h"

#include "CWRTCSignalingImp.h"
#include "ClientMessenger.h"
#include "FakeMessenger.h"
#include "MeetingSenders.h"
#include "LogCapture.h"
#include "Session.h"
#include "SessionSignaling.h"
#include "TestMain.h"
#include "WebRTCSignaling.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

using CastwellTest::FakeMessenger;
using CastwellTest::LogCapture;
using orvel::Session;
using orvel::client::Signaling;

namespace {

// A signalling object with two subjects of the meeting ("drawing_cleared"
// under the name alpha, "mediaList" under beta); it records which handler
// saw which whole message.
class RecordingSignaling : public Signaling
{
public:
    explicit RecordingSignaling(orvel::ClientMessenger *messenger)
        : Signaling(messenger)
    {
        // While a base class is being constructed, a virtual call does not reach the derived
        // override, so both constructors here register the handlers themselves.
        registerHandlers();
    }
    RecordingSignaling() { registerHandlers(); }

    void registerHandlers() override
    {
        registerHandler(QStringLiteral("drawing_cleared"), &RecordingSignaling::onFirst);
        // If the first registration stayed active beside the second, a "mediaList" message would
        // also record "alpha" and the row expecting just "beta" would fail.
        registerHandler(QStringLiteral("mediaList"), &RecordingSignaling::onFirst);
        // Registered again: this handler replaces the first.
        registerHandler(QStringLiteral("mediaList"), &RecordingSignaling::onBeta);
    }

    // Both lists grow together in record(), so the same index in each describes one handler call.
    QStringList seen;
    QList<QJsonObject> messages;

private:
    void onFirst(const QJsonObject &message) { record(QStringLiteral("alpha"), message); }
    void onBeta(const QJsonObject &message) { record(QStringLiteral("beta"), message); }
    void record(const QString &handler, const QJsonObject &message)
    {
        seen.append(handler);
        messages.append(message);
    }
};

// A session of a given kind whose call signalling points at remoteUid, as
// the WebRTC and lobby sessions set them.
class AddressedSession : public Session
{
public:
    // A constructor's initializer list cannot name members of the base class, so the kind and the
    // remote uid are assigned in the body.
    AddressedSession(SessionType type, const QString &remoteUid)
        : Session(QJsonObject{{QStringLiteral("uid"), QStringLiteral("c1")}})
    {
        m_type = type;
        m_remoteUid = remoteUid;
    }
};

QJsonObject json(const char *text)
{
    // Text that does not parse gives an empty object and no error, so a typo in a row turns into a
    // message without a subject.
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

} // namespace

class SignalingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dispatchesBySubject_data();
    void dispatchesBySubject();
    void sendPassesTheMessageUnchanged();
    void sendWithoutMessengerFails();
    void announcementsGoToAllExceptFromLobby_data();
    void announcementsGoToAllExceptFromLobby();
    void defaultConstructorsHearTheProcessWideMessenger();

private:
    // The meeting the senders are checked against: the receiver and c1.
    CastwellTest::MeetingSenders m_senders{{QStringLiteral("admin-receiver")}, {QStringLiteral("c1")}};
};

void SignalingTest::dispatchesBySubject_data()
{
    // The column holds a QJsonValue, not a QJsonObject, so that rows can also deliver an array, a
    // string or null.
    QTest::addColumn<QJsonValue>("message");
    QTest::addColumn<QStringList>("handlers");

    const QJsonObject alpha = json(R"({"subject": "drawing_cleared", "from": "c1", "body": {"x": 1}})");
    QTest::newRow("own subject") << QJsonValue(alpha) << QStringList{"alpha"};
    QTest::newRow("re-registered subject")
        << QJsonValue(json(R"({"subject": "mediaList", "from": "admin-receiver"})")) << QStringList{"beta"};
    QTest::newRow("no subject") << QJsonValue(json(R"({"from": "c1", "body": {}})")) << QStringList();
    QTest::newRow("empty subject") << QJsonValue(json(R"({"subject": ""})")) << QStringList();
    QTest::newRow("subject not a string") << QJsonValue(json(R"({"subject": 7})")) << QStringList();
    // Subjects are compared with exact case: "drawing_cleared" from the same sender reaches
    // onFirst, the capital D reaches nothing.
    QTest::newRow("case differs") << QJsonValue(json(R"({"subject": "Drawing_cleared", "from": "c1"})")) << QStringList();
    QTest::newRow("another object's subject") << QJsonValue(json(R"({"subject": "call-up"})")) << QStringList();
    // A valid message inside an array is not unpacked, so its handler stays unused.
    QTest::newRow("array") << QJsonValue(QJsonArray{alpha}) << QStringList();
    QTest::newRow("text") << QJsonValue(QStringLiteral("alpha")) << QStringList();
    QTest::newRow("null") << QJsonValue() << QStringList();
}

void SignalingTest::dispatchesBySubject()
{
    QFETCH(QJsonValue, message);
    QFETCH(QStringList, handlers);

    FakeMessenger messenger;
    RecordingSignaling signaling(&messenger);
    LogCapture log;
    messenger.deliver(message);

    QCOMPARE(signaling.seen, handlers);
    // Handlers get the whole message, not only its body.
    if (!handlers.isEmpty())
        QCOMPARE(signaling.messages.constFirst(), message.toObject());
    // A message without a matching handler is dropped silently, since another object on the same
    // messenger may be the one that takes it.
    QVERIFY(log.lines().isEmpty());
}

void SignalingTest::sendPassesTheMessageUnchanged()
{
    FakeMessenger messenger;
    RecordingSignaling signaling(&messenger);
    const QJsonObject message = json(R"({"subject": "alpha", "to": "all", "body": {"k": [1, 2]}})");

    // Sending needs no registered handler: "alpha" is the name a handler records here, not a
    // registered subject.
    QVERIFY(signaling.send(message));
    messenger.setSendResult(false);
    QVERIFY(!signaling.send(message));
    // The fake keeps the message even when it reports failure, so two equal copies are expected,
    // with "to" still "all" and no keys added.
    QCOMPARE(messenger.sent(), (QList<QJsonObject>{message, message}));
}

void SignalingTest::sendWithoutMessengerFails()
{
    RecordingSignaling signaling(nullptr);
    QVERIFY(!signaling.send(json(R"({"subject": "alpha"})")));

    // A messenger that goes away first leaves the same state.
    auto messenger = std::make_unique<FakeMessenger>();
    // Normally orphan would be destroyed before the messenger declared above it; reset() forces
    // the other order, and send() must then notice that the messenger is gone.
    RecordingSignaling orphan(messenger.get());
    messenger.reset();
    QVERIFY(!orphan.send(json(R"({"subject": "alpha"})")));
}

void SignalingTest::announcementsGoToAllExceptFromLobby_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("remoteUid");
    QTest::addColumn<QString>("to");

    // The remote uid is filled in for most rows outside the lobby to show that it does not
    // influence their address.
    QTest::newRow("local session") << int(Session::SessionTypeLocal) << "admin-receiver" << "all";
    QTest::newRow("desktop participant") << int(Session::SessionTypeDesktop) << "c2" << "all";
    QTest::newRow("web participant") << int(Session::SessionTypeWebApp) << "admin-receiver" << "all";
    QTest::newRow("unknown kind") << int(Session::SessionTypeUnkown) << "" << "all";
    // The address is taken whole, including the part after the slash.
    QTest::newRow("lobby session") << int(Session::SessionTypeLobby) << "receiver-7@xmpp.example/room"
                                   << "receiver-7@xmpp.example/room";
}

void SignalingTest::announcementsGoToAllExceptFromLobby()
{
    QFETCH(int, type);
    QFETCH(QString, remoteUid);
    QFETCH(QString, to);

    const AddressedSession session(Session::SessionType(type), remoteUid);
    QCOMPARE(Signaling::announcementAddress(session), to);
}

void SignalingTest::defaultConstructorsHearTheProcessWideMessenger()
{
    RecordingSignaling signaling;
    orvel::client::SessionSignaling sessionSignaling;
    orvel::WebRTCSignaling callSignaling(QStringLiteral("c1"), QStringLiteral("admin-receiver"));
    // A QSignalSpy counts from its construction on, so both spies must exist before the first
    // emit.
    QSignalSpy connected(&sessionSignaling, &orvel::client::SessionSignaling::connected);
    QSignalSpy callUp(callSignaling.signalingImp(), &orvel::CWRTCSignalingImp::callUpReceived);

    orvel::ClientMessenger *messenger = orvel::ClientMessenger::instance();
    // No event loop runs between these emits and the checks, so the handlers have to run inside
    // the emit itself.
    emit messenger->received(json(R"({"subject": "drawing_cleared", "from": "c1"})"));
    emit messenger->received(json(R"({"subject": "connected_to_kavora", "from": "admin-receiver"})"));
    // The addresses mirror the constructor arguments above: local "c1" is the "dest", remote
    // "admin-receiver" is the "source".
    emit messenger->received(
        json(R"({"subject": "call-up", "callId": "6f1c2a90-4b1e-4d8e-9a57-0c3b7e2d1f40", "source": "admin-receiver",
                 "from": "admin-receiver", "dest": "c1"})"));

    // All three objects hear three messages, yet each check finds a single hit, because each
    // object reacts to its own subject alone.
    QCOMPARE(signaling.seen, QStringList{"alpha"});
    QCOMPARE(connected.count(), 1);
    QCOMPARE(callUp.count(), 1);
}

// The Q_OBJECT class is defined in a .cpp, so the moc output is included after it, where the full
// class is known.
CASTWELL_TEST_MAIN(SignalingTest)
#include "SignalingTest.moc"
