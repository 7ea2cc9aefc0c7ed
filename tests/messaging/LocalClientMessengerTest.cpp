/*
 * Runs a LocalClientMessenger against a StandInReceiver on this machine and judges it by its
 * signals, the frames that reach the receiver and the log. The tests share one path: set the
 * receiver's behaviour, make it listen, attach spies, then dial with the receiver's session id as
 * the meeting id. That order matters, because the session id follows from the address listened on
 * and a spy records only what is emitted after it exists. Checks that something did not happen
 * come after a short wait with the event loop running. Certificate pins are the one state that
 * outlives a messenger, and the pinning test builds on that.
 */
#include "LocalClientMessenger.h"
#include "ReceiverCertificatePins.h"
#include "SettingsManager.h"
#include "Settings.h"

#include "LogCapture.h"
#include "SignalWait.h"
#include "StandInReceiver.h"
#include "TestMain.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>

using CastwellTest::LogCapture;
using CastwellTest::StandInReceiver;
using CastwellTest::ThrowAwayCertificate;
using CastwellTest::waitForCount;
using orvel::LocalClientMessenger;
using orvel::ReceiverCertificatePins;

// Lets the enum travel through QTest::addColumn() and QFETCH, which handle row values by their
// meta-type. The macro specialises a Qt template, so it has to stand at global scope, outside the
// anonymous namespace, and before the first use in a table.
Q_DECLARE_METATYPE(StandInReceiver::Behaviour)

namespace {

// The messenger's outward signals, recorded.
struct MessengerSpies
{
    // Attaches every spy at once, so build this before initialize(). A signal emitted earlier
    // would be missing from the counts, and a check for zero would then prove nothing.
    explicit MessengerSpies(LocalClientMessenger *messenger)
        : connected(messenger, &LocalClientMessenger::connectedToWebSocket)
        , disconnected(messenger, &LocalClientMessenger::disconnectedFromWebSocket)
        , localError(messenger, &LocalClientMessenger::connectToLocalMeetingError)
        , identityChanged(messenger, &LocalClientMessenger::receiverIdentityChanged)
        , loginFail(messenger, &LocalClientMessenger::loginFail)
        , received(messenger, &LocalClientMessenger::received)
    {
    }

    // A spy entry is the argument list of one emission, and argument 0 of received is the
    // QJsonValue. A value that is no object turns into an empty object, so a comparison of its
    // subject fails plainly. The index must be below received.count(), which is why callers wait
    // for the count first.
    QJsonObject receivedMessage(int index) const { return received.at(index).at(0).value<QJsonValue>().toObject(); }
    int receiverDisconnects() const
    {
        // Each comparison adds 0 or 1. With the subjects "pong" and "receiver-disconnect" the sum
        // is 0 + 1 = 1.
        int count = 0;
        for (int i = 0; i < received.count(); ++i)
            count += receivedMessage(i).value(QStringLiteral("subject")).toString() == QStringLiteral("receiver-disconnect");
        return count;
    }

    QSignalSpy connected;
    QSignalSpy disconnected;
    QSignalSpy localError;
    QSignalSpy identityChanged;
    QSignalSpy loginFail;
    // Holds two kinds of message: those the receiver sent, and the "receiver-disconnect" notice
    // that the messenger produces itself when the receiver goes away. A count of zero therefore
    // rules out both.
    QSignalSpy received;
};

// The session id is repeated as the channel, so a test passes the id of the same receiver that it
// dialled.
QJsonObject subscription(const QString &sessionId)
{
    return {{QStringLiteral("subject"), QStringLiteral("local-subscription")},
            {QStringLiteral("localSubscription"),
             QJsonObject{{QStringLiteral("uid"), QStringLiteral("7f1c2a90-client")},
                         {QStringLiteral("channel"), sessionId},
                         {QStringLiteral("pin"), QString()},
                         {QStringLiteral("flavour"), QStringLiteral("kavora")}}}};
}

// Gives JSON without any white space, such as {"subject":"ping"}. QJsonObject keeps its keys
// sorted, so equal objects give equal bytes whatever order they were filled in, and the result can
// be compared with a received frame.
QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Starts the messenger's chain with the receiver's own session id, a local
// meeting id that dials it directly.
void dialDirectly(LocalClientMessenger &messenger, const StandInReceiver &receiver)
{
    // The id has to be set first, because initialize() starts the attempt with it. The login
    // object can stay empty: a direct dial needs no XMPP account.
    messenger.setMeetingId(receiver.sessionId());
    messenger.initialize(QJsonObject());
}

// Dials the receiver directly and waits for the WebSocket to open.
bool connectDirectly(LocalClientMessenger &messenger, MessengerSpies &spies, const StandInReceiver &receiver)
{
    dialDirectly(messenger, receiver);
    // Returns false when the signal does not come in time, so callers wrap the call in QVERIFY and
    // stop there. The spies must belong to the same messenger and be unused, since the wait is for
    // a total of one.
    return waitForCount(spies.connected, 1);
}

// Lets late events (a second error, a restarted attempt) arrive before a test
// checks that they did not.
void settle(int ms = 700)
{
    // qWait() keeps the event loop running, without which late signals could not arrive. The
    // default of 700 ms is longer than the 500 ms attempt time-out, so a second attempt would have
    // had time to fail and be counted.
    QTest::qWait(ms);
}

} // namespace

class LocalClientMessengerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void directIdConnectsAndMessagesFlowBothWays();
    void subscriptionAnswerStatesReachTheMeetingLayer_data();
    void subscriptionAnswerStatesReachTheMeetingLayer();
    void connectIsAnsweredAndTheTeacherTokenNeverLogged();
    void framePayloadPerJsonType_data();
    void framePayloadPerJsonType();
    void sendWithoutAPathFails();
    void failedDirectAttemptEndsTheChainOnce_data();
    void failedDirectAttemptEndsTheChainOnce();
    void receiverClosingAfterUpgradeIsAReceiverDisconnect();
    void unusableAnswersAreDropped_data();
    void unusableAnswersAreDropped();
    void incomingMessageSizeIsCapped_data();
    void incomingMessageSizeIsCapped();
    void logoutMidAttemptStopsEverything();
    void logoutOfAnOpenConnectionClosesItQuietly();
    void destroyingTheMessengerClosesItsConnection_data();
    void destroyingTheMessengerClosesItsConnection();
    void receiverCertificateIsPinned_data();
    void receiverCertificateIsPinned();

private:
    // Generated once and shared by the rows that swap the receiver's certificate. It differs from
    // the identity a StandInReceiver starts with, which is what makes the swap visible.
    ThrowAwayCertificate m_otherCertificate;
};

void LocalClientMessengerTest::initTestCase()
{
    // Qt derives the default place for stored settings from these two names, so they are set
    // before any test makes the messenger store a certificate pin.
    QCoreApplication::setOrganizationName(QStringLiteral("Castwell Tests"));
    QCoreApplication::setApplicationName(QStringLiteral("LocalClientMessengerTest"));
    m_otherCertificate = ThrowAwayCertificate::generate(QStringLiteral("another receiver"));
    // A failure here ends the run before the first test, with the generator's own message, instead
    // of surfacing later as a puzzling pinning failure.
    QVERIFY2(m_otherCertificate.isValid(), qPrintable(m_otherCertificate.errorString()));
}

void LocalClientMessengerTest::directIdConnectsAndMessagesFlowBothWays()
{
    StandInReceiver receiver;
    QVERIFY2(receiver.listenOnFreeLoopback(), qPrintable(receiver.errorString()));
    LocalClientMessenger messenger;
    MessengerSpies spies(&messenger);

    // Dials by hand, because this test also checks the value initialize() returns, which
    // dialDirectly() drops.
    messenger.setMeetingId(receiver.sessionId());
    QVERIFY(messenger.initialize(QJsonObject()));
    QVERIFY(waitForCount(spies.connected, 1));
    // The address comes without a port. It is present while the WebSocket is open; other tests
    // here expect an empty string before any dial and after logout.
    QCOMPARE(messenger.peerAddress(), receiver.address().toString());

    const QJsonObject request = subscription(receiver.sessionId());
    QVERIFY(messenger.send(request));
    // The answer can only follow the frame, so once it has arrived the receiver's lists are
    // complete and need no wait of their own.
    QVERIFY(waitForCount(spies.received, 1));

    // One binary frame of compact JSON: the receiver parsed it as a binary frame.
    QCOMPARE(receiver.frames(), QList<QByteArray>{compact(request)});
    QCOMPARE(receiver.messages().size(), 1);
    QCOMPARE(spies.receivedMessage(0).value(QStringLiteral("subject")).toString(), QStringLiteral("local-subscription"));

    // The receiver's own messages reach the meeting layer too.
    const QJsonObject notice{{QStringLiteral("subject"), QStringLiteral("mute-screen")},
                             {QStringLiteral("body"), QJsonObject{{QStringLiteral("mute"), true}}}};
    QVERIFY(receiver.sendMessage(notice));
    // The spy's count is a running total: the subscription answer is entry 0 and this notice is
    // entry 1, hence the wait for two.
    QVERIFY(waitForCount(spies.received, 2));
    QCOMPARE(spies.receivedMessage(1), notice);

    // A local meeting id has no fallback: nothing else was tried.
    QCOMPARE(spies.loginFail.count(), 0);
    QCOMPARE(spies.localError.count(), 0);
    // A single connection for the whole exchange shows that both directions used the same one and
    // nothing was dialled again.
    QCOMPARE(receiver.connectionCount(), 1);
}

