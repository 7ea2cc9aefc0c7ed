/*
 * Runs real calls between two Peers in one process over loopback and checks negotiation, tracks,
 * bitrates, video delivery and the action worker. main enters the private network first,
 * initTestCase then brings up the shared engine with fake video sources, and init gives each test
 * two fresh, joined sides that cleanup drops again. Tests that need a live call begin with
 * connectCall, whose data channel causes the first offer and answer, so later counts include that
 * pair. Waits use the QTRY macros, because signalling arrives through the event loop.
 */
#include <cwrtc/Proxy.h>

#include "ActionWorker.h"
#include "FakeVideoSource.h"
#include "LoopbackCalls.h"
#include "Peer.h"
#include "PeerCallSide.h"
#include "PrivateNetwork.h"
#include "AsyncWithTimeout.h"
#include "TrackAction.h"
#include "WebRTCCore.h"

#include "api/video/i420_buffer.h"
#include "rtc_base/time_utils.h"

#include "rtc_base/logging.h"

#include "SignalWait.h"
#include "TestMain.h"

#include <QRegularExpression>
#include <QTcpServer>
#include <QTimer>

using cwrtc::Peer;
using cwrtc::PeerConfig;
using cwrtc::TrackAction;
using cwrtc::TrackConfig;
using cwrtc::WebRTCCore;
using Side = CastwellTest::PeerCallSide;

namespace {

// Upper limit of a single wait; the QTRY macros go on as soon as their condition holds.
constexpr int kWaitMs = 10000;

// The channel can still be null while connectCall polls, so the pointer is tested before the
// state.
bool isOpen(const rtc::scoped_refptr<webrtc::DataChannelInterface> &channel)
{
    return channel && channel->state() == webrtc::DataChannelInterface::kOpen;
}

// The bandwidth line of the first media section that begins with media.
QString bandwidthOf(const QString &sdp, const QString &media)
{
    // Set anew at each m= line, so b= lines of the session part or of other kinds of media are
    // passed over. Asked for m=video, it returns a line such as b=AS:4044. If the first matching
    // section has no such line, a later matching one can still supply it; with none at all the
    // result is empty.
    bool inSection = false;
    for (const QString &line : sdp.split(QStringLiteral("\r\n"))) {
        if (line.startsWith(QLatin1String("m=")))
            inSection = line.startsWith(media);
        else if (inSection && line.startsWith(QLatin1String("b=")))
            return line;
    }
    return QString();
}

} // namespace

class PeerConnectionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void candidateCheckAdmitsOnlyThePrivateNetwork_data();
    void candidateCheckAdmitsOnlyThePrivateNetwork();
    void callConnectsAndOpensTheDataChannel();
    void burstOfTrackChangesGivesOneOffer();
    void trackAddedDuringAnOfferIsReplayedWithItsOwnOffer();
    void answerTakesTheOfferersVideoBitrate();
    void refusedInputIsLoggedAndChangesNothing();
    void screenVideoReachesTheFarSide();
    void callWithAMediaProxyConfigured();
    void stoppedWorkerHandsOverOneLastBatch_data();
    void stoppedWorkerHandsOverOneLastBatch();

private:
    void createSides();
    void connectCall();

    // m_a creates the data channel and so makes the first offer; m_b answers it.
    std::unique_ptr<Side> m_a;
    std::unique_ptr<Side> m_b;
    // The source behind the screen track (one per engine: it is cached).
    rtc::scoped_refptr<CastwellTest::FakeVideoSource> m_screenSource;
};

namespace {

// Counts the pictures a renderer would get, on libwebrtc's decoding thread.
class CountingSink : public rtc::VideoSinkInterface<webrtc::VideoFrame>
{
public:
    // Atomic because the decoding thread writes these while the test thread polls them.
    std::atomic<int> frames{0};
    std::atomic<int> width{0};
    std::atomic<int> height{0};

    void OnFrame(const webrtc::VideoFrame &frame) override
    {
        width = frame.width();
        height = frame.height();
        // Raised last, so a test that sees a picture counted also finds its size stored.
        ++frames;
    }
};

} // namespace

