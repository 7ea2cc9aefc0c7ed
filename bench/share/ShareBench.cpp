// Screen sharing through the media engine: in-process to a second call of
// the same engine (VP8, then H.264), or to a far peer on loopback. See
// CMakeLists.txt for the command line.

#include <cwrtc/CWRtc.h>
#include <cwrtc/Call.h>
#include <cwrtc/TrackConfig.h>

#include "BenchSignaling.h"
#include "CapturerOptions.h"
#include "FrameStageLog.h"
#include "SenderStats.h"
#include "StageBreakdown.h"
#include "ThreadCpu.h"
#include "TimeCodeProbe.h"
#include "TimeCodeWindow.h"
#include "WebRTCCore.h"

#include "modules/desktop_capture/desktop_capturer.h"
#include "rtc_base/network_constants.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <csignal>
#include <functional>
#include <unistd.h>

using cwrtc::Call;
using cwrtc::CWRtc;
using cwrtc::TrackConfig;

namespace {

// Limits the wait for the connection and, in-process, the wait for the first decoded frame; a far
// peer gets three times as long to connect.
constexpr int kConnectMs = 20000;
constexpr int kWarmUpMs = 2000;
constexpr int kReportedSeconds = 10;

// Once set it stays set, so every later wait with Stop::Ends returns without blocking.
bool g_stop = false;
// The event loop of the wait in progress: whatever may make its condition
// true quits it, and the wait checks again. Main thread only.
QPointer<QEventLoop> g_waitLoop;

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

// Makes the wait in progress look at its condition again. Main thread.
void wake()
{
    if (g_waitLoop)
        g_waitLoop->quit();
}

// Ignored is for waits that must still run after a stop signal: closing the calls and fetching the
// far peer's frames.
enum class Stop { Ends, Ignored };

// Blocks in the event loop until done() holds, the time is up or (unless
// told otherwise: the orderly close after a stop) the bench is stopped;
// done() is checked whenever wake() is called.
bool waitUntil(const std::function<bool()> &done, int timeoutMs, Stop stop = Stop::Ends)
{
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    timeout.start(timeoutMs);
    // Waits may nest, for example when a slot run by this loop starts another one. The outer loop
    // is put back afterwards, so that wake() reaches it again and g_waitLoop does not stay on a
    // finished wait.
    const QPointer<QEventLoop> outer = g_waitLoop;
    g_waitLoop = &loop;
    // The condition is tested before the first exec, so one that already holds does not block. A
    // wake for something else only causes another round, and the timer turning inactive is what
    // marks the time as up.
    while (!done() && !(g_stop && stop == Stop::Ends) && timeout.isActive())
        loop.exec();
    g_waitLoop = outer;
    // Asked once more, so a condition that came true just at the deadline still counts as success.
    return done();
}

void pause(int ms)
{
    // The condition never holds, so only the time or a stop signal ends this. The measuring code
    // divides by the time really elapsed, so a window cut short still gives correct rates.
    waitUntil([] { return false; }, ms);
}

// SIGINT and SIGTERM end the bench through a pipe the event loop watches.
int g_stopPipe[2] = {-1, -1};

void watchStopSignals(QObject *parent)
{
    // Without a pipe no handler is installed, and the signals keep their default effect of ending
    // the process.
    if (pipe(g_stopPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(g_stopPipe[0], QSocketNotifier::Read, parent);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier] {
        char byte;
        (void)!read(g_stopPipe[0], &byte, 1);
        // One signal is enough. Later ones still write to the pipe, but nothing reads them.
        notifier->setEnabled(false);
        g_stop = true;
        wake();
    });
    // A signal handler may only call async-signal-safe functions; write is one, while Qt's event
    // functions are not. The lambda has to be free of captures to convert to a handler, which is
    // why the pipe is a global.
    const auto onSignal = [](int) { (void)!write(g_stopPipe[1], "x", 1); };
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
}

// The CPU of the whole process, of the engine's threads and of the main
// thread over a measured interval, then per thread name.
void printCpu(const QString &prefix, const ThreadCpu::Sample &spent, double seconds)
{
    // CPU seconds divided by wall seconds gives cores: 3 CPU seconds over 10 s print as 0.300.
    // With several busy threads the figure for the process can exceed 1.
    out() << prefix << " cpu_seconds=" << QString::number(seconds, 'f', 2)
          << " cpu_process_cores=" << QString::number(spent.wholeSeconds / seconds, 'f', 3)
          << " cpu_engine_cores=" << QString::number(spent.engineSeconds / seconds, 'f', 3)
          << " cpu_main_thread_cores=" << QString::number(spent.mainSeconds / seconds, 'f', 3) << Qt::endl;
    out() << prefix << " cpu_threads " << ThreadCpu::perThreadText(spent, seconds) << Qt::endl;
}

void printFramesPerSecond(const QString &prefix, const QVector<qint64> &perSecond)
{
    QStringList counts;
    // A run with fewer samples prints just those it has, and none at all leaves the list empty.
    for (int i = 0; i < std::min(kReportedSeconds, int(perSecond.size())); ++i)
        counts.append(QString::number(perSecond.at(i)));
    out() << prefix << " frames_per_second_first_" << kReportedSeconds << "s=" << counts.join(QLatin1Char(','))
          << Qt::endl;
}

// Each change's way from its painting to its decoding, per frame, then the
// median of every step and gap.
void printStages(const QString &prefix, const QVector<StageBreakdown::FarFrame> &received)
{
    // The records are taken out before the log is stopped. Each run starts the log again through
    // startStageLog.
    const StageBreakdown breakdown(cwrtc::FrameStageLog::instance().take(), received);
    cwrtc::FrameStageLog::instance().stop();
    for (const QString &line : breakdown.frameLines())
        out() << prefix << " frame " << line << Qt::endl;
    out() << prefix << " stages " << breakdown.summary() << Qt::endl;
}

void startStageLog()
{
    cwrtc::FrameStageLog::instance().start(&TimeCodeProbe::readArgb);
}

QVector<StageBreakdown::FarFrame> decodedHere(const TimeCodeProbe &probe)
{
    QVector<StageBreakdown::FarFrame> frames;
    for (const auto &decoded : probe.decodedFrames()) {
        // In-process only the painting and decoding times are known; the packet times keep the
        // defaults of FarFrame.
        StageBreakdown::FarFrame frame;
        frame.painted = decoded.first;
        frame.decodedMs = decoded.second;
        frames.append(frame);
    }
    return frames;
}

// The far peer's list of decoded frames: [painted, first packet, last
// packet, decoded], null where it does not know.
QVector<StageBreakdown::FarFrame> fetchFarFrames(const QUrl &offerUrl)
{
    QUrl url = offerUrl;
    url.setPath(QStringLiteral("/frames"));
    url.setQuery(QString());
    QNetworkAccessManager network;
    network.setProxy(QNetworkProxy::NoProxy);
    QNetworkReply *reply = network.get(QNetworkRequest(url));
    QObject::connect(reply, &QNetworkReply::finished, wake);
    // A share without a time limit is ended by a signal, and its frames are still wanted, so the
    // stop is ignored here. If the request fails, the body does not parse to an array and the list
    // comes back empty.
    waitUntil([reply] { return reply->isFinished(); }, 10000, Stop::Ignored);
    QVector<StageBreakdown::FarFrame> frames;
    const QJsonArray list = QJsonDocument::fromJson(reply->readAll()).array();
    reply->deleteLater();
    // A null, or a row that is too short, becomes -1: [1000, null, 1012.5, 1020] gives painted
    // 1000, first packet -1, last packet 1012.5 and decoded 1020.
    const auto number = [](const QJsonValue &value) { return value.isDouble() ? value.toDouble() : -1.0; };
    for (const QJsonValue &each : list) {
        const QJsonArray row = each.toArray();
        StageBreakdown::FarFrame frame;
        frame.painted = qint64(number(row.at(0)));
        frame.firstPacketMs = number(row.at(1));
        frame.lastPacketMs = number(row.at(2));
        frame.decodedMs = number(row.at(3));
        frames.append(frame);
    }
    return frames;
}

int firstScreenId()
{
    const auto capturer = webrtc::DesktopCapturer::CreateScreenCapturer(cwrtc::createCapturerOptions());
    webrtc::DesktopCapturer::SourceList screens;
    // main tests for -2 as "no screen". It cannot be -1, which the capture library uses for the
    // full desktop.
    if (!capturer || !capturer->GetSourceList(&screens) || screens.empty())
        return -2;
    return int(screens.front().id);
}

// The offer with its video section reduced to one codec (and that codec's
// retransmission payloads), so that the answer can only choose it.
QString keepOnlyCodec(const QString &sdp, const QString &codec)
{
    // Works on the first video section only: start is its "m=video" line and end the next "m="
    // line, or the end of the text when video comes last.
    QStringList lines = sdp.split(QStringLiteral("\r\n"));
    int start = -1;
    int end = lines.size();
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].startsWith(QLatin1String("m="))) {
            if (start >= 0) {
                end = i;
                break;
            }
            if (lines[i].startsWith(QLatin1String("m=video")))
                start = i;
        }
    }
    // An offer without video has nothing to reduce and passes unchanged; it does not count as a
    // missing codec.
    if (start < 0)
        return sdp;
    QStringList kept;
    const QRegularExpression rtpmap(QStringLiteral("^a=rtpmap:(\\d+) ([^/]+)/"));
    const QRegularExpression apt(QStringLiteral("^a=fmtp:(\\d+) apt=(\\d+)"));
    // One codec can have several payload numbers, such as H264 with different profiles, and all of
    // them are kept. "a=rtpmap:96 VP8/90000" adds 96 when VP8 is wanted.
    for (int i = start; i < end; ++i) {
        const auto match = rtpmap.match(lines[i]);
        if (match.hasMatch() && match.captured(2).compare(codec, Qt::CaseInsensitive) == 0)
            kept.append(match.captured(1));
    }
    // A retransmission payload names the payload it repeats: "a=fmtp:97 apt=96" adds 97 once 96 is
    // kept. This is a pass of its own because the list of codec payloads has to be complete first.
    for (int i = start; i < end; ++i) {
        const auto match = apt.match(lines[i]);
        if (match.hasMatch() && kept.contains(match.captured(2)))
            kept.append(match.captured(1));
    }
    // The empty result tells offerOnly that the codec is not in the offer.
    if (kept.isEmpty())
        return QString();
    const QRegularExpression payloadLine(QStringLiteral("^a=(rtpmap|fmtp|rtcp-fb):(\\d+)"));
    QStringList result = lines.mid(0, start);
    // The first three fields are media, port and protocol, and the payload list follows. With 96
    // and 97 kept, "m=video 9 UDP/TLS/RTP/SAVPF 96 97 98 99" becomes "m=video 9 UDP/TLS/RTP/SAVPF
    // 96 97".
    QStringList mline = lines[start].split(QLatin1Char(' '));
    result.append((mline.mid(0, 3) + kept).join(QLatin1Char(' ')));
    for (int i = start + 1; i < end; ++i) {
        // Attributes of a dropped payload have to go with it, since the media line no longer lists
        // that number. Lines not tied to a payload number, such as the mid or the ICE credentials,
        // stay.
        const auto match = payloadLine.match(lines[i]);
        if (match.hasMatch() && !kept.contains(match.captured(2)))
            continue;
        result.append(lines[i]);
    }
    // Later sections follow untouched, along with the empty last piece that restores the final
    // CRLF.
    result += lines.mid(end);
    return result.join(QStringLiteral("\r\n"));
}

