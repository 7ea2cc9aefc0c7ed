// The stand-in receiver program, driven from this process the way the
// client's tests drive it: the real direct transport (LocalClientMessenger)
// carries the signalling, and a call of this process's media engine, bound
// through the client's call signalling, plays the client's media side. Both
// processes run inside this test's private network namespace.

#include "StandInReceiverProcess.h"

#include "CWRTCSignalingImp.h"
#include "CapturerOptions.h"
#include "DataChannelMessage.h"
#include "ClientMessenger.h"
#include "LoopbackCalls.h"
#include "PrivateNetwork.h"
#include "PulseServer.h"
#include "WebRTCCore.h"
#include "WebRTCSignaling.h"
#include "MeetingSenders.h"

#include <cwrtc/CWRtc.h>
#include <cwrtc/Call.h>
#include <cwrtc/IceServers.h>
#include <cwrtc/TrackConfig.h>

#include "modules/desktop_capture/desktop_capturer.h"
#include "rtc_base/logging.h"

#include "SignalWait.h"
#include "TestMain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUuid>

#include <memory>

using CastwellTest::PulseServer;
using CastwellTest::StandInReceiverProcess;
using cwrtc::Call;
using cwrtc::TrackConfig;
using orvel::DataChannelMessage;

namespace {

// Upper limit in milliseconds for one polled wait. The QTRY macros and QSignalSpy::wait return as
// soon as their condition holds, so the size of this value costs time only when a check is going
// to fail.
constexpr int kWaitMs = 20000;
// A 440 Hz tone from paplay's sine generator, after Opus, is far above this;
// silence and comfort noise are far below.
constexpr double kToneEnergy = 0.01;

// The receiver's uid on the signalling channel: the default "to" of what the client sends, the
// peer given to WebRTCSignaling, and the value that the receiver's own "from" and "source" fields
// are compared with.
const QString kAdminReceiver = QStringLiteral("admin-receiver");

// The test run's Xvfb screen, as the engine's screen capturer lists it.
TrackConfig screenTrack()
{
    // The screen id is set only when a capturer could be created and lists at least one source;
    // otherwise the track is returned with the id it was constructed with. The first listed source
    // is taken, which suits a display server with a single screen.
    TrackConfig track(TrackConfig::Screen, QStringLiteral("screen"));
    const auto capturer = webrtc::DesktopCapturer::CreateScreenCapturer(cwrtc::createCapturerOptions());
    webrtc::DesktopCapturer::SourceList sources;
    if (capturer && capturer->GetSourceList(&sources) && !sources.empty())
        track.setScreenId(int(sources.front().id));
    return track;
}

// A value that is not an object, or an object without "subject", gives an empty string, because
// the JSON conversions fall back to empty values. Callers can therefore compare the result
// directly without checking the message's shape first.
QString subjectOf(const QJsonValue &message)
{
    return message.toObject().value(QStringLiteral("subject")).toString();
}

} // namespace

// The receiver process, the sound server and the messenger's connection are set up once and shared
// by the test functions, while each call test builds its own Call and WebRTCSignaling. What one
// test leaves in the receiver is dropped by the reset in init(), which runs before every test
// function and every data row. Tests script an answer first, act as the client next, and then
// check both the messages that came back and what the receiver reports about itself.
class StandInReceiverTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void stepsAnswerAsScripted_data();
    void stepsAnswerAsScripted();
    void callCarriesScreenSoundAndTouchback();
    void filesRecordsAndTheReturnedScreen();
    void callUpScriptDecidesTheAcceptCall_data();
    void callUpScriptDecidesTheAcceptCall();

private:
    // Sends one message as the client and collects what the receiver sends
    // back within waitMs.
    QList<QJsonObject> exchange(const QJsonObject &message, int waitMs);
    // The fields are taken by value because the method adds the addressing to its own copy and
    // returns it.
    QJsonObject clientMessage(const QString &subject, QJsonObject fields = {}) const;

    // Declared before m_receiver, so it is destroyed after the process that plays into its
    // "display" sink.
    PulseServer m_pulse;
    StandInReceiverProcess m_receiver;
    // The meeting the receiver's messages are checked against.
    CastwellTest::MeetingSenders m_senders;
    // The process-wide messenger: the direct transport's LocalClientMessenger.
    orvel::ClientMessenger *m_messenger = nullptr;
    // The client's identity for the whole run, in QUuid's default text form with braces. Call and
    // file ids are compared without braces, so the two forms must not be mixed.
    QString m_uid;
};

