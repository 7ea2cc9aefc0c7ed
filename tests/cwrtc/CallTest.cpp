/*
 * Two Call objects run in one process, joined by a pair of in-memory signaling objects, and the
 * tests drive one end and watch the other through signal spies. The shared WebRTC core and its
 * camera factory are set up once, while init builds a new pair of sides for each test and cleanup
 * takes it down. Tests that need a live link start with connectCall, which returns when both ends
 * are connected and raw data has passed in both directions. Video tests then add a camera track
 * and push black frames into the fake source that the factory published. Results arrive later
 * through signals, so checks wait up to a common limit, and checks for silence wait a short fixed
 * time.
 */
#include <cwrtc/Call.h>
#include <cwrtc/IceServers.h>
#include <cwrtc/VideoSource.h>

#include "DownloadFolder.h"
#include "FakeVideoSource.h"
#include "InMemorySignaling.h"
#include "LoopbackCalls.h"
#include "PrivateNetwork.h"
#include "WebRTCCore.h"

#include "api/video/i420_buffer.h"
#include "rtc_base/logging.h"
#include "rtc_base/time_utils.h"

#include "SignalWait.h"
#include "TestMain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

using cwrtc::Call;
using cwrtc::TrackConfig;
using cwrtc::WebRTCCore;
using CastwellTest::InMemorySignaling;
using CastwellTest::waitForCount;

namespace {

// An upper limit only: a wait ends as soon as its condition holds.
constexpr int kWaitMs = 15000;

// Made on the engine's worker thread, used on the test's: behind a lock.
QMutex g_cameraMutex;
// Null until the factory has run. cleanup sets it back to null, so a non-null value means that the
// running test's own track has got its source.
rtc::scoped_refptr<CastwellTest::FakeVideoSource> g_camera;

// Hands out a counted reference, so the source stays alive for the caller even if setCamera
// replaces it right after the lock is released.
rtc::scoped_refptr<CastwellTest::FakeVideoSource> camera()
{
    QMutexLocker locker(&g_cameraMutex);
    return g_camera;
}

void setCamera(rtc::scoped_refptr<CastwellTest::FakeVideoSource> source)
{
    QMutexLocker locker(&g_cameraMutex);
    g_camera = std::move(source);
}

// The i / 4093 term breaks the 256-byte period that i * 13 alone would have, so swapped or
// repeated pieces of a transfer show up. At i = 4093 the sum is 53209 + 1, which gives byte 218
// where the plain product would give 217. The largest size used here, 48 MiB, keeps i * 13 near
// 654 million, within an int.
QByteArray pattern(int size)
{
    // Left uninitialised because the loop writes each byte.
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 13 + i / 4093) & 0xff);
    return bytes;
}

QString sha1Of(const QByteArray &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha1).toHex());
}

// One end of a call as the application wires it.
struct Side
{
    // Declared before the call so that it is destroyed after it: the call is given a raw pointer
    // to this object in init.
    InMemorySignaling signaling;
    std::unique_ptr<Call> call;
};

} // namespace

// Qt Test runs init and cleanup around each row of a data-driven test too, so rows share no calls
// and no downloaded files.
class CallTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void rawDataFlowsBothWays();
    void fileArrivesByteIdenticalWithProgress();
    void cancelFromEitherSideRemovesThePartialFile_data();
    void cancelFromEitherSideRemovesThePartialFile();
    void refusedFileIsForgotten();
    void remoteReportsCarryTheVideoFigures();
    void localReportsComeOnRequest();
    void remoteVideoReachesARendererSource();
    void hangUpEndsBothSides();
    void hangUpInIdleStillTellsTheRemoteParty();
    void messagesForAnotherCallAreDropped_data();
    void messagesForAnotherCallAreDropped();
    void sendFileWithoutSignalingGivesANullId();

private:
    void connectCall();
    // A raw-data probe gets through once the channel is open on both sides.
    void waitForOpenChannel();
    // Sends the fake camera from A, its frames pushed by the timer.
    void sendCamera(QTimer &frames);

    // Both ends are built with the same id. A call drops signaling messages that carry another
    // one.
    QUuid m_callId;
    std::unique_ptr<Side> m_a;
    std::unique_ptr<Side> m_b;
    // Set once in initTestCase; init empties the folder before each test.
    QString m_downloads;
};