TrackConfig screenTrack(int screenId)
{
    // The sender's track and the receiver's sink are both described by this config. Its name is
    // also the id that runInProcess looks for in remoteTrackAdded, so the two must stay the same.
    TrackConfig screen(TrackConfig::Screen, QStringLiteral("screen"));
    screen.setScreenId(screenId);
    return screen;
}

qint64 percentile(QVector<qint64> values, double fraction)
{
    // With no values the result is -1, which is then printed as the latency. Otherwise the index
    // is cut down to a whole number: 10 values at 0.5 give index 5, the sixth smallest. The upper
    // bound keeps a fraction of 1 inside the list.
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    return values.at(std::min(values.size() - 1, int(fraction * values.size())));
}

// The answer can only choose `codec` when the offer names no other; empty
// `codec` leaves the offer alone.
std::function<QString(const QString &)> offerOnly(const QString &codec, bool *codecMissing)
{
    // An empty function, which BenchSignaling tests for before it calls one.
    if (codec.isEmpty())
        return {};
    return [codec, codecMissing](const QString &sdp) {
        // When the codec is absent the offer goes out whole and the flag records it; once set, it
        // stays set over later offers. The flag is written through a pointer, so it has to outlive
        // every offer sent with this function.
        const QString reduced = keepOnlyCodec(sdp, codec);
        *codecMissing = *codecMissing || reduced.isEmpty();
        return reduced.isEmpty() ? sdp : reduced;
    };
}