void LocalClientMessengerTest::subscriptionAnswerStatesReachTheMeetingLayer_data()
{
    QTest::addColumn<QString>("state");
    // Qt Test turns a plain literal into the QString that the column holds, so the rows need no
    // QStringLiteral.
    QTest::newRow("ok") << "ok";
    QTest::newRow("wrong meeting id") << "wrong_meeting_id";
    QTest::newRow("wrong credentials") << "wrong_credentials";
    QTest::newRow("wrong flavour") << "wrong_flavour";
}

void LocalClientMessengerTest::subscriptionAnswerStatesReachTheMeetingLayer()
{
    QFETCH(QString, state);
    StandInReceiver receiver;
    // The receiver repeats this word as the state in its answer. A refusal such as wrong_flavour
    // has to come through unchanged, just like ok, because the messenger leaves the verdict to its
    // listener.
    receiver.setSubscriptionState(state);
    QVERIFY2(receiver.listenOnFreeLoopback(), qPrintable(receiver.errorString()));
    LocalClientMessenger messenger;
    MessengerSpies spies(&messenger);

    QVERIFY(connectDirectly(messenger, spies, receiver));
    QVERIFY(messenger.send(subscription(receiver.sessionId())));
    QVERIFY(waitForCount(spies.received, 1));

    const QJsonObject answer = spies.receivedMessage(0);
    QCOMPARE(answer.value(QStringLiteral("localSubscription")).toObject().value(QStringLiteral("state")).toString(),
             state);
    // Whatever the answer, the connection stays up for the meeting layer to act on.
    settle(100);
    QCOMPARE(spies.disconnected.count(), 0);
}

void LocalClientMessengerTest::connectIsAnsweredAndTheTeacherTokenNeverLogged()
{
    // Three parts joined by dots. The check at the end looks for the middle part alone, so it
    // would also catch a log entry that holds just a piece of the token.
    const QString token = QStringLiteral("eyJhbGciOiJIUzUxMiJ9.teacherTokenBody.signaturePart");
    // Capture starts before the messenger exists, so the lines written while connecting are
    // covered as well.
    LogCapture log;
    StandInReceiver receiver;
    QVERIFY2(receiver.listenOnFreeLoopback(), qPrintable(receiver.errorString()));
    LocalClientMessenger messenger;
    MessengerSpies spies(&messenger);
    QVERIFY(connectDirectly(messenger, spies, receiver));

    const QJsonObject node{{QStringLiteral("uid"), QStringLiteral("7f1c2a90-client")},
                           {QStringLiteral("name"), QStringLiteral("Ann")},
                           {QStringLiteral("teacher-credentials"), QJsonObject{{QStringLiteral("token"), token}}}};
    // The token lies deep inside, under body, node and teacher-credentials, so a filter that
    // looked at top-level keys alone would fail this test. Within this function the variable's
    // name hides QObject::connect().
    const QJsonObject connect{{QStringLiteral("subject"), QStringLiteral("connect")},
                              {QStringLiteral("from"), QStringLiteral("7f1c2a90-client")},
                              {QStringLiteral("to"), QStringLiteral("admin-receiver")},
                              {QStringLiteral("source"), QStringLiteral("7f1c2a90-client")},
                              {QStringLiteral("meetingId"), receiver.sessionId()},
                              {QStringLiteral("body"), QJsonObject{{QStringLiteral("node"), node}}}};
    QVERIFY(messenger.send(connect));
    QVERIFY(waitForCount(spies.received, 1));

    const QJsonObject answer = spies.receivedMessage(0);
    QCOMPARE(answer.value(QStringLiteral("subject")).toString(), QStringLiteral("connected_to_kavora"));
    QCOMPARE(answer.value(QStringLiteral("to")).toString(), QStringLiteral("7f1c2a90-client"));
    const QJsonArray nodes = answer.value(QStringLiteral("body")).toObject().value(QStringLiteral("nodes")).toArray();
    // One client has joined, yet two nodes are listed, because the receiver counts itself and
    // comes first.
    QCOMPARE(nodes.size(), 2);
    QVERIFY(nodes.at(0).toObject().value(QStringLiteral("receiver")).toBool());
    // value(0) gives an empty object for an empty list, so a missing message shows up as a failed
    // comparison and not as an access out of range.
    QCOMPARE(receiver.messages().value(0), connect);

    // Logging out before the log is read brings the lines written during closing into the search
    // too.
    messenger.logout();
    QVERIFY(!log.all().contains(QStringLiteral("teacherTokenBody")));
}

