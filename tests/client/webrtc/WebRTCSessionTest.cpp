// The WebRTC, lobby and whiteboard sessions over engine calls that never
// meet a peer: the test sets each call's state and emits its signals, and a
// recording messenger and injector show what the session sends and injects.
// Runs in a private network namespace with an X server of its own (the
// source manager reads which screen is primary).

#include "CallEngine.h"
#include "DataChannelMessage.h"
#include "LobbySession.h"
#include "SessionFixtures.h"
#include "SourceManager.h"
#include "WebRTCSession.h"
#include "WhiteboardSession.h"

#include "FakeMessenger.h"
#include "MeetingSenders.h"
#include "LogCapture.h"
#include "PrivateDisplay.h"
#include "PrivateNetwork.h"
#include "SettingsManager.h"
#include "PenModel.h"
#include "ShapeModel.h"
#include "SignalWait.h"
#include "TestMain.h"

#include <cwrtc/CWRtc.h>

#include <QDataStream>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>

#include <memory>
#include <vector>

using cwrtc::Call;
using orvel::Session;
using orvel::WebRTCSession;
using CastwellTest::FakeCallEngine;
using CastwellTest::FakeMessenger;
using CastwellTest::RecordingCursor;

namespace {

// kLocalUid is the participant whose session is under test and kParticipant is another member of
// the same meeting. kReceiver and kLobbyReceiver differ so that a test can tell which of the two a
// session picked as its far end.
const QString kLocalUid = QStringLiteral("client-a");
// The text is the same as the JSON key in participantNode, but the two play different parts: here
// it is an address, there the key holds kLobbyReceiver.
const QString kReceiver = QStringLiteral("admin-receiver");
const QString kLobbyReceiver = QStringLiteral("receiver-7@meet.example");
const QString kParticipant = QStringLiteral("participant-b");

// The status goes in as the node's connection-status, which is how a test picks the state its
// session starts from. The node carries kLobbyReceiver for every device type, so a desktop session
// that read this field would show the wrong remote uid.
QJsonObject participantNode(const QString &deviceType, int status)
{
    return {{QStringLiteral("uid"), kLocalUid},
            {QStringLiteral("name"), QStringLiteral("Ana")},
            {QStringLiteral("deviceType"), deviceType},
            {QStringLiteral("connection-status"), status},
            {QStringLiteral("admin-receiver"), kLobbyReceiver}};
}

// A keyboard record as the receiver's display sends it (24 bytes).
QByteArray receivedKeyboardRecord(int action, quint32 key)
{
    QByteArray record;
    QDataStream out(&record, QIODevice::WriteOnly);
    // QDataStream writes big-endian unless told otherwise, so without this line the integers would
    // go out with their bytes reversed.
    out.setByteOrder(QDataStream::LittleEndian);
    // Five 32-bit fields and four single bytes: 5 * 4 + 4 = 24. The first field is the record
    // kind, the third the action and the fourth the key; the rest stay zero. Cutting the record to
    // 20 bytes removes exactly the four trailing bytes.
    out << qint32(orvel::KeyboardEvent) << qint32(0) << qint32(action) << key << quint32(0) << quint8(0)
        << quint8(0) << quint8(0) << quint8(0);
    return record;
}

// One encoded stroke with three points, used both as incoming channel data and, decoded again, as
// a stroke to send. The shape type 1 is what the touchback test expects on the model the session
// hands out.
QByteArray penRecord()
{
    orvel::DataChannelMessage::Pen pen;
    pen.shapeType = 1;
    pen.lineColor = qRgba(200, 10, 10, 255);
    pen.lineWidth = 4;
    pen.points = {QPoint(10, 10), QPoint(20, 15), QPoint(30, 40)};
    return orvel::DataChannelMessage::encode(pen);
}

// The data tables hold enum values as variants, while the tests record plain ints. Converting here
// lets QCOMPARE check the whole list at once, order and length included.
QList<int> toInts(const QVariantList &values)
{
    QList<int> ints;
    for (const QVariant &value : values)
        ints << value.toInt();
    return ints;
}

} // namespace

// Qt Test runs the private slots, and a slot with a matching _data function runs once for each
// row. Sessions are local to a test, but the messenger, the engine and the injection log are
// members shared by all of them, so cleanup has to empty these between rows.
class WebRTCSessionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the first test, and cleanup after every test function and
    // every data row, also when the row failed.
    void initTestCase();
    void cleanup();
    void callAddressesFollowTheDeviceType_data();
    void callAddressesFollowTheDeviceType();
    void callStatesBecomeSessionStatuses_data();
    void callStatesBecomeSessionStatuses();
    void aLostReceiverCallIsHungUpAndReported_data();
    void aLostReceiverCallIsHungUpAndReported();
    void initiatorRules_data();
    void initiatorRules();
    void closeFollowsTheStatus_data();
    void closeFollowsTheStatus();
    void outputFollowsTheSharedSound_data();
    void outputFollowsTheSharedSound();
    void remoteTrackComingBackReusesItsSource();
    void resolutionReportsAreDebounced();
    void touchbackRecordsPassTheGate_data();
    void touchbackRecordsPassTheGate();
    void fileOffersAreAcceptedOnlyWhenAsked_data();
    void fileOffersAreAcceptedOnlyWhenAsked();
    void strokeSentOnlyWhileConnected();
    void aReceivedStrokeAlwaysHasAnOwner_data();
    void aReceivedStrokeAlwaysHasAnOwner();
    void streamLabelsComeFromTheParticipantItself_data();
    void streamLabelsComeFromTheParticipantItself();
    void lobbySplitViewDrivesOneCall();
    void lobbyCallStates_data();
    void lobbyCallStates();
    void whiteboardNodeIsRebuiltFromItsFields();

