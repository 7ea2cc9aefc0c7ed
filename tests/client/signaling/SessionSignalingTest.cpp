/*
 * Drives a SessionSignaling through a FakeMessenger and compares exactly what comes out on either
 * side. Table rows carry a Cause, a function that fires a messenger signal, delivers a JSON reply
 * or calls a sender, using objects built afresh for that row. EmissionRecorder turns the resulting
 * signals into plain lists, while the fake messenger keeps the sent messages, calls and login
 * objects. The recorder has to be created before the cause runs, since it sees only later
 * emissions. Settings are shared by the whole process, so init() resets them between rows.
 */
#include "SessionSignaling.h"

#include "AppConfigurationManager.h"
#include "FakeMessenger.h"
#include "MeetingSenders.h"
#include "LogCapture.h"
#include "Session.h"
#include "SettingsManager.h"
#include "TestMain.h"

#include <QJsonDocument>
#include <QMetaMethod>
#include <QSignalSpy>

#include <functional>
#include <memory>
#include <vector>

using CastwellTest::FakeMessenger;
using CastwellTest::LogCapture;
using orvel::Session;
using orvel::client::SessionSignaling;

namespace {

// A session whose kind and far end are set as the WebRTC and lobby sessions
// set them.
class AddressedSession : public Session
{
public:
    // The base constructor takes only the node, so the far end and the kind are written
    // afterwards. The far end becomes the "to" of messages meant for the receiver:
    // "admin-receiver" for the local session, the room address for the lobby one.
    AddressedSession(const QJsonObject &node, const QString &remoteUid, SessionType type)
        : Session(node)
    {
        m_remoteUid = remoteUid;
        m_type = type;
    }
    // Takes the kind from the node's own JSON. The lobby session uses the other constructor to
    // state its kind outright.
    AddressedSession(const QJsonObject &node, const QString &remoteUid)
        : AddressedSession(node, remoteUid, typeFromJson(node))
    {
    }
};

// The connection's session signalling with a connection timer short
// enough for a test.
class QuickSessionSignaling : public SessionSignaling
{
public:
    // Public because connectionTimer() derives its waiting time from it.
    static constexpr int TimeoutMs = 60;

    explicit QuickSessionSignaling(orvel::ClientMessenger *messenger)
        : SessionSignaling(messenger)
    {
        // Set during construction, so the short period is in place before a request can start the
        // timer.
        setConnectionTimeout(TimeoutMs);
    }
};

// Serves as input and as expectation: the local session is built from it, and %NODE% in an
// expected message expands to the same text. A session must therefore give its node back
// unchanged. Rows where the teacher value differs, and the client info row, spell the fields out,
// so a value changed here has to be changed there as well.
const char *const localNode = R"({"uid": "c1", "name": "Room 4 laptop", "deviceType": "desktop",
    "deviceOS": "linux", "kavoraVersion": "2.35.3", "receiver": "r-1", "width": 1920, "height": 1080,
    "connection-status": 1, "teacher": 0, "screenLabel": "s-1", "cameraLabel": "c-1", "audioLabel": "a-1",
    "mutedScreen": false, "mutedMic": true, "touchback-control": true, "activeDisplay": true})";

// Takes the text by value because the placeholders are replaced in place. The brand comes from the
// running configuration, so the tables hold for whichever brand is built. A syntax error ends the
// run with qFatal; otherwise a typo would turn into an empty object and show up as a puzzling
// mismatch.
QJsonObject json(QString text)
{
    text.replace(QStringLiteral("%NODE%"), QString::fromUtf8(localNode));
    text.replace(QStringLiteral("%BRAND%"), orvel::AppConfigurationManager::instance()->branding());
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(text.toUtf8(), &error).object();
    if (error.error != QJsonParseError::NoError)
        qFatal("bad JSON in test table: %s", qPrintable(text));
    return object;
}

QJsonObject json(const char *text)
{
    return json(QString::fromUtf8(text));
}

// The local participant, another participant and the local session of a
// meeting joined through the cloud lobby.
struct Sessions
{
    // Rows may change these sessions, for example with setIsAD(false) or setTeacherStatus(),
    // because each row works on a new set.
    AddressedSession local{json(localNode), QStringLiteral("admin-receiver")};
    AddressedSession participant{json(R"({"uid": "c7", "name": "Tablet", "deviceType": "mobile", "deviceOS": "android"})"),
                                 QStringLiteral("c7")};
    // This node leaves out the labels, the mute flags and the receiver, so the lobby rows also
    // show which defaults a sender fills in.
    AddressedSession lobby{json(R"({"uid": "c1@xmpp.example/res", "name": "Lobby me", "deviceType": "lobby",
                                   "deviceOS": "linux", "width": 1280, "height": 720})"),
                           QStringLiteral("receiver-7@xmpp.example/room"), Session::SessionTypeLobby};
};

// Lets the tables write a bare number where the signal carries an enumeration: a ConnectionType
// argument compares as 1 or 0, and an error code as 11. Other values pass through untouched.
QVariant plain(const QVariant &value)
{
    // Enumerations compare as the numbers they carry.
    if (QMetaType::typeFlags(value.userType()) & QMetaType::IsEnumeration)
        return value.toInt();
    return value;
}

