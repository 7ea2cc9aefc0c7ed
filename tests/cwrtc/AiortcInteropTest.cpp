/*
 * Runs a WebRTC call between a Call and a Python aiortc process and checks the connection, an
 * echoed data record, screen video and the hang-up. The two sides talk in JSON, one object a line
 * over the process's stdin and stdout. AiortcSignaling turns the call's signalling into such
 * lines, and the replies into a signal and some plain fields. Those fields are filled from the
 * event loop, so the test polls them with the QTRY macros. The network address, the WebRTC core
 * and the process must be ready before the call is made.
 */
#include <cwrtc/CWRtc.h>
#include <cwrtc/Call.h>
#include <cwrtc/SignalingInterface.h>

#include "CapturerOptions.h"
#include "DownloadFolder.h"
#include "PrivateNetwork.h"
#include "TestX11Window.h"
#include "WebRTCCore.h"

#include "modules/desktop_capture/desktop_capturer.h"

#include "SignalWait.h"
#include "TestMain.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTimer>

#include <memory>

using cwrtc::Call;
using cwrtc::CWRtc;
using cwrtc::TrackConfig;
using cwrtc::WebRTCCore;
using CastwellTest::waitForCount;

namespace {

// The limit for each single wait, not for the whole test.
constexpr int kWaitMs = 20000;
constexpr int kFrameFloor = 15;
// An address of the test's namespace that is not loopback: aiortc gathers
// no candidate on loopback addresses.
const char kNamespaceAddress[] = "198.18.0.1/32"; // within CastwellTest::kPrivateNetworkRange

// The far side is aiortc, which answers whole offers only: descriptions go
// out once ICE gathering has finished, with the candidates written in; the
// answer comes back with aiortc's candidates in it. Signalling messages of
// the call set-up and hang-up are played by the test.
class AiortcSignaling : public cwrtc::SignalingInterface
{
    Q_OBJECT

public:
    explicit AiortcSignaling(QProcess *answerer)
        : m_answerer(answerer)
    {
        // Lines printed before this connection exists stay in the QProcess buffer and are read
        // with the next output.
        connect(answerer, &QProcess::readyReadStandardOutput, this, &AiortcSignaling::onOutput);
    }

    QStringList states;
    int frames = 0;
    bool closed = false;
    QUuid callId;

    void sendIce(const QUuid &, const int &sdpMLineIndex, const QString &, const QString &candidate) override
    {
        // A negative line index with an empty candidate marks the end of gathering; anything else
        // is a real candidate and is only collected.
        if (sdpMLineIndex < 0 && candidate.isEmpty()) {
            m_gathered = true;
            flushOffer();
        } else {
            QVERIFY2(CastwellTest::staysInPrivateNetwork(candidate),
                     qPrintable(QStringLiteral("candidate off loopback: ") + candidate));
            // The candidate comes without the "a=" that makes it an SDP attribute line.
            m_candidates.append(QStringLiteral("a=") + candidate);
        }
    }
    void sendSdp(const QUuid &, const QString &type, const QString &sdp) override
    {
        if (type != QLatin1String("offer"))
            return;
        m_offer = sdp;
        flushOffer();
    }
    void sendCallUp(const QUuid &id) override
    {
        // The far side accepts at once.
        QMetaObject::invokeMethod(this, [this, id] { Q_EMIT acceptCallReceived(id); }, Qt::QueuedConnection);
    }
    void sendHangUp(const QUuid &) override { write({{QStringLiteral("type"), QStringLiteral("bye")}}); }
    void sendAcceptCall(const QUuid &) override {}
    void sendTrackUuid(const QUuid &, const QString &, const QString &, const QString &) override {}
    void sendSendFile(const QUuid &, const QUuid &) override {}
    void sendAcceptFile(const QUuid &, const QUuid &) override {}
    void sendRejectFile(const QUuid &, const QUuid &) override {}
    void sendCancelSendFile(const QUuid &, const QUuid &) override {}
    void sendCancelReceiveFile(const QUuid &, const QUuid &) override {}
    void sendMessage(const QJsonObject &) override {}

private:
    // Called from both sendIce and sendSdp, because the offer and the end of gathering may come in
    // either order; whichever is second sends. m_gathered stays true, so a later offer, such as
    // one for an added track, goes out at once with the candidates already collected.
    void flushOffer()
    {
        if (!m_gathered || m_offer.isEmpty())
            return;
        write({{QStringLiteral("type"), QStringLiteral("offer")}, {QStringLiteral("sdp"), withCandidates(m_offer)}});
        // An empty m_offer means nothing is waiting, which keeps the same offer from being sent
        // twice.
        m_offer.clear();
    }