// The order matters here: the sound server must run before the receiver and the engine use it, the
// receiver must run before its session id can be read, and the engine must be initialized before
// it is allowed loopback. The messenger connects last, to a receiver that is already listening.
void StandInReceiverTest::initTestCase()
{
    qRegisterMetaType<QUuid>();
    rtc::LogMessage::LogToDebug(rtc::LS_WARNING);
    // Two sinks: the client shares what plays on "speaker"; the receiver
    // plays what it receives on "display", which nothing records.
    const auto sink = [](const QString &name) { return QStringLiteral("module-null-sink sink_name=%1").arg(name); };
    QVERIFY2(m_pulse.start({sink(QStringLiteral("speaker")), sink(QStringLiteral("display"))}),
             qPrintable(m_pulse.error()));
    // The test is for a null result rather than an empty one, so a pactl command that succeeds
    // without printing anything passes.
    QVERIFY(!m_pulse.pactl({QStringLiteral("set-default-sink"), QStringLiteral("speaker")}).isNull());

    // The receiver gets a copy of this process's environment with one addition. PULSE_SINK makes
    // "display" the default sink for that process alone; without it the receiver would play the
    // received sound on "speaker", where the client would capture it again. It has to be set
    // before start(), since a running process does not pick up a changed environment.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PULSE_SINK"), QStringLiteral("display"));
    m_receiver.setEnvironment(environment);
    QVERIFY2(m_receiver.start(), qPrintable(m_receiver.errorString()));
    // QCOMPARE needs both sides to have the same type, hence the quint16 around the literal.
    QCOMPARE(m_receiver.port(), quint16(8443));
    QVERIFY(m_receiver.address().isLoopback());

    // The engine as the client starts it (capturers, devices), then allowed
    // the namespace's loopback.
    cwrtc::CWRtc::instance()->init();
    // The status is checked before the loopback permission is given, so an engine that failed to
    // start is reported here and not as a call that never connects.
    cwrtc::WebRTCCore *core = cwrtc::WebRTCCore::instance();
    QCOMPARE(core->status(), cwrtc::WebRTCCore::Initialized);
    CastwellTest::allowLoopbackCalls(core);

    m_uid = QUuid::createUuid().toString();
    m_messenger = orvel::ClientMessenger::instance();
    // The uid and the meeting id are given before initialize(), so the connection is opened with
    // the identity the tests later look for. The meeting id is the one the running receiver
    // reports.
    m_messenger->setUid(m_uid);
    m_messenger->setMeetingId(m_receiver.sessionId());
    // QSignalSpy::wait succeeds only on a signal emitted while it is waiting. This relies on the
    // connection being completed later from the event loop, not inside initialize() itself.
    QSignalSpy connected(m_messenger, &orvel::ClientMessenger::connectedToWebSocket);
    QVERIFY(m_messenger->initialize(QJsonObject()));
    QVERIFY(connected.wait(kWaitMs));
}

// Runs before each test function and each data row. Scripted answers and recorded messages must
// not carry over: the steps test, for example, ends by expecting exactly one subject on the
// receiver's record.
void StandInReceiverTest::init()
{
    QVERIFY(m_receiver.reset());
}

// The messenger logs out while the receiver is still running, so the client leaves a live peer,
// and only then is the process stopped.
void StandInReceiverTest::cleanupTestCase()
{
    m_pulse.stopTone();
    m_messenger->logout();
    m_receiver.stop();
}

// Addresses a message as coming from this client. "subject", "from" and "source" overwrite
// whatever the given fields hold, while a "to" among the fields is kept, so a caller can address
// somebody other than the receiver.
QJsonObject StandInReceiverTest::clientMessage(const QString &subject, QJsonObject fields) const
{
    fields.insert(QStringLiteral("subject"), subject);
    fields.insert(QStringLiteral("from"), m_uid);
    fields.insert(QStringLiteral("source"), m_uid);
    if (!fields.contains(QStringLiteral("to")))
        fields.insert(QStringLiteral("to"), kAdminReceiver);
    return fields;
}

// Always waits the full time instead of returning at the first answer. That is what lets callers
// check that no answer came, or that nothing followed the expected ones. All messages received in
// that time are collected, whether or not they answer this one, so callers that run alongside a
// call have to filter the result.
QList<QJsonObject> StandInReceiverTest::exchange(const QJsonObject &message, int waitMs)
{
    QList<QJsonObject> answers;
    // Connected before the send so that no answer can be missed. The lambda holds a reference to
    // the local list while the connection's context is the test object, which outlives this
    // function; the disconnect below is therefore required before returning.
    const QMetaObject::Connection collecting = connect(
        m_messenger, &orvel::ClientMessenger::received, this,
        [&answers](const QJsonValue &answer) { answers.append(answer.toObject()); });
    m_messenger->send(message);
    // The wait runs the event loop, without which the messenger could not deliver anything.
    QTest::qWait(waitMs);
    disconnect(collecting);
    return answers;
}