// Every signal of the session signalling in the order of its declaration,
// each as its name followed by its arguments.
class EmissionRecorder
{
public:
    explicit EmissionRecorder(SessionSignaling &signaling)
    {
        // Starting at methodOffset() leaves out the signals inherited from QObject, such as
        // destroyed, which would otherwise add entries of their own.
        const QMetaObject &meta = SessionSignaling::staticMetaObject;
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            const QMetaMethod method = meta.method(i);
            // The defaulted arguments of xmppMeetingAvailable add shorter
            // clones of it; watch the full signal only.
            if (method.methodType() != QMetaMethod::Signal || method.attributes() & QMetaMethod::Cloned)
                continue;
            // The "2" in front is the code that the SIGNAL() macro adds and that QSignalSpy
            // expects in a signature given as text. The spies sit behind unique_ptr because a
            // QObject cannot be moved, while the vector moves its elements when it grows.
            m_spies.emplace_back(QString::fromLatin1(method.name()),
                                 std::make_unique<QSignalSpy>(&signaling, (QByteArray("2") + method.methodSignature()).constData()));
        }
    }

    // Two emissions of one signal keep their order in time, but emissions of different signals do
    // not. A "disconnected" raised at once is still listed after a "connectionError" raised later,
    // because its signal is declared later.
    QVariantList emissions() const
    {
        QVariantList all;
        for (const auto &[name, spy] : m_spies) {
            for (const QVariantList &arguments : *spy) {
                QVariantList emission{name};
                for (const QVariant &argument : arguments)
                    emission.append(plain(argument));
                // The explicit QVariant keeps the emission as one nested entry. Appending the list
                // directly would pick the overload that joins two lists and would lose the borders
                // between emissions.
                all.append(QVariant(emission));
            }
        }
        return all;
    }

private:
    std::vector<std::pair<QString, std::unique_ptr<QSignalSpy>>> m_spies;
};

using Cause = std::function<void(FakeMessenger &, SessionSignaling &, Sessions &)>;

// Wraps a single emission in the shape that emissions() returns. The inner QVariant is needed here
// too: {"connecting", 1} must become a list with one entry that is itself a list, not a list of
// two values.
QVariantList one(const QVariantList &emission)
{
    return QVariantList{QVariant(emission)};
}

} // namespace

// Needed so that a std::function can be a column type for QTest::addColumn and QFETCH. The macro
// specialises a Qt template and must stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Cause)

class SessionSignalingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void eachCauseGivesItsErrorCode_data();
    void eachCauseGivesItsErrorCode();
    void transportEventsAndRepliesBecomeSignals_data();
    void transportEventsAndRepliesBecomeSignals();
    void sendersBuildTheirMessages_data();
    void sendersBuildTheirMessages();
    void loginStartsTheTransportForTheMeeting();
    void connectionTimer_data();
    void connectionTimer();
    void withoutMessengerNothingStarts();

private:
    // The meeting: the receiver and one participant, c7.
    CastwellTest::MeetingSenders m_senders{{QStringLiteral("admin-receiver")}, {QStringLiteral("c7")}};
};

// QSignalSpy looks up the argument types when it is constructed, so the enumerations have to be
// registered before the first EmissionRecorder exists.
void SessionSignalingTest::initTestCase()
{
    qRegisterMetaType<SessionSignaling::SignalingError>();
    qRegisterMetaType<SessionSignaling::ConnectionType>();
}

// Qt Test calls this before each row, not just before each test function. Without the reset, a
// token stored by the "signed in" row would still be there for the "not signed in" row after it
// and would add credentials to that message. The name set here differs from the one in the local
// node, so a row can tell which of the two a sender used.
void SessionSignalingTest::init()
{
    orvel::SettingsManager::instance()->setUserToken(QString());
    orvel::SettingsManager::instance()->setName(QStringLiteral("Ana at desk 4"));
}

