/*
 * Checks the translation between the call engine's functions and signals on one side and addressed
 * JSON messages on the other. Outgoing rows call one engine function and compare the complete
 * message that reaches the FakeMessenger. Incoming rows deliver a message and compare the signals
 * caught by an EmissionRecorder, together with the captured log. The recorder has to be created
 * before the delivery, and the refusal log is restarted before each row so that an earlier refusal
 * cannot change what a later one logs. The remaining tests cover unset uids, two sessions on one
 * messenger and uids changed after construction.
 */
#include "WebRTCSignaling.h"

#include "CWRTCSignalingImp.h"
#include "FakeMessenger.h"
#include "MeetingSenders.h"
#include "LogCapture.h"
#include "RefusalLog.h"
#include "TestMain.h"

#include <QJsonDocument>
#include <QMetaMethod>
#include <QSignalSpy>

#include <functional>
#include <memory>
#include <vector>

using CastwellTest::FakeMessenger;
using CastwellTest::LogCapture;
using orvel::CWRTCSignalingImp;
using orvel::WebRTCSignaling;

using EngineCall = std::function<void(CWRTCSignalingImp &)>;
// Lets QTest keep the function in a data column. The macro specializes a Qt template, so it stands
// at global scope, ahead of the unnamed namespace and the first addColumn<EngineCall>().
Q_DECLARE_METATYPE(EngineCall)

namespace {

// In outgoing messages this uid is "source" and "from"; in incoming ones it must be the addressee.
// For remoteUid it is the other way round.
const QString localUid = QStringLiteral("c1-local");
const QString remoteUid = QStringLiteral("admin-receiver");
const QUuid callId(QStringLiteral("{6f1c2a90-4b1e-4d8e-9a57-0c3b7e2d1f40}"));
const QUuid fileId(QStringLiteral("{0a9b8c7d-6e5f-4a3b-8c2d-1e0f9a8b7c6d}"));
// The ids once more without braces, which is the form the messages carry.
const QString callIdText = QStringLiteral("6f1c2a90-4b1e-4d8e-9a57-0c3b7e2d1f40");
const QString fileIdText = QStringLiteral("0a9b8c7d-6e5f-4a3b-8c2d-1e0f9a8b7c6d");

QJsonObject json(const QString &text)
{
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(text.toUtf8(), &error).object();
    // A broken row must stop the run: the empty object it would otherwise give could pass
    // unnoticed wherever no signal is expected.
    if (error.error != QJsonParseError::NoError)
        qFatal("bad JSON in test table: %s", qPrintable(text));
    return object;
}

// The JSON text with the test's call and file ids filled in.
QJsonObject golden(const char *text)
{
    // The replacement is case-sensitive, so CALL does not touch "callId" or "call-up", and FILE
    // does not touch "fileId" or "send-file". A payload must not use these capitals for anything
    // else.
    return json(QString::fromUtf8(text)
                    .replace(QStringLiteral("CALL"), callIdText)
                    .replace(QStringLiteral("FILE"), fileIdText));
}

// Every signal that reaches the session's call or the session itself, in the
// order they fired, as "name" followed by its arguments.
class EmissionRecorder
{
public:
    explicit EmissionRecorder(WebRTCSignaling &signaling)
    {
        const QMetaObject &engine = cwrtc::SignalingInterface::staticMetaObject;
        // Starting at methodOffset() leaves out inherited signals such as destroyed(). A signal
        // added to the interface is watched without a change here; one declared just in
        // CWRTCSignalingImp would not be.
        for (int i = engine.methodOffset(); i < engine.methodCount(); ++i) {
            if (engine.method(i).methodType() == QMetaMethod::Signal)
                watch(signaling.signalingImp(), engine.method(i));
        }
        // This signal comes from the session object and not from the engine, so the loop above
        // cannot find it.
        watch(&signaling, QMetaMethod::fromSignal(&WebRTCSignaling::mediaStreamLabel));
    }

    // Goes through the spies in the order they were added in the constructor; the entries of one
    // signal keep their firing order.
    QVariantList emissions() const
    {
        QVariantList all;
        for (const auto &[name, spy] : m_spies) {
            // One emission becomes one nested list, for example {"callUpReceived", callId}.
            // Without the QVariant around it, append() would add the elements singly and the
            // borders between emissions would be lost.
            for (const QVariantList &arguments : *spy)
                all.append(QVariant(QVariantList{name} + arguments));
        }
        return all;
    }

private:
    void watch(QObject *object, const QMetaMethod &signal)
    {
        // The leading "2" is the code that Qt's SIGNAL() macro puts before a signature, and the
        // string-based QSignalSpy constructor expects it.
        m_spies.emplace_back(QString::fromLatin1(signal.name()),
                             std::make_unique<QSignalSpy>(object, (QByteArray("2") + signal.methodSignature()).constData()));
    }