private:
    // The session gets plain pointers to the fixture's messenger and engine, so it must not
    // outlive the fixture; local unique pointers keep to that. The injector it owns writes into
    // m_injected, where a test reads back what was injected. Lobby tests name LobbySession, and
    // the others take the default.
    template <typename SessionType = WebRTCSession>
    std::unique_ptr<SessionType> makeSession(const QJsonObject &node)
    {
        return std::make_unique<SessionType>(node, &m_messenger, &m_engine,
                                             std::make_unique<RecordingCursor>(&m_injected));
    }
    // The session as initiator with its call made; null when none was.
    QSharedPointer<Call> startCall(WebRTCSession &session);
    // Subjects come back in sending order, so one comparison checks which messages went out, how
    // many and in what order.
    QStringList sentSubjects() const;
    void deliverFromReceiver(const QString &subject, const QJsonObject &fields, const QString &source = kReceiver);

    // The meeting the senders are checked against.
    CastwellTest::MeetingSenders m_senders{{kReceiver, kLobbyReceiver}, {kLocalUid, kParticipant}};
    FakeMessenger m_messenger;
    FakeCallEngine m_engine;
    // Filled through the RecordingCursor given to each session, one text entry for each injected
    // event, such as "mouse 10,20" or "press 65".
    QStringList m_injected;
};

// Process-wide setup that has to be in place before any test creates a session or a call.
void WebRTCSessionTest::initTestCase()
{
    // Registering the type by name lets signal spies and queued connections carry QUuid arguments.
    qRegisterMetaType<QUuid>();
    cwrtc::CWRtc::instance()->init();
}

// Row counts such as "one message sent" or "one call created" hold only if the fixture starts
// empty, so everything recorded is dropped here.
void WebRTCSessionTest::cleanup()
{
    m_engine.clear();
    m_messenger.clear();
    m_injected.clear();
    // The settings manager is one instance for the whole process, and a touchback row turns the
    // setting off. Without this reset the rows after it would run with touchback disabled.
    orvel::SettingsManager::instance()->setEnableTouchback(true);
}

// The flag has to be set before init(), because a session that is not the initiator makes no call
// there and waits for a call-up. Starting a call also sends a "call-up", so tests that count later
// messages clear the messenger first.
QSharedPointer<Call> WebRTCSessionTest::startCall(WebRTCSession &session)
{
    session.setInitiator(true);
    session.init();
    return session.call();
}

QStringList WebRTCSessionTest::sentSubjects() const
{
    QStringList subjects;
    for (const QJsonObject &message : m_messenger.sent())
        subjects << message.value(QStringLiteral("subject")).toString();
    return subjects;
}

// Builds the message on a copy of the given fields and hands it to the messenger. Subject, source
// and dest overwrite whatever the fields hold, while a "from" supplied by the caller is kept. That
// lets a test deliver a message whose source is the receiver but which speaks for another
// participant.
void WebRTCSessionTest::deliverFromReceiver(const QString &subject, const QJsonObject &fields, const QString &source)
{
    QJsonObject message = fields;
    message.insert(QStringLiteral("subject"), subject);
    message.insert(QStringLiteral("source"), source);
    if (!message.contains(QStringLiteral("from")))
        message.insert(QStringLiteral("from"), source);
    // Every delivered message is addressed to the local participant, the uid that participantNode
    // gives its sessions.
    message.insert(QStringLiteral("dest"), kLocalUid);
    m_messenger.deliver(message);
}

// Both rows use the same node address, kLobbyReceiver. Only the lobby row may end up with it; the
// desktop row has to ignore it and use kReceiver.
void WebRTCSessionTest::callAddressesFollowTheDeviceType_data()
{
    QTest::addColumn<QString>("deviceType");
    QTest::addColumn<QString>("remoteUid");
    QTest::newRow("desktop: the receiver whatever the node says") << "desktop" << kReceiver;
    QTest::newRow("lobby: the node's receiver address") << "lobby" << kLobbyReceiver;
}

// Checks the address twice, once on the session and once in the call-up it sends. Both rows build
// a plain WebRTCSession, so the choice hangs on the node's device type and not on the session
// class.
void WebRTCSessionTest::callAddressesFollowTheDeviceType()
{
    QFETCH(QString, deviceType);
    QFETCH(QString, remoteUid);
    auto session = makeSession(participantNode(deviceType, Session::SessionConnecting));
    QCOMPARE(session->localUid(), kLocalUid);
    QCOMPARE(session->remoteUid(), remoteUid);
    QVERIFY(startCall(*session));
    // Starting the call may send the call-up and nothing else; the checks below read this single
    // message.
    QCOMPARE(m_messenger.sent().size(), 1);
    const QJsonObject callUp = m_messenger.sent().first();
    QCOMPARE(callUp.value(QStringLiteral("subject")).toString(), QStringLiteral("call-up"));
    QCOMPARE(callUp.value(QStringLiteral("to")).toString(), remoteUid);
    QCOMPARE(callUp.value(QStringLiteral("from")).toString(), kLocalUid);
    // Parsed into QUuid before comparing, so the way the id is written as text plays no part. The
    // far end needs the same id as the local call for later messages to match it.
    QCOMPARE(QUuid(callUp.value(QStringLiteral("callId")).toString()), session->call()->callId());
}