    // Every media section gets every candidate: the sections share one
    // bundled transport.
    QString withCandidates(const QString &sdp) const
    {
        const QString lines = m_candidates.join(QStringLiteral("\r\n")) + QStringLiteral("\r\na=end-of-candidates\r\n");
        // Splitting at "\r\nm=" takes the line end away from every part but the last. An SDP with
        // audio and video gives three parts: the session lines, "audio ..." and "video ...\r\n".
        // Part 0 belongs to no media section, so the loop starts at 1.
        QStringList sections = sdp.split(QStringLiteral("\r\nm="));
        for (int i = 1; i < sections.size(); ++i) {
            if (!sections[i].endsWith(QLatin1String("\r\n")))
                sections[i] += QStringLiteral("\r\n");
            sections[i] += lines;
            // The join below puts "\r\n" back before each "m=", so a part that has a successor
            // gives up its own. Otherwise an empty line would stand between the sections.
            if (i + 1 < sections.size())
                sections[i].chop(2);
        }
        return sections.join(QStringLiteral("\r\nm="));
    }

    void write(const QJsonObject &message)
    {
        // Compact JSON holds no raw line break, so the newline marks the end of exactly one
        // message.
        m_answerer->write(QJsonDocument(message).toJson(QJsonDocument::Compact) + '\n');
    }

    void onOutput()
    {
        // One signal may cover several lines, or end in the middle of one. The loop takes the
        // whole lines and leaves a partial one buffered until the rest arrives.
        while (m_answerer->canReadLine()) {
            const QJsonObject message = QJsonDocument::fromJson(m_answerer->readLine()).object();
            if (message.value(QStringLiteral("type")) == QLatin1String("answer"))
                Q_EMIT sdpReceived(callId, QStringLiteral("answer"), message.value(QStringLiteral("sdp")).toString());
            const QString event = message.value(QStringLiteral("event")).toString();
            if (event == QLatin1String("state"))
                states.append(message.value(QStringLiteral("state")).toString());
            else if (event == QLatin1String("frames"))
                frames = message.value(QStringLiteral("count")).toInt();
            else if (event == QLatin1String("closed"))
                closed = true;
        }
    }

    QProcess *m_answerer;
    QStringList m_candidates;
    QString m_offer;
    bool m_gathered = false;
};

// Gives the id of the first screen the capturer lists, or -2 if there is no capturer or no screen.
// -1 would not do as the failure value, since WebRTC uses it for the full desktop.
int firstScreenId()
{
    const auto capturer = webrtc::DesktopCapturer::CreateScreenCapturer(cwrtc::createCapturerOptions());
    webrtc::DesktopCapturer::SourceList screens;
    if (!capturer || !capturer->GetSourceList(&screens) || screens.empty())
        return -2;
    return int(screens.front().id);
}

} // namespace

class AiortcInteropTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void callWithAiortc();
    void cleanupTestCase();

private:
    // A member and not a local of the test, so that cleanupTestCase can still end the process when
    // a check has returned early.
    QProcess m_answerer;
};

void AiortcInteropTest::initTestCase()
{
    QVERIFY2(qEnvironmentVariableIsSet("CASTWELL_PRIVATE_NETWORK"), "not inside the private network namespace");
    // Both ends run on this machine, so the extra address goes on the loopback interface. It has
    // to be there before either side gathers candidates.
    QCOMPARE(QProcess::execute(QStringLiteral("ip"), {"addr", "add", kNamespaceAddress, "dev", "lo"}), 0);
    CastwellTest::usePrivateDownloadFolder();
    CWRtc::instance()->init();
    WebRTCCore *core = WebRTCCore::instance();
    QCOMPARE(core->status(), WebRTCCore::Initialized);
    webrtc::PeerConnectionFactoryInterface::Options options;
    // By default WebRTC skips loopback interfaces, and the test's address sits on one. A mask of 0
    // skips none.
    options.network_ignore_mask = 0;
    core->peerConnectionFactory()->SetOptions(options);

    // Only stderr is passed through to the test's output; stdout stays a pipe, since it carries
    // the JSON replies.
    m_answerer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_answerer.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(AIORTC_ANSWERER)});
    QVERIFY2(m_answerer.waitForStarted(), "the aiortc answerer did not start");
}