void SessionSignalingTest::eachCauseGivesItsErrorCode_data()
{
    QTest::addColumn<Cause>("cause");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("unknownStateLogged");

    // Builds a look-up reply in which only the brand and the state vary. The inner lambda captures
    // by value because it runs after this function has returned; the captured pointers refer to
    // string literals, which stay valid.
    const auto lookUp = [](const char *branding, int status) {
        return [=](FakeMessenger &m, SessionSignaling &, Sessions &) {
            emit m.receiverJidReceived(QStringLiteral("123456"), QStringLiteral("uuid-1"), QString::fromUtf8(branding),
                                       QStringLiteral("receiver@xmpp.example"), status, 0,
                                       QStringLiteral("c1@xmpp.example"));
        };
    };
    const auto refused = [](const char *message) {
        return [=](FakeMessenger &m, SessionSignaling &, Sessions &) { m.deliver(json(message)); };
    };

    // The result has to be set first, because connectWithId() calls initialize before it returns.
    // A refused start gives the same code 11 as a failed login.
    QTest::newRow("initialize refused") << Cause([](FakeMessenger &m, SessionSignaling &s, Sessions &) {
        m.setInitializeResult(false);
        s.connectWithId(QStringLiteral("123456"));
    }) << 11 << false;
    QTest::newRow("login failed") << Cause([](FakeMessenger &m, SessionSignaling &, Sessions &) { emit m.loginFail(); })
                                  << 11 << false;
    QTest::newRow("direct attempt failed")
        << Cause([](FakeMessenger &m, SessionSignaling &, Sessions &) { emit m.connectToLocalMeetingError(); }) << 13
        << false;
    // Nothing has set a meeting id, so the call must return false and also report 13. A failing
    // QVERIFY in here leaves only the lambda, but the row is still marked as failed.
    QTest::newRow("look-up without meeting id")
        << Cause([](FakeMessenger &, SessionSignaling &s, Sessions &) { QVERIFY(!s.requestReceiverJid()); }) << 13
        << false;
    QTest::newRow("look-up failed")
        << Cause([](FakeMessenger &m, SessionSignaling &, Sessions &) { emit m.requestReceiverJIDError(); }) << 10
        << false;
    // State 0 is the one that makes a meeting available, so the foreign brand alone must cause
    // this error.
    QTest::newRow("meeting of another brand") << Cause(lookUp("Zorvik", 0)) << 10 << false;
    // An empty brand is accepted, which leaves the state to decide. States 1 to 4 give 10 without
    // a log line.
    QTest::newRow("meeting terminated") << Cause(lookUp("", 1)) << 10 << false;
    QTest::newRow("meeting expired") << Cause(lookUp("", 2)) << 10 << false;
    QTest::newRow("receiver offline") << Cause(lookUp("", 3)) << 10 << false;
    QTest::newRow("meeting in another state") << Cause(lookUp("", 4)) << 10 << false;
    // Values on either side of the known range, 5 and -1, give the same code 10 but must also
    // leave one line in the log.
    QTest::newRow("unknown meeting state") << Cause(lookUp("", 5)) << 10 << true;
    QTest::newRow("negative meeting state") << Cause(lookUp("", -1)) << 10 << true;
    QTest::newRow("joining the lobby failed")
        << Cause([](FakeMessenger &m, SessionSignaling &, Sessions &) { emit m.joinLobbyError(); }) << 15 << false;
    QTest::newRow("leaving the lobby failed")
        << Cause([](FakeMessenger &m, SessionSignaling &, Sessions &) { emit m.exitLobbyError(); }) << 20 << false;
    QTest::newRow("refused, bad pin")
        << Cause(refused(R"({"subject": "connection-refused", "from": "admin-receiver", "body": {"reason": 1}})")) << 1 << false;
    QTest::newRow("refused, teacher not supported")
        << Cause(refused(R"({"subject": "connection-refused", "from": "admin-receiver", "body": {"reason": 16}})")) << 16 << false;
    // The receiver's number is handed on as it is, so a reason with no local meaning, such as 42,
    // still reaches the listener.
    QTest::newRow("refused for a reason of the receiver's own")
        << Cause(refused(R"({"subject": "connection-refused", "from": "admin-receiver", "body": {"reason": 42}})")) << 42 << false;
    // A missing body and a missing reason both read as 0, and the refusal is still reported.
    QTest::newRow("refused without body") << Cause(refused(R"({"subject": "connection-refused", "from": "admin-receiver"})")) << 0 << false;
    QTest::newRow("refused without reason")
        << Cause(refused(R"({"subject": "connection-refused", "from": "admin-receiver", "body": {}})")) << 0 << false;
}

// Recorder and log capture are in place before the cause runs. Comparing the whole emission list
// also proves that a cause raises no second error and no other signal.
void SessionSignalingTest::eachCauseGivesItsErrorCode()
{
    QFETCH(Cause, cause);
    QFETCH(int, code);
    QFETCH(bool, unknownStateLogged);

    FakeMessenger messenger;
    SessionSignaling signaling(&messenger);
    Sessions sessions;
    EmissionRecorder recorder(signaling);
    LogCapture log;
    cause(messenger, signaling, sessions);

    QCOMPARE(recorder.emissions(), one({"connectionError", code}));
    // Rows with a known state check for zero lines, so a warning logged for an ordinary state
    // fails as well.
    QCOMPARE(log.linesContaining(QStringLiteral("[Signaling] Unknown state of receiver")).size(),
             unknownStateLogged ? 1 : 0);
}