// Objects and arrays are serialised compactly, while a string is taken as finished text and sent
// as it is. The expected bytes are written by hand, so they do not depend on the serialiser the
// messenger uses.
void LocalClientMessengerTest::framePayloadPerJsonType_data()
{
    QTest::addColumn<QJsonValue>("message");
    QTest::addColumn<QByteArray>("frame");
    QTest::newRow("object") << QJsonValue(QJsonObject{{QStringLiteral("subject"), QStringLiteral("ping")}})
                            << QByteArray(R"({"subject":"ping"})");
    QTest::newRow("array") << QJsonValue(QJsonArray{1, QStringLiteral("two")}) << QByteArray(R"([1,"two"])");
    // The space after the colon must survive, which shows that the string was not parsed and
    // written again. As UTF-8, ü is c3 bc and ß is c3 9f. The byte literal is split before the e
    // because a hex escape takes in every hex digit that follows and would read 9fe as one number.
    QTest::newRow("string as its UTF-8") << QJsonValue(QStringLiteral("{\"subject\": \"Grüße\"}"))
                                         << QByteArray("{\"subject\": \"Gr\xc3\xbc\xc3\x9f" "e\"}");
}

void LocalClientMessengerTest::framePayloadPerJsonType()
{
    QFETCH(QJsonValue, message);
    QFETCH(QByteArray, frame);
    StandInReceiver receiver;
    receiver.setBehaviour(StandInReceiver::Behaviour::Silent);
    QVERIFY2(receiver.listenOnFreeLoopback(), qPrintable(receiver.errorString()));
    LocalClientMessenger messenger;
    MessengerSpies spies(&messenger);
    QVERIFY(connectDirectly(messenger, spies, receiver));

    // Arrival is observed on the receiver's side, since this test does not count on an answer. The
    // spy is in place before send(), so the frame cannot slip past it.
    QSignalSpy frames(&receiver, &StandInReceiver::frameReceived);
    QVERIFY(messenger.send(message));
    QVERIFY(waitForCount(frames, 1));
    QCOMPARE(receiver.frames(), QList<QByteArray>{frame});
}

// Without initialize() there is neither a WebSocket nor an XMPP session, and send() has to report
// that by returning false.
void LocalClientMessengerTest::sendWithoutAPathFails()
{
    LocalClientMessenger messenger;
    QVERIFY(!messenger.send(QJsonObject{{QStringLiteral("subject"), QStringLiteral("ping")}}));
    QCOMPARE(messenger.peerAddress(), QString());
}

void LocalClientMessengerTest::failedDirectAttemptEndsTheChainOnce_data()
{
    // The two time columns tell how an attempt failed: a quick failure must end before the attempt
    // time-out could have ended it, and a stalled one must not end much earlier.
    QTest::addColumn<StandInReceiver::Behaviour>("behaviour");
    QTest::addColumn<QString>("sessionId"); // empty: the receiver's own
    QTest::addColumn<int>("minMs");
    QTest::addColumn<int>("maxMs");

    // Refused connections fail at once; a receiver that never finishes TLS is
    // given up after the 500 ms attempt time-out.
    QTest::newRow("refused") << StandInReceiver::Behaviour::Refuse << QString() << 0 << 450;
    // The lower limit is 450 and not 500 because timers may fire slightly early. It equals the
    // upper limit of the refused row, so a time-out cannot pass for a refusal.
    QTest::newRow("TLS never finishes") << StandInReceiver::Behaviour::StallTls << QString() << 450 << 1500;
    // Ids that are no address decode to 0.0.0.0, which reaches this machine: never dialled.
    QTest::newRow("ten characters, not all digits") << StandInReceiver::Behaviour::Answer << "21307O6433" << 0 << 400;
    // The largest 32-bit number is 4294967295, so this id has ten digits but stands for no
    // address. The row before it is 2130706433 with the letter O in place of the zero; the true
    // number is 127 × 16777216 + 1, which is 127.0.0.1.
    QTest::newRow("above the 32-bit range") << StandInReceiver::Behaviour::Answer << "9999999999" << 0 << 400;
    // In the three rows with a fixed id the receiver is set to answer, so the failure comes from
    // the id and not from the receiver.
    QTest::newRow("all zeros") << StandInReceiver::Behaviour::Answer << "0000000000" << 0 << 400;
}