// Each row gives the status the session starts in, the states the call then goes through, the
// statuses the session must report and whether it still holds the call at the end.
void WebRTCSessionTest::callStatesBecomeSessionStatuses_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QVariantList>("callStates");
    QTest::addColumn<QVariantList>("statuses");
    QTest::addColumn<bool>("callKept");
    QTest::newRow("connected") << int(Session::SessionConnecting) << QVariantList{Call::Connected}
                               << QVariantList{Session::SessionConnected} << true;
    // The same call state gives Initialized from Idle in the next row. A session that is already
    // connecting must not step back, so no status change is reported.
    QTest::newRow("created is refused while connecting")
        << int(Session::SessionConnecting) << QVariantList{Call::Created} << QVariantList{} << true;
    QTest::newRow("created from idle") << int(Session::SessionIdle) << QVariantList{Call::Created}
                                       << QVariantList{Session::SessionInitialized} << true;
    QTest::newRow("hung up through disconnecting")
        << int(Session::SessionConnecting) << QVariantList{Call::Connected, Call::Disconnecting, Call::Disconnected}
        << QVariantList{Session::SessionConnected, Session::SessionDisconnecting, Session::SessionDisconnected}
        << false;
    // The call skips Disconnecting, but the session still reports it: two call states give three
    // statuses, the same list as in the row above. Listeners can therefore count on seeing
    // Disconnecting before Disconnected.
    QTest::newRow("connected straight to disconnected")
        << int(Session::SessionConnecting) << QVariantList{Call::Connected, Call::Disconnected}
        << QVariantList{Session::SessionConnected, Session::SessionDisconnecting, Session::SessionDisconnected}
        << false;
    // Failed and Closed do not make the session drop its call; in this table only the rows that
    // end in Disconnected do.
    QTest::newRow("failed") << int(Session::SessionConnecting) << QVariantList{Call::Connected, Call::Failed}
                            << QVariantList{Session::SessionConnected, Session::SessionFailed} << true;
    QTest::newRow("closed") << int(Session::SessionConnecting) << QVariantList{Call::Closed}
                            << QVariantList{Session::SessionClosed} << true;
}

// Drives the call through the listed states and records the status at each change. Because the
// status is read inside the handler, a step that was passed through quickly still appears in the
// list.
void WebRTCSessionTest::callStatesBecomeSessionStatuses()
{
    QFETCH(int, start);
    QFETCH(QVariantList, callStates);
    QFETCH(QVariantList, statuses);
    QFETCH(bool, callKept);
    auto session = makeSession(participantNode(QStringLiteral("desktop"), start));
    const QSharedPointer<Call> call = startCall(*session);
    QVERIFY(call);
    QList<int> seen;
    // Connected only after the call was started, so whatever happened during the start is left out
    // of the list.
    connect(session.get(), &Session::statusChanged, this, [&] { seen << int(session->status()); });
    for (const QVariant &state : callStates)
        m_engine.drive(call, Call::State(state.toInt()));
    QCOMPARE(seen, toInts(statuses));
    QCOMPARE(bool(session->call()), callKept);
    // A removed call no longer reaches the session.
    if (!callKept) {
        // The local shared pointer keeps the call alive after the session let go of it. A late
        // Connected on it must leave the session Disconnected, which fails if the session is still
        // listening to the old call.
        m_engine.drive(call, Call::Connected);
        QCOMPARE(session->status(), Session::SessionDisconnected);
    }
}

// What tells a lost call from an ended one is the missing Disconnecting: a jump straight to
// Disconnected counts as given up by the engine, and passing through Disconnecting counts as hung
// up. The last row jumps too, but its far end is a participant, so nothing is reported or sent.
void WebRTCSessionTest::aLostReceiverCallIsHungUpAndReported_data()
{
    QTest::addColumn<QString>("far");
    QTest::addColumn<QVariantList>("callStates");
    QTest::addColumn<int>("lost");
    QTest::addColumn<QStringList>("sent");
    QTest::newRow("receiver call given up by the engine")
        << kReceiver << QVariantList{Call::Connected, Call::Disconnected} << 1 << QStringList{"hang-up"};
    QTest::newRow("receiver call given up before it connected")
        << kReceiver << QVariantList{Call::Connecting, Call::Disconnected} << 1 << QStringList{"hang-up"};
    QTest::newRow("receiver call hung up") << kReceiver
                                           << QVariantList{Call::Connected, Call::Disconnecting, Call::Disconnected}
                                           << 0 << QStringList{};
    QTest::newRow("participant call given up")
        << kParticipant << QVariantList{Call::Connected, Call::Disconnected} << 0 << QStringList{};
}

// Only the call that carries the meeting is reported; the receiver hears
// that it is over, and the session still ends Disconnected.
void WebRTCSessionTest::aLostReceiverCallIsHungUpAndReported()
{
    QFETCH(QString, far);
    QFETCH(QVariantList, callStates);
    QFETCH(int, lost);
    QFETCH(QStringList, sent);
    auto session = makeSession(participantNode(QStringLiteral("desktop"), Session::SessionConnecting));
    // Set before the call is started, so that the call itself is made to this far end.
    session->setRemoteUid(far);
    const QSharedPointer<Call> call = startCall(*session);
    QVERIFY(call);
    QSignalSpy lostSpy(session.get(), &WebRTCSession::callLost);
    // Drops the call-up from starting the call, leaving only what the loss causes. Otherwise the
    // expected list would have to begin with "call-up".
    m_messenger.clear();
    for (const QVariant &state : callStates)
        m_engine.drive(call, Call::State(state.toInt()));
    QCOMPARE(lostSpy.count(), lost);
    QCOMPARE(sentSubjects(), sent);
    // The hang-up must name the call that was lost. In rows that send nothing the loop has nothing
    // to check.
    for (const QJsonObject &message : m_messenger.sent())
        QCOMPARE(QUuid(message.value(QStringLiteral("callId")).toString()), call->callId());
    QCOMPARE(session->status(), Session::SessionDisconnected);
    QVERIFY(!session->call());
}