// An empty "answer" leaves the step unscripted, so such a row checks the receiver's default
// behaviour. The number of elements in "expected" is checked exactly, which makes an empty array
// mean that the receiver must stay silent.
void StandInReceiverTest::stepsAnswerAsScripted_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QJsonObject>("fields");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QJsonObject>("parameters");
    // The receiver's replies, in order, each as the keys that must hold
    // (dotted paths, at the top level or in "body"; "-" names a key "body"
    // must not have; a null value, a key or element that must be missing).
    QTest::addColumn<QJsonArray>("expected");

    // The node in the connect message has a uid different from the client's signalling uid. The
    // joining row can thus tell that the receiver returns the node it was sent and does not build
    // one from the sender's address.
    const QString subscription = QStringLiteral("local-subscription");
    const QJsonObject node{{QStringLiteral("uid"), QStringLiteral("client-node")}};
    const QJsonObject connectFields{{QStringLiteral("body"), QJsonObject{{QStringLiteral("node"), node}}}};

    QTest::newRow("subscription ok") << subscription << QJsonObject() << QString() << QJsonObject()
                                     << QJsonArray{QJsonObject{{QStringLiteral("subject"), subscription},
                                                               {QStringLiteral("localSubscription.state"), QStringLiteral("ok")}}};
    // The state serves as the row name, as the scripted parameter and as the expected value, so
    // another state is covered by adding it to this list.
    for (const char *state : {"wrong_meeting_id", "wrong_credentials", "wrong_flavour"}) {
        QTest::newRow(state) << subscription << QJsonObject() << QStringLiteral("state")
                             << QJsonObject{{QStringLiteral("state"), QLatin1String(state)}}
                             << QJsonArray{QJsonObject{{QStringLiteral("subject"), subscription},
                                                       {QStringLiteral("localSubscription.state"), QLatin1String(state)}}};
    }
    QTest::newRow("subscription silent") << subscription << QJsonObject() << QStringLiteral("silent") << QJsonObject()
                                         << QJsonArray();
    // The positions in "nodes" are part of the expectation: the receiver's own node comes first
    // and the client's node second.
    QTest::newRow("connect joins") << QStringLiteral("connect") << connectFields << QString() << QJsonObject()
                                   << QJsonArray{QJsonObject{{QStringLiteral("subject"), QStringLiteral("connected_to_kavora")},
                                                             {QStringLiteral("source"), kAdminReceiver},
                                                             {QStringLiteral("activeDisplayAllow"), true},
                                                             {QStringLiteral("nodes.0.uid"), kAdminReceiver},
                                                             {QStringLiteral("nodes.0.receiver"), true},
                                                             {QStringLiteral("nodes.1.uid"), QStringLiteral("client-node")}}};
    // With the client's node left out, index 1 lies past the end of "nodes". The null QJsonValue
    // asks for that, as reading an array out of range gives an undefined value.
    QTest::newRow("connect without the client's node")
        << QStringLiteral("connect") << connectFields << QStringLiteral("connected")
        << QJsonObject{{QStringLiteral("clientNode"), false}}
        << QJsonArray{QJsonObject{{QStringLiteral("subject"), QStringLiteral("connected_to_kavora")},
                                  {QStringLiteral("nodes.0.deviceOS"), QStringLiteral("linux")},
                                  {QStringLiteral("nodes.1"), QJsonValue()}}};
    // The scripted limitations are nested in one object, but they are expected as separate keys of
    // the reply, with false replacing the true that the unscripted join gives for
    // "activeDisplayAllow".
    QTest::newRow("connect with limitations")
        << QStringLiteral("connect") << connectFields << QStringLiteral("connected")
        << QJsonObject{{QStringLiteral("limitations"), QJsonObject{{QStringLiteral("activeDisplayAllow"), false},
                                                                   {QStringLiteral("maxUsers"), 2}}}}
        << QJsonArray{QJsonObject{{QStringLiteral("subject"), QStringLiteral("connected_to_kavora")},
                                  {QStringLiteral("activeDisplayAllow"), false},
                                  {QStringLiteral("maxUsers"), 2}}};
    QTest::newRow("connect refused with reason")
        << QStringLiteral("connect") << connectFields << QStringLiteral("refused")
        << QJsonObject{{QStringLiteral("reason"), 2}}
        << QJsonArray{QJsonObject{{QStringLiteral("subject"), QStringLiteral("connection-refused")},
                                  {QStringLiteral("reason"), 2}}};
    // The partner of the row above: with no reason scripted, the key must be absent from "body"
    // altogether, not present with a zero or null value.
    QTest::newRow("connect refused without reason")
        << QStringLiteral("connect") << connectFields << QStringLiteral("refused") << QJsonObject()
        << QJsonArray{QJsonObject{{QStringLiteral("subject"), QStringLiteral("connection-refused")},
                                  {QStringLiteral("-"), QStringLiteral("reason")}}};
    QTest::newRow("connect silent") << QStringLiteral("connect") << connectFields << QStringLiteral("silent")
                                    << QJsonObject() << QJsonArray();
    QTest::newRow("capabilities by default")
        << QStringLiteral("get-capabilities") << QJsonObject() << QString() << QJsonObject()
        << QJsonArray{QJsonObject{{QStringLiteral("subject"), QStringLiteral("result-capabilities")},
                                  {QStringLiteral("loginAsTeacherAllow"), true},
                                  {QStringLiteral("moderatorMode"), false}}};
    QTest::newRow("capabilities with moderator")
        << QStringLiteral("get-capabilities") << QJsonObject() << QStringLiteral("capabilities")
        << QJsonObject{{QStringLiteral("loginAsTeacherAllow"), true}, {QStringLiteral("moderatorMode"), true}}
        << QJsonArray{QJsonObject{{QStringLiteral("subject"), QStringLiteral("result-capabilities")},
                                  {QStringLiteral("loginAsTeacherAllow"), true},
                                  {QStringLiteral("moderatorMode"), true}}};
    QTest::newRow("capabilities denied")
        << QStringLiteral("get-capabilities") << QJsonObject() << QStringLiteral("capabilities")
        << QJsonObject{{QStringLiteral("loginAsTeacherAllow"), false}}
        << QJsonArray{QJsonObject{{QStringLiteral("subject"), QStringLiteral("result-capabilities")},
                                  {QStringLiteral("loginAsTeacherAllow"), false}}};

    const QString change = QStringLiteral("active-display-change");
    // Test data is built after initTestCase() has run, so m_uid already holds the client's uid
    // when this lambda copies it into the message.
    const auto changeFields = [this](bool activate) {
        return QJsonObject{{QStringLiteral("target"), m_uid}, {QStringLiteral("activate"), activate}};
    };
    // Two messages in a fixed order: the answer to the client first, then the broadcast naming the
    // new presenter. The test function replaces "$uid" with the client's uid before comparing.
    QTest::newRow("present granted")
        << change << changeFields(true) << QString() << QJsonObject()
        << QJsonArray{QJsonObject{{QStringLiteral("subject"), QStringLiteral("active-display-response")},
                                  {QStringLiteral("source"), kAdminReceiver},
                                  {QStringLiteral("success"), true}},
                      QJsonObject{{QStringLiteral("subject"), QStringLiteral("active-display")},
                                  {QStringLiteral("source"), kAdminReceiver},
                                  {QStringLiteral("target"), QStringLiteral("$uid")}}};
    // The empty target means that nobody presents any more. QString() becomes an empty JSON string
    // and not a null, so the key must be there with an empty value; a missing "target" would fail
    // the row.
    QTest::newRow("stop granted")
        << change << changeFields(false) << QStringLiteral("grant") << QJsonObject()
        << QJsonArray{QJsonObject{{QStringLiteral("subject"), QStringLiteral("active-display-response")},
                                  {QStringLiteral("success"), true}},
                      QJsonObject{{QStringLiteral("subject"), QStringLiteral("active-display")},
                                  {QStringLiteral("target"), QString()}}};
    QTest::newRow("present refused")
        << change << changeFields(true) << QStringLiteral("refuse") << QJsonObject()
        << QJsonArray{QJsonObject{{QStringLiteral("subject"), QStringLiteral("active-display-response")},
                                  {QStringLiteral("success"), false}}};
    QTest::newRow("present unanswered") << change << changeFields(true) << QStringLiteral("silent") << QJsonObject()
                                        << QJsonArray();
    // Success is reported but the "active-display" broadcast is held back, so exactly one message
    // may arrive within the wait.
    QTest::newRow("stop answered without broadcast")
        << change << changeFields(false) << QStringLiteral("answer-only") << QJsonObject()
        << QJsonArray{QJsonObject{{QStringLiteral("subject"), QStringLiteral("active-display-response")},
                                  {QStringLiteral("success"), true}}};
}