    // QSignalSpy is a QObject and can be neither copied nor moved, so the vector holds pointers
    // that may move when it grows.
    std::vector<std::pair<QString, std::unique_ptr<QSignalSpy>>> m_spies;
};

} // namespace

class WebRTCSignalingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row a meeting of its own: a refused message is logged in full
    // once per meeting and kind.
    void init() { orvel::RefusalLog::startMeeting(); }
    void engineMessagesGoOutAddressed_data();
    void engineMessagesGoOutAddressed();
    void incomingMessagesReachTheCallOnlyWhenAddressedHere_data();
    void incomingMessagesReachTheCallOnlyWhenAddressedHere();
    void unsetAddressesMatchNothing();
    void eachSessionTakesOnlyItsOwnCall();
    void retargetedAddressesApplyBothWays();

private:
    // The meeting: the receiver and two participants.
    CastwellTest::MeetingSenders m_senders{{QStringLiteral("admin-receiver")},
                                           {QStringLiteral("c7"), QStringLiteral("c9")}};
};

// A row pairs one engine call with the entire message expected for it. Whole objects are compared,
// so a missing key, an extra key or a number sent as a string fails the row, while key order does
// not matter. Both address pairs are spelled out: "source" equals "from" and "dest" equals "to".
void WebRTCSignalingTest::engineMessagesGoOutAddressed_data()
{
    QTest::addColumn<EngineCall>("call");
    QTest::addColumn<QJsonObject>("expected");

    // Passing the text through golden() here lets the rows write CALL and FILE in place of the
    // full ids.
    const auto row = [](const char *name, EngineCall call, const char *expected) {
        QTest::newRow(name) << call << golden(expected);
    };
    // The label is a JSON number and the id a JSON string, although both show a zero.
    row("ice", [](CWRTCSignalingImp &s) { s.sendIce(callId, 0, QStringLiteral("0"), QStringLiteral("candidate:1 1 udp 2122260223 127.0.0.1 50000 typ host")); },
        R"({"subject": "negotiating", "callId": "CALL", "type": "candidate", "label": 0, "id": "0",
            "candidate": "candidate:1 1 udp 2122260223 127.0.0.1 50000 typ host",
            "source": "c1-local", "from": "c1-local", "dest": "admin-receiver", "to": "admin-receiver"})");
    // In the raw string below, \r\n is a JSON escape that the parser decodes, so it equals the C++
    // escape passed to sendSdp().
    row("sdp offer", [](CWRTCSignalingImp &s) { s.sendSdp(callId, QStringLiteral("offer"), QStringLiteral("v=0\r\n")); },
        R"({"subject": "negotiating", "callId": "CALL", "type": "offer", "sdp": "v=0\r\n",
            "source": "c1-local", "from": "c1-local", "dest": "admin-receiver", "to": "admin-receiver"})");
    row("call-up", [](CWRTCSignalingImp &s) { s.sendCallUp(callId); },
        R"({"subject": "call-up", "callId": "CALL",
            "source": "c1-local", "from": "c1-local", "dest": "admin-receiver", "to": "admin-receiver"})");
    row("hang-up", [](CWRTCSignalingImp &s) { s.sendHangUp(callId); },
        R"({"subject": "hang-up", "callId": "CALL",
            "source": "c1-local", "from": "c1-local", "dest": "admin-receiver", "to": "admin-receiver"})");
    row("accept-call", [](CWRTCSignalingImp &s) { s.sendAcceptCall(callId); },
        R"({"subject": "accept-call", "callId": "CALL",
            "source": "c1-local", "from": "c1-local", "dest": "admin-receiver", "to": "admin-receiver"})");
    // The three texts differ so that swapped arguments would be noticed.
    row("track-uuid", [](CWRTCSignalingImp &s) { s.sendTrackUuid(callId, QStringLiteral("screen"), QStringLiteral("u-1"), QStringLiteral("ms-1")); },
        R"({"subject": "track-uuid", "callId": "CALL", "trackId": "screen", "uuid": "u-1", "mediaStreamId": "ms-1",
            "source": "c1-local", "from": "c1-local", "dest": "admin-receiver", "to": "admin-receiver"})");
    row("send-file", [](CWRTCSignalingImp &s) { s.sendSendFile(callId, fileId); },
        R"({"subject": "send-file", "callId": "CALL", "fileId": "FILE",
            "source": "c1-local", "from": "c1-local", "dest": "admin-receiver", "to": "admin-receiver"})");
    row("accept-file", [](CWRTCSignalingImp &s) { s.sendAcceptFile(callId, fileId); },
        R"({"subject": "accept-file", "callId": "CALL", "fileId": "FILE",
            "source": "c1-local", "from": "c1-local", "dest": "admin-receiver", "to": "admin-receiver"})");
    row("reject-file", [](CWRTCSignalingImp &s) { s.sendRejectFile(callId, fileId); },
        R"({"subject": "reject-file", "callId": "CALL", "fileId": "FILE",
            "source": "c1-local", "from": "c1-local", "dest": "admin-receiver", "to": "admin-receiver"})");
    row("cancel-send-file", [](CWRTCSignalingImp &s) { s.sendCancelSendFile(callId, fileId); },
        R"({"subject": "cancel-send-file", "callId": "CALL", "fileId": "FILE",
            "source": "c1-local", "from": "c1-local", "dest": "admin-receiver", "to": "admin-receiver"})");
    row("cancel-receive-file", [](CWRTCSignalingImp &s) { s.sendCancelReceiveFile(callId, fileId); },
        R"({"subject": "cancel-receive-file", "callId": "CALL", "fileId": "FILE",
            "source": "c1-local", "from": "c1-local", "dest": "admin-receiver", "to": "admin-receiver"})");
    // A free-form message keeps its keys, but not addresses of its own.
    row("free-form message", [](CWRTCSignalingImp &s) { s.sendMessage(json(QStringLiteral(R"({"subject": "ping", "to": "all", "n": 3})"))); },
        R"({"subject": "ping", "n": 3,
            "source": "c1-local", "from": "c1-local", "dest": "admin-receiver", "to": "admin-receiver"})");
}