void SessionSignalingTest::transportEventsAndRepliesBecomeSignals_data()
{
    QTest::addColumn<Cause>("cause");
    QTest::addColumn<QVariantList>("emissions");

    // Delivers a message as if it had arrived from the transport. The text is parsed when the row
    // runs, not when the table is built.
    const auto reply = [](const char *message) {
        return Cause([=](FakeMessenger &m, SessionSignaling &, Sessions &) { m.deliver(json(message)); });
    };

    // The numbers here and in the next row are the two connection types, reduced to integers by
    // plain().
    QTest::newRow("WebSocket up") << Cause([](FakeMessenger &m, SessionSignaling &, Sessions &) {
        emit m.connectedToWebSocket();
    }) << one({"connecting", 1});
    QTest::newRow("XMPP up") << Cause([](FakeMessenger &m, SessionSignaling &, Sessions &) {
        emit m.connectedToXMPP();
    }) << one({"connecting", 0});
    // Losing either transport gives the same signal without arguments, so a listener cannot tell
    // from it which one went down.
    QTest::newRow("XMPP down") << Cause([](FakeMessenger &m, SessionSignaling &, Sessions &) {
        emit m.disconnectedFromXMPP();
    }) << one({"disconnected"});
    QTest::newRow("WebSocket down") << Cause([](FakeMessenger &m, SessionSignaling &, Sessions &) {
        emit m.disconnectedFromWebSocket();
    }) << one({"disconnected"});
    // The signal reorders the reply: receiver address, own address, the 30 that came after the
    // state, then the uuid. The meeting id "123456" is not passed on.
    QTest::newRow("meeting available, brand not reported")
        << Cause([](FakeMessenger &m, SessionSignaling &, Sessions &) {
               emit m.receiverJidReceived("123456", "uuid-1", "", "receiver@xmpp.example", 0, 30, "c1@xmpp.example");
           })
        << one({"xmppMeetingAvailable", "receiver@xmpp.example", "c1@xmpp.example", 30, "uuid-1"});
    // The uuid and the number differ from the row above, so fixed values in the signal would be
    // noticed.
    QTest::newRow("meeting available, own brand")
        << Cause([](FakeMessenger &m, SessionSignaling &, Sessions &) {
               emit m.receiverJidReceived("123456", "uuid-2", orvel::AppConfigurationManager::instance()->branding(),
                                          "receiver@xmpp.example", 0, 0, "c1@xmpp.example");
           })
        << one({"xmppMeetingAvailable", "receiver@xmpp.example", "c1@xmpp.example", 0, "uuid-2"});
    QTest::newRow("lobby joined") << Cause([](FakeMessenger &m, SessionSignaling &, Sessions &) {
        emit m.lobbyJoinedReceived("123456");
    }) << one({"lobbyJoined", "123456"});
    QTest::newRow("lobby exited") << Cause([](FakeMessenger &m, SessionSignaling &, Sessions &) {
        emit m.lobbyExitedReceived("123456");
    }) << one({"lobbyExited", "123456"});
    QTest::newRow("dropped from lobby") << Cause([](FakeMessenger &m, SessionSignaling &, Sessions &) {
        emit m.droppedFromLobbyReceived("123456", "kick");
    }) << one({"lobbyDropped", "123456", "kick"});
    QTest::newRow("meeting error") << Cause([](FakeMessenger &m, SessionSignaling &, Sessions &) {
        emit m.meetingErrorReceived(404, "cancel", "item-not-found");
    }) << one({"meetingErrorReceived", 404, "cancel", "item-not-found"});

    // This answer carries no "from" and is accepted. The same subject with a participant as its
    // sender is ignored further down.
    QTest::newRow("local subscription answered")
        << reply(R"({"subject": "local-subscription", "localSubscription": {"state": "wrong_meeting_id"}})")
        << one({"websocketConnected", "wrong_meeting_id"});
    // The signal hands over the complete message, so fields such as "cameraAllow" must arrive
    // unchanged. The same text is therefore both the delivery and the expectation.
    const char *accepted = R"({"subject": "connected_to_kavora", "from": "admin-receiver", "nodes": [], "cameraAllow": true})";
    QTest::newRow("connected") << reply(accepted) << one({"connected", json(accepted)});
    // Unlike the receiver's answers, this one is accepted from participant c7. Its arguments are
    // the sender and the target taken from the body; "to" plays no part.
    QTest::newRow("drawing cleared")
        << reply(R"({"subject": "drawing_cleared", "from": "c7", "to": "all", "body": {"target": "c1"}})")
        << one({"clearWhiteboard", "c7", "c1"});
    QTest::newRow("presentation")
        << reply(R"({"subject": "presentation", "from": "admin-receiver", "body": {"message": "invite",
                     "presentationId": "p-1", "quality": "high", "share-audio": true}})")
        << one({"presentationMessage", "admin-receiver", "invite", "p-1", "high", true});
    // Fields that are left out become empty strings, and a missing "share-audio" becomes false, so
    // the signal keeps its five arguments.
    QTest::newRow("presentation without share-audio")
        << reply(R"({"subject": "presentation", "from": "admin-receiver", "body": {"message": "kick"}})")
        << one({"presentationMessage", "admin-receiver", "kick", "", "", false});
    QTest::newRow("presentation mode")
        << reply(R"({"subject": "presentation-mode", "from": "admin-receiver", "body": {"success": true}})")
        << one({"presentationModeMessage", "admin-receiver", true});
    // Without a body the mode counts as not successful; the signal is still raised.
    QTest::newRow("presentation mode without success")
        << reply(R"({"subject": "presentation-mode", "from": "admin-receiver"})")
        << one({"presentationModeMessage", "admin-receiver", false});
    const char *capabilities = R"({"subject": "result-capabilities", "from": "admin-receiver", "id": "s-1", "pinEnabled": true, "maxUsers": 30})";
    QTest::newRow("capabilities") << reply(capabilities) << one({"capabilitiesReceived", json(capabilities)});
    const char *begin = R"({"subject": "begin-remote-control-response", "from": "admin-receiver", "body": {"success": true}})";
    QTest::newRow("remote control begun") << reply(begin) << one({"beginRemoteControlResponse", json(begin)});
    const char *end = R"({"subject": "end-remote-control-response", "from": "admin-receiver", "body": {"success": false}})";
    QTest::newRow("remote control ended") << reply(end) << one({"endRemoteControlResponse", json(end)});
    const char *finished = R"({"subject": "remote-control-finished", "from": "admin-receiver", "body": {"reason": 2}})";
    QTest::newRow("remote control finished") << reply(finished) << one({"remoteControlFinished", json(finished)});
    // The receiver's answers from a participant reach nothing.
    QTest::newRow("connected from a participant")
        << reply(R"({"subject": "connected_to_kavora", "from": "c7", "nodes": []})") << QVariantList();
    QTest::newRow("refusal from a participant")
        << reply(R"({"subject": "connection-refused", "from": "c7", "body": {"reason": 1}})") << QVariantList();
    QTest::newRow("capabilities from a participant")
        << reply(R"({"subject": "result-capabilities", "from": "c7", "loginAsTeacherAllow": true})")
        << QVariantList();
    QTest::newRow("local subscription from a participant")
        << reply(R"({"subject": "local-subscription", "from": "c7", "localSubscription": {"state": "wrong_flavour"}})")
        << QVariantList();
    QTest::newRow("presentation from a participant")
        << reply(R"({"subject": "presentation", "from": "c7", "body": {"message": "kick"}})") << QVariantList();
    // The meeting signalling handles these; this object stays silent.
    QTest::newRow("meeting subject") << reply(R"({"subject": "set-teacher", "target": "c1", "teacher": 3})")
                                     << QVariantList();
}