void PeerConnectionTest::initTestCase()
{
    rtc::LogMessage::LogToDebug(rtc::LS_WARNING);
    WebRTCCore *core = WebRTCCore::instance();
    core->init();
    QCOMPARE(core->status(), WebRTCCore::Initialized);
    // Needs the initialised engine, and has to come before the first Peer, since libwebrtc applies
    // factory options to connections created afterwards.
    CastwellTest::allowLoopbackCalls(core);
    const auto fakeSource = [](const cwrtc::VideoSourceRequest &) {
        return rtc::scoped_refptr<webrtc::VideoTrackSourceInterface>(
            rtc::make_ref_counted<CastwellTest::FakeVideoSource>());
    };
    // The screen source is kept so that a test can push pictures into it. The camera's is not,
    // because no test feeds it.
    core->setVideoSourceFactory(WebRTCCore::Desktop, [this](const cwrtc::VideoSourceRequest &) {
        m_screenSource = rtc::make_ref_counted<CastwellTest::FakeVideoSource>();
        return rtc::scoped_refptr<webrtc::VideoTrackSourceInterface>(m_screenSource);
    });
    core->setVideoSourceFactory(WebRTCCore::Camera, fakeSource);
}

void PeerConnectionTest::init()
{
    createSides();
}

// The old sides go before the new ones are made, so two calls do not exist at once. init calls
// this for each test, and the proxy test calls it again to get peers made under its own settings.
void PeerConnectionTest::createSides()
{
    m_a.reset();
    m_b.reset();
    m_a = std::make_unique<Side>();
    m_b = std::make_unique<Side>();
    Side::startCall(*m_a, *m_b);
}

void PeerConnectionTest::cleanup()
{
    // Peers go before the engine's threads do (at exit).
    m_a.reset();
    m_b.reset();
}

// Creating the data channel starts the negotiation; offer, answer and candidates then travel while
// the macros run the event loop. Afterwards m_a has made one offer and m_b one answer, the numbers
// that the tests below count from.
void PeerConnectionTest::connectCall()
{
    m_a->peer->createDataChannel();
    QTRY_VERIFY_WITH_TIMEOUT(m_a->peer->state() == Peer::Connected && m_b->peer->state() == Peer::Connected, kWaitMs);
    // The channel opens over the connection only after that is up, so it is waited for separately.
    QTRY_VERIFY_WITH_TIMEOUT(isOpen(m_a->peer->dataChannel()) && isOpen(m_b->peer->dataChannel()), kWaitMs);
}

void PeerConnectionTest::callConnectsAndOpensTheDataChannel()
{
    // Set up before connectCall, since the signal comes while that is waiting.
    QSignalSpy channelAdded(m_b->peer.get(), &Peer::dataChannelAdded);
    connectCall();
    QCOMPARE(m_a->offers.size(), 1);
    QCOMPARE(m_b->answers.size(), 1);
    QCOMPARE(m_a->signaling.sentSdpTypes, QStringList{QStringLiteral("offer")});
    QCOMPARE(m_b->signaling.sentSdpTypes, QStringList{QStringLiteral("answer")});
    // m_b did not create a channel, so this one, label included, was announced to it by m_a.
    QCOMPARE(m_b->peer->dataChannel()->label(), std::string("dataChannel"));
    QCOMPARE(channelAdded.count(), 1);

    // Candidates were exchanged (the signalling fixture checks that each
    // names a loopback address).
    QVERIFY(!(m_a->signaling.sentCandidates + m_b->signaling.sentCandidates).isEmpty());
    // Gathering may end after the channel has opened, hence the wait.
    QTRY_COMPARE_WITH_TIMEOUT(m_a->endOfCandidates, 1, kWaitMs);
}