void LocalClientMessengerTest::failedDirectAttemptEndsTheChainOnce()
{
    QFETCH(StandInReceiver::Behaviour, behaviour);
    QFETCH(QString, sessionId);
    QFETCH(int, minMs);
    QFETCH(int, maxMs);

    StandInReceiver receiver;
    receiver.setBehaviour(behaviour);
    QVERIFY2(receiver.listenOnFreeLoopback(), qPrintable(receiver.errorString()));
    LocalClientMessenger messenger;
    MessengerSpies spies(&messenger);
    // The receiver's own id is known only once it listens, so the table cannot contain it and
    // leaves the column empty instead.
    messenger.setMeetingId(sessionId.isEmpty() ? receiver.sessionId() : sessionId);

    QElapsedTimer clock;
    // Started ahead of initialize(), so that an id rejected within that call is timed as well.
    clock.start();
    messenger.initialize(QJsonObject());
    // The limit of 3000 ms lies above the largest maxMs of 1500, so an attempt that ends too late
    // fails in the next check, which prints the measured time.
    QVERIFY(waitForCount(spies.localError, 1, 3000));
    const qint64 elapsed = clock.elapsed();
    QVERIFY2(elapsed >= minMs && elapsed <= maxMs, qPrintable(QString::number(elapsed)));

    settle();
    // Counted again after the wait: a chain that restarted or reported twice would stand at 2 by
    // now.
    QCOMPARE(spies.localError.count(), 1);
    QCOMPARE(spies.connected.count(), 0);
    QCOMPARE(spies.receiverDisconnects(), 0); // a failed attempt is no receiver leaving
    QCOMPARE(spies.disconnected.count(), 0);
    QCOMPARE(spies.loginFail.count(), 0);     // no fallback for a local meeting id
    // This stays 0 in the stalled row too, where TLS is not completed. The plain TCP count may
    // reach 1 there, and more than 1 would mean a second dial.
    QCOMPARE(receiver.connectionCount(), 0);
    QVERIFY(receiver.tcpConnectionCount() <= 1);
}

void LocalClientMessengerTest::receiverClosingAfterUpgradeIsAReceiverDisconnect()
{
    StandInReceiver receiver;
    receiver.setBehaviour(StandInReceiver::Behaviour::CloseAfterUpgrade);
    QVERIFY2(receiver.listenOnFreeLoopback(), qPrintable(receiver.errorString()));
    LocalClientMessenger messenger;
    MessengerSpies spies(&messenger);
    // Two separate spies cannot tell which signal came first, so both listeners write into one
    // list.
    QList<QString> order;
    connect(&messenger, &LocalClientMessenger::received, this,
            [&order](const QJsonValue &message) { order << message.toObject().value(QStringLiteral("subject")).toString(); });
    connect(&messenger, &LocalClientMessenger::disconnectedFromWebSocket, this,
            [&order] { order << QStringLiteral("disconnectedFromWebSocket"); });

    dialDirectly(messenger, receiver);
    // Waits for the end of the episode and looks at connected afterwards. Its count of 1 shows
    // that the upgrade had succeeded, which separates this case from a failed attempt.
    QVERIFY(waitForCount(spies.disconnected, 1));

    QCOMPARE(spies.connected.count(), 1);
    // The receiver's leaving is announced before the transport's end. The extra parentheses keep
    // the macro from reading the comma in the braces as a separator between its arguments.
    QCOMPARE(order, (QList<QString>{QStringLiteral("receiver-disconnect"), QStringLiteral("disconnectedFromWebSocket")}));
    QCOMPARE(spies.localError.count(), 0);
    // The messenger logged itself out: nothing is sent any more.
    QVERIFY(!messenger.send(subscription(receiver.sessionId())));
    settle(300);
    // The rejected send and the time since have brought no second notice.
    QCOMPARE(spies.receiverDisconnects(), 1);
}