// An empty list in the table means that the cause must raise nothing at all.
void SessionSignalingTest::transportEventsAndRepliesBecomeSignals()
{
    QFETCH(Cause, cause);
    QFETCH(QVariantList, emissions);

    FakeMessenger messenger;
    SessionSignaling signaling(&messenger);
    Sessions sessions;
    EmissionRecorder recorder(signaling);
    cause(messenger, signaling, sessions);
    QCOMPARE(recorder.emissions(), emissions);
    // Incoming events must not trigger a message of their own; answering is left to whoever
    // listens to the signals.
    QVERIFY(messenger.sent().isEmpty());
}

void SessionSignalingTest::sendersBuildTheirMessages_data()
{
    QTest::addColumn<Cause>("send");
    QTest::addColumn<QJsonObject>("expected");

    // Expands the placeholders while the table is built. Taking a Cause parameter turns each
    // lambda into the one column type that the test fetches.
    const auto row = [](const char *name, Cause send, const char *expected) {
        QTest::newRow(name) << send << json(expected);
    };
    // The pin has to follow the id, because connectWithId() resets it to empty. Clearing the
    // messenger drops what the two calls left behind, so the comparison sees the subscription
    // alone.
    row("local subscription", [](FakeMessenger &m, SessionSignaling &s, Sessions &) {
        s.connectWithId(QStringLiteral("1234567890"));
        s.connectWithPin(QStringLiteral("4321"));
        m.clear();
        s.sendLocalSubscription(QStringLiteral("c1"));
    }, R"({"subject": "local-subscription",
           "localSubscription": {"uid": "c1", "channel": "1234567890", "pin": "4321", "flavour": "%BRAND%"}})");
    // Without a pin the key stays in the message with an empty value.
    row("connect", [](FakeMessenger &, SessionSignaling &s, Sessions &x) {
        s.connectWithId(QStringLiteral("123456"));
        s.sendConnect(&x.local);
    }, R"({"subject": "connect", "from": "c1", "to": "admin-receiver", "source": "c1", "meetingId": "123456",
           "branding": "%BRAND%", "pin": "", "body": {"node": %NODE%}})");
    // A stored token alone changes nothing: the expected message equals the one above, with no
    // credentials in the node.
    row("connect, token stored but no teacher", [](FakeMessenger &, SessionSignaling &s, Sessions &x) {
        orvel::SettingsManager::instance()->setUserToken(QStringLiteral("tok-4f9a"));
        s.connectWithId(QStringLiteral("123456"));
        s.sendConnect(&x.local);
    }, R"({"subject": "connect", "from": "c1", "to": "admin-receiver", "source": "c1", "meetingId": "123456",
           "branding": "%BRAND%", "pin": "", "body": {"node": %NODE%}})");
    // Credentials need both a teacher status and a token. The waiting status is written as 1, so
    // the node is spelled out here instead of using %NODE%, which has 0.
    row("connect as teacher, signed in", [](FakeMessenger &, SessionSignaling &s, Sessions &x) {
        orvel::SettingsManager::instance()->setUserToken(QStringLiteral("tok-4f9a"));
        x.local.setTeacherStatus(Session::TeacherStatusWaitingConfirmation);
        s.connectWithId(QStringLiteral("123456"));
        s.connectWithPin(QStringLiteral("4321"));
        s.sendConnect(&x.local);
    }, R"({"subject": "connect", "from": "c1", "to": "admin-receiver", "source": "c1", "meetingId": "123456",
           "branding": "%BRAND%", "pin": "4321", "body": {"node": {"uid": "c1", "name": "Room 4 laptop",
           "deviceType": "desktop", "deviceOS": "linux", "kavoraVersion": "2.35.3", "receiver": "r-1",
           "width": 1920, "height": 1080, "connection-status": 1, "teacher": 1, "screenLabel": "s-1",
           "cameraLabel": "c-1", "audioLabel": "a-1", "mutedScreen": false, "mutedMic": true,
           "touchback-control": true, "activeDisplay": true, "teacher-credentials": {"token": "tok-4f9a"}}}})");
    // Without a token there is nothing to vouch for the teacher.
    row("connect as teacher, not signed in", [](FakeMessenger &, SessionSignaling &s, Sessions &x) {
        // No id was set either, so "meetingId" is empty and the message still goes out.
        x.local.setTeacherStatus(Session::TeacherStatusWaitingConfirmation);
        s.sendConnect(&x.local);
    }, R"({"subject": "connect", "from": "c1", "to": "admin-receiver", "source": "c1", "meetingId": "",
           "branding": "%BRAND%", "pin": "", "body": {"node": {"uid": "c1", "name": "Room 4 laptop",
           "deviceType": "desktop", "deviceOS": "linux", "kavoraVersion": "2.35.3", "receiver": "r-1",
           "width": 1920, "height": 1080, "connection-status": 1, "teacher": 1, "screenLabel": "s-1",
           "cameraLabel": "c-1", "audioLabel": "a-1", "mutedScreen": false, "mutedMic": true,
           "touchback-control": true, "activeDisplay": true}}})");
    // The name comes from the settings and not from the session, whose node says "Room 4 laptop".
    // Version and device fields come from the session.
    row("get capabilities", [](FakeMessenger &, SessionSignaling &s, Sessions &x) { s.sendGetCapabilities(&x.local); },
        R"({"subject": "get-capabilities", "from": "c1", "to": "admin-receiver", "source": "c1",
            "kavoraVersion": "2.35.3", "branding": "%BRAND%", "name": "Ana at desk 4",
            "deviceType": "desktop", "deviceOS": "linux"})");
    // The body is put together field by field, not copied from the node: "rotate" is added and
    // "kavoraVersion" is left out.
    row("client info", [](FakeMessenger &, SessionSignaling &s, Sessions &x) { s.sendClientInfo(&x.local); },
        R"({"subject": "client-info", "from": "c1", "to": "all", "source": "c1", "body": {"uid": "c1",
            "name": "Room 4 laptop", "width": 1920, "height": 1080, "rotate": 0, "deviceType": "desktop",
            "deviceOS": "linux", "teacher": 0, "connection-status": 1, "receiver": "r-1", "activeDisplay": true,
            "screenLabel": "s-1", "cameraLabel": "c-1", "audioLabel": "a-1", "mutedScreen": false,
            "mutedMic": true, "touchback-control": true}})");
    // Fields missing from the lobby node take defaults here, such as "screen" for the screen label
    // and false for the mute flags. The message goes to the room address, where the local session
    // would write "all".
    row("client info from the lobby", [](FakeMessenger &, SessionSignaling &s, Sessions &x) {
        s.sendClientInfo(&x.lobby);
    }, R"({"subject": "client-info", "from": "c1@xmpp.example/res", "to": "receiver-7@xmpp.example/room",
           "source": "c1@xmpp.example/res", "body": {"uid": "c1@xmpp.example/res", "name": "Lobby me",
           "width": 1280, "height": 720, "rotate": 0, "deviceType": "lobby", "deviceOS": "linux", "teacher": 0,
           "connection-status": 0, "receiver": "", "activeDisplay": false, "screenLabel": "screen",
           "cameraLabel": "camera", "audioLabel": "audio", "mutedScreen": false, "mutedMic": false,
           "touchback-control": false}})");
    // With no actor given, the target speaks for itself and the request goes to the receiver.
    // "activate" repeats the flag from the node, which is true.
    row("presenter change by the target itself", [](FakeMessenger &, SessionSignaling &s, Sessions &x) {
        s.sendActiveDisplayChange(&x.local);
    }, R"({"subject": "active-display-change", "target": "c1", "from": "c1", "source": "c1", "to": "admin-receiver",
           "activate": true})");
    // Naming the target as its own actor must not count as an invitation, so the addressing equals
    // the row above. Only the flag differs, since it was switched off first.
    row("presenter change, target names itself as actor", [](FakeMessenger &, SessionSignaling &s, Sessions &x) {
        x.local.setIsAD(false);
        s.sendActiveDisplayChange(&x.local, &x.local);
    }, R"({"subject": "active-display-change", "target": "c1", "from": "c1", "source": "c1", "to": "admin-receiver",
           "activate": false})");
    // A different actor turns the request into an invitation: it goes to c7 instead of the
    // receiver, and "from" names the inviting session. "activate" is true although c7's node has
    // no such flag.
    row("invitation to present", [](FakeMessenger &, SessionSignaling &s, Sessions &x) {
        s.sendActiveDisplayChange(&x.participant, &x.local);
    }, R"({"subject": "active-display-change", "target": "c7", "from": "c1", "source": "c7", "to": "c7",
           "activate": true})");
    // "to", "dest" and "target" all name the receiver when a participant leaves by itself.
    row("leaving", [](FakeMessenger &, SessionSignaling &s, Sessions &x) { s.sendDisconnect(&x.local); },
        R"({"subject": "disconnect", "from": "c1", "to": "admin-receiver", "source": "c1", "dest": "admin-receiver",
            "target": "admin-receiver"})");
    // With an actor, the same message is addressed to the participant who has to go. "source" is
    // c7 as well, and only "from" shows who asked for it.
    row("removing a participant", [](FakeMessenger &, SessionSignaling &s, Sessions &x) {
        s.sendDisconnect(&x.participant, &x.local);
    }, R"({"subject": "disconnect", "from": "c1", "to": "c7", "source": "c7", "dest": "c7", "target": "c7"})");
    row("camera", [](FakeMessenger &, SessionSignaling &s, Sessions &x) {
        x.local.setCamEnabled(true);
        s.sendActiveCamera(&x.local);
    }, R"({"subject": "active-camera", "from": "c1", "source": "c1", "to": "admin-receiver", "body": {"onoff": true}})");
    // The message carries the opposite of the session's flag: a screen that is not enabled gives
    // "mute": true. The camera message above passes its flag on directly.
    row("screen muted", [](FakeMessenger &, SessionSignaling &s, Sessions &x) {
        x.local.setScreenEnabled(false);
        s.sendMuteScreen(&x.local);
    }, R"({"subject": "mute-screen", "from": "c1", "to": "all", "body": {"uid": "c1", "mute": true}})");
    // The lobby node has no mute flag, so the screen counts as enabled and "mute" is false.
    row("screen muted in the lobby", [](FakeMessenger &, SessionSignaling &s, Sessions &x) {
        s.sendMuteScreen(&x.lobby);
    }, R"({"subject": "mute-screen", "from": "c1@xmpp.example/res", "to": "receiver-7@xmpp.example/room",
           "body": {"uid": "c1@xmpp.example/res", "mute": false}})");
    row("presentation", [](FakeMessenger &, SessionSignaling &s, Sessions &x) {
        s.sendPresentation(&x.local, QStringLiteral("accept"), QStringLiteral("p-1"), QStringLiteral("medium"));
    }, R"({"subject": "presentation", "from": "c1", "to": "admin-receiver",
           "body": {"message": "accept", "presentationId": "p-1", "quality": "medium"}})");
    // Width and height come from the session's node and stand at the top level, not in a body.
    row("screen size", [](FakeMessenger &, SessionSignaling &s, Sessions &x) { s.sendScreenSize(&x.local); },
        R"({"subject": "screen-size", "from": "c1", "source": "c1", "to": "all", "height": 1080, "width": 1920})");
    row("screen size in the lobby", [](FakeMessenger &, SessionSignaling &s, Sessions &x) {
        s.sendScreenSize(&x.lobby);
    }, R"({"subject": "screen-size", "from": "c1@xmpp.example/res", "source": "c1@xmpp.example/res",
           "to": "receiver-7@xmpp.example/room", "height": 720, "width": 1280})");
    row("viewing the presenter", [](FakeMessenger &, SessionSignaling &s, Sessions &x) {
        x.local.setViewAD(true);
        s.sendViewActiveDisplay(&x.local);
    }, R"({"subject": "view-active-display", "target": "admin-receiver", "from": "c1", "source": "c1",
           "dest": "admin-receiver", "to": "admin-receiver", "view": true})");
    // The first session is the one who cleared and is sent as a whole node; of the second, only
    // the uid is used, as the target.
    row("drawing cleared", [](FakeMessenger &, SessionSignaling &s, Sessions &x) {
        s.sendDrawingCleared(&x.local, &x.participant);
    }, R"({"subject": "drawing_cleared", "from": "c1", "to": "all", "body": {"node": %NODE%, "target": "c7"}})");
    // The node holds just the fields that the session was built from. Defaults such as the labels
    // in the lobby's client info are not added to it.
    row("drawing cleared in the lobby", [](FakeMessenger &, SessionSignaling &s, Sessions &x) {
        s.sendDrawingCleared(&x.lobby, &x.local);
    }, R"({"subject": "drawing_cleared", "from": "c1@xmpp.example/res", "to": "receiver-7@xmpp.example/room",
           "body": {"node": {"uid": "c1@xmpp.example/res", "name": "Lobby me", "deviceType": "lobby",
                             "deviceOS": "linux", "width": 1280, "height": 720}, "target": "c1"}})");
    row("begin remote control", [](FakeMessenger &, SessionSignaling &s, Sessions &x) {
        s.sendBeginRemoteControl(&x.local);
    }, R"({"subject": "begin-remote-control", "from": "c1", "source": "c1", "to": "admin-receiver"})");
    row("end remote control", [](FakeMessenger &, SessionSignaling &s, Sessions &x) {
        s.sendEndRemoteControl(&x.local);
    }, R"({"subject": "end-remote-control", "from": "c1", "source": "c1", "to": "admin-receiver"})");
}