// The incoming column selects the message to deliver: empty for none, "call-up" for a proper one,
// "malformed" for an id that does not parse, and "foreign" for a valid one sent by another
// participant.
void WebRTCSessionTest::initiatorRules_data()
{
    QTest::addColumn<bool>("initiator");
    QTest::addColumn<QString>("incoming");
    QTest::addColumn<QStringList>("subjects");
    QTest::newRow("the initiator calls up") << true << "" << QStringList{QStringLiteral("call-up")};
    QTest::newRow("a non-initiator waits") << false << "" << QStringList{};
    QTest::newRow("a call-up is accepted") << false << "call-up" << QStringList{QStringLiteral("accept-call")};
    QTest::newRow("a call-up without a usable id") << false << "malformed" << QStringList{};
    QTest::newRow("a call-up from someone else") << false << "foreign" << QStringList{};
}

// Whether a session makes, accepts or ignores a call is read from three places that must agree:
// the messages sent, the calls the engine created and the call the session holds.
void WebRTCSessionTest::initiatorRules()
{
    QFETCH(bool, initiator);
    QFETCH(QString, incoming);
    QFETCH(QStringList, subjects);
    auto session = makeSession(participantNode(QStringLiteral("desktop"), Session::SessionConnecting));
    session->setInitiator(initiator);
    session->init();
    const QUuid callId = QUuid::createUuid();
    if (incoming == QLatin1String("call-up"))
        deliverFromReceiver(QStringLiteral("call-up"), {{QStringLiteral("callId"), callId.toString()}});
    else if (incoming == QLatin1String("malformed"))
        deliverFromReceiver(QStringLiteral("call-up"), {{QStringLiteral("callId"), QStringLiteral("not-an-id")}});
    else if (incoming == QLatin1String("foreign"))
        deliverFromReceiver(QStringLiteral("call-up"), {{QStringLiteral("callId"), callId.toString()}}, kParticipant);

    // An ignored call-up gets no answer at all, not even a refusal, so the malformed and foreign
    // rows expect an empty list.
    QCOMPARE(sentSubjects(), subjects);
    // Each expected message belongs to exactly one call, a call-up to one made and an accept-call
    // to one taken, so the two counts are equal: 1 and 1, or 0 and 0.
    QCOMPARE(m_engine.created().size(), subjects.size());
    QCOMPARE(bool(session->call()), !subjects.isEmpty());
    if (incoming == QLatin1String("call-up")) {
        // An accepted call takes over the caller's id instead of getting one of its own, and the
        // answer repeats it. Both sides then refer to the call by the same id.
        QCOMPARE(session->call()->callId(), callId);
        QCOMPARE(QUuid(m_messenger.sent().first().value(QStringLiteral("callId")).toString()), callId);
    }
}

// The last column lists only what close() reports before it returns. With a call the session stops
// at Disconnecting until the engine reports the end; without one it goes through to Disconnected
// at once.
void WebRTCSessionTest::closeFollowsTheStatus_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("withCall");
    QTest::addColumn<QVariantList>("statusesAtClose");
    QTest::newRow("idle") << int(Session::SessionIdle) << false
                          << QVariantList{Session::SessionDisconnecting, Session::SessionDisconnected};
    QTest::newRow("connecting with a call waits for it")
        << int(Session::SessionConnecting) << true << QVariantList{Session::SessionDisconnecting};
    QTest::newRow("connecting without a call")
        << int(Session::SessionConnecting) << false
        << QVariantList{Session::SessionDisconnecting, Session::SessionDisconnected};
    // There is nothing left to change here, so close() must not emit any status.
    QTest::newRow("already disconnected") << int(Session::SessionDisconnected) << false << QVariantList{};
    // Listed as disconnected, the session refuses every state its call
    // reports: the call it started is still hung up.
    QTest::newRow("listed as disconnected with a call")
        << int(Session::SessionDisconnected) << true << QVariantList{};
    QTest::newRow("closed with a call waits for it")
        << int(Session::SessionClosed) << true << QVariantList{Session::SessionDisconnecting};
}

// Closes a session from each starting status, lets the engine finish the call where there is one,
// and then closes again to show that repeating it does no harm.
void WebRTCSessionTest::closeFollowsTheStatus()
{
    QFETCH(int, start);
    QFETCH(bool, withCall);
    QFETCH(QVariantList, statusesAtClose);
    auto session = makeSession(participantNode(QStringLiteral("desktop"), start));
    const QSharedPointer<Call> call = withCall ? startCall(*session) : QSharedPointer<Call>();
    QList<int> seen;
    connect(session.get(), &Session::statusChanged, this, [&] { seen << int(session->status()); });
    session->close();
    QCOMPARE(seen, toInts(statusesAtClose));
    // The engine is asked to close the call once whenever there is one, even in the row where the
    // session reports no status at all.
    QCOMPARE(m_engine.closed().size(), withCall ? 1 : 0);
    if (withCall)
        QCOMPARE(m_engine.closed().constFirst(), call);
    if (withCall) {
        // Stands for the engine's answer to the close request. Only now does the session reach
        // Disconnected in the waiting rows and let go of its call.
        m_engine.drive(call, Call::Disconnected);
        QCOMPARE(session->status(), Session::SessionDisconnected);
        QVERIFY(!session->call());
    }
    // A second close changes nothing.
    seen.clear();
    session->close();
    QVERIFY(seen.isEmpty());
}

// Output can be on only if there is a source manager and it shares sound; the request alone is not
// enough. The last row shows that it can still be turned off when both hold.
void WebRTCSessionTest::outputFollowsTheSharedSound_data()
{
    QTest::addColumn<bool>("withSourceManager");
    QTest::addColumn<bool>("shareAudio");
    QTest::addColumn<bool>("request");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("no source manager") << false << false << true << false;
    QTest::newRow("sound not shared") << true << false << true << false;
    QTest::newRow("sound shared") << true << true << true << true;
    QTest::newRow("sound shared, switched off") << true << true << false << false;
}