// Runs once. If the core does not reach Initialized, the failed comparison here keeps Qt Test from
// running the tests at all.
void CallTest::initTestCase()
{
    qRegisterMetaType<QUuid>();
    rtc::LogMessage::LogToDebug(rtc::LS_WARNING);
    m_downloads = CastwellTest::usePrivateDownloadFolder();
    WebRTCCore *core = WebRTCCore::instance();
    core->init();
    QCOMPARE(core->status(), WebRTCCore::Initialized);
    CastwellTest::allowLoopbackCalls(core);
    // Each request makes a new source and publishes it before returning it to the engine, which is
    // how sendCamera learns that there is something to push frames into.
    core->setVideoSourceFactory(WebRTCCore::Camera, [](const cwrtc::VideoSourceRequest &) {
        const auto source = rtc::make_ref_counted<CastwellTest::FakeVideoSource>();
        setCamera(source);
        return rtc::scoped_refptr<webrtc::VideoTrackSourceInterface>(source);
    });
}

// The signaling ends are joined and handed to the calls before a test can call up or offer a file,
// so no message is sent without a receiver.
void CallTest::init()
{
    m_callId = QUuid::createUuid();
    m_a = std::make_unique<Side>();
    m_b = std::make_unique<Side>();
    InMemorySignaling::join(m_a->signaling, m_b->signaling);
    m_a->call = std::make_unique<Call>(m_callId, cwrtc::IceServers());
    m_b->call = std::make_unique<Call>(m_callId, cwrtc::IceServers());
    m_a->call->setSignaling(&m_a->signaling);
    m_b->call->setSignaling(&m_b->signaling);
    // The application's part: a call-up is answered, an offered file accepted.
    Call *b = m_b->call.get();
    // Only the call-up is answered here; a test that wants its file accepted connects
    // sendFileReceived itself. With b as context object, the connection ends together with the
    // call.
    connect(&m_b->signaling, &InMemorySignaling::callUpReceived, b, [b] { b->acceptCall(); });
    // Starting from an empty folder lets the cancel test compare the listing with an empty list,
    // and keeps a file from an earlier test from passing as a new one.
    QDir(m_downloads).removeRecursively();
    QDir().mkpath(m_downloads);
}

// After the calls, the core's camera capturer is cleaned, and the test's own reference goes last.
// Without that last step the next sendCamera would find the old source and push frames into it
// instead of waiting for the new one.
void CallTest::cleanup()
{
    // Calls go before the engine's threads do (at exit).
    m_a.reset();
    m_b.reset();
    WebRTCCore::instance()->cleanCameraCapturer();
    setCamera(nullptr);
}

// A calls, the handler from init answers for B, and both states are awaited. The Connected state
// is not taken as proof that the data channel is open, so a probe follows.
void CallTest::connectCall()
{
    m_a->call->callUp();
    QTRY_VERIFY_WITH_TIMEOUT(m_a->call->state() == Call::Connected && m_b->call->state() == Call::Connected, kWaitMs);
    waitForOpenChannel();
}

// Call it after connectCall. The timer belongs to the caller, so frames stop when it goes out of
// scope at the end of the test.
void CallTest::sendCamera(QTimer &frames)
{
    // The descriptor given here comes back in the reports and in localDescriptor and
    // remoteDescriptor, where the tests compare it.
    m_a->call->addTrack(TrackConfig(TrackConfig::Camera, QStringLiteral("camera")));
    // The source is made on another thread, so it may not exist yet when addTrack returns.
    QTRY_VERIFY_WITH_TIMEOUT(camera(), kWaitMs);
    // Frames from the fake camera, at 15 fps.
    connect(&frames, &QTimer::timeout, this, [] {
        // Fetched anew at each tick; a tick that finds no source is skipped.
        const auto source = camera();
        if (!source)
            return;
        // A new buffer has undefined content until it is blackened. The size is the one that the
        // renderer test expects to see at the far end.
        const auto buffer = webrtc::I420Buffer::Create(320, 240);
        webrtc::I420Buffer::SetBlack(buffer.get());
        source->broadcaster().OnFrame(webrtc::VideoFrame::Builder()
                                            .set_video_frame_buffer(buffer)
                                            .set_timestamp_us(rtc::TimeMicros())
                                            .build());
    });
    frames.start(66);
}