// Comparing the full list proves that one message was sent and no more. QJsonObject ignores the
// order of keys, so the tables may list them freely.
void SessionSignalingTest::sendersBuildTheirMessages()
{
    QFETCH(Cause, send);
    QFETCH(QJsonObject, expected);

    FakeMessenger messenger;
    SessionSignaling signaling(&messenger);
    Sessions sessions;
    send(messenger, signaling, sessions);

    QCOMPARE(messenger.sent(), QList<QJsonObject>{expected});
    // The token travels in the message only, never in a session's node.
    for (const Session *session : {&sessions.local, &sessions.participant, &sessions.lobby})
        QVERIFY(!session->toJson().contains(QStringLiteral("teacher-credentials")));
}

// Setting an id or a pin restarts the transport, and each start repeats the id, the pin and
// initialize. A pin keeps the current id, while a new id drops the old pin: after "4321" the call
// for 654321 shows "setPin()" again.
void SessionSignalingTest::loginStartsTheTransportForTheMeeting()
{
    FakeMessenger messenger;
    SessionSignaling signaling(&messenger);

    signaling.connectWithId(QStringLiteral("1234567890"));
    signaling.connectWithPin(QStringLiteral("4321"));
    signaling.connectWithId(QStringLiteral("654321"));
    QCOMPARE(messenger.calls(), (QStringList{"setMeetingId(1234567890)", "setPin()", "initialize",
                                             "setMeetingId(1234567890)", "setPin(4321)", "initialize",
                                             "setMeetingId(654321)", "setPin()", "initialize"}));

    const orvel::AppConfigurationManager *configuration = orvel::AppConfigurationManager::instance();
    const QJsonObject login{{"xmppServer", configuration->xmppHost()},
                            {"xmppPort", int(configuration->xmppPort())},
                            {"xmppNode", configuration->xmppNode()},
                            {"xmppPassword", configuration->xmppPassword()},
                            {"xmppDomain", configuration->xmppDomain()},
                            {"xmppResource", configuration->xmppResource()},
                            {"apiVersion", configuration->restVersion()},
                            {"kavoraVersion", "debug"}};
    // One login object per start, with equal contents each time; neither the id nor the pin is
    // part of it.
    QCOMPARE(messenger.loginObjects(), (QList<QJsonObject>{login, login, login}));
    // The port must be a JSON number, not a string. As the sent objects equal this one, checking
    // it here covers them too.
    QVERIFY(login.value(QStringLiteral("xmppPort")).isDouble());

    // The look-up uses the latest id, 654321, and not the first one.
    signaling.requestReceiverJid();
    QCOMPARE(messenger.calls().constLast(), QStringLiteral("requestReceiverJid(654321)"));
    Sessions sessions;
    signaling.joinLobby(&sessions.lobby);
    signaling.exitLobby();
    signaling.logout();
    // The three starts made nine calls and the look-up was the tenth, so index 10 is the first
    // call after it. The lobby is joined under the session's own name, "Lobby me".
    QCOMPARE(messenger.calls().mid(10), (QStringList{"joinLobby(654321," + configuration->branding() + ",Lobby me)",
                                                     "exitLobby(654321)", "logout"}));
}