void WebRTCSessionTest::outputFollowsTheSharedSound()
{
    QFETCH(bool, withSourceManager);
    QFETCH(bool, shareAudio);
    QFETCH(bool, request);
    QFETCH(bool, enabled);
    // Declared before the session, so it is destroyed after it and the pointer handed over below
    // stays valid for the session's whole life.
    orvel::SourceManager sourceManager;
    sourceManager.setShareAudio(shareAudio);
    auto session = makeSession(participantNode(QStringLiteral("desktop"), Session::SessionConnecting));
    if (withSourceManager)
        session->setSourceManager(&sourceManager);
    // Asks for output first and then applies the row's request, so the last row really switches
    // from on to off. With only the second call, a session that starts with output off would pass
    // it without doing anything.
    session->setOutputEnabled(true);
    session->setOutputEnabled(request);
    QCOMPARE(session->outputEnabled(), enabled);
}

// A source object outlives the removal of its track: the removal is announced, but the object
// stays and serves the track again when it returns. Whoever holds the pointer does not have to
// look it up anew.
void WebRTCSessionTest::remoteTrackComingBackReusesItsSource()
{
    auto session = makeSession(participantNode(QStringLiteral("desktop"), Session::SessionConnecting));
    const QSharedPointer<Call> call = startCall(*session);
    QVERIFY(call);
    QSignalSpy added(session.get(), &Session::sourceAdded);
    QSignalSpy removed(session.get(), &Session::sourceRemoved);

    emit call->remoteTrackAdded(QStringLiteral("screenAD"));
    QObject *first = session->getSource(QStringLiteral("screenAD"));
    QVERIFY(first);
    // No track with this label was ever added, so its removal must not be announced.
    emit call->remoteTrackRemoved(QStringLiteral("cameraAD"));
    QCOMPARE(removed.count(), 0);
    emit call->remoteTrackRemoved(QStringLiteral("screenAD"));
    QCOMPARE(session->getSource(QStringLiteral("screenAD")), first);
    emit call->remoteTrackAdded(QStringLiteral("screenAD"));

    QCOMPARE(session->getSource(QStringLiteral("screenAD")), first);
    // Both arrivals are announced although there is only one object: two additions and one removal
    // in all.
    QCOMPARE(added.count(), 2);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.first().first().toString(), QStringLiteral("screenAD"));
    // An empty label finds no source, even while one exists.
    QVERIFY(!session->getSource(QString()));
}

// Two reports 100 ms apart must give a single sizeChanged with the later size, sent only after the
// reports have been quiet for the delay.
void WebRTCSessionTest::resolutionReportsAreDebounced()
{
    auto session = makeSession(participantNode(QStringLiteral("desktop"), Session::SessionConnecting));
    const QSharedPointer<Call> call = startCall(*session);
    QVERIFY(call);
    QSignalSpy sizes(session.get(), &Session::sizeChanged);
    emit call->resolutionChanged(QSize(1280, 720));
    QTest::qWait(100);
    emit call->resolutionChanged(QSize(1920, 1080));
    QElapsedTimer sinceLast;
    // Timing starts at the second report. If that report did not restart the 200 ms delay, the
    // signal would come about 100 ms from here, well under the 180 ms required below.
    sinceLast.start();
    QVERIFY(CastwellTest::waitForCount(sizes, 1, 2000));
    // A 200 ms coarse timer may fire up to 5% early, and the clock counts
    // whole milliseconds; an undebounced report would come at once.
    QVERIFY2(sinceLast.elapsed() >= 180, qPrintable(QString::number(sinceLast.elapsed())));
    QCOMPARE(session->size(), QSize(1920, 1080));
    // Longer than the delay, so a second signal still pending for the first report would have
    // arrived by now and raised the count.
    QTest::qWait(300);
    QCOMPARE(sizes.count(), 1);
}

// Input is injected only when four conditions hold together. The first row has them all, and each
// further row turns off exactly one, so a failing row names the condition that is no longer
// checked.
void WebRTCSessionTest::touchbackRecordsPassTheGate_data()
{
    QTest::addColumn<bool>("setting");
    QTest::addColumn<bool>("receiverCall");
    QTest::addColumn<bool>("sharing");
    QTest::addColumn<bool>("withSourceManager");
    QTest::addColumn<QStringList>("injected");
    // What the four complete input records turn into, in sending order. The key code 0x41 is
    // logged in decimal as 65.
    const QStringList all{QStringLiteral("mouse 10,20"), QStringLiteral("wheel 120"), QStringLiteral("press 65"),
                          QStringLiteral("release 65")};
    QTest::newRow("the receiver's call, primary screen shared, setting on") << true << true << true << true << all;
    QTest::newRow("setting off") << false << true << true << true << QStringList{};
    QTest::newRow("a participant's call") << true << false << true << true << QStringList{};
    QTest::newRow("screen not shared") << true << true << false << true << QStringList{};
    QTest::newRow("no source manager") << true << true << true << false << QStringList{};
}