// Track changes reach the peer through the call's action worker, which the
// call wakes 150 ms after the last change.
void PeerConnectionTest::burstOfTrackChangesGivesOneOffer()
{
    connectCall();
    cwrtc::ActionWorker *worker = cwrtc::ActionWorker::create(true);
    worker->setPeer(m_a->peer.get());
    // Starting a running timer begins its 150 ms anew. The first action is queued at 0 ms and the
    // second at about 50 ms, so the timer fires once, at about 200 ms, and the worker finds both
    // in its queue.
    QTimer batchTimer;
    batchTimer.setSingleShot(true);
    batchTimer.setInterval(150);
    connect(&batchTimer, &QTimer::timeout, this, [worker] { worker->wake(); });

    const QString streamId = QUuid::createUuid().toString();
    worker->add(new TrackAction(TrackAction::Add, TrackConfig(TrackConfig::Audio, QStringLiteral("audio")), streamId));
    batchTimer.start();
    QTest::qWait(50);
    worker->add(new TrackAction(TrackAction::Add, TrackConfig(TrackConfig::Screen, QStringLiteral("screen")), streamId));
    batchTimer.start();

    QTRY_COMPARE_WITH_TIMEOUT(m_b->remoteTracks.size(), 2, kWaitMs);
    QCOMPARE(m_b->remoteTracks, (QStringList{QStringLiteral("audio/audio"), QStringLiteral("screen/video")}));
    // The first answer belongs to the data channel, the second to the burst.
    QTRY_COMPARE_WITH_TIMEOUT(m_b->answers.size(), 2, kWaitMs);
    // Longer than the batch time of 150 ms, so that a surplus third offer would turn up before the
    // count is checked.
    QTest::qWait(300);
    QCOMPARE(m_a->offers.size(), 2);

    const QString offer = m_a->offers.last();
    QCOMPARE(bandwidthOf(offer, QStringLiteral("m=video")), QStringLiteral("b=AS:4044"));
    QCOMPARE(bandwidthOf(offer, QStringLiteral("m=audio")), QStringLiteral("b=AS:128"));
    // The pattern stops at the carriage return, so exactly one fmtp line is captured. If there is
    // none, the text is empty and the check below fails.
    const QString opusFmtp = QRegularExpression(QStringLiteral("a=fmtp:111 [^\r]*")).match(offer).captured();
    QVERIFY2(opusFmtp.contains(QLatin1String("stereo=1")), qPrintable(opusFmtp));
    // H.264 leads the video formats of what was really sent.
    const QRegularExpressionMatch firstVideoFormat =
        QRegularExpression(QStringLiteral("m=video \\d+ \\S+ (\\d+)")).match(offer);
    // The first number after the transport is the payload type of the preferred format. Looking up
    // its rtpmap line keeps the check independent of the number H.264 was given.
    QVERIFY(firstVideoFormat.hasMatch());
    QVERIFY(offer.contains(QStringLiteral("a=rtpmap:%1 H264/90000").arg(firstVideoFormat.captured(1))));

    // The worker holds a bare pointer to the peer, so it is stopped before cleanup destroys that.
    cwrtc::ActionWorker::destroy(worker);
}

void PeerConnectionTest::trackAddedDuringAnOfferIsReplayedWithItsOwnOffer()
{
    connectCall();
    const QString streamId = QUuid::createUuid().toString();
    TrackAction audio(TrackAction::Add, TrackConfig(TrackConfig::Audio, QStringLiteral("audio")), streamId);
    TrackAction camera(TrackAction::Add, TrackConfig(TrackConfig::Camera, QStringLiteral("camera")), streamId);
    m_a->peer->applyActions({&audio});
    // The first batch's offer is in progress: this one waits for stable.
    m_a->peer->applyActions({&camera});

    QTRY_COMPARE_WITH_TIMEOUT(m_b->remoteTracks.size(), 2, kWaitMs);
    // Three exchanges: the data channel from connectCall, the audio track, and the camera track
    // that had to wait.
    QTRY_COMPARE_WITH_TIMEOUT(m_b->answers.size(), 3, kWaitMs);
    QCOMPARE(m_a->offers.size(), 3);
    QCOMPARE(m_b->remoteTracks, (QStringList{QStringLiteral("audio/audio"), QStringLiteral("camera/video")}));

    // Both tracks must be in the configuration and active, so the one that waited was neither lost
    // nor left half added.
    const QVector<TrackConfig> local = m_a->peer->config().tracks(PeerConfig::Local);
    QCOMPARE(local.size(), 2);
    for (const TrackConfig &track : local)
        QVERIFY(track.active());
}