void LocalClientMessengerTest::unusableAnswersAreDropped_data()
{
    QTest::addColumn<StandInReceiver::Behaviour>("behaviour");
    // Matched as a part of a log line, so the messenger may add details around these words, but
    // changing the words themselves breaks the test.
    QTest::addColumn<QString>("logged");
    QTest::newRow("text frame") << StandInReceiver::Behaviour::AnswerWithText << "Dropped a text frame";
    QTest::newRow("binary frame without JSON") << StandInReceiver::Behaviour::AnswerWithNonJson
                                               << "Dropped a binary frame that is no JSON object";
}

void LocalClientMessengerTest::unusableAnswersAreDropped()
{
    QFETCH(StandInReceiver::Behaviour, behaviour);
    QFETCH(QString, logged);
    LogCapture log;
    StandInReceiver receiver;
    receiver.setBehaviour(behaviour);
    QVERIFY2(receiver.listenOnFreeLoopback(), qPrintable(receiver.errorString()));
    LocalClientMessenger messenger;
    MessengerSpies spies(&messenger);
    QVERIFY(connectDirectly(messenger, spies, receiver));

    // Created after connecting and before sending, so its first entry is the subscription.
    QSignalSpy frames(&receiver, &StandInReceiver::frameReceived);
    QVERIFY(messenger.send(subscription(receiver.sessionId())));
    QVERIFY(waitForCount(frames, 1)); // the unusable answer is on its way
    // A good message behind it on the same connection shows the bad one was handled first.
    const QJsonObject marker{{QStringLiteral("subject"), QStringLiteral("pong")}};
    QVERIFY(receiver.sendMessage(marker));
    QVERIFY(waitForCount(spies.received, 1));

    // A frame is delivered in order on one connection, so a bad answer passed on by mistake would
    // be entry 0 and the marker entry 1.
    QCOMPARE(spies.received.count(), 1);
    QCOMPARE(spies.receivedMessage(0), marker);
    QCOMPARE(log.linesContaining(logged).size(), 1);
    // Dropping a frame costs that frame alone: the connection stays open, as the marker's arrival
    // also shows.
    QCOMPARE(spies.disconnected.count(), 0);
}

void LocalClientMessengerTest::incomingMessageSizeIsCapped_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("delivered");
    // Taken from the class, so the two rows follow when the cap changes. The column holds an int,
    // hence the conversion.
    const int cap = int(LocalClientMessenger::MaxIncomingMessageSize);
    QTest::newRow("exactly the cap") << cap << true;
    QTest::newRow("one byte over") << cap + 1 << false;
}

void LocalClientMessengerTest::incomingMessageSizeIsCapped()
{
    QFETCH(int, size);
    QFETCH(bool, delivered);
    StandInReceiver receiver;
    QVERIFY2(receiver.listenOnFreeLoopback(), qPrintable(receiver.errorString()));
    LocalClientMessenger messenger;
    MessengerSpies spies(&messenger);
    QVERIFY(connectDirectly(messenger, spies, receiver));

    // The message is padded to an exact length. The head has 30 bytes and the tail 2, so a size of
    // 100 would get 68 letters between them. The letters are plain ASCII, one byte each, and the
    // result stays valid JSON.
    const QByteArray head = R"({"subject":"mediaList","pad":")";
    const QByteArray tail = R"("})";
    const QByteArray frame = head + QByteArray(size - head.size() - tail.size(), 'a') + tail;
    // Guards the sum above: one byte off would test the wrong side of the cap.
    QCOMPARE(frame.size(), size);
    QVERIFY(receiver.sendBinary(frame));

    // One message arrives in both rows, either the padded one or the notice that takes its place,
    // so a single wait serves both. It is long because the frame is large.
    QVERIFY(waitForCount(spies.received, 1, 10000));
    const QString subject = spies.receivedMessage(0).value(QStringLiteral("subject")).toString();
    // An oversized message is not dropped like an unusable one. It ends the connection and is
    // reported as the receiver leaving.
    QCOMPARE(subject, delivered ? QStringLiteral("mediaList") : QStringLiteral("receiver-disconnect"));
    QCOMPARE(spies.disconnected.count(), delivered ? 0 : 1);
}

