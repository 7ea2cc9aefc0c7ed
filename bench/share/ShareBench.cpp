// Screen sharing through the media engine: in-process to a second call of
// the same engine (VP8, then H.264), or to a far peer on loopback. See
// CMakeLists.txt for the command line.

#include <cwrtc/CWRtc.h>
#include <cwrtc/Call.h>
#include <cwrtc/TrackConfig.h>

#include "BenchSignaling.h"
#include "CapturerOptions.h"
#include "TimeCodeProbe.h"
#include "TimeCodeWindow.h"
#include "WebRTCCore.h"

#include "modules/desktop_capture/desktop_capturer.h"
#include "rtc_base/network_constants.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QHostAddress>
#include <QRegularExpression>
#include <QScreen>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <functional>
#include <sys/resource.h>

using cwrtc::Call;
using cwrtc::CWRtc;
using cwrtc::TrackConfig;

namespace {

constexpr int kConnectMs = 20000;
constexpr int kWarmUpMs = 2000;

std::atomic<bool> g_stop{false};

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

bool waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && !g_stop) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return done();
}

void pause(int ms)
{
    waitUntil([] { return false; }, ms);
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

int firstScreenId()
{
    const auto capturer = webrtc::DesktopCapturer::CreateScreenCapturer(cwrtc::createCapturerOptions());
    webrtc::DesktopCapturer::SourceList screens;
    if (!capturer || !capturer->GetSourceList(&screens) || screens.empty())
        return -2;
    return int(screens.front().id);
}

// The offer with its video section reduced to one codec (and that codec's
// retransmission payloads), so that the answer can only choose it.
QString keepOnlyCodec(const QString &sdp, const QString &codec)
{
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
    if (start < 0)
        return sdp;
    QStringList kept;
    const QRegularExpression rtpmap(QStringLiteral("^a=rtpmap:(\\d+) ([^/]+)/"));
    const QRegularExpression apt(QStringLiteral("^a=fmtp:(\\d+) apt=(\\d+)"));
    for (int i = start; i < end; ++i) {
        const auto match = rtpmap.match(lines[i]);
        if (match.hasMatch() && match.captured(2).compare(codec, Qt::CaseInsensitive) == 0)
            kept.append(match.captured(1));
    }
    for (int i = start; i < end; ++i) {
        const auto match = apt.match(lines[i]);
        if (match.hasMatch() && kept.contains(match.captured(2)))
            kept.append(match.captured(1));
    }
    if (kept.isEmpty())
        return QString();
    const QRegularExpression payloadLine(QStringLiteral("^a=(rtpmap|fmtp|rtcp-fb):(\\d+)"));
    QStringList result = lines.mid(0, start);
    QStringList mline = lines[start].split(QLatin1Char(' '));
    result.append((mline.mid(0, 3) + kept).join(QLatin1Char(' ')));
    for (int i = start + 1; i < end; ++i) {
        const auto match = payloadLine.match(lines[i]);
        if (match.hasMatch() && !kept.contains(match.captured(2)))
            continue;
        result.append(lines[i]);
    }
    result += lines.mid(end);
    return result.join(QStringLiteral("\r\n"));
}

TrackConfig screenTrack(int screenId)
{
    TrackConfig screen(TrackConfig::Screen, QStringLiteral("screen"));
    screen.setScreenId(screenId);
    return screen;
}

qint64 percentile(QVector<qint64> values, double fraction)
{
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    return values.at(std::min(values.size() - 1, int(fraction * values.size())));
}

// One codec, shared to a second call of this engine; prints one line.
bool runInProcess(const QString &codec, int seconds, int screenId, const QElapsedTimer &clock, const QSize &size)
{
    CWRtc *facade = CWRtc::instance();
    const QUuid callId = QUuid::createUuid();
    BenchSignaling signalingA;
    BenchSignaling signalingB;
    BenchSignaling::join(signalingA, signalingB);
    bool codecMissing = false;
    signalingA.rewriteOffer = [&](const QString &sdp) {
        const QString reduced = keepOnlyCodec(sdp, codec);
        codecMissing = codecMissing || reduced.isEmpty();
        return reduced.isEmpty() ? sdp : reduced;
    };
    const QSharedPointer<Call> sender = facade->createCall(callId);
    const QSharedPointer<Call> receiver = facade->createCall(callId);
    sender->setSignaling(&signalingA);
    receiver->setSignaling(&signalingB);
    QObject::connect(&signalingB, &BenchSignaling::callUpReceived, receiver.get(), [&] { receiver->acceptCall(); });
    TimeCodeProbe probe(clock);
    QObject::connect(receiver.get(), &Call::remoteTrackAdded, receiver.get(), [&](const QString &id) {
        if (id == QLatin1String("screen"))
            receiver->addSink(screenTrack(screenId), &probe);
    });
    QString negotiated;
    QObject::connect(receiver.get(), &Call::remoteReportCompleted, receiver.get(), [&](QString, QString report) {
        const auto match = QRegularExpression(QStringLiteral("video/(\\w+) \\d+")).match(report);
        if (match.hasMatch())
            negotiated = match.captured(1);
    });

    const auto fail = [&](const QString &why) {
        out() << "share in-process codec=" << codec << " error=\"" << why << "\"" << Qt::endl;
        facade->deinit();
        return false;
    };
    sender->callUp();
    if (!waitUntil([&] { return sender->state() == Call::Connected && receiver->state() == Call::Connected; },
                   kConnectMs))
        return fail(QStringLiteral("the calls did not connect"));
    sender->addTrack(screenTrack(screenId));
    if (!waitUntil([&] { return probe.frames() > 0; }, kConnectMs))
        return fail(codecMissing ? QStringLiteral("codec not offered") : QStringLiteral("no decoded frame"));
    pause(kWarmUpMs);

    probe.reset();
    const double cpuStart = cpuSeconds();
    QElapsedTimer window;
    window.start();
    pause(seconds * 1000);
    const int frames = probe.frames();
    const double elapsed = window.elapsed() / 1000.0;
    const double cpu = cpuSeconds() - cpuStart;
    const QVector<qint64> latencies = probe.latencies();
    receiver->removeSink(screenTrack(screenId), &probe);

    out() << "share in-process codec=" << codec << " negotiated=" << (negotiated.isEmpty() ? "?" : negotiated)
          << " size=" << size.width() << "x" << size.height()
          << " fps=" << QString::number(frames / elapsed, 'f', 2)
          << " latency_median_ms=" << percentile(latencies, 0.5)
          << " latency_p95_ms=" << percentile(latencies, 0.95)
          << " cpu_s_per_frame=" << QString::number(frames ? cpu / frames : 0.0, 'f', 5)
          << " frames=" << frames << " unreadable_time_codes=" << probe.unreadable() << Qt::endl;

    facade->closeCall(sender);
    waitUntil([&] { return sender->state() == Call::Disconnected && receiver->state() == Call::Disconnected; },
              10000);
    facade->deinit();
    return true;
}

bool runToFarPeer(const QUrl &url, int seconds, int screenId)
{
    CWRtc *facade = CWRtc::instance();
    BenchSignaling signaling(url);
    const QSharedPointer<Call> call = facade->createCall(QUuid());
    signaling.callId = call->callId();
    call->setSignaling(&signaling);
    // Video only: one offer, answered once. No data channel is asked for.
    call->addTrack(screenTrack(screenId));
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
    out() << "share far-peer connected url=" << url.toString() << "; sharing until stopped" << Qt::endl;
    waitUntil([&] { return call->state() != Call::Connected; }, seconds > 0 ? seconds * 1000 : INT_MAX);
    out() << "share far-peer ended state=" << Call::stateName(call->state()) << Qt::endl;
    facade->closeCall(call);
    waitUntil([&] { return call->state() == Call::Disconnected; }, 10000);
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
    const QCommandLineOption codecOption(QStringLiteral("codec"), QStringLiteral("In-process: VP8, H264 or both."),
                                         QStringLiteral("codec"), QStringLiteral("both"));
    parser.addOptions({secondsOption, fpsOption, peerOption, codecOption});
    parser.process(app);
    const int seconds = parser.value(secondsOption).toInt();

    std::signal(SIGINT, [](int) { g_stop = true; });
    std::signal(SIGTERM, [](int) { g_stop = true; });

    QScreen *screen = QGuiApplication::primaryScreen();
    const QSize size = screen->size();
    QElapsedTimer clock;
    clock.start();
    TimeCodeWindow window(clock);
    window.setGeometry(screen->geometry());
    window.show();
    pause(500);

    CWRtc *facade = CWRtc::instance();
    facade->init();
    facade->setMaxFps(parser.value(fpsOption).toInt());
    facade->setMaxDesktopSize(size);
    // Loopback only: every other kind of interface is left out of gathering.
    webrtc::PeerConnectionFactoryInterface::Options options;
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
        if (!isLoopbackUrl(url)) {
            out() << "share error=\"the far peer must be an http URL on loopback\"" << Qt::endl;
            return 2;
        }
        ok = runToFarPeer(url, parser.isSet(secondsOption) ? seconds : 0, screenId);
    } else {
        const QString codec = parser.value(codecOption).toUpper();
        for (const QString &each : {QStringLiteral("VP8"), QStringLiteral("H264")}) {
            if ((codec == QLatin1String("BOTH") || codec == each) && !g_stop)
                ok = runInProcess(each, seconds, screenId, clock, size) && ok;
        }
    }
    facade->deinit();
    return ok ? 0 : 1;
}