void SessionSignalingTest::connectionTimer_data()
{
    QTest::addColumn<Cause>("then");
    QTest::addColumn<QVariantList>("emissions");

    // The recorder lists emissions grouped by signal, in declaration order.
    const auto reply = [](const char *message) {
        return Cause([=](FakeMessenger &m, SessionSignaling &, Sessions &) { m.deliver(json(message)); });
    };
    // A timeout reports 15, the same code as a failed attempt to join the lobby.
    const QVariantList timedOut = one({"connectionError", 15});

    QTest::newRow("no answer") << Cause([](FakeMessenger &, SessionSignaling &, Sessions &) {}) << timedOut;
    // Errors and replies that do not answer the request leave it running.
    QTest::newRow("transport down, nobody leaves")
        << Cause([](FakeMessenger &m, SessionSignaling &, Sessions &) { emit m.disconnectedFromWebSocket(); })
        << QVariantList{timedOut.constFirst(), QVariant(QVariantList{"disconnected"})};
    QTest::newRow("local subscription answer")
        << reply(R"({"subject": "local-subscription", "localSubscription": {"state": "ok"}})")
        << QVariantList{timedOut.constFirst(), QVariant(QVariantList{"websocketConnected", "ok"})};
    // An answer to the request stops the timer, so the signal stands alone and no 15 follows it.
    QTest::newRow("connected")
        << reply(R"({"subject": "connected_to_kavora", "from": "admin-receiver"})")
        << one({"connected", json(R"({"subject": "connected_to_kavora", "from": "admin-receiver"})")});
    // The refusal's own reason is the only error. A timer left running would add a second one.
    QTest::newRow("refused") << reply(R"({"subject": "connection-refused", "from": "admin-receiver", "body": {"reason": 2}})")
                             << one({"connectionError", 2});
    QTest::newRow("capabilities")
        << reply(R"({"subject": "result-capabilities", "from": "admin-receiver"})")
        << one({"capabilitiesReceived", json(R"({"subject": "result-capabilities", "from": "admin-receiver"})")});
    // Leaving on purpose ends the wait silently; the next two rows check the same for the meeting
    // and the lobby.
    QTest::newRow("logged out") << Cause([](FakeMessenger &, SessionSignaling &s, Sessions &) { s.logout(); })
                                << QVariantList();
    QTest::newRow("left the meeting")
        << Cause([](FakeMessenger &, SessionSignaling &s, Sessions &x) { s.sendDisconnect(&x.local); })
        << QVariantList();
    QTest::newRow("left the lobby") << Cause([](FakeMessenger &, SessionSignaling &s, Sessions &) { s.exitLobby(); })
                                    << QVariantList();
    QTest::newRow("login failed") << Cause([](FakeMessenger &m, SessionSignaling &, Sessions &) {
        emit m.loginFail();
    }) << one({"connectionError", 11});
    // Code 15 alone would not show whether the timer was stopped, since a timeout has the same
    // code. The single entry does: with the timer still running there would be two.
    QTest::newRow("lobby join failed") << Cause([](FakeMessenger &m, SessionSignaling &, Sessions &) {
        emit m.joinLobbyError();
    }) << one({"connectionError", 15});
}