void LocalClientMessengerTest::logoutMidAttemptStopsEverything()
{
    StandInReceiver receiver;
    receiver.setBehaviour(StandInReceiver::Behaviour::StallTls);
    QVERIFY2(receiver.listenOnFreeLoopback(), qPrintable(receiver.errorString()));
    LocalClientMessenger messenger;
    MessengerSpies spies(&messenger);
    dialDirectly(messenger, receiver);
    // Logging out makes sense here only once the dial has reached the receiver. The limit of 400
    // ms keeps this step inside the 500 ms attempt, so logout() really interrupts it.
    QTRY_COMPARE_WITH_TIMEOUT(receiver.tcpConnectionCount(), 1, 400);

    QVERIFY(messenger.logout());
    // Past the attempt time-out: neither an error nor a fresh attempt follows.
    settle(1000);
    QCOMPARE(spies.localError.count(), 0);
    QCOMPARE(spies.connected.count(), 0);
    QCOMPARE(spies.received.count(), 0);
    // Still the one connection from before logout, so nothing was dialled afterwards.
    QCOMPARE(receiver.tcpConnectionCount(), 1);
    QVERIFY(!messenger.send(subscription(receiver.sessionId())));
}

void LocalClientMessengerTest::logoutOfAnOpenConnectionClosesItQuietly()
{
    StandInReceiver receiver;
    QVERIFY2(receiver.listenOnFreeLoopback(), qPrintable(receiver.errorString()));
    LocalClientMessenger messenger;
    MessengerSpies spies(&messenger);
    QVERIFY(connectDirectly(messenger, spies, receiver));

    // The messenger reports nothing when the user leaves, so the close can be observed only from
    // the receiver's side.
    QSignalSpy receiverSide(&receiver, &StandInReceiver::clientDisconnected);
    QVERIFY(messenger.logout());
    QVERIFY(waitForCount(receiverSide, 1));
    settle(200);
    QCOMPARE(spies.received.count(), 0); // the user left; the receiver did not
    QCOMPARE(spies.disconnected.count(), 0);
    QCOMPARE(messenger.peerAddress(), QString());
}

void LocalClientMessengerTest::destroyingTheMessengerClosesItsConnection_data()
{
    QTest::addColumn<bool>("insideItsSocketsSignal");
    // From outside (the process-wide messenger at exit): the socket goes at
    // once, with no event loop needed to finish it.
    QTest::newRow("from outside") << false;
    // From a listener of a signal the messenger sends while handling one of
    // its socket's own: the socket, still running that signal, goes once
    // control is back in the event loop.
    QTest::newRow("inside its socket's signal") << true;
}