void WebRTCSignalingTest::engineMessagesGoOutAddressed()
{
    QFETCH(EngineCall, call);
    QFETCH(QJsonObject, expected);

    FakeMessenger messenger;
    WebRTCSignaling signaling(localUid, remoteUid, &messenger);
    // The expected list has one element, so the call must send exactly one message and nothing
    // besides.
    call(*signaling.signalingImp());
    QCOMPARE(messenger.sent(), QList<QJsonObject>{expected});
}

// Combines every payload with every addressing, 17 times 7 or 119 rows, and works out for each the
// expected signal and log text. A new payload is thereby tested against all the wrong addresses
// too.
void WebRTCSignalingTest::incomingMessagesReachTheCallOnlyWhenAddressedHere_data()
{
    QTest::addColumn<QJsonObject>("message");
    QTest::addColumn<QVariantList>("emissions");
    QTest::addColumn<QString>("warning");

    struct Case
    {
        const char *name;
        const char *payload; // the message without its addressing
        // The signal name followed by its arguments, in the shape EmissionRecorder produces; empty
        // when no signal is expected.
        QVariantList emission;
        QString warning; // logged even when the message is for this session
    };
    const QVariantList noEmission;
    const QString sdp = QStringLiteral("v=0\r\n");
    // Missing keys do not stop a signal: without "label" the candidate arrives with 0, and without
    // "callId" the call-up arrives with a null QUuid. The "pranswer" row carries a recognizable
    // password for the log check in the test. The "mediastream-label" row leaves its emission
    // empty because that depends on the addressing and is filled in below.
    const std::vector<Case> cases{
        {"candidate", R"({"subject": "negotiating", "callId": "CALL", "type": "candidate", "label": 1, "id": "audio", "candidate": "candidate:9"})",
         {"iceReceived", callId, 1, "audio", "candidate:9"}, {}},
        {"candidate without label", R"({"subject": "negotiating", "callId": "CALL", "type": "candidate", "id": "0", "candidate": "c"})",
         {"iceReceived", callId, 0, "0", "c"}, {}},
        {"offer", R"({"subject": "negotiating", "callId": "CALL", "type": "offer", "sdp": "v=0\r\n"})",
         {"sdpReceived", callId, "offer", sdp}, {}},
        {"answer", R"({"subject": "negotiating", "callId": "CALL", "type": "answer", "sdp": "v=0\r\n"})",
         {"sdpReceived", callId, "answer", sdp}, {}},
        {"pranswer", R"({"subject": "negotiating", "callId": "CALL", "type": "pranswer", "sdp": "a=ice-pwd:s3cretpwd"})",
         noEmission, "Negotiation not implemented:"},
        {"call-up", R"({"subject": "call-up", "callId": "CALL"})", {"callUpReceived", callId}, {}},
        {"call-up without id", R"({"subject": "call-up"})", {"callUpReceived", QUuid()}, {}},
        {"hang-up", R"({"subject": "hang-up", "callId": "CALL"})", {"hangUpReceived", callId}, {}},
        {"accept-call", R"({"subject": "accept-call", "callId": "CALL"})", {"acceptCallReceived", callId}, {}},
        {"track-uuid", R"({"subject": "track-uuid", "callId": "CALL", "trackId": "camera", "uuid": "u-2", "mediaStreamId": "ms-2"})",
         {"trackUuidReceived", callId, "camera", "u-2", "ms-2"}, {}},
        {"send-file", R"({"subject": "send-file", "callId": "CALL", "fileId": "FILE"})",
         {"sendFileReceived", callId, fileId}, {}},
        {"accept-file", R"({"subject": "accept-file", "callId": "CALL", "fileId": "FILE"})",
         {"acceptFileReceived", callId, fileId}, {}},
        {"reject-file", R"({"subject": "reject-file", "callId": "CALL", "fileId": "FILE"})",
         {"rejectFileReceived", callId, fileId}, {}},
        {"cancel-send-file", R"({"subject": "cancel-send-file", "callId": "CALL", "fileId": "FILE"})",
         {"cancelSendFileReceived", callId, fileId}, {}},
        {"cancel-receive-file", R"({"subject": "cancel-receive-file", "callId": "CALL", "fileId": "FILE"})",
         {"cancelReceiveFileReceived", callId, fileId}, {}},
        {"mediastream-label", R"({"subject": "mediastream-label", "from": "c7", "stream": "screenLabel", "label": "s-9"})",
         {}, {}},
        {"another object's subject", R"({"subject": "connect", "callId": "CALL"})", noEmission, {}},
    };
    struct Addressing
    {
        const char *name;
        QJsonObject keys;
        // Whether the session should accept a message with these keys.
        bool forMe;
    };
    // The foreign uid c9 belongs to the meeting, so those rows are turned down for their address
    // and not for an unknown sender. With both keys present "dest" decides: c9 there loses the
    // message even though "to" is localUid. Uids are compared with exact case, so "Admin-Receiver"
    // is foreign.
    const std::vector<Addressing> addressings{
        {"addressed here", {{"source", remoteUid}, {"dest", localUid}, {"from", remoteUid}, {"to", localUid}}, true},
        // Messages relayed over XMPP may name the addressee only in "to".
        {"addressee in to only", {{"source", remoteUid}, {"from", remoteUid}, {"to", localUid}}, true},
        {"foreign source", {{"source", "c9"}, {"dest", localUid}, {"from", "c9"}, {"to", localUid}}, false},
        {"foreign dest", {{"source", remoteUid}, {"dest", "c9"}, {"from", remoteUid}, {"to", "c9"}}, false},
        {"dest differs from to", {{"source", remoteUid}, {"dest", "c9"}, {"from", remoteUid}, {"to", localUid}}, false},
        {"case differs", {{"source", "Admin-Receiver"}, {"from", remoteUid}, {"dest", localUid}}, false},
        {"no addressing", {}, false},
    };
    for (const Case &c : cases) {
        const QJsonObject payload = golden(c.payload);
        // This object has no handler for "connect", so such a message causes neither a signal nor
        // a warning, whatever its addresses.
        const bool handled = payload.value(QStringLiteral("subject")) != QStringLiteral("connect");
        for (const Addressing &a : addressings) {
            // The addressing is laid over a copy of the payload and replaces equal keys. The
            // "from" of "mediastream-label" thus becomes remoteUid or c9, and stays c7 just in the
            // "no addressing" row.
            QJsonObject message = payload;
            for (auto it = a.keys.constBegin(); it != a.keys.constEnd(); ++it)
                message.insert(it.key(), it.value());
            QVariantList emission = c.emission;
            // The signal passes on the whole message, so its argument can be built only now that
            // the addresses are in.
            if (QByteArray(c.name) == "mediastream-label")
                emission = {"mediaStreamLabel", message};
            const bool fires = a.forMe && !emission.isEmpty();
            // Later assignments win, following the order of the checks: sender first, then
            // address, then content. A "pranswer" for someone else gets the address warning and
            // not its own. With no addressing, "call-up" has no "from" and gets the sender
            // warning, while "mediastream-label" still has c7 and gets the address warning.
            QString warning = a.forMe ? c.warning : QString();
            if (handled && !a.forMe)
                warning = QStringLiteral("The message is not for me");
            // Without a sender the message does not pass the sender table.
            if (handled && !message.contains(QStringLiteral("from")))
                warning = QStringLiteral("the sender may not send it");
            // The explicit QVariant keeps the emission as a single element of the outer list, as
            // emissions() returns it. Row names read like "offer, foreign dest".
            QTest::addRow("%s, %s", c.name, a.name)
                << message << (fires ? QVariantList{QVariant(emission)} : QVariantList()) << warning;
        }
    }
}