// Sends the same series of records through the call in every row and compares what reached the
// injector. A pen record goes last, since strokes take a separate way that the gate does not
// touch.
void WebRTCSessionTest::touchbackRecordsPassTheGate()
{
    QFETCH(bool, setting);
    QFETCH(bool, receiverCall);
    QFETCH(bool, sharing);
    QFETCH(bool, withSourceManager);
    QFETCH(QStringList, injected);
    orvel::SettingsManager::instance()->setEnableTouchback(setting);
    // Declared before the session for the sake of destruction order: the session may hold a
    // pointer to it until it is destroyed.
    orvel::SourceManager sourceManager;
    // Checks that the private display offers a primary screen. Without one, the rows that expect
    // no injection would pass for the wrong reason.
    QVERIFY(sourceManager.primaryScreenCapture());
    auto session = makeSession(participantNode(QStringLiteral("desktop"), Session::SessionConnecting));
    if (!receiverCall)
        session->setRemoteUid(kParticipant);
    session->setScreenEnabled(sharing);
    if (withSourceManager)
        session->setSourceManager(&sourceManager);
    const QSharedPointer<Call> call = startCall(*session);
    QVERIFY(call);
    std::vector<std::unique_ptr<ShapeModel>> strokes;
    // Clearing the parent takes the stroke away from the session, which otherwise frees it once
    // the signal is over. The unique pointer then owns it, so its type can still be read after all
    // records are sent.
    connect(session.get(), &Session::shapeReceived, this, [&strokes](ShapeModel *shape) {
        shape->setParent(nullptr);
        strokes.emplace_back(shape);
    });

    orvel::DataChannelMessage::Mouse mouse;
    mouse.accepted = true;
    mouse.x = 10;
    mouse.y = 20;
    orvel::DataChannelMessage::Wheel wheel;
    wheel.accepted = true;
    wheel.angleDelta = QPoint(0, 120);
    emit call->dataChannelRawData(orvel::DataChannelMessage::encode(mouse));
    emit call->dataChannelRawData(orvel::DataChannelMessage::encode(wheel));
    emit call->dataChannelRawData(receivedKeyboardRecord(orvel::DataChannelKeyPress, 0x41));
    emit call->dataChannelRawData(receivedKeyboardRecord(orvel::DataChannelKeyRelease, 0x41));
    // Truncated records are dropped whatever the gate says.
    emit call->dataChannelRawData(orvel::DataChannelMessage::encode(mouse).left(20));
    // Uses another key, 0x42, so that a cut record that slipped through would show up as an extra
    // entry for key 66 and could not be mistaken for the presses above.
    emit call->dataChannelRawData(receivedKeyboardRecord(orvel::DataChannelKeyPress, 0x42).left(20));
    emit call->dataChannelRawData(penRecord());

    QCOMPARE(m_injected, injected);
    // A stroke is not input: it arrives whatever the gate says.
    QCOMPARE(strokes.size(), size_t(1));
    QCOMPARE(int(strokes.front()->type()), 1);
}

// Each row delivers the same offer twice and lists both answers. Asking for a file covers one
// offer, so even the accepted case ends with a rejection.
void WebRTCSessionTest::fileOffersAreAcceptedOnlyWhenAsked_data()
{
    QTest::addColumn<bool>("receiverCall");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QStringList>("answers");
    QTest::newRow("asked for, on the receiver's call: accepted once")
        << true << true << QStringList{QStringLiteral("accept-file"), QStringLiteral("reject-file")};
    QTest::newRow("not asked for") << true << false
                                   << QStringList{QStringLiteral("reject-file"), QStringLiteral("reject-file")};
    QTest::newRow("asked for, on a participant's call")
        << false << true << QStringList{QStringLiteral("reject-file"), QStringLiteral("reject-file")};
}

// An offer is answered either way and never left open. Accepting needs both an expectation for
// this file id and the receiver's call: the same expectation on a participant's call is of no use.
void WebRTCSessionTest::fileOffersAreAcceptedOnlyWhenAsked()
{
    QFETCH(bool, receiverCall);
    QFETCH(bool, asked);
    QFETCH(QStringList, answers);
    auto session = makeSession(participantNode(QStringLiteral("desktop"), Session::SessionConnecting));
    const QString far = receiverCall ? kReceiver : kParticipant;
    session->setRemoteUid(far);
    const QSharedPointer<Call> call = startCall(*session);
    QVERIFY(call);
    const QUuid fileId = QUuid::createUuid();
    if (asked)
        session->expectDownload(fileId);
    // Removes the call-up, so that the list of subjects holds nothing but the two answers.
    m_messenger.clear();
    // Names the session's real call and the expected file, so a rejection cannot come from a wrong
    // id but only from the two conditions in the table.
    const QJsonObject offer{{QStringLiteral("callId"), call->callId().toString()},
                            {QStringLiteral("fileId"), fileId.toString()}};
    deliverFromReceiver(QStringLiteral("send-file"), offer, far);
    deliverFromReceiver(QStringLiteral("send-file"), offer, far);
    QCOMPARE(sentSubjects(), answers);
    for (const QJsonObject &answer : m_messenger.sent())
        QCOMPARE(QUuid(answer.value(QStringLiteral("fileId")).toString()), fileId);
}

// The call is started but never driven to Connected, so the session is still Connecting when it is
// told about the stroke. The refusal is observed through the log.
void WebRTCSessionTest::strokeSentOnlyWhileConnected()
{
    auto session = makeSession(participantNode(QStringLiteral("desktop"), Session::SessionConnecting));
    const QSharedPointer<Call> call = startCall(*session);
    QVERIFY(call);
    // Gets a model by decoding the sample record, so the stroke has the same form as one that came
    // over the channel. The unique pointer keeps ownership here, and the session is only lent the
    // raw pointer.
    std::unique_ptr<PenModel> stroke =
        orvel::DataChannelMessage::penModelFrom(*orvel::DataChannelMessage::decodePen(penRecord()));
    QVERIFY(stroke);
    // Capturing starts after the call was set up, so messages from the setup are not searched.
    CastwellTest::LogCapture log;
    session->notifyShapeAdded(stroke.get(), 1.0, 1.0);
    // Exactly one line is expected for the one stroke. The name "Ana" comes from participantNode,
    // and the text names the state that was in the way.
    QCOMPARE(log.linesContaining(QStringLiteral(
                     "Session \"Ana\" is not in the Connected state, current state: \"Session Connecting\""))
                 .size(),
             1);
}