void LocalClientMessengerTest::destroyingTheMessengerClosesItsConnection()
{
    QFETCH(bool, insideItsSocketsSignal);
    StandInReceiver receiver;
    QVERIFY2(receiver.listenOnFreeLoopback(), qPrintable(receiver.errorString()));
    QSignalSpy receiverSide(&receiver, &StandInReceiver::clientDisconnected);
    // On the heap, because the moment of destruction is what is being tested. Each row deletes it
    // exactly once, either in the listener or further down.
    auto *messenger = new LocalClientMessenger;
    QSignalSpy connected(messenger, &LocalClientMessenger::connectedToWebSocket);
    // Connected after the spy, so the spy has recorded the signal before this listener deletes its
    // sender.
    if (insideItsSocketsSignal)
        connect(messenger, &LocalClientMessenger::connectedToWebSocket, this, [messenger] { delete messenger; });
    dialDirectly(*messenger, receiver);
    if (insideItsSocketsSignal) {
        // waitForCount lets deferred deletions run, as the event loop does.
        QVERIFY(waitForCount(receiverSide, 1));
        // The listener has already deleted the messenger, so going on would use and delete it a
        // second time.
        return;
    }
    QVERIFY(waitForCount(connected, 1));
    delete messenger;
    // Events only: deletions deferred here would not run, as after the
    // application's event loop has ended.
    QElapsedTimer timer;
    timer.start();
    // The time limit keeps a connection that stays open from hanging the test; the count that
    // follows then fails.
    while (receiverSide.isEmpty() && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCOMPARE(receiverSide.count(), 1);
}

void LocalClientMessengerTest::receiverCertificateIsPinned_data()
{
    QTest::addColumn<bool>("visitedBefore");
    QTest::addColumn<bool>("swapCertificate"); // the receiver comes back with another certificate
    QTest::addColumn<bool>("forgotten");       // the user forgot the receiver before connecting again
    // The first visit has no pin to compare with, so whatever certificate is presented is accepted
    // and stored.
    QTest::newRow("first contact pins") << false << false << false;
    QTest::newRow("same certificate") << true << false << false;
    QTest::newRow("swapped certificate") << true << true << false;
    QTest::newRow("swapped certificate, receiver forgotten") << true << true << true;
}

// Plays up to three steps: an earlier visit that stores a pin, a return with another certificate,
// and the user forgetting the receiver. The visit under test comes last. In the swapped row, first
// is the old fingerprint and presented the new one.
void LocalClientMessengerTest::receiverCertificateIsPinned()
{
    QFETCH(bool, visitedBefore);
    QFETCH(bool, swapCertificate);
    QFETCH(bool, forgotten);
    StandInReceiver receiver;
    QVERIFY2(receiver.listenOnFreeLoopback(), qPrintable(receiver.errorString()));
    const QByteArray first = receiver.identity().sha256Fingerprint();
    const QString sessionId = receiver.sessionId();

    if (visitedBefore) {
        // Gone at the end of this block, so the messenger created later can know the pin only from
        // storage.
        LocalClientMessenger earlier;
        QSignalSpy connected(&earlier, &LocalClientMessenger::connectedToWebSocket);
        earlier.setMeetingId(sessionId);
        earlier.initialize(QJsonObject());
        QVERIFY(waitForCount(connected, 1));
        earlier.logout();
    }
    if (swapCertificate) {
        receiver.setIdentity(m_otherCertificate);
        // Listens on the same address again to keep the session id. Pins are looked up by that id,
        // so a new address would count as a first contact.
        QVERIFY2(receiver.listen(receiver.address()), qPrintable(receiver.errorString()));
    }
    const QByteArray presented = receiver.identity().sha256Fingerprint();
    // The earlier visit may already be in the total, so the check further down compares with this
    // value and not with a fixed number.
    const int connectionsBefore = receiver.connectionCount();
    if (forgotten) {
        orvel::SettingsManager settings(QStringLiteral("AB0123456789ABCDEF01"), false);
        // The first call removes the pin and returns true; the second finds nothing left and
        // returns false.
        QVERIFY(settings.forgetReceiver(sessionId));
        QVERIFY(!settings.forgetReceiver(sessionId));
        QVERIFY(ReceiverCertificatePins().pinnedFingerprint(sessionId).isEmpty());
    }

    // Begins after the earlier visit, so the warnings counted below belong to the visit under
    // test.
    LogCapture log;
    LocalClientMessenger messenger;
    MessengerSpies spies(&messenger);
    messenger.setMeetingId(sessionId);
    messenger.initialize(QJsonObject());

    // Acceptance is expected without a swap, or with a swap once the receiver was forgotten.
    // Swapped and forgotten gives false || true, so it connects and pins the new certificate;
    // swapped alone gives false || false and goes on to the refusal.
    if (!swapCertificate || forgotten) {
        QVERIFY(waitForCount(spies.connected, 1));
        QCOMPARE(ReceiverCertificatePins().pinnedFingerprint(sessionId), presented);
        // Reads the setting directly as well, which fixes both the key and the stored text.
        // Changing either would cut users off from the pins they already have.
        QCOMPARE(Settings().value(ReceiverCertificatePins::settingsKey(sessionId)).toString(),
                 QString::fromLatin1(presented));
        QCOMPARE(spies.identityChanged.count(), 0);
        return;
    }
    // Refused as a changed identity of its own, with both fingerprints in the log.
    QVERIFY(waitForCount(spies.identityChanged, 1));
    QCOMPARE(spies.identityChanged.first().first().toString(), sessionId);
    QCOMPARE(receiver.connectionCount(), connectionsBefore + 1); // it was the certificate, not the network
    QCOMPARE(spies.connected.count(), 0);
    QCOMPARE(spies.receiverDisconnects(), 0);
    QCOMPARE(ReceiverCertificatePins().pinnedFingerprint(sessionId), first); // the pin stays
    // Filters by the new fingerprint and then looks for the old one in the same entry, so one
    // warning has to name both.
    const QStringList warning = log.linesContaining(QString::fromLatin1(presented));
    QCOMPARE(warning.size(), 1);
    QVERIFY(warning.first().contains(QString::fromLatin1(first)));
    settle(300);
    QCOMPARE(spies.identityChanged.count(), 1);
    // A changed certificate has its own signal; the general error and the login failure must not
    // come on top of it.
    QCOMPARE(spies.localError.count(), 0);
    QCOMPARE(spies.loginFail.count(), 0);
}

// The test class is declared in a source file, so its moc code has to be included after it.
CASTWELL_TEST_MAIN(LocalClientMessengerTest)
#include "LocalClientMessengerTest.moc"