void WebRTCSignalingTest::incomingMessagesReachTheCallOnlyWhenAddressedHere()
{
    QFETCH(QJsonObject, message);
    QFETCH(QVariantList, emissions);
    QFETCH(QString, warning);

    FakeMessenger messenger;
    WebRTCSignaling signaling(localUid, remoteUid, &messenger);
    // Declared after the session it watches, so it is also destroyed before it.
    EmissionRecorder recorder(signaling);
    LogCapture log;
    messenger.deliver(message);

    QCOMPARE(recorder.emissions(), emissions);
    // Without an expected warning the log must be completely empty; otherwise the text must occur
    // in exactly one line, and other lines are tolerated.
    if (warning.isEmpty()) {
        QVERIFY2(log.lines().isEmpty(), qPrintable(log.all()));
    } else {
        QCOMPARE(log.linesContaining(warning).size(), 1);
        // The refused description's ICE password stays out of the log.
        QVERIFY(!log.all().contains(QStringLiteral("s3cretpwd")));
    }
    // Neither accepting nor refusing a message sends a reply.
    QVERIFY(messenger.sent().isEmpty());
}

void WebRTCSignalingTest::unsetAddressesMatchNothing()
{
    FakeMessenger messenger;
    // An absent key and an empty string both read as an empty QString, which equals an unset uid.
    // A bare comparison would therefore take the two messages below as meant for this session.
    WebRTCSignaling signaling(QString(), QString(), &messenger);
    EmissionRecorder recorder(signaling);
    messenger.deliver(golden(R"({"subject": "call-up", "callId": "CALL"})"));
    messenger.deliver(golden(R"({"subject": "send-file", "callId": "CALL", "fileId": "FILE", "source": "", "dest": ""})"));
    QCOMPARE(recorder.emissions(), QVariantList());
}