void AiortcInteropTest::callWithAiortc()
{
    const int screenId = firstScreenId();
    QVERIFY2(screenId != -2, "no screen to share on DISPLAY");

    const QSharedPointer<Call> call = CWRtc::instance()->createCall(QUuid());
    AiortcSignaling signaling(&m_answerer);
    // The answer is emitted with this id, so it is set before the call can send anything.
    signaling.callId = call->callId();
    call->setSignaling(&signaling);
    call->callUp();
    QTRY_VERIFY_WITH_TIMEOUT(call->state() == Call::Connected, kWaitMs);
    // The call's own state covers one end only; this waits until aiortc reports the connection as
    // well.
    QTRY_VERIFY_WITH_TIMEOUT(signaling.states.contains(QStringLiteral("connected")), kWaitMs);

    // A raw-data frame comes back unchanged.
    QSignalSpy echoed(call.get(), &Call::dataChannelRawData);
    // The record is 8 binary bytes, some of them zero, and 16 bytes of text. Comparing all 24
    // shows that nothing is cut at a zero byte or converted as text.
    const QByteArray record = QByteArray::fromHex("0700000010000000") + "mouse-move 12 34";
    QElapsedTimer timer;
    timer.start();
    // Sends again every 300 ms until an echo arrives, so a record sent too early does no harm.
    // Several echoes may come back, which is why only the first is compared.
    while (echoed.isEmpty() && timer.elapsed() < kWaitMs) {
        call->sendData(record);
        echoed.wait(300);
    }
    QVERIFY(!echoed.isEmpty());
    QCOMPARE(echoed.first().at(0).toByteArray(), record);

    // The test run's Xvfb screen reaches aiortc as decoded video. A still
    // screen is sent about once a second, so a window on it changes colour
    // ten times a second.
    std::unique_ptr<CaptureTest::TestX11Window> changing;
    int change = 0;
    QTimer changes;
    // Odd ticks give the red window and even ticks the blue one. The new window is built before
    // the assignment destroys the old one. The timer is declared after the variables it refers to,
    // so it is gone before them.
    QObject::connect(&changes, &QTimer::timeout, [&changing, &change] {
        const QColor colour = (++change % 2) ? QColor(200, 40, 40) : QColor(40, 40, 200);
        changing = std::make_unique<CaptureTest::TestX11Window>(QRect(20, 20, 200, 150), colour,
                                                                 QStringLiteral("changing"));
    });
    changes.start(100);
    TrackConfig screen(TrackConfig::Screen, QStringLiteral("screen"));
    screen.setScreenId(screenId);
    QSignalSpy added(call.get(), &Call::localTrackAdded);
    QSignalSpy errors(call.get(), &Call::trackError);
    call->addTrack(screen);
    QVERIFY(waitForCount(added, 1, kWaitMs));
    QCOMPARE(errors.count(), 0);
    // At one frame a second a still screen would need about 15 of the 20 seconds; the changing
    // window leaves far more room.
    QTRY_VERIFY2_WITH_TIMEOUT(signaling.frames >= kFrameFloor, qPrintable(QString::number(signaling.frames)), kWaitMs);
    changes.stop();
    changing.reset();

    // Hanging up ends both sides.
    CWRtc::instance()->closeCall(call);
    QTRY_VERIFY_WITH_TIMEOUT(signaling.closed, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(call->state(), Call::Disconnected, kWaitMs);
    // The process has to end by itself after the "bye". The exit code below means something only
    // after a normal exit, so the status is checked first.
    QTRY_COMPARE_WITH_TIMEOUT(m_answerer.state(), QProcess::NotRunning, kWaitMs);
    QCOMPARE(m_answerer.exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_answerer.exitCode(), 0);
    // signaling is a local declared after call and is destroyed before it, so the call lets go of
    // it here.
    call->setSignaling(nullptr);
}

void AiortcInteropTest::cleanupTestCase()
{
    // Still running only if the test stopped early; killed here so that no process outlives the
    // test.
    if (m_answerer.state() != QProcess::NotRunning) {
        m_answerer.kill();
        m_answerer.waitForFinished();
    }
    CWRtc::instance()->deinit();
}

int main(int argc, char *argv[])
{
    // Comes before the application object and the child process are created, so that both start
    // inside the private network.
    CastwellTest::enterPrivateNetwork(argv);
    return CastwellTest::runTest<QGuiApplication, AiortcInteropTest>(argc, argv);
}

#include "AiortcInteropTest.moc"