// Scripts the receiver if the row asks for it, sends the one message, and then matches the replies
// to the expectations by position. Only the listed keys are compared, so further keys in a reply
// do not matter.
void StandInReceiverTest::stepsAnswerAsScripted()
{
    QFETCH(QString, subject);
    QFETCH(QJsonObject, fields);
    QFETCH(QString, answer);
    QFETCH(QJsonObject, parameters);
    QFETCH(QJsonArray, expected);

    if (!answer.isEmpty())
        QVERIFY(m_receiver.script(subject, answer, parameters));
    // Each row takes at least this long, because exchange() never returns early. A reply that
    // comes later than 700 ms counts as missing.
    const QList<QJsonObject> replies = exchange(clientMessage(subject, fields), 700);
    // Must come before the loop: a failed QCOMPARE leaves the function, so expected.at(i) is in
    // range below.
    QCOMPARE(replies.size(), expected.size());
    for (int i = 0; i < replies.size(); ++i) {
        const QJsonObject reply = replies.at(i);
        // The whole reply as one line, used only in the failure messages to show what was actually
        // received.
        const QString text = QString::fromUtf8(QJsonDocument(reply).toJson(QJsonDocument::Compact));
        // Every reply past the subscription is the receiver's and names this
        // client, but the presenter news, which goes to everybody.
        if (subject != QLatin1String("local-subscription")) {
            QCOMPARE(reply.value(QStringLiteral("from")).toString(), kAdminReceiver);
            QCOMPARE(reply.value(QStringLiteral("to")).toString(),
                     subjectOf(reply) == QLatin1String("active-display") ? QStringLiteral("all") : m_uid);
        }
        const QJsonObject keys = expected.at(i).toObject();
        for (auto it = keys.constBegin(); it != keys.constEnd(); ++it) {
            if (it.key() == QLatin1String("-")) {
                // Only "body" is searched, so the same key at the top level of the reply would go
                // unnoticed.
                QVERIFY2(!reply.value(QStringLiteral("body")).toObject().contains(it.value().toString()), qPrintable(text));
                continue;
            }
            // Keys are looked up at the top level, then in "body".
            QJsonValue value = reply;
            // For "nodes.1.uid", a reply without a top-level "nodes" moves the start to "body".
            // The steps then read "nodes" as a key, "1" as an array index and "uid" as a key of
            // that element. Only the first step decides where the search starts.
            const QStringList path = it.key().split(QLatin1Char('.'));
            if (!reply.contains(path.first()))
                value = reply.value(QStringLiteral("body"));
            for (const QString &step : path) {
                bool isIndex = false;
                const int index = step.toInt(&isIndex);
                // A step that parses as a number is always an array index, so an object key made
                // of digits cannot be reached. A step into a missing or differently typed value
                // yields undefined instead of failing, and the comparison below reports it.
                value = isIndex ? value.toArray().at(index) : value.toObject().value(step);
            }
            // A null value stands for a key or element that must be missing.
            if (it.value().isNull()) {
                // Undefined is asked for, not null: a key that is present with a JSON null does
                // not count as missing.
                QVERIFY2(value.isUndefined(), qPrintable(it.key() + QStringLiteral(" in ") + text));
                continue;
            }
            // The comparison is strict about type, so an expected true is not met by 1 or by
            // "true".
            const QJsonValue want = it.value() == QJsonValue(QStringLiteral("$uid")) ? QJsonValue(m_uid) : it.value();
            QVERIFY2(value == want, qPrintable(it.key() + QStringLiteral(" in ") + text));
        }
    }
    // What the client sent is on the receiver's record.
    QCOMPARE(m_receiver.subjects(), QStringList{subject});
}