// The three listeners cover what a handler can do with the raw pointer: take it over, leave it
// alone or delete it on the spot. The stroke may outlive the session only in the first case.
void WebRTCSessionTest::aReceivedStrokeAlwaysHasAnOwner_data()
{
    QTest::addColumn<QString>("listener");
    QTest::addColumn<bool>("outlivesTheSession");
    // Only a listener that takes the stroke keeps it; one that merely looks
    // (a spy, a signal forwarded to nobody) leaves it to the session.
    QTest::newRow("takes it") << "takes" << true;
    QTest::newRow("only looks") << "looks" << false;
    QTest::newRow("deletes it") << "deletes" << false;
}

// Follows one stroke through the signal and past the end of the session. A leak shows as a stroke
// still alive when nobody took it; freeing it too early shows as one gone although the listener
// keeps it.
void WebRTCSessionTest::aReceivedStrokeAlwaysHasAnOwner()
{
    QFETCH(QString, listener);
    QFETCH(bool, outlivesTheSession);
    auto session = makeSession(participantNode(QStringLiteral("desktop"), Session::SessionConnecting));
    const QSharedPointer<Call> call = startCall(*session);
    QVERIFY(call);
    int seen = 0;
    // A QPointer turns null when its object is destroyed, so it can be asked afterwards whether
    // the stroke still exists without touching freed memory.
    QPointer<ShapeModel> received;
    std::unique_ptr<ShapeModel> kept;
    connect(session.get(), &Session::shapeReceived, this, [&](ShapeModel *shape) {
        ++seen;
        received = shape;
        if (listener == QLatin1String("takes")) {
            // Taking a stroke over means clearing its parent first. If the session stayed the
            // parent it would still free the stroke, and the unique pointer would delete it a
            // second time.
            shape->setParent(nullptr);
            kept.reset(shape);
        } else if (listener == QLatin1String("deletes")) {
            // The session must cope with the object being gone when the signal returns and must
            // not free it again.
            delete shape;
        }
    });
    emit call->dataChannelRawData(penRecord());
    QCOMPARE(seen, 1);
    // Left with the session, the stroke is freed as soon as the signal is
    // over, not when the session goes.
    QCOMPARE(bool(received), outlivesTheSession);
    // Destroying the session must not change the answer: a stroke that was taken lives on with its
    // new owner, and the others are already gone.
    session.reset();
    QCOMPARE(bool(received), outlivesTheSession);
}

// A label message may change one label and must leave the other two at their defaults, "screen",
// "camera" and "audio". An unknown stream name or a message about someone else changes none of
// them.
void WebRTCSessionTest::streamLabelsComeFromTheParticipantItself_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("stream");
    QTest::addColumn<QStringList>("labels"); // screen, camera, audio
    QTest::newRow("screen") << kLocalUid << "screenLabel"
                            << QStringList{QStringLiteral("s-1"), QStringLiteral("camera"), QStringLiteral("audio")};
    QTest::newRow("camera") << kLocalUid << "cameraLabel"
                            << QStringList{QStringLiteral("screen"), QStringLiteral("s-1"), QStringLiteral("audio")};
    QTest::newRow("audio") << kLocalUid << "audioLabel"
                           << QStringList{QStringLiteral("screen"), QStringLiteral("camera"), QStringLiteral("s-1")};
    QTest::newRow("another stream") << kLocalUid << "whiteboardLabel"
                                    << QStringList{QStringLiteral("screen"), QStringLiteral("camera"),
                                                   QStringLiteral("audio")};
    QTest::newRow("from someone else") << kParticipant << "screenLabel"
                                       << QStringList{QStringLiteral("screen"), QStringLiteral("camera"),
                                                      QStringLiteral("audio")};
}

// The message is sent by the receiver, which passes it on for the participant named in "from". The
// session therefore has to match "from" with its own participant, as the source is the same in
// every row.
void WebRTCSessionTest::streamLabelsComeFromTheParticipantItself()
{
    QFETCH(QString, from);
    QFETCH(QString, stream);
    QFETCH(QStringList, labels);
    auto session = makeSession(participantNode(QStringLiteral("desktop"), Session::SessionConnecting));
    deliverFromReceiver(QStringLiteral("mediastream-label"), {{QStringLiteral("from"), from},
                                                              {QStringLiteral("stream"), stream},
                                                              {QStringLiteral("label"), QStringLiteral("s-1")}});
    QCOMPARE((QStringList{session->screenLabel(), session->cameraLabel(), session->audioLabel()}), labels);
    const QJsonObject node = session->toJson();
    // A label the node leaves out is read as its default, so the check holds whether or not
    // unchanged labels are written. A changed label has to be in the node, or its default would
    // not match "s-1".
    QCOMPARE((QStringList{node.value(QStringLiteral("screenLabel")).toString(QStringLiteral("screen")),
                          node.value(QStringLiteral("cameraLabel")).toString(QStringLiteral("camera")),
                          node.value(QStringLiteral("audioLabel")).toString(QStringLiteral("audio"))}),
             labels);
}