void PeerConnectionTest::answerTakesTheOfferersVideoBitrate()
{
    // A remote party with other limits: its offer announces 2000 kbps of video.
    m_a->signaling.rewriteSdp = [](const QString &sdp) {
        return QString(sdp).replace(QStringLiteral("b=AS:4044"), QStringLiteral("b=AS:2000"));
    };
    connectCall();
    const QString streamId = QUuid::createUuid().toString();
    TrackAction screen(TrackAction::Add, TrackConfig(TrackConfig::Screen, QStringLiteral("screen")), streamId);
    TrackAction audio(TrackAction::Add, TrackConfig(TrackConfig::Audio, QStringLiteral("audio")), streamId);
    m_a->peer->applyActions({&screen, &audio});
    QTRY_COMPARE_WITH_TIMEOUT(m_b->answers.size(), 2, kWaitMs);

    const QString answer = m_b->answers.last();
    QCOMPARE(bandwidthOf(answer, QStringLiteral("m=video")), QStringLiteral("b=AS:2000"));
    // The audio line was not rewritten, so the ordinary value is expected.
    QCOMPARE(bandwidthOf(answer, QStringLiteral("m=audio")), QStringLiteral("b=AS:128"));
    // Once stable again the local limit applies to B's own offers.
    TrackAction camera(TrackAction::Add, TrackConfig(TrackConfig::Camera, QStringLiteral("camera")), streamId);
    m_b->peer->applyActions({&camera});
    // m_b has only answered so far, so this is its first offer. 4044 in it shows that the 2000
    // taken from the other side did not stay.
    QTRY_COMPARE_WITH_TIMEOUT(m_b->offers.size(), 1, kWaitMs);
    QCOMPARE(bandwidthOf(m_b->offers.last(), QStringLiteral("m=video")), QStringLiteral("b=AS:4044"));
}