// One codec, shared to a second call of this engine; prints its lines.
bool runInProcess(const QString &codec, int seconds, int screenId, const QSize &size)
{
    CWRtc *facade = CWRtc::instance();
    const QUuid callId = QUuid::createUuid();
    BenchSignaling signalingA;
    BenchSignaling signalingB;
    BenchSignaling::join(signalingA, signalingB);
    bool codecMissing = false;
    signalingA.rewriteOffer = offerOnly(codec, &codecMissing);
    // Both calls get the same id because the joined signalling passes ids on unchanged.
    const QSharedPointer<Call> sender = facade->createCall(callId);
    const QSharedPointer<Call> receiver = facade->createCall(callId);
    sender->setSignaling(&signalingA);
    receiver->setSignaling(&signalingB);
    QObject::connect(sender.get(), &Call::stateChanged, wake);
    QObject::connect(receiver.get(), &Call::stateChanged, wake);
    // Nobody is there to answer, so the receiver accepts as soon as the call-up reaches it.
    QObject::connect(&signalingB, &BenchSignaling::callUpReceived, receiver.get(), [&] { receiver->acceptCall(); });
    TimeCodeProbe probe;
    // Only the first frame is waited for; later frames need not wake anyone.
    probe.onFrame = [&probe, receiver = receiver.get()] {
        // wake() belongs to the main thread, but a frame may be delivered on another one. The
        // queued call moves it to the receiver's thread.
        if (probe.frames() == 1)
            QMetaObject::invokeMethod(receiver, wake, Qt::QueuedConnection);
    };
    QObject::connect(receiver.get(), &Call::remoteTrackAdded, receiver.get(), [&](const QString &id) {
        if (id == QLatin1String("screen"))
            receiver->addSink(screenTrack(screenId), &probe);
    });
    QString negotiated;
    QObject::connect(receiver.get(), &Call::remoteReportCompleted, receiver.get(), [&](QString, QString report) {
        // Takes the codec really in use from the receiver's own report: "video/VP8 96" gives VP8.
        // If no report names one, the result line shows "?".
        const auto match = QRegularExpression(QStringLiteral("video/(\\w+) \\d+")).match(report);
        if (match.hasMatch())
            negotiated = match.captured(1);
    });
    // With an empty URL the statistics are not posted; they only supply the frames sent per
    // second.
    SenderStats stats(sender.get(), QUrl());

    const QString prefix = QStringLiteral("share in-process codec=") + codec;
    const auto fail = [&](const QString &why) {
        out() << prefix << " error=\"" << why << "\"" << Qt::endl;
        facade->deinit();
        return false;
    };
    sender->callUp();
    if (!waitUntil([&] { return sender->state() == Call::Connected && receiver->state() == Call::Connected; },
                   kConnectMs))
        return fail(QStringLiteral("the calls did not connect"));
    // The screen is added only once both ends are connected, so the time for setting up the call
    // is not part of the wait for the first frame.
    sender->addTrack(screenTrack(screenId));
    stats.start(QDateTime::currentMSecsSinceEpoch());
    if (!waitUntil([&] { return probe.frames() > 0; }, kConnectMs))
        return fail(codecMissing ? QStringLiteral("codec not offered") : QStringLiteral("no decoded frame"));
    pause(kWarmUpMs);

    // Start-up and warm-up frames are cleared away before the measurement. The CPU sample and the
    // clock are then started next to each other, so that both cover the same interval.
    probe.reset();
    startStageLog();
    const ThreadCpu cpu(getpid());
    const ThreadCpu::Sample cpuStart = cpu.sample();
    QElapsedTimer window;
    window.start();
    pause(seconds * 1000);
    // Frames, time and CPU are read straight after the pause, before any printing, so the output
    // does not count towards them.
    const int frames = probe.frames();
    const double elapsed = window.elapsed() / 1000.0;
    const ThreadCpu::Sample spent = ThreadCpu::between(cpuStart, cpu.sample());
    const QVector<qint64> latencies = probe.latencies();
    // Ends the delivery to the probe before its remaining figures are read below.
    receiver->removeSink(screenTrack(screenId), &probe);
    stats.stop();

    out() << prefix << " negotiated=" << (negotiated.isEmpty() ? "?" : negotiated)
          << " size=" << size.width() << "x" << size.height()
          << " fps=" << QString::number(frames / elapsed, 'f', 2)
          << " latency_median_ms=" << percentile(latencies, 0.5)
          << " latency_p95_ms=" << percentile(latencies, 0.95)
          << " cpu_s_per_frame=" << QString::number(frames ? spent.wholeSeconds / frames : 0.0, 'f', 5)
          << " frames=" << frames << " unreadable_time_codes=" << probe.unreadable() << Qt::endl;
    // These counts begin at the first sent frame and so include the warm-up, unlike the figures
    // above, which cover the measured window only.
    printFramesPerSecond(prefix + QStringLiteral(" sent"), stats.framesPerSecond());
    printCpu(prefix + QStringLiteral(" (both ends)"), spent, elapsed);
    printStages(prefix, decodedHere(probe));

    facade->closeCall(sender);
    // Both ends still talk through the two signalling objects, which are destroyed on return, so
    // the close is waited for even after a stop signal.
    waitUntil([&] { return sender->state() == Call::Disconnected && receiver->state() == Call::Disconnected; },
              10000, Stop::Ignored);
    facade->deinit();
    return true;
}