void SessionSignalingTest::connectionTimer()
{
    QFETCH(Cause, then);
    QFETCH(QVariantList, emissions);

    // Each request starts the timer; run the table once for each.
    for (const bool capabilities : {false, true}) {
        // Each pass needs its own objects, or emissions from the first request would be counted
        // again in the second.
        FakeMessenger messenger;
        QuickSessionSignaling signaling(&messenger);
        Sessions sessions;
        EmissionRecorder recorder(signaling);
        if (capabilities)
            signaling.sendGetCapabilities(&sessions.local);
        else
            signaling.sendConnect(&sessions.local);
        // Runs before control returns to the event loop, so the timer cannot fire ahead of it.
        then(messenger, signaling, sessions);
        // The wait of 180 ms is three times the 60 ms period. It leaves room for a late timer and
        // would also expose one that fires repeatedly.
        QTest::qWait(3 * QuickSessionSignaling::TimeoutMs);
        QCOMPARE(recorder.emissions(), emissions);
    }
}

// With no messenger the calls must return without a crash and without a signal. The look-up still
// returns false but raises no error here, whereas with a messenger and no meeting id it reports
// 13.
void SessionSignalingTest::withoutMessengerNothingStarts()
{
    SessionSignaling signaling(static_cast<orvel::ClientMessenger *>(nullptr));
    EmissionRecorder recorder(signaling);
    Sessions sessions;
    LogCapture log;
    signaling.connectWithId(QStringLiteral("123456"));
    QCOMPARE(log.linesContaining(QStringLiteral("No Signaling Object!")).size(), 1);
    QVERIFY(!signaling.requestReceiverJid());
    signaling.joinLobby(&sessions.lobby);
    signaling.sendClientInfo(&sessions.local);
    // A presentation message that cannot be sent leaves its own line in the log, the only trace of
    // the failure.
    signaling.sendPresentation(&sessions.local, QStringLiteral("leave"), QString(), QString());
    QCOMPARE(log.linesContaining(QStringLiteral("Failed to send presentation message.")).size(), 1);
    QCOMPARE(recorder.emissions(), QVariantList());
}

// The generated meta-object code is included below because the Q_OBJECT class is declared in this
// source file and has to be complete by then.
CASTWELL_TEST_MAIN(SessionSignalingTest)
#include "SessionSignalingTest.moc"