// Sends a connected peer one unusable input after another and checks that it stays connected.
// ignoreMessage has to stand before the call that logs, and Qt fails the test if the message does
// not come, so the log texts are part of what is checked.
void PeerConnectionTest::refusedInputIsLoggedAndChangesNothing()
{
    connectCall();
    Peer *peer = m_a->peer.get();
    const QString answer = m_b->answers.last();

    // The text is an answer that was accepted earlier, so it is the state of the call, not the
    // content, that gets it refused.
    QTest::ignoreMessage(QtWarningMsg, "Call state is 0 Discarding Remote Answer SDP.");
    peer->onSdpReceived(QStringLiteral("answer"), answer);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Discarding Remote SDP of unknown type")));
    peer->onSdpReceived(QStringLiteral("bogus"), answer);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Error creating SDP in line")));
    peer->onSdpReceived(QStringLiteral("offer"), QStringLiteral("v=0\r\nnot a description\r\n"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Error creating and IceCandidate in the line")));
    peer->onIceReceived(QStringLiteral("0"), 0, QStringLiteral("candidate:garbage"));
    QTest::ignoreMessage(QtWarningMsg, "DataChannel already created");
    // Held to compare with later: a second createDataChannel must leave the existing channel in
    // place.
    const auto channel = peer->dataChannel();
    peer->createDataChannel();
    QCOMPARE(peer->dataChannel(), channel);
    QCOMPARE(peer->state(), Peer::Connected);

    peer->close();
    // The new state may be reported only after close has returned, so it is polled.
    QTRY_COMPARE_WITH_TIMEOUT(peer->state(), Peer::Closed, kWaitMs);
    QVERIFY(peer->config().tracks(PeerConfig::Local).isEmpty());
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^PeerConnection was closed previously")));
    peer->close();
}

// H.264 leads the offer; the far side has no hardware decoder, so its
// software decoder (FFmpeg) shows the pictures.
void PeerConnectionTest::screenVideoReachesTheFarSide()
{
    connectCall();
    // Both messages must appear, so a hardware and a software decoder are each created for H.264.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Creating hw decoder with format .*H264")));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Creating sw decoder with format .*H264")));
    TrackAction screen(TrackAction::Add, TrackConfig(TrackConfig::Screen, QStringLiteral("screen")),
                       QUuid::createUuid().toString());
    m_a->peer->applyActions({&screen});
    QTRY_COMPARE_WITH_TIMEOUT(m_b->remoteTracks.size(), 1, kWaitMs);
    // Filled by the desktop factory when a screen track is first added, in this test or an earlier
    // one.
    QVERIFY(m_screenSource);

    rtc::scoped_refptr<webrtc::VideoTrackInterface> remote;
    // Looks for the video receiver by media type, which also makes the cast valid: the track of a
    // video receiver is a video track.
    for (const auto &receiver : m_b->peer->receivers()) {
        if (receiver->media_type() == cricket::MEDIA_TYPE_VIDEO)
            remote = rtc::scoped_refptr<webrtc::VideoTrackInterface>(
                static_cast<webrtc::VideoTrackInterface *>(receiver->track().get()));
    }
    QVERIFY(remote);
    CountingSink sink;
    rtc::Thread *worker = WebRTCCore::instance()->workerThread();
    // libwebrtc expects the sinks of a video track to be changed on its worker thread, so adding
    // and removing both go through it.
    cwrtc::asyncWithTimeout(worker, [&] { remote->AddOrUpdateSink(&sink, rtc::VideoSinkWants()); }, 5000);

    QTimer pictures;
    int index = 0;
    connect(&pictures, &QTimer::timeout, this, [&] {
        rtc::scoped_refptr<webrtc::I420Buffer> buffer = webrtc::I420Buffer::Create(320, 240);
        webrtc::I420Buffer::SetBlack(buffer.get());
        // One white pixel moves on by 13 places per picture, so that successive pictures differ.
        // The modulo keeps it inside the 320 * 240 = 76800 bytes of the luma plane.
        buffer->MutableDataY()[(index * 13) % (320 * 240)] = 255;
        m_screenSource->broadcaster().OnFrame(webrtc::VideoFrame::Builder()
                                                  .set_video_frame_buffer(buffer)
                                                  .set_timestamp_us(rtc::TimeMicros())
                                                  .build());
        ++index;
    });
    // About 30 pictures a second, so 15 take about half a second once decoding has begun. The
    // timer needs the event loop, which the wait below runs.
    pictures.start(33);
    QTRY_VERIFY_WITH_TIMEOUT(sink.frames >= 15, kWaitMs);
    pictures.stop();
    // The size must arrive unchanged, so the pictures were not scaled down on the way.
    QCOMPARE(sink.width.load(), 320);
    QCOMPARE(sink.height.load(), 240);
    // The sink lives on the stack and has to be detached before it goes. Stopping the timer is not
    // enough, as pictures already sent may still be on their way to it.
    cwrtc::asyncWithTimeout(worker, [&] { remote->RemoveSink(&sink); }, 5000);
}

// With a proxy set, peers get a port allocator of their own that carries the
// proxy (and its password) into libwebrtc; direct loopback paths still work.
void PeerConnectionTest::callWithAMediaProxyConfigured()
{
    // Gives the proxy settings a port that really listens; port 0 lets the system choose a free
    // one. Nothing here answers on it, so the call can connect only over direct paths.
    QTcpServer proxyServer;
    QVERIFY(proxyServer.listen(QHostAddress::LocalHost, 0));
    cwrtc::ProxyConfig proxy;
    proxy.setType(cwrtc::ProxyConfig::HttpProxy);
    proxy.setIp(QStringLiteral("127.0.0.1"));
    proxy.setPort(proxyServer.serverPort());
    proxy.setUsername(QStringLiteral("user"));
    proxy.setPassword(QStringLiteral("secret"));
    cwrtc::Proxy::instance()->setConfig(proxy);
    // The sides made by init know nothing of the proxy, so they are replaced while it is set.
    createSides();
    // Proxy is one instance for the whole process. It is reset at once, because a check failing
    // further down returns early and would leave it set for later tests.
    cwrtc::Proxy::instance()->setConfig(cwrtc::ProxyConfig());

    connectCall();
    QCOMPARE(m_b->peer->dataChannel()->label(), std::string("dataChannel"));
}

void PeerConnectionTest::stoppedWorkerHandsOverOneLastBatch_data()
{
    QTest::addColumn<bool>("queueTrack");
    QTest::addColumn<bool>("clearFirst");
    QTest::addColumn<int>("tracksAdded");
    QTest::newRow("empty queue") << false << false << 0;
    QTest::newRow("queued track, never woken") << true << false << 1;
    QTest::newRow("queued track, cleared") << true << true << 0;
}

// Stopping hands the peer what is still queued (possibly nothing) as one
// last batch; a cleared queue hands over nothing.
void PeerConnectionTest::stoppedWorkerHandsOverOneLastBatch()
{
    QFETCH(bool, queueTrack);
    QFETCH(bool, clearFirst);
    QFETCH(int, tracksAdded);
    // The call is not connected here; the peer's localTrackAdded signal is enough to tell whether
    // a queued track was handed over.
    QSignalSpy added(m_a->peer.get(), &Peer::localTrackAdded);
    cwrtc::ActionWorker *worker = cwrtc::ActionWorker::create(true);
    worker->setPeer(m_a->peer.get());
    if (queueTrack) {
        worker->add(new TrackAction(TrackAction::Add, TrackConfig(TrackConfig::Audio, QStringLiteral("audio")),
                                    QUuid::createUuid().toString()));
    }
    if (clearFirst)
        worker->clear();
    // Not woken: nothing is handed over until the worker stops.
    QTest::qWait(120);
    // Still 0 even with a track queued, so a track seen later must come from stopping the worker.
    QCOMPARE(added.count(), 0);
    // An empty batch reaches the peer too, which then logs that it made no offer. In the rows that
    // expect 0 tracks this message is the sign that the hand-over took place.
    QTest::ignoreMessage(QtDebugMsg, tracksAdded ? "Creating offer." : "Did not create offer.");
    cwrtc::ActionWorker::destroy(worker);
    // The signal may come only after destroy has returned, so the count is polled.
    QTRY_COMPARE(added.count(), tracksAdded);
}

// The check every call fixture applies to the candidates it carries.
void PeerConnectionTest::candidateCheckAdmitsOnlyThePrivateNetwork_data()
{
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<bool>("admitted");
    // %1 stands in the address field; most rows change nothing else.
    const QString line = QStringLiteral("candidate:1 1 udp 2122260223 %1 40123 typ host generation 0");
    QTest::newRow("IPv4 loopback") << line.arg("127.0.0.1") << true;
    QTest::newRow("IPv6 loopback") << line.arg("::1") << true;
    QTest::newRow("private range, as an SDP line") << QStringLiteral("a=") + line.arg("198.18.0.1") << true;
    QTest::newRow("other loopback address") << line.arg("127.0.0.2") << false;
    QTest::newRow("a LAN address") << line.arg("192.168.1.20") << false;
    QTest::newRow("just past the range") << line.arg("198.20.0.1") << false;
    QTest::newRow("mDNS name") << line.arg("3f2a9c1e-0000-4000-8000-000000000000.local") << false;
    QTest::newRow("address only in the port's place") << QStringLiteral("candidate:1 1 udp 1 x 127.0.0.1") << false;
    QTest::newRow("not a candidate") << QStringLiteral("127.0.0.1") << false;
}

void PeerConnectionTest::candidateCheckAdmitsOnlyThePrivateNetwork()
{
    QFETCH(QString, candidate);
    QFETCH(bool, admitted);
    QCOMPARE(CastwellTest::staysInPrivateNetwork(candidate), admitted);
}

int main(int argc, char *argv[])
{
    // Comes before the application object and the engine's threads exist, so that the sockets the
    // tests open belong to the private network. This step is why main is written out here.
    CastwellTest::enterPrivateNetwork(argv);
    return CastwellTest::runTest<QCoreApplication, PeerConnectionTest>(argc, argv);
}

#include "PeerConnectionTest.moc"