double meanOf(const QJsonObject &first, const QJsonObject &last, const char *sum, const char *count)
{
    // The reported sums are running totals, so the mean is taken between two reports: qpSum going
    // from 300 to 2300 while framesEncoded goes from 10 to 110 gives 20. With no new frames in
    // between, the result is -1.
    const double frames = last.value(QLatin1String(count)).toDouble() - first.value(QLatin1String(count)).toDouble();
    if (frames <= 0)
        return -1;
    return (last.value(QLatin1String(sum)).toDouble() - first.value(QLatin1String(sum)).toDouble()) / frames;
}

// Shares to the far peer for `seconds` (0: until stopped), posting the
// sender statistics to statsUrl once a second; prints the frames sent per
// second, the encoder's figures and the CPU of the whole interval.
bool runToFarPeer(const QUrl &url, const QUrl &statsUrl, const QString &codec, int seconds, int screenId)
{
    CWRtc *facade = CWRtc::instance();
    BenchSignaling signaling(url);
    bool codecMissing = false;
    signaling.rewriteOffer = offerOnly(codec, &codecMissing);
    QObject::connect(&signaling, &BenchSignaling::farPeerFailed, wake);
    const QSharedPointer<Call> call = facade->createCall(QUuid());
    // The far peer's answer carries no call id. The signalling takes it from here, so this comes
    // before the track is added and the offer goes out.
    signaling.callId = call->callId();
    call->setSignaling(&signaling);
    QObject::connect(call.get(), &Call::stateChanged, wake);
    SenderStats stats(call.get(), statsUrl);

    // The interval begins before the track is added, so the CPU figures include connecting. The
    // in-process run leaves that out.
    const ThreadCpu cpu(getpid());
    const ThreadCpu::Sample cpuStart = cpu.sample();
    QElapsedTimer elapsed;
    elapsed.start();
    // Video only: one offer, answered once. No data channel is asked for.
    const qint64 shareStartedAt = QDateTime::currentMSecsSinceEpoch();
    startStageLog();
    call->addTrack(screenTrack(screenId));
    stats.start(shareStartedAt);
    // The wait also ends on a signalling error, a stop signal or the time limit, so the state is
    // checked again to tell a connection from those.
    const bool connected = waitUntil([&] { return call->state() == Call::Connected || !signaling.lastError.isEmpty(); },
                                     kConnectMs * 3)
        && call->state() == Call::Connected;
    if (!connected) {
        out() << "share far-peer error=\""
              << (signaling.lastError.isEmpty() ? QStringLiteral("not connected") : signaling.lastError) << "\""
              << Qt::endl;
        facade->deinit();
        return false;
    }
    out() << "share far-peer connected url=" << url.toString() << " after_ms=" << elapsed.elapsed()
          << (codec.isEmpty() ? QString() : QStringLiteral(" codec=") + codec) << Qt::endl;
    // Ends when the call drops, the time is up or the bench is stopped. With 0 seconds the limit
    // is INT_MAX milliseconds, about 24 days.
    waitUntil([&] { return call->state() != Call::Connected; }, seconds > 0 ? seconds * 1000 : INT_MAX);
    stats.stop();
    const ThreadCpu::Sample spent = ThreadCpu::between(cpuStart, cpu.sample());
    const double secondsSpent = elapsed.elapsed() / 1000.0;

    const QString prefix = QStringLiteral("share far-peer");
    const QJsonObject first = stats.first();
    const QJsonObject last = stats.last();
    printFramesPerSecond(prefix + QStringLiteral(" sent"), stats.framesPerSecond());
    // The counters are totals from the last report, while the two means cover the span from the
    // first report with a sent frame to the last. Without any report the names are blank and the
    // counters 0.
    out() << prefix << " codec=" << last.value(QStringLiteral("mimeType")).toString()
          << " encoder=" << last.value(QStringLiteral("encoderImplementation")).toString()
          << " frames_encoded=" << last.value(QStringLiteral("framesEncoded")).toDouble()
          << " frames_sent=" << last.value(QStringLiteral("framesSent")).toDouble()
          << " mean_qp=" << QString::number(meanOf(first, last, "qpSum", "framesEncoded"), 'f', 1)
          << " mean_encode_ms="
          << QString::number(1000 * meanOf(first, last, "totalEncodeTime", "framesEncoded"), 'f', 2)
          << " bytes_sent=" << last.value(QStringLiteral("bytesSent")).toDouble() << Qt::endl;
    printCpu(prefix, spent, secondsSpent);
    // Fetching the far peer's list comes after the CPU sample was taken, so its cost is not in the
    // printed figures.
    printStages(prefix, fetchFarFrames(url));
    out() << "share far-peer ended state=" << Call::stateName(call->state()) << Qt::endl;
    facade->closeCall(call);
    waitUntil([&] { return call->state() == Call::Disconnected; }, 10000, Stop::Ignored);
    facade->deinit();
    return true;
}