// Each direction is proven separately: every 100 ms a side sends a probe only if the other has not
// received one yet. The loop ends when both have arrived or the time limit is reached, and the
// check after it tells the two apart.
void CallTest::waitForOpenChannel()
{
    QSignalSpy atA(m_a->call.get(), &Call::dataChannelRawData);
    QSignalSpy atB(m_b->call.get(), &Call::dataChannelRawData);
    QElapsedTimer timer;
    timer.start();
    while ((atA.isEmpty() || atB.isEmpty()) && timer.elapsed() < kWaitMs) {
        if (atB.isEmpty())
            m_a->call->sendData("probe");
        if (atA.isEmpty())
            m_b->call->sendData("probe");
        QTest::qWait(100);
    }
    QVERIFY(!atA.isEmpty() && !atB.isEmpty());
    // An extra probe may still be on its way. It has to land before the test creates its own
    // spies, or it would be counted as one of the test's messages.
    QTest::qWait(100);
}

// The spies are created after connectCall so that the probes are not in them.
void CallTest::rawDataFlowsBothWays()
{
    connectCall();
    QSignalSpy atA(m_a->call.get(), &Call::dataChannelRawData);
    QSignalSpy atB(m_b->call.get(), &Call::dataChannelRawData);
    // The zero bytes would cut the record short if it were handled as a C string anywhere on the
    // way.
    const QByteArray pen = QByteArray::fromHex("0100000002000000ff00ee");
    // Large enough that splitting would be noticed: it must come out as one signal with all 200000
    // bytes, and after the small record sent before it.
    const QByteArray large = pattern(200000);
    m_a->call->sendData(pen);
    m_a->call->sendData(large);
    m_b->call->sendData("key");
    QVERIFY(waitForCount(atB, 2, kWaitMs));
    QVERIFY(waitForCount(atA, 1, kWaitMs));
    QCOMPARE(atB.at(0).at(0).toByteArray(), pen);
    QCOMPARE(atB.at(1).at(0).toByteArray(), large);
    QCOMPARE(atA.at(0).at(0).toByteArray(), QByteArray("key"));
}

// Follows one file from offer to stored copy. B accepts with the ids from the offer, and the spies
// exist before sendFile so that the first progress signal is not missed.
void CallTest::fileArrivesByteIdenticalWithProgress()
{
    connectCall();
    Call *b = m_b->call.get();
    connect(&m_b->signaling, &InMemorySignaling::sendFileReceived, b,
            [b](const QUuid &callId, const QUuid &fileId) { b->acceptFile(callId, fileId); });
    QTemporaryDir source;
    const QString path = QDir(source.path()).filePath(QStringLiteral("report.pdf"));
    const QByteArray content = pattern(300000);
    {
        // The enclosing block closes the file, which flushes its bytes to disk before sendFile is
        // given the path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QSignalSpy sent(m_a->call.get(), &Call::sendFileProgress);
    QSignalSpy sendDone(m_a->call.get(), &Call::sendFileCompleted);
    QSignalSpy received(b, &Call::receiveFileProgress);
    QSignalSpy arrived(b, &Call::fileReceived);
    QSignalSpy receiveDone(b, &Call::receiveFileCompleted);

    const QUuid fileId = QUuid::createUuid();
    // With signaling in place, sendFile returns the id it was given.
    QCOMPARE(m_a->call->sendFile(QUrl::fromLocalFile(path), fileId), fileId);
    QVERIFY(waitForCount(sendDone, 1, kWaitMs));
    QVERIFY(waitForCount(receiveDone, 1, kWaitMs));

    QCOMPARE(arrived.count(), 1);
    QCOMPARE(arrived.first().at(0).toUuid(), fileId);
    // The stored name is the SHA-1 of the original file name, in hex, plus the suffix. The content
    // plays no part in it.
    const QString stored = sha1Of("report.pdf") + QStringLiteral(".pdf");
    const QString storedPath = QDir(m_downloads).filePath(stored);
    // The URL is built from the bare path and has no scheme; one made with QUrl::fromLocalFile
    // would not be equal to it.
    QCOMPARE(arrived.first().at(1).toUrl(), QUrl(storedPath));
    QFile file(storedPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), content);
    // Progress rises chunk by chunk to the whole size on both sides.
    for (QSignalSpy *progress : {&sent, &received}) {
        // 300000 / 16336 rounds down to 18, so each side must have reported at least 18 times.
        QVERIFY(progress->count() >= int(content.size() / 16336));
        uint last = 0;
        for (const QList<QVariant> &emission : *progress) {
            QCOMPARE(emission.at(0).toUuid(), fileId);
            // Strictly greater: a repeated value fails, and so does a first report of zero bytes.
            QVERIFY(emission.at(1).toUInt() > last);
            last = emission.at(1).toUInt();
            QCOMPARE(emission.at(2).toUInt(), uint(content.size()));
        }
        QCOMPARE(last, uint(content.size()));
    }
    // The receiving side's signal has a fourth argument, the name under which the file is stored.
    QCOMPARE(received.last().at(3).toString(), stored);
}