void WebRTCSignalingTest::eachSessionTakesOnlyItsOwnCall()
{
    FakeMessenger messenger;
    WebRTCSignaling receiverCall(localUid, remoteUid, &messenger);
    // Both sessions share the messenger and the local uid, so the remote uid alone tells their
    // calls apart. The message below has source c7 and must reach the second session only.
    WebRTCSignaling participantCall(localUid, QStringLiteral("c7"), &messenger);
    EmissionRecorder toReceiver(receiverCall);
    EmissionRecorder toParticipant(participantCall);

    messenger.deliver(golden(R"({"subject": "call-up", "callId": "CALL", "source": "c7", "dest": "c1-local",
                                 "from": "c7", "to": "c1-local"})"));
    QCOMPARE(toReceiver.emissions(), QVariantList());
    QCOMPARE(toParticipant.emissions(), (QVariantList{QVariantList{"callUpReceived", callId}}));
}

void WebRTCSignalingTest::retargetedAddressesApplyBothWays()
{
    FakeMessenger messenger;
    WebRTCSignaling signaling(localUid, remoteUid, &messenger);
    EmissionRecorder recorder(signaling);
    // The uids change after construction and after the messenger is connected, so sending and
    // receiving must both use the current values instead of ones kept from the start.
    signaling.setLocalUid(QStringLiteral("c1-new"));
    signaling.setRemoteUid(QStringLiteral("c7"));

    signaling.signalingImp()->sendCallUp(callId);
    QCOMPARE(messenger.sent(), QList<QJsonObject>{golden(R"({"subject": "call-up", "callId": "CALL", "source": "c1-new",
                                                            "from": "c1-new", "dest": "c7", "to": "c7"})")});

    // Carries the old pair of uids. Its sender still belongs to the meeting, so the address check
    // is what has to drop it.
    messenger.deliver(golden(R"({"subject": "hang-up", "callId": "CALL", "source": "admin-receiver",
                                 "from": "admin-receiver", "dest": "c1-local"})"));
    // Matches the new pair, and "dest" is enough without "to". Both hang-ups have the same callId,
    // so it is the single entry in the recorder that shows one was dropped.
    messenger.deliver(golden(R"({"subject": "hang-up", "callId": "CALL", "source": "c7", "from": "c7", "dest": "c1-new"})"));
    QCOMPARE(recorder.emissions(), (QVariantList{QVariantList{"hangUpReceived", callId}}));
}

CASTWELL_TEST_MAIN(WebRTCSignalingTest)
#include "WebRTCSignalingTest.moc"