bool isLoopbackUrl(const QUrl &url)
{
    if (url.scheme() != QLatin1String("http"))
        return false;
    return url.host() == QLatin1String("localhost") || QHostAddress(url.host()).isLoopback();
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Screen sharing through the media engine."));
    parser.addHelpOption();
    const QCommandLineOption secondsOption(QStringLiteral("seconds"), QStringLiteral("Measure (or share) this long."),
                                           QStringLiteral("seconds"), QStringLiteral("10"));
    const QCommandLineOption fpsOption(QStringLiteral("fps"), QStringLiteral("Screen capture frame rate."),
                                       QStringLiteral("fps"), QStringLiteral("15"));
    const QCommandLineOption peerOption(QStringLiteral("peer"),
                                        QStringLiteral("Share to the far peer whose offer URL (loopback) this is."),
                                        QStringLiteral("url"));
    const QCommandLineOption statsOption(QStringLiteral("stats-url"),
                                         QStringLiteral("With --peer: POST the sender statistics here (loopback) "
                                                        "once a second."),
                                         QStringLiteral("url"));
    const QCommandLineOption codecOption(
        QStringLiteral("codec"),
        QStringLiteral("VP8 or H264: the only codec offered. In-process also both (the default); "
                       "with --peer the engine's own choice when not given."),
        QStringLiteral("codec"));
    parser.addOptions({secondsOption, fpsOption, peerOption, statsOption, codecOption});
    parser.process(app);
    const int seconds = parser.value(secondsOption).toInt();
    const QString codec = parser.value(codecOption).toUpper();
    // The value was upper-cased, so "vp8" is accepted. BOTH means two runs one after the other,
    // which only the in-process mode does. Wrong arguments exit with 2, a failed run with 1.
    if (!codec.isEmpty() && codec != QLatin1String("VP8") && codec != QLatin1String("H264")
        && !(codec == QLatin1String("BOTH") && !parser.isSet(peerOption))) {
        out() << "share error=\"unknown codec " << codec << "\"" << Qt::endl;
        return 2;
    }
    watchStopSignals(&app);

    QScreen *screen = QGuiApplication::primaryScreen();
    const QSize size = screen->size();
    // In-process the bench paints its own screen; a far peer's screen is
    // painted by someone else, and no window of ours may cover it.
    std::unique_ptr<TimeCodeWindow> window;
    if (!parser.isSet(peerOption)) {
        // Held until main returns, so the same window is painted through both codec runs; the
        // waits keep the event loop going that it needs for this.
        window = std::make_unique<TimeCodeWindow>();
        window->setGeometry(screen->geometry());
        window->show();
    }

    CWRtc *facade = CWRtc::instance();
    facade->init();
    facade->setMaxFps(parser.value(fpsOption).toInt());
    facade->setMaxDesktopSize(size);
    // Loopback only: every other kind of interface is left out of gathering.
    webrtc::PeerConnectionFactoryInterface::Options options;
    // Every bit is set except the loopback one. The mask goes by the kind of interface and not by
    // address, and it has to be set before a call is created, because existing connections do not
    // take it up.
    options.network_ignore_mask = ~int(rtc::ADAPTER_TYPE_LOOPBACK);
    cwrtc::WebRTCCore::instance()->peerConnectionFactory()->SetOptions(options);

    const int screenId = firstScreenId();
    if (screenId == -2) {
        out() << "share error=\"no screen to share on DISPLAY\"" << Qt::endl;
        return 1;
    }

    bool ok = true;
    if (parser.isSet(peerOption)) {
        const QUrl url(parser.value(peerOption));
        const QUrl statsUrl(parser.value(statsOption));
        if (!isLoopbackUrl(url) || (parser.isSet(statsOption) && !isLoopbackUrl(statsUrl))) {
            out() << "share error=\"the far peer and the statistics must be http URLs on loopback\"" << Qt::endl;
            return 2;
        }
        // The option's default of 10 applies in-process only; with a far peer, leaving it out
        // means sharing until stopped.
        ok = runToFarPeer(url, statsUrl, codec, parser.isSet(secondsOption) ? seconds : 0, screenId);
    } else {
        for (const QString &each : {QStringLiteral("VP8"), QStringLiteral("H264")}) {
            // The run stands before "&& ok", so a failed VP8 run does not keep H264 from being
            // tried, yet still makes the exit code 1. A stop during the first run skips the
            // second.
            if ((codec.isEmpty() || codec == QLatin1String("BOTH") || codec == each) && !g_stop)
                ok = runInProcess(each, seconds, screenId, size) && ok;
        }
    }
    facade->deinit();
    return ok ? 0 : 1;
}