// Turning split view on makes the lobby's call, and turning it off hangs that call up. Asking
// twice for the same state must not lead to a second signal or a second call.
void WebRTCSessionTest::lobbySplitViewDrivesOneCall()
{
    auto lobby = makeSession<orvel::LobbySession>(participantNode(QStringLiteral("lobby"), Session::SessionConnected));
    QCOMPARE(lobby->type(), Session::SessionTypeLobby);
    lobby->setInitiator(true);
    lobby->setScreenEnabled(true);
    QSignalSpy splitView(lobby.get(), &Session::splitViewChanged);

    lobby->setSplitView(true);
    lobby->setSplitView(true);
    QCOMPARE(splitView.count(), 1);
    // The screen was on before. Entering split view switches it off, and it comes back only when
    // the call connects, as the lobby call states show.
    QVERIFY(!lobby->screenEnabled());
    QCOMPARE(m_engine.created().size(), 1);
    QCOMPARE(sentSubjects(), QStringList{QStringLiteral("call-up")});
    QCOMPARE(m_messenger.sent().first().value(QStringLiteral("to")).toString(), kLobbyReceiver);

    lobby->setSplitView(false);
    QCOMPARE(sentSubjects(), (QStringList{QStringLiteral("call-up"), QStringLiteral("hang-up")}));

    // Without a call, withdrawn split view only switches the screen off.
    auto idle = makeSession<orvel::LobbySession>(participantNode(QStringLiteral("lobby"), Session::SessionConnected));
    idle->setScreenEnabled(true);
    // The messenger is shared with the first lobby, whose call-up and hang-up would otherwise be
    // counted against this one.
    m_messenger.clear();
    idle->setSplitView(false);
    QVERIFY(!idle->screenEnabled());
    QVERIFY(m_messenger.sent().isEmpty());
}

// The screen follows both the call and the reason for it: a connected call turns it on in split
// view, but not for a lobby that is in no split view. A failed call leaves the screen off and is
// dropped.
void WebRTCSessionTest::lobbyCallStates_data()
{
    QTest::addColumn<bool>("splitView");
    QTest::addColumn<int>("callState");
    QTest::addColumn<bool>("screenOn");
    QTest::addColumn<bool>("callKept");
    QTest::newRow("connected, neither presenter nor split view") << false << int(Call::Connected) << false << true;
    QTest::newRow("connected in split view") << true << int(Call::Connected) << true << true;
    // Here the lobby lets go of its call, unlike the plain session, which still holds it after
    // Failed.
    QTest::newRow("failed while connected") << true << int(Call::Failed) << false << false;
}

// Starts a lobby call in one of two ways, drives it to a single state and checks the screen, the
// call and the lobby's own status.
void WebRTCSessionTest::lobbyCallStates()
{
    QFETCH(bool, splitView);
    QFETCH(int, callState);
    QFETCH(bool, screenOn);
    QFETCH(bool, callKept);
    auto lobby = makeSession<orvel::LobbySession>(participantNode(QStringLiteral("lobby"), Session::SessionConnected));
    lobby->setInitiator(true);
    lobby->setScreenEnabled(false);
    // Setting split view starts the call by itself, so init() is needed only in the other branch.
    if (splitView)
        lobby->setSplitView(true);
    else
        lobby->init();
    const QSharedPointer<Call> call = lobby->call();
    QVERIFY(call);
    m_engine.drive(call, Call::State(callState));
    QCOMPARE(lobby->screenEnabled(), screenOn);
    QCOMPARE(bool(lobby->call()), callKept);
    // The lobby's status is not the call's.
    QCOMPARE(lobby->status(), Session::SessionConnected);
}

// Shows which fields the whiteboard takes from its node and which it writes itself. Uid, device
// type and width come back as given, while "windows" turns into "linux" and the receiver flag from
// true to false.
void WebRTCSessionTest::whiteboardNodeIsRebuiltFromItsFields()
{
    orvel::WhiteboardSession whiteboard({{QStringLiteral("uid"), QStringLiteral("wb-1")},
                                         {QStringLiteral("name"), QStringLiteral("Whiteboard")},
                                         {QStringLiteral("deviceType"), QStringLiteral("whiteboard")},
                                         {QStringLiteral("deviceOS"), QStringLiteral("windows")},
                                         {QStringLiteral("receiver"), true},
                                         {QStringLiteral("width"), 1920},
                                         {QStringLiteral("height"), 1080}});
    QCOMPARE(whiteboard.type(), Session::SessionTypeWhiteboard);
    QJsonObject node = whiteboard.toJson();
    QCOMPARE(node.value(QStringLiteral("uid")).toString(), QStringLiteral("wb-1"));
    QCOMPARE(node.value(QStringLiteral("deviceType")).toString(), QStringLiteral("whiteboard"));
    QCOMPARE(node.value(QStringLiteral("deviceOS")).toString(), QStringLiteral("linux"));
    // The default is the opposite of what is expected: a missing key would read as true and fail,
    // so the field has to be written. The activeDisplay check below works the same way.
    QCOMPARE(node.value(QStringLiteral("receiver")).toBool(true), false);
    QCOMPARE(node.value(QStringLiteral("width")).toInt(), 1920);
    // The default "x" would come back if the key were missing, so this asks for a label that is
    // present but empty.
    QCOMPARE(node.value(QStringLiteral("screenLabel")).toString(QStringLiteral("x")), QString());
    QCOMPARE(node.value(QStringLiteral("activeDisplay")).toBool(true), false);
    // The node is built anew on each toJson(), so a change made after the first one shows up in
    // the next.
    whiteboard.setIsAD(true);
    QCOMPARE(whiteboard.toJson().value(QStringLiteral("activeDisplay")).toBool(), true);
}

// The surroundings are prepared before the application object exists, since a QGuiApplication
// connects to its display while it is constructed.
int main(int argc, char *argv[])
{
    CastwellTest::enterPrivateNetwork(argv);
    // A single monitor that fills the whole 1280 by 1024 screen. The touchback test depends on it,
    // as it requires the source manager to find a primary screen.
    CastwellTest::startPrivateDisplay(QSize(1280, 1024),
                                      {{QStringLiteral("MAIN"), QRect(0, 0, 1280, 1024), true}});
    return CastwellTest::runTest<QGuiApplication, WebRTCSessionTest>(argc, argv);
}

#include "WebRTCSessionTest.moc"