// One call taken through its whole life: connecting, sharing screen and sound, input records
// coming back, ending the share, and the receiver hanging up. Each stage depends on the one
// before, so the first failure ends the test.
void StandInReceiverTest::callCarriesScreenSoundAndTouchback()
{
    // Declared before the call, so the signalling is destroyed after it.
    orvel::WebRTCSignaling signaling(m_uid, kAdminReceiver, m_messenger);
    Call call(QUuid::createUuid(), cwrtc::IceServers());
    // Bound before callUp(), since that is the route by which "call-up" reaches the receiver. The
    // spies are also in place before then, so the candidates that arrive while the call is
    // connecting are recorded.
    call.setSignaling(signaling.signalingImp());
    QSignalSpy records(&call, &Call::dataChannelRawData);
    QSignalSpy localTracks(&call, &Call::localTrackAdded);
    QSignalSpy fromReceiver(m_messenger, &orvel::ClientMessenger::received);

    call.callUp();
    QTRY_VERIFY_WITH_TIMEOUT(call.state() == Call::Connected, kWaitMs);
    // Waited for separately: the channel's state is the one reported by the receiver's process,
    // which may lag behind this side's connected state.
    QTRY_VERIFY_WITH_TIMEOUT(m_receiver.dataChannelOpen(), kWaitMs);
    QCOMPARE(m_receiver.messagesWithSubject(QStringLiteral("call-up")).size(), 1);
    // The receiver trickled candidates, each inside the namespace.
    int candidates = 0;
    for (const QList<QVariant> &arguments : qAsConst(fromReceiver)) {
        const QJsonObject message = arguments.at(0).toJsonValue().toObject();
        // Other messages, including other kinds of "negotiating", are skipped, as is an empty
        // candidate, which holds no address to check. The count makes sure that the address check
        // ran at least once and did not pass merely because nothing had arrived.
        if (subjectOf(message) != QLatin1String("negotiating")
            || message.value(QStringLiteral("type")).toString() != QLatin1String("candidate"))
            continue;
        const QString candidate = message.value(QStringLiteral("candidate")).toString();
        if (candidate.isEmpty())
            continue;
        ++candidates;
        QVERIFY2(CastwellTest::staysInPrivateNetwork(candidate), qPrintable(candidate));
    }
    QVERIFY(candidates > 0);
    // Exactly one call is expected, so a call left over from an earlier test would show up here.
    const QJsonArray calls =
        m_receiver.command({{QStringLiteral("command"), QStringLiteral("media")}}).value(QStringLiteral("calls")).toArray();
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().toObject().value(QStringLiteral("callId")).toString(),
             call.callId().toString(QUuid::WithoutBraces));
    QCOMPARE(calls.first().toObject().value(QStringLiteral("clientUid")).toString(), m_uid);

    // The screen and the computer's sound, with a tone playing on it.
    QVERIFY(m_pulse.startTone(QStringLiteral("speaker")));
    // Kept in a variable because the same configuration is needed again to remove the track.
    const TrackConfig screenConfig = screenTrack();
    call.addTracks({screenConfig,
                    TrackConfig(TrackConfig::AudioLoopback, QStringLiteral("audioloopback"))});
    QTRY_COMPARE_WITH_TIMEOUT(localTracks.count(), 2, kWaitMs);
    // Several decoded frames show that pictures keep flowing and not just that one got through.
    // The track is read after this wait, when a decoded frame has given it a width and a height.
    QTRY_VERIFY_WITH_TIMEOUT(m_receiver.framesDecoded(QStringLiteral("screen")) >= 5, kWaitMs);
    const QJsonObject screen = m_receiver.track(QStringLiteral("screen"));
    QCOMPARE(screen.value(QStringLiteral("kind")).toString(), QStringLiteral("video"));
    QVERIFY2(screen.value(QStringLiteral("width")).toInt() > 0 && screen.value(QStringLiteral("height")).toInt() > 0,
             qPrintable(QJsonDocument(screen).toJson()));
    QTRY_VERIFY_WITH_TIMEOUT(m_receiver.audioEnergy(QStringLiteral("audioloopback")) > kToneEnergy, kWaitMs);
    QCOMPARE(m_receiver.track(QStringLiteral("audioloopback")).value(QStringLiteral("kind")).toString(),
             QStringLiteral("audio"));
    // Silence on the speaker is silence at the display.
    m_pulse.stopTone();
    // The tone had to exceed 0.01 and silence has to fall below 0.001, so a level between the two
    // satisfies neither check. This needs a figure that can go down again, not a running total.
    // The failure text adds the server's playing and recording streams, which shows whether the
    // tone or the capture was still attached.
    QTRY_VERIFY2_WITH_TIMEOUT(m_receiver.audioEnergy(QStringLiteral("audioloopback")) < kToneEnergy / 10,
                              qPrintable(QJsonDocument(m_receiver.track(QStringLiteral("audioloopback"))).toJson()
                                         + m_pulse.pactl({QStringLiteral("list"), QStringLiteral("short"),
                                                          QStringLiteral("sink-inputs")})
                                         + m_pulse.pactl({QStringLiteral("list"), QStringLiteral("short"),
                                                          QStringLiteral("source-outputs")})),
                              kWaitMs);

    // Touch-back records in the display's layouts, read by the client's reader.
    QVERIFY(m_receiver.sendTouchback(QStringLiteral("mouse"), {{QStringLiteral("button"), 1},
                                                               {QStringLiteral("buttons"), 1},
                                                               {QStringLiteral("wasHeld"), true},
                                                               {QStringLiteral("modifiers"), 0x04000000},
                                                               {QStringLiteral("x"), 640},
                                                               {QStringLiteral("y"), 360}}));
    // "pixelDeltaX" is left out on purpose of the check further down, which expects it to be
    // decoded as 0. The negative horizontal angle checks that the sign survives the binary layout.
    QVERIFY(m_receiver.sendTouchback(QStringLiteral("wheel"), {{QStringLiteral("angleDeltaX"), -15},
                                                               {QStringLiteral("angleDeltaY"), 120},
                                                               {QStringLiteral("pixelDeltaY"), 7},
                                                               {QStringLiteral("x"), 10},
                                                               {QStringLiteral("y"), 20}}));
    QVERIFY(m_receiver.sendTouchback(QStringLiteral("keyboard"), {{QStringLiteral("action"), 2},
                                                                  {QStringLiteral("key"), 0x41},
                                                                  {QStringLiteral("isUnicode"), true}}));
    // The records are told apart by arrival order alone, so the indexes below must follow the
    // order of the three sends above.
    QTRY_COMPARE_WITH_TIMEOUT(records.count(), 3, kWaitMs);
    const QByteArray mouseRecord = records.at(0).at(0).toByteArray();
    // The size is checked before decoding, so a changed record layout is reported as such and not
    // as a wrong field value. The three kinds have different fixed sizes: 32, 40 and 24 bytes.
    QCOMPARE(mouseRecord.size(), 32);
    const auto mouse = DataChannelMessage::decodeMouse(mouseRecord);
    QVERIFY(mouse);
    // "accepted" was not among the fields sent, so this also checks that the receiver fills it in
    // as true.
    QVERIFY(mouse->accepted && mouse->wasHeld);
    QCOMPARE(mouse->button, 1);
    QCOMPARE(mouse->buttons, 1);
    QCOMPARE(mouse->modifiers, 0x04000000);
    QCOMPARE(QPoint(mouse->x, mouse->y), QPoint(640, 360));
    const QByteArray wheelRecord = records.at(1).at(0).toByteArray();
    QCOMPARE(wheelRecord.size(), 40);
    const auto wheel = DataChannelMessage::decodeWheel(wheelRecord);
    QVERIFY(wheel);
    QCOMPARE(wheel->angleDelta, QPoint(-15, 120));
    QCOMPARE(wheel->pixelDelta, QPoint(0, 7));
    QCOMPARE(QPoint(wheel->x, wheel->y), QPoint(10, 20));
    const QByteArray keyRecord = records.at(2).at(0).toByteArray();
    QCOMPARE(keyRecord.size(), 24);
    const auto key = DataChannelMessage::decodeKeyboard(keyRecord);
    QVERIFY(key);
    QCOMPARE(key->action, 2);
    QCOMPARE(key->key, quint32(0x41));
    QVERIFY(key->isUnicode);
    // A kind the receiver does not know is reported as a failure to the caller.
    QVERIFY(!m_receiver.sendTouchback(QStringLiteral("pinch"), {}));

    // Stopping the screen share ends the receiver's screen track.
    call.removeTrack(screenConfig);
    // A track that is no longer listed gives an undefined "active", which reads as false, so both
    // an inactive track and a vanished one satisfy this.
    QTRY_VERIFY_WITH_TIMEOUT(!m_receiver.track(QStringLiteral("screen")).value(QStringLiteral("active")).toBool(), kWaitMs);

    // The receiver hangs up: "hang-up" reaches the client's call.
    QSignalSpy received(m_messenger, &orvel::ClientMessenger::received);
    QVERIFY(m_receiver.hangUp());
    QTRY_VERIFY_WITH_TIMEOUT(call.state() == Call::Disconnected || call.state() == Call::Closed, kWaitMs);
    bool hangUpSeen = false;
    for (const QList<QVariant> &arguments : qAsConst(received)) {
        const QJsonObject message = arguments.at(0).toJsonValue().toObject();
        if (subjectOf(message) == QLatin1String("hang-up")) {
            hangUpSeen = true;
            // The call messages name their parties in "source" and "dest", unlike the step
            // replies, which are checked by "from" and "to".
            QCOMPARE(message.value(QStringLiteral("source")).toString(), kAdminReceiver);
            QCOMPARE(message.value(QStringLiteral("dest")).toString(), m_uid);
        }
    }
    QVERIFY(hangUpSeen);
    // The call lets go of the signalling while both objects still exist.
    call.setSignaling(nullptr);
}