void CallTest::cancelFromEitherSideRemovesThePartialFile_data()
{
    QTest::addColumn<bool>("bySender");
    QTest::newRow("sender cancels") << true;
    QTest::newRow("receiver cancels") << false;
}

// Both ends cancel through the same cancelSendFile, and either way each side must report the
// cancellation exactly once and neither may report completion.
void CallTest::cancelFromEitherSideRemovesThePartialFile()
{
    QFETCH(bool, bySender);
    connectCall();
    Call *a = m_a->call.get();
    Call *b = m_b->call.get();
    connect(&m_b->signaling, &InMemorySignaling::sendFileReceived, b,
            [b](const QUuid &callId, const QUuid &fileId) { b->acceptFile(callId, fileId); });
    QTemporaryDir source;
    const QString path = QDir(source.path()).filePath(QStringLiteral("large.bin"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // About 50 million bytes, so that the transfer is still running when the cancellation
        // triggered by the first chunk takes effect.
        file.write(pattern(48 * 1024 * 1024));
    }
    // Made before the lambda below, which copies it. The copies matter because the connection
    // lasts until cleanup, after this function's locals are gone.
    const QUuid fileId = QUuid::createUuid();
    // Cancelled as soon as the first chunk arrived.
    connect(b, &Call::receiveFileProgress, this, [=] {
        // Static, so it outlives a data row. Comparing it with the row's own new id, instead of
        // keeping a plain flag, lets the second row cancel as well.
        static QUuid cancelled;
        if (cancelled == fileId)
            return;
        // Recorded before cancelling, so that progress signals still arriving do not cancel a
        // second time.
        cancelled = fileId;
        (bySender ? a : b)->cancelSendFile(fileId);
    });
    QSignalSpy sendCanceled(a, &Call::sendFileCanceled);
    QSignalSpy receiveCanceled(b, &Call::receiveFileCanceled);
    QSignalSpy sendDone(a, &Call::sendFileCompleted);
    QSignalSpy receiveDone(b, &Call::receiveFileCompleted);
    a->sendFile(QUrl::fromLocalFile(path), fileId);
    QVERIFY(waitForCount(sendCanceled, 1, kWaitMs));
    QVERIFY(waitForCount(receiveCanceled, 1, kWaitMs));
    // Leaves time for a duplicate cancellation or a late completion to show up before the counts
    // are compared.
    QTest::qWait(300);
    QCOMPARE(sendCanceled.count(), 1);
    QCOMPARE(receiveCanceled.count(), 1);
    QCOMPARE(sendDone.count(), 0);
    QCOMPARE(receiveDone.count(), 0);
    QCOMPARE(QDir(m_downloads).entryList(QDir::Files), QStringList());
}

// Works over signaling alone, without a connected call. The path does not exist, yet the offer
// still goes out.
void CallTest::refusedFileIsForgotten()
{
    QSignalSpy rejected(m_a->call.get(), &Call::sendFileRejected);
    QSignalSpy offered(&m_b->signaling, &InMemorySignaling::sendFileReceived);
    const QUuid fileId = m_a->call->sendFile(QUrl::fromLocalFile(QStringLiteral("/nonexistent/x.txt")),
                                             QUuid::createUuid());
    // The offer must have reached B before it is refused.
    QVERIFY(waitForCount(offered, 1, kWaitMs));
    m_b->signaling.sendRejectFile(m_callId, fileId);
    QVERIFY(waitForCount(rejected, 1, kWaitMs));
    QCOMPARE(rejected.first().at(0).toUuid(), fileId);
    // A late accept for the refused file starts nothing.
    QSignalSpy errors(m_a->call.get(), &Call::dataChannelError);
    // Has to be registered before the message is logged. Qt Test fails the test if the message
    // never comes, so this also proves that the late accept reached A and was discarded.
    QTest::ignoreMessage(QtWarningMsg, "Receive an accept message from a file that we didn't send. Discarding it");
    m_b->signaling.sendAcceptFile(m_callId, fileId);
    QTest::qWait(200);
    QCOMPARE(errors.count(), 0);
}

// B's reports come without being asked for. The test waits for one with decoded frames, since
// earlier ones may still show none.
void CallTest::remoteReportsCarryTheVideoFigures()
{
    connectCall();
    QSignalSpy reports(m_b->call.get(), &Call::remoteReportCompleted);
    QTimer frames;
    sendCamera(frames);
    // The first digit must not be zero: "framesDecoded: 12" matches, "framesDecoded: 0" does not.
    const QRegularExpression decoded(QStringLiteral("framesDecoded: [1-9]"));
    QTRY_VERIFY_WITH_TIMEOUT(!reports.isEmpty() && decoded.match(reports.last().at(1).toString()).hasMatch(), kWaitMs);
    // Copied once so that the checks below look at the same text.
    const QString report = reports.last().at(1).toString();
    QCOMPARE(reports.last().at(0).toString(), QStringLiteral("camera"));
    QCOMPARE(m_b->call->remoteDescriptor(), QStringLiteral("camera"));
    QCOMPARE(m_b->call->remoteReport(), report);
    QVERIFY2(report.endsWith(QLatin1String(" | ")), qPrintable(report));
    for (const char *label : {"jitter: ", "framesReceived: ", "packetReceived: ", "packetLost: ", "framesDecoded: ",
                              "decoderImplementation: ", "bytesReceived: ", "bitrate(kbps): "})
        QVERIFY2(report.contains(QLatin1String(label)), label);
    QVERIFY2(QRegularExpression(QStringLiteral("video/(VP8|VP9|H264) \\d+ \\| ")).match(report).hasMatch(),
             qPrintable(report));
    QVERIFY2(QRegularExpression(QStringLiteral("bitrate\\(kbps\\): [1-9]\\d* \\| ")).match(report).hasMatch(),
             qPrintable(report));
}

// The meeting layer asks the call for its local reports on a timer of its
// own; the call makes none by itself.
void CallTest::localReportsComeOnRequest()
{
    connectCall();
    QSignalSpy reports(m_a->call.get(), &Call::localReportCompleted);
    QTimer frames;
    sendCamera(frames);
    const QRegularExpression encoded(QStringLiteral("framesEncoded: [1-9]"));
    // B's own report shows that the call has been running long enough for video to get through; A
    // must still have reported nothing.
    QTRY_VERIFY_WITH_TIMEOUT(m_b->call->remoteReport().contains(QLatin1String("framesDecoded: ")), kWaitMs);
    QCOMPARE(reports.count(), 0);

    QElapsedTimer timer;
    timer.start();
    while ((reports.isEmpty() || !encoded.match(reports.last().at(1).toString()).hasMatch())
           && timer.elapsed() < kWaitMs) {
        // Asked again every 300 ms, because a report can be made before the first frame is
        // encoded.
        m_a->call->requestLocalStats();
        QTest::qWait(300);
    }
    // Must precede last(), which is not valid on an empty list.
    QVERIFY(!reports.isEmpty());
    const QString report = reports.last().at(1).toString();
    QVERIFY2(encoded.match(report).hasMatch(), qPrintable(report));
    QCOMPARE(reports.last().at(0).toString(), QStringLiteral("camera"));
    QCOMPARE(m_a->call->localDescriptor(), QStringLiteral("camera"));
    for (const char *label : {"bytesSent: ", "framesSent: ", "packetsSent: ", "encoderImplementation: ",
                              "bitrate(kbps): "})
        QVERIFY2(report.contains(QLatin1String(label)), label);
}

// The client layer's path: its renderer's VideoSource goes to the call as it
// is, and frames stop when it is taken off again.
void CallTest::remoteVideoReachesARendererSource()
{
    connectCall();
    QTimer frames;
    sendCamera(frames);
    QTRY_VERIFY_WITH_TIMEOUT(m_b->call->remoteReport().contains(QLatin1String("framesDecoded: ")), kWaitMs);
    // Lives on this function's stack while the call lives until cleanup, so it has to be taken off
    // the call before the function ends.
    cwrtc::VideoSource renderer;
    QSignalSpy shown(&renderer, &vidrel::QTVideoSource::frameChanged);
    // A separate TrackConfig with the same type and descriptor as the one A added is enough to
    // name the track.
    const TrackConfig camera(TrackConfig::Camera, QStringLiteral("camera"));
    m_b->call->addSink(camera, &renderer);
    // Several frames show a running stream, not just a single picture.
    QTRY_VERIFY_WITH_TIMEOUT(shown.size() >= 3, kWaitMs);
    QCOMPARE(QSize(renderer.frame()->width(), renderer.frame()->height()), QSize(320, 240));

    m_b->call->removeSink(camera, &renderer);
    // Lets frames already on their way arrive before the count is cleared. In the 500 ms that
    // follow, the timer fires about seven times, so a sink still attached would be noticed.
    QTest::qWait(200);
    shown.clear();
    QTest::qWait(500);
    QCOMPARE(shown.size(), 0);
}

void CallTest::hangUpEndsBothSides()
{
    connectCall();
    m_a->call->hangUp();
    // The state changes inside hangUp itself; Disconnected follows later, once events have been
    // processed.
    QCOMPARE(m_a->call->state(), Call::Disconnecting);
    // A second hang-up only tells the remote party again.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("Not adding CLOSE action as call is not active."));
    m_a->call->hangUp();
    QCOMPARE(m_a->call->state(), Call::Disconnecting);
    QTRY_COMPARE_WITH_TIMEOUT(m_a->call->state(), Call::Disconnected, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_b->call->state(), Call::Disconnected, kWaitMs);
    // The channel is gone: a record cannot leave.
    QSignalSpy errors(m_b->call.get(), &Call::dataChannelError);
    // sendData reports the failure through dataChannelError, here on the side that did not hang
    // up.
    m_b->call->sendData("late");
    QVERIFY(waitForCount(errors, 1, kWaitMs));
    QCOMPARE(errors.first().at(0).value<Call::DataChannelError>(), Call::SendDataError);
}

// From Idle there is nothing to close, so the state goes straight to Disconnected in a single
// change, without passing through Disconnecting.
void CallTest::hangUpInIdleStillTellsTheRemoteParty()
{
    QSignalSpy hangUps(&m_b->signaling, &InMemorySignaling::hangUpReceived);
    QSignalSpy states(m_a->call.get(), &Call::stateChanged);
    QCOMPARE(m_a->call->state(), Call::Idle);
    m_a->call->hangUp();
    QCOMPARE(m_a->call->state(), Call::Disconnected);
    QCOMPARE(states.count(), 1);
    QVERIFY(waitForCount(hangUps, 1, kWaitMs));
    QCOMPARE(hangUps.first().at(0).toUuid(), m_callId);
}

void CallTest::messagesForAnotherCallAreDropped_data()
{
    QTest::addColumn<QString>("subject");
    QTest::newRow("accept-call") << QStringLiteral("accept-call");
    QTest::newRow("hang-up") << QStringLiteral("hang-up");
    QTest::newRow("reject-file") << QStringLiteral("reject-file");
}

// Emits the signals of A's signaling object directly, as if they came from the other end. The
// expected warning proves that the message was seen and dropped.
void CallTest::messagesForAnotherCallAreDropped()
{
    QFETCH(QString, subject);
    const QUuid other = QUuid::createUuid();
    // Gives A a real pending file, so in the reject-file row the foreign call id is the only
    // reason to drop the message.
    const QUuid fileId = m_a->call->sendFile(QUrl::fromLocalFile(QStringLiteral("/tmp/x")), QUuid::createUuid());
    QSignalSpy rejected(m_a->call.get(), &Call::sendFileRejected);
    QSignalSpy states(m_a->call.get(), &Call::stateChanged);
    QTest::ignoreMessage(QtWarningMsg, "The message is not for me. Discarding it");
    if (subject == QLatin1String("accept-call"))
        Q_EMIT m_a->signaling.acceptCallReceived(other);
    else if (subject == QLatin1String("hang-up"))
        Q_EMIT m_a->signaling.hangUpReceived(other);
    else
        Q_EMIT m_a->signaling.rejectFileReceived(other, fileId);
    QTest::qWait(100);
    QCOMPARE(states.count(), 0);
    QCOMPARE(rejected.count(), 0);
    QCOMPARE(m_a->call->state(), Call::Idle);
}

// Uses a call of its own, because those from init already have signaling. The null id tells the
// caller that no offer was made.
void CallTest::sendFileWithoutSignalingGivesANullId()
{
    Call call(QUuid::createUuid(), cwrtc::IceServers());
    QTest::ignoreMessage(QtWarningMsg, "Not SignalingInterface implementation setted.");
    QVERIFY(call.sendFile(QUrl::fromLocalFile(QStringLiteral("/tmp/x")), QUuid::createUuid()).isNull());
}

int main(int argc, char *argv[])
{
    // Comes before the application object is created, and so before initTestCase starts the core.
    CastwellTest::enterPrivateNetwork(argv);
    return CastwellTest::runTest<QCoreApplication, CallTest>(argc, argv);
}

#include "CallTest.moc"