// The data channel's other uses: raw frames the client sends are on the
// receiver's record, files cross both ways byte for byte, and a granted
// remote-control period returns the display's picture as a "screen" track.
void StandInReceiverTest::filesRecordsAndTheReturnedScreen()
{
    // Declared first and so destroyed last: the folder and the files in it are removed only after
    // the call that reads and writes them is gone.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    orvel::WebRTCSignaling signaling(m_uid, kAdminReceiver, m_messenger);
    Call call(QUuid::createUuid(), cwrtc::IceServers());
    call.setSignaling(signaling.signalingImp());
    // Downloads get a subfolder of their own. The file sent back later is the uploaded one, and in
    // a shared folder the download could collide with it by name.
    call.setDownloadPath(folder.filePath(QStringLiteral("in")));
    QDir().mkpath(folder.filePath(QStringLiteral("in")));
    // The client's part: a file offered by the receiver is taken.
    connect(signaling.signalingImp(), &cwrtc::SignalingInterface::sendFileReceived, &call,
            [&call](QUuid callId, QUuid fileId) { call.acceptFile(callId, fileId); });
    // Arrival and completion are separate signals. The first carries the file's id and its URL,
    // the second is what the test waits for before reading the content.
    QSignalSpy arrived(&call, &Call::fileReceived);
    QSignalSpy completed(&call, &Call::receiveFileCompleted);
    QSignalSpy sentToReceiver(&call, &Call::sendFileCompleted);
    QSignalSpy remoteAdded(&call, &Call::remoteTrackAdded);
    QSignalSpy remoteRemoved(&call, &Call::remoteTrackRemoved);
    call.callUp();
    QTRY_VERIFY_WITH_TIMEOUT(call.state() == Call::Connected, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(m_receiver.dataChannelOpen(), kWaitMs);

    // The literal is ten bytes long: one byte 7, three zero bytes and "packet". QByteArrayLiteral
    // takes the length from the literal, whereas a conversion from a plain C string would stop at
    // the first zero.
    call.sendData(QByteArrayLiteral("\x07\0\0\0packet"));
    QTRY_COMPARE_WITH_TIMEOUT(m_receiver.records(), QList<QByteArray>{QByteArrayLiteral("\x07\0\0\0packet")}, kWaitMs);

    // Client to receiver.
    QByteArray bytes(300 * 1024, Qt::Uninitialized);
    // Since 31 is odd, i * 31 alone would repeat every 256 bytes, and equally sized pieces could
    // be swapped unnoticed. The i / 977 term shifts the pattern: index 0 gives 0 and index 1 gives
    // 31, while index 1024 gives 31744 + 1, which is 1 after masking instead of 0. The loop also
    // fills every byte of the uninitialized array.
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 31 + i / 977) & 0xff);
    const QString upload = folder.filePath(QStringLiteral("notes.bin"));
    {
        // The inner scope closes the file, which writes out any buffered data before the call
        // reads it by path.
        QFile file(upload);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    const QString digest = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    const QUuid uploadId = QUuid::createUuid();
    call.sendFile(QUrl::fromLocalFile(upload), uploadId);
    // The client's completion and the receiver's are awaited separately, because they happen in
    // two processes and either may come first. Until the receiver lists a file, at(0) is undefined
    // and "complete" reads as false, so polling early does no harm.
    QTRY_COMPARE_WITH_TIMEOUT(sentToReceiver.count(), 1, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(m_receiver.files().value(QStringLiteral("files")).toArray().at(0).toObject()
                                 .value(QStringLiteral("complete")).toBool(),
                             kWaitMs);
    // Fetched again after completion, so the digest and the size are those of the finished file.
    // Comparing SHA-256 digests checks all 307200 bytes without passing the content back through
    // the control channel.
    const QJsonObject received = m_receiver.files().value(QStringLiteral("files")).toArray().at(0).toObject();
    QCOMPARE(received.value(QStringLiteral("fileId")).toString(), uploadId.toString(QUuid::WithoutBraces));
    QCOMPARE(received.value(QStringLiteral("sha256")).toString(), digest);
    QCOMPARE(received.value(QStringLiteral("size")).toInt(), bytes.size());

    // Receiver to client.
    const QUuid downloadId = QUuid::createUuid();
    // The same file goes back under a new id, so the original bytes serve as the expectation in
    // this direction too.
    QVERIFY(m_receiver.sendFile(upload, downloadId));
    QTRY_COMPARE_WITH_TIMEOUT(completed.count(), 1, kWaitMs);
    QCOMPARE(arrived.count(), 1);
    QCOMPARE(arrived.first().at(0).value<QUuid>(), downloadId);
    QFile downloaded(arrived.first().at(1).toUrl().path());
    QVERIFY(downloaded.open(QIODevice::ReadOnly));
    QCOMPARE(downloaded.readAll(), bytes);
    QTRY_VERIFY_WITH_TIMEOUT(m_receiver.files().value(QStringLiteral("sent")).toArray().at(0).toObject()
                                 .value(QStringLiteral("complete")).toBool(),
                             kWaitMs);

    // Remote control of the display.
    // The answers only; the returned track's negotiation comes alongside.
    const auto remoteControl = [this](const QString &subject) {
        QList<QJsonObject> answers;
        for (const QJsonObject &reply : exchange(clientMessage(subject), 300)) {
            if (subjectOf(reply).endsWith(QLatin1String("-response")))
                answers.append(reply);
        }
        return answers;
    };
    const QList<QJsonObject> begun = remoteControl(QStringLiteral("begin-remote-control"));
    QCOMPARE(begun.size(), 1);
    QCOMPARE(subjectOf(begun.first()), QStringLiteral("begin-remote-control-response"));
    QCOMPARE(begun.first().value(QStringLiteral("to")).toString(), m_uid);
    // The "source" of this answer is the client's own uid, not the receiver's as in the presenter
    // answers.
    QCOMPARE(begun.first().value(QStringLiteral("source")).toString(), m_uid);
    QVERIFY(begun.first().value(QStringLiteral("body")).toObject().value(QStringLiteral("success")).toBool());
    // The answer and the track travel separately, so the track gets its own wait after the answer
    // has been checked.
    QTRY_COMPARE_WITH_TIMEOUT(remoteAdded.count(), 1, kWaitMs);
    QCOMPARE(remoteAdded.first().at(0).toString(), QStringLiteral("screen"));
    const QList<QJsonObject> ended = remoteControl(QStringLiteral("end-remote-control"));
    QCOMPARE(ended.size(), 1);
    QCOMPARE(subjectOf(ended.first()), QStringLiteral("end-remote-control-response"));
    QTRY_COMPARE_WITH_TIMEOUT(remoteRemoved.count(), 1, kWaitMs);

    // Scripted only now, because the successful period above relies on the default answer.
    QVERIFY(m_receiver.script(QStringLiteral("begin-remote-control"), QStringLiteral("refuse")));
    const QList<QJsonObject> refused = remoteControl(QStringLiteral("begin-remote-control"));
    QCOMPARE(refused.size(), 1);
    // The default of true makes a missing "success" fail here, so the refusal has to be stated
    // explicitly.
    QVERIFY(!refused.first().value(QStringLiteral("body")).toObject().value(QStringLiteral("success")).toBool(true));
    // Gives an unwanted track time to appear. The count must still be 1, from the granted period
    // earlier.
    QTest::qWait(500);
    QCOMPARE(remoteAdded.count(), 1);

    call.hangUp();
    QTRY_VERIFY_WITH_TIMEOUT(call.state() == Call::Disconnected, kWaitMs);
    call.setSignaling(nullptr);
}

// "$uid" stands for the client's uid. "other" is not compared literally: it only marks that the
// "accept-call" must come but be addressed to somebody else.
void StandInReceiverTest::callUpScriptDecidesTheAcceptCall_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("dest"); // of the "accept-call"; empty: none comes
    QTest::addColumn<bool>("connects");

    QTest::newRow("accept") << QStringLiteral("accept") << QStringLiteral("$uid") << true;
    QTest::newRow("misaddressed") << QStringLiteral("misaddressed") << QStringLiteral("other") << false;
    QTest::newRow("silent") << QStringLiteral("silent") << QString() << false;
}

// Shows that the call goes ahead only on an "accept-call" addressed to this client. Whether it
// connects and what was received are checked separately, so a misaddressed answer is told apart
// from no answer at all.
void StandInReceiverTest::callUpScriptDecidesTheAcceptCall()
{
    QFETCH(QString, answer);
    QFETCH(QString, dest);
    QFETCH(bool, connects);

    // Scripted before callUp(), since the receiver decides on its answer when "call-up" arrives.
    QVERIFY(m_receiver.script(QStringLiteral("call-up"), answer));
    orvel::WebRTCSignaling signaling(m_uid, kAdminReceiver, m_messenger);
    Call call(QUuid::createUuid(), cwrtc::IceServers());
    call.setSignaling(signaling.signalingImp());
    QSignalSpy received(m_messenger, &orvel::ClientMessenger::received);
    call.callUp();
    if (connects) {
        QTRY_VERIFY_WITH_TIMEOUT(call.state() == Call::Connected, kWaitMs);
    } else {
        // That nothing happens can only be shown by waiting a set time, so these rows always take
        // the full 1500 ms.
        QTest::qWait(1500);
        QVERIFY(call.state() != Call::Connected);
        // The engine never offered: the call's data channel waits for "accept-call".
        QVERIFY(m_receiver.messagesWithSubject(QStringLiteral("negotiating")).isEmpty());
    }
    QStringList accepts;
    for (const QList<QVariant> &arguments : qAsConst(received)) {
        const QJsonObject message = arguments.at(0).toJsonValue().toObject();
        if (subjectOf(message) == QLatin1String("accept-call")) {
            // The sender and the call id must be right in the misaddressed row as well. That
            // leaves "dest" as the checked field that differs from an accepted call.
            QCOMPARE(message.value(QStringLiteral("source")).toString(), kAdminReceiver);
            QCOMPARE(message.value(QStringLiteral("callId")).toString(), call.callId().toString(QUuid::WithoutBraces));
            accepts << message.value(QStringLiteral("dest")).toString();
        }
    }
    // The count matters in each branch: none for the silent row, and exactly one for the others,
    // so a repeated "accept-call" would fail too.
    if (dest.isEmpty())
        QVERIFY(accepts.isEmpty());
    else if (dest == QLatin1String("$uid"))
        QCOMPARE(accepts, QStringList{m_uid});
    else
        QVERIFY(accepts.size() == 1 && accepts.first() != m_uid);
    // Two of the rows hang up a call that never connected, so Idle is accepted as an end state
    // besides Disconnected.
    call.hangUp();
    QTRY_VERIFY_WITH_TIMEOUT(call.state() == Call::Disconnected || call.state() == Call::Idle, kWaitMs);
    call.setSignaling(nullptr);
}

int main(int argc, char *argv[])
{
    // Must come before the application object, the engine and the receiver process exist: a socket
    // belongs to the network namespace it was created in, and a child process inherits its
    // parent's.
    CastwellTest::enterPrivateNetwork(argv);
    return CastwellTest::runTest<QCoreApplication, StandInReceiverTest>(argc, argv);
}

#include "StandInReceiverTest.moc"
