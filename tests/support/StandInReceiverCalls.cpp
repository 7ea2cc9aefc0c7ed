/*
 * Runs the receiver's end of calls over libwebrtc and measures what arrives. A call-up message
 * builds an entry that holds a signaling object and a cwrtc::Call. Later messages with that call's
 * id are replayed as signals of its signaling object, and what the signaling object sends goes out
 * through the StandInReceiver. Remote tracks feed meters on the engine's threads, which report()
 * reads under a mutex, while files and data records are noted from the call's signals. Entries
 * stay in m_calls, newest last, after their calls end, until reset() or destruction, so reports
 * cover ended calls too. startEngine() comes before the first call-up, since it starts the engine
 * and limits it to loopback.
 */
#include "StandInReceiverCalls.h"

#include "CapturerOptions.h"
#include "CapturerTrackSource.h"
#include "Peer.h"
#include "PeerConfig.h"
#include "ProtocolKeywords.h"
#include "StandInCallSignaling.h"
#include "StandInReceiver.h"
#include "WebRTCCore.h"

#include <cwrtc/AudioManager.h>
#include <cwrtc/Call.h>
#include <cwrtc/IceServers.h>
#include <cwrtc/TrackConfig.h>

#include "api/media_stream_interface.h"
#include "api/video/i420_buffer.h"
#include "api/video/video_frame.h"
#include "api/video/video_sink_interface.h"
#include "modules/desktop_capture/desktop_capturer.h"
#include "rtc_base/network_constants.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>

#include <cmath>
#include <ctime>
#include <deque>
#include <list>
#include <mutex>
#include <vector>

namespace CastwellTest {

namespace {

namespace keywords = xmpp::iq::keywords;

// The system-wide monotonic clock, so that other processes on the machine
// (a bench's painter) can place their own moments against this one's.
int64_t monotonicMicros()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Seconds are widened to 64 bits before the multiplication, so a narrower time_t cannot
    // overflow. Nanoseconds are cut, not rounded: 12 s and 345678901 ns give 12345678.
    return int64_t(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

// Counts the frames a remote video track delivers and keeps the brightness
// of the last one, as the mean luma (0..255) of each cell of a kLumaColumns
// x kLumaRows grid, row by row; so a test can tell what a frame shows (a
// black picture from a bright one) without the picture. A watched point (see
// watch()) notes when the first frame decoded after watch() shows a bright or
// a dark pixel there: the receiver's end of a click-to-change round trip.
// Fed on the engine's decoding thread; read on the main thread.
class VideoMeter : public rtc::VideoSinkInterface<webrtc::VideoFrame>
{
public:
    static constexpr int kLumaColumns = 16;
    static constexpr int kLumaRows = 9;

    // The conversion and the grid are computed before the lock is taken, so a report() on the main
    // thread waits only for the short update of the fields.
    void OnFrame(const webrtc::VideoFrame &frame) override
    {
        // Converted once for both looks at it.
        const rtc::scoped_refptr<webrtc::I420BufferInterface> i420 = frame.video_frame_buffer()->ToI420();
        const std::vector<int> luma = lumaGrid(i420);
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_frames;
        m_width = frame.width();
        m_height = frame.height();
        m_luma = luma;
        // The order of the tests matters: once a change is noted, showsWatched() is no longer
        // called, so both the time and m_watchedLuma stay those of the first matching frame until
        // watch() is called again.
        if (m_watching && m_changedAtUs < 0 && showsWatched(i420))
            m_changedAtUs = monotonicMicros();
    }

    // From now on, the first frame whose luma at (x, y) of a source of that
    // size is above 128 (bright) or below it notes the time it was decoded.
    void watch(int x, int y, const QSize &source, bool bright)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // An empty source size turns the watch off instead of dividing by zero below.
        m_watching = source.width() > 0 && source.height() > 0;
        // The point is kept as a fraction of the source because the decoded frame can have another
        // size. Pixel 960 of a 1920 wide source becomes 0.5, which is column 640 in a frame 1280
        // wide.
        m_watchX = m_watching ? double(x) / source.width() : 0;
        m_watchY = m_watching ? double(y) / source.height() : 0;
        m_bright = bright;
        // Clearing the old time arms the meter again; without this, OnFrame() would skip the check
        // after a first hit.
        m_changedAtUs = -1;
    }

    // Adds to the object the caller has begun, beside its label, kind and active flag.
    // "watchedLuma" appears only while a point is watched and "changedAtUs" only once a change was
    // seen, so a missing key means "not yet" and not zero.
    void report(QJsonObject *figures) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        figures->insert(QStringLiteral("frames"), m_frames);
        figures->insert(QStringLiteral("width"), m_width);
        figures->insert(QStringLiteral("height"), m_height);
        QJsonArray luma;
        for (const int value : m_luma)
            luma.append(value);
        figures->insert(QStringLiteral("luma"), luma);
        if (m_watching)
            figures->insert(QStringLiteral("watchedLuma"), m_watchedLuma);
        // JSON numbers are doubles, which hold whole microseconds exactly up to 2^53, some 285
        // years of clock.
        if (m_changedAtUs >= 0)
            figures->insert(QStringLiteral("changedAtUs"), double(m_changedAtUs));
    }

private:
    // Called with m_mutex held, as it reads the watched point and writes m_watchedLuma. A luma of
    // exactly 128 counts as neither bright nor dark.
    bool showsWatched(const rtc::scoped_refptr<webrtc::I420BufferInterface> &i420)
    {
        if (!i420)
            return false;
        // The clamp keeps a point on or past the edge inside the picture: x equal to the source's
        // width gives the fraction 1.0, which would otherwise index one pixel past the row.
        const int x = qBound(0, int(m_watchX * i420->width()), i420->width() - 1);
        const int y = qBound(0, int(m_watchY * i420->height()), i420->height() - 1);
        // Rows are StrideY() bytes apart, which can be more than the width because of padding.
        const int luma = i420->DataY()[y * i420->StrideY() + x];
        m_watchedLuma = luma;
        return m_bright ? luma > 128 : luma < 128;
    }

    // Every fourth pixel of every fourth row is enough for a mean.
    static std::vector<int> lumaGrid(const rtc::scoped_refptr<webrtc::I420BufferInterface> &buffer)
    {
        // An empty grid stands for a frame without a usable picture, which a test can tell from a
        // black one, whose grid has 144 entries.
        if (!buffer || buffer->width() <= 0 || buffer->height() <= 0)
            return {};
        std::vector<long long> sums(kLumaColumns * kLumaRows, 0);
        std::vector<int> counts(kLumaColumns * kLumaRows, 0);
        const int width = buffer->width();
        const int height = buffer->height();
        for (int y = 0; y < height; y += 4) {
            const uint8_t *row = buffer->DataY() + y * buffer->StrideY();
            // Scaling before dividing spreads the rows evenly over the grid and keeps the index in
            // range. In a 1920 x 1080 frame, the pixel at x 1000, y 600 falls in row 600 * 9 /
            // 1080 = 5 and column 1000 * 16 / 1920 = 8, so in cell 5 * 16 + 8 = 88; the last
            // sampled pixel falls in cell 143.
            const int cellRow = y * kLumaRows / height;
            for (int x = 0; x < width; x += 4) {
                const int cell = cellRow * kLumaColumns + x * kLumaColumns / width;
                sums[cell] += row[x];
                ++counts[cell];
            }
        }
        std::vector<int> means(sums.size(), 0);
        // A narrow picture can leave cells without a sample: at width 32 the sampled columns 0, 4,
        // 8 and so on reach just the even cells. Those cells read 0, as black would, instead of
        // dividing by zero.
        for (size_t i = 0; i < sums.size(); ++i)
            means[i] = counts[i] ? int(sums[i] / counts[i]) : 0;
        return means;
    }

    // Mutable so that the const report() can lock it.
    mutable std::mutex m_mutex;
    int m_frames = 0;
    int m_width = 0;
    int m_height = 0;
    // Empty until the first frame has been decoded.
    std::vector<int> m_luma;
    bool m_watching = false;
    double m_watchX = 0;
    double m_watchY = 0;
    bool m_bright = true;
    int m_watchedLuma = -1;
    // Negative means that no change has been seen since watch() was called; the monotonic clock
    // does not give negative values.
    int64_t m_changedAtUs = -1;
};

// The loudness of what a remote audio track decodes: the root mean square of
// the last 500 ms of samples (full scale 1.0) and the highest such value
// seen, and the pitch of a tone in it: the rate of upward zero crossings of
// the first channel over the same 500 ms (a crossing counts once the signal
// has been below -kHysteresis and then above +kHysteresis, so quiet noise
// counts none). Fed on the engine's audio thread; read on the main thread.
class AudioMeter : public webrtc::AudioTrackSinkInterface
{
public:
    // Works in two passes: the squares of the samples of all channels are summed before the lock,
    // then the crossings of the first channel are counted under it, because m_below carries over
    // from buffer to buffer.
    void OnData(const void *audioData, int bitsPerSample, int sampleRate, size_t channels, size_t frames) override
    {
        // The samples are read as 16-bit integers below, so another format is dropped whole rather
        // than misread; a zero rate or channel count would give no meaningful window.
        if (bitsPerSample != 16 || !audioData || sampleRate <= 0 || channels == 0)
            return;
        const auto *samples = static_cast<const int16_t *>(audioData);
        Buffer buffer;
        buffer.samples = channels * frames;
        buffer.frames = frames;
        for (size_t i = 0; i < buffer.samples; ++i) {
            // Dividing by 32768 maps the 16-bit range to -1.0 up to just under 1.0.
            const double value = samples[i] / 32768.0;
            buffer.sum += value * value;
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        for (size_t frame = 0; frame < frames; ++frame) {
            const double value = samples[frame * channels] / 32768.0;
            // Values between the two thresholds leave m_below as it is, so a wave that dips in one
            // buffer and rises in the next still counts once.
            if (value < -kHysteresis) {
                m_below = true;
            } else if (value > kHysteresis && m_below) {
                m_below = false;
                ++buffer.crossings;
            }
        }
        ++m_buffers;
        m_window.push_back(buffer);
        m_windowSum += buffer.sum;
        m_windowSamples += buffer.samples;
        m_windowFrames += buffer.frames;
        m_windowCrossings += buffer.crossings;
        // Half a second counted in frames, so the channel count does not change the window's
        // length. At 48000 Hz the limit is 24000 frames: with buffers of 480 frames, the 51st
        // brings the sum to 24480 and the oldest is dropped, leaving 50.
        const size_t limit = size_t(sampleRate / 2);
        // The newest buffer stays even when it alone is longer than the limit, so the window is
        // not emptied here. The running sums are reduced by what the oldest buffer added, which
        // must happen before pop_front() ends the reference to it.
        while (m_windowFrames > limit && m_window.size() > 1) {
            const Buffer &oldest = m_window.front();
            m_windowSum -= oldest.sum;
            m_windowSamples -= oldest.samples;
            m_windowFrames -= oldest.frames;
            m_windowCrossings -= oldest.crossings;
            m_window.pop_front();
        }
        // Adding and subtracting doubles over and over can leave a tiny negative sum once the
        // sound stops, and the square root of that would be NaN; hence the floor at zero. A steady
        // level of 0.5 gives sqrt(0.25) = 0.5.
        m_energy = m_windowSamples ? std::sqrt(qMax(0.0, m_windowSum) / double(m_windowSamples)) : 0.0;
        m_peakEnergy = qMax(m_peakEnergy, m_energy);
        // Crossings divided by the window's length in seconds: 220 crossings in 24000 frames at
        // 48000 Hz give 440 Hz. While the window is still filling, its real length is used, so
        // early values are not too low by the missing part.
        m_frequency = m_windowFrames ? double(m_windowCrossings) * sampleRate / double(m_windowFrames) : 0.0;
    }

    void report(QJsonObject *figures) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Counts the buffers delivered, not sample frames.
        figures->insert(QStringLiteral("frames"), m_buffers);
        figures->insert(QStringLiteral("energy"), m_energy);
        figures->insert(QStringLiteral("peakEnergy"), m_peakEnergy);
        figures->insert(QStringLiteral("frequency"), m_frequency);
    }

private:
    // As a 16-bit sample this is about 655, so a wave has to swing to 656 or more on both sides of
    // zero to count.
    static constexpr double kHysteresis = 0.02;

    // What one delivery added to the running sums, kept so that exactly this can be taken out
    // again when it leaves the window. The sum and samples cover all channels, the frames and
    // crossings one.
    struct Buffer
    {
        double sum = 0;
        size_t samples = 0;
        size_t frames = 0;
        size_t crossings = 0;
    };

    mutable std::mutex m_mutex;
    int m_buffers = 0;
    std::deque<Buffer> m_window;
    double m_windowSum = 0;
    size_t m_windowSamples = 0;
    size_t m_windowFrames = 0;
    size_t m_windowCrossings = 0;
    bool m_below = false;
    double m_energy = 0;
    // Kept for the meter's whole life, so a short sound still shows after the window has gone
    // quiet.
    double m_peakEnergy = 0;
    double m_frequency = 0;
};

// The form without braces is used for the ids in the reports.
QString idText(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces);
}

// Reads the file through the hash instead of loading it whole. A file that cannot be opened gives
// an empty string, which File::toJson() leaves out.
QString sha256Of(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return QString::fromLatin1(hash.result().toHex());
}

// What this process's X screen capturer lists first, as a track of that
// label ("screen" for a remote-control period, "screenAD" standing for a
// presenter's forwarded screen).
cwrtc::TrackConfig displayTrack(const QString &label = QStringLiteral("screen"))
{
    cwrtc::TrackConfig track(cwrtc::TrackConfig::Screen, label);
    const auto capturer = webrtc::DesktopCapturer::CreateScreenCapturer(cwrtc::createCapturerOptions());
    webrtc::DesktopCapturer::SourceList sources;
    // With no capturer or no screen the track is returned all the same, without a screen id set
    // here.
    if (capturer && capturer->GetSourceList(&sources) && !sources.empty())
        track.setScreenId(int(sources.front().id));
    return track;
}

} // namespace

// One call with the client. The meters outlive the call (declared first),
// so the engine never feeds a meter that is gone.
struct StandInReceiverCalls::CallEntry
{
    // What is known of one remote track, found again by its label. It survives the track's removal
    // with active set to false, so the last figures can still be read.
    struct Track
    {
        QString label;
        QString kind;
        bool active = true;
        std::unique_ptr<VideoMeter> video;
        std::unique_ptr<AudioMeter> audio;
        // Holding a reference keeps the track alive until the audio meter has been taken off it.
        rtc::scoped_refptr<webrtc::AudioTrackInterface> audioTrack;
    };

    // The record of one transfer in either direction. It is made before the transfer starts and
    // then filled in by the handlers set in connectFiles().
    struct File
    {
        QUuid id;
        QString name;
        qint64 size = 0;
        qint64 total = 0;
        bool complete = false;
        bool canceled = false;
        bool rejected = false;
        QString sha256;
        QString path;

        QJsonObject toJson() const
        {
            QJsonObject json{{QStringLiteral("fileId"), idText(id)},
                             {QStringLiteral("name"), name},
                             {QStringLiteral("size"), size},
                             {QStringLiteral("total"), total},
                             {QStringLiteral("complete"), complete},
                             {QStringLiteral("canceled"), canceled},
                             {QStringLiteral("rejected"), rejected}};
            if (!sha256.isEmpty())
                json.insert(QStringLiteral("sha256"), sha256);
            return json;
        }
    };

    QUuid callId;
    QString clientUid;
    // A list, so a pointer to a track stays good while others are added.
    std::list<Track> tracks;
    QList<File> received;
    QList<File> sent;
    // The display's picture while a remote-control period runs.
    cwrtc::TrackConfig returnedScreen;
    // The display's picture standing for the presenter's, while the client
    // views the presenter.
    cwrtc::TrackConfig forwardedScreen;
    std::unique_ptr<StandInCallSignaling> signaling;
    // Uses the signaling object through a plain pointer, so it has to be destroyed before it.
    std::unique_ptr<cwrtc::Call> call;

    // Finds the peer among the call's child objects. Callers have to expect null, which means the
    // call has no peer at that moment.
    cwrtc::Peer *peer() const { return call ? call->findChild<cwrtc::Peer *>() : nullptr; }

    // Returns a pointer into the list, good only until the list next changes, so callers use it at
    // once and do not keep it.
    static File *fileIn(QList<File> &files, const QUuid &id)
    {
        for (File &file : files) {
            if (file.id == id)
                return &file;
        }
        return nullptr;
    }

    Track *track(const QString &label)
    {
        for (Track &track : tracks) {
            if (track.label == label)
                return &track;
        }
        return nullptr;
    }

    ~CallEntry()
    {
        // The meters are detached from the audio tracks first: this entry holds its own reference
        // to a track, so the track could live past the call and go on feeding a meter.
        for (Track &track : tracks) {
            if (track.audioTrack && track.audio)
                track.audioTrack->RemoveSink(track.audio.get());
        }
        // The call (and its peer, which holds the video sinks) goes first.
        call.reset();
        signaling.reset();
    }
};

// Listens to the receiver for the whole life of this object; the calls themselves are made later,
// by onMessageReceived(). Registering QUuid lets it travel as an argument through queued signal
// connections.
StandInReceiverCalls::StandInReceiverCalls(StandInReceiver *receiver, QObject *parent)
    : QObject(parent)
    , m_receiver(receiver)
{
    qRegisterMetaType<QUuid>();
    connect(m_receiver, &StandInReceiver::messageReceived, this, &StandInReceiverCalls::onMessageReceived);
    connect(m_receiver, &StandInReceiver::remoteControlGranted, this, &StandInReceiverCalls::onRemoteControlGranted);
    connect(m_receiver, &StandInReceiver::remoteControlEnded, this, &StandInReceiverCalls::onRemoteControlEnded);
    connect(m_receiver, &StandInReceiver::presenterViewRequested, this,
            &StandInReceiverCalls::onPresenterViewRequested);
    // One directory serves the downloads of all calls. reset() leaves it in place, and it is
    // deleted with its contents when this object goes.
    m_downloads = std::make_unique<QTemporaryDir>();
}

// Clearing the calls here, in the body, destroys them while the records and the download directory
// still exist, since members go only after the body has run.
StandInReceiverCalls::~StandInReceiverCalls()
{
    m_calls.clear();
}

// On failure the reason is written to error, which must not be null; the same holds for
// sendData(), sendFile() and watch().
bool StandInReceiverCalls::startEngine(QString *error)
{
    cwrtc::WebRTCCore *core = cwrtc::WebRTCCore::instance();
    core->init();
    if (core->status() != cwrtc::WebRTCCore::Initialized) {
        *error = QStringLiteral("the media engine did not start");
        return false;
    }
    // libwebrtc skips loopback by default; this receiver uses nothing else,
    // so that a manual run never offers the machine's real addresses either.
    webrtc::PeerConnectionFactoryInterface::Options options;
    // The mask replaces libwebrtc's default instead of adding to it, so loopback is let in by
    // being left out of this list. It is set before calls are made, since a peer connection takes
    // the factory's options when it is created.
    options.network_ignore_mask = rtc::ADAPTER_TYPE_ETHERNET | rtc::ADAPTER_TYPE_WIFI | rtc::ADAPTER_TYPE_CELLULAR
        | rtc::ADAPTER_TYPE_VPN | rtc::ADAPTER_TYPE_ANY | rtc::ADAPTER_TYPE_CELLULAR_2G | rtc::ADAPTER_TYPE_CELLULAR_3G
        | rtc::ADAPTER_TYPE_CELLULAR_4G | rtc::ADAPTER_TYPE_CELLULAR_5G;
    core->peerConnectionFactory()->SetOptions(options);
    // The display's own picture, for the remote-control periods.
    cwrtc::CapturerTrackSource::registerFactories(core);
    // The engine plays to the server's first sink unless told; a receiver
    // given PULSE_SINK plays there, away from what a client records.
    const QString sink = qEnvironmentVariable("PULSE_SINK");
    if (!sink.isEmpty())
        cwrtc::AudioManager::instance()->setOutputDeviceById(sink);
    return true;
}

// Goes from the newest call to the oldest and uses the first whose data channel is open, so an
// ended call at the end of the list does not hide an older one that still runs. True means the
// record was handed to the call, not that it arrived.
bool StandInReceiverCalls::sendData(const QByteArray &record, QString *error)
{
    for (auto it = m_calls.crbegin(); it != m_calls.crend(); ++it) {
        const CallEntry *entry = it->get();
        const cwrtc::Peer *peer = entry->peer();
        const auto channel = peer ? peer->dataChannel() : nullptr;
        if (channel && channel->state() == webrtc::DataChannelInterface::kOpen) {
            entry->call->sendData(record);
            return true;
        }
    }
    *error = QStringLiteral("no call has an open data channel");
    return false;
}

// Picks the call as sendData() does. The file id comes from the caller, who can use it to find the
// transfer again in files().
bool StandInReceiverCalls::sendFile(const QString &path, const QUuid &fileId, QString *error)
{
    if (!QFileInfo(path).isFile() || fileId.isNull()) {
        *error = QStringLiteral("send-file needs an existing file and a file id");
        return false;
    }
    for (auto it = m_calls.crbegin(); it != m_calls.crend(); ++it) {
        CallEntry *entry = it->get();
        const cwrtc::Peer *peer = entry->peer();
        const auto channel = peer ? peer->dataChannel() : nullptr;
        if (channel && channel->state() == webrtc::DataChannelInterface::kOpen) {
            CallEntry::File file;
            file.id = fileId;
            file.name = QFileInfo(path).fileName();
            file.total = QFileInfo(path).size();
            // Recorded before the call starts sending, so the first progress or rejection signal
            // finds an entry to update.
            entry->sent.append(file);
            entry->call->sendFile(QUrl::fromLocalFile(path), fileId);
            return true;
        }
    }
    *error = QStringLiteral("no call has an open data channel");
    return false;
}

// The data channel records of all calls, as base64 text in order of arrival, gathered until
// reset().
QJsonArray StandInReceiverCalls::records() const
{
    return m_records;
}

// Merges the transfers of all calls, oldest call first; the entries do not say which call they
// belong to.
QJsonObject StandInReceiverCalls::files() const
{
    QJsonArray received;
    QJsonArray sent;
    for (const auto &entry : m_calls) {
        for (const CallEntry::File &file : entry->received)
            received.append(file.toJson());
        for (const CallEntry::File &file : entry->sent)
            sent.append(file.toJson());
    }
    return {{QStringLiteral("files"), received}, {QStringLiteral("sent"), sent}};
}

// Leaves the calls in m_calls, so report() can still show how each one ended. Calls already over
// are passed by.
void StandInReceiverCalls::hangUp()
{
    for (const auto &entry : qAsConst(m_calls)) {
        const cwrtc::Call::State state = entry->call->state();
        if (state != cwrtc::Call::Disconnected && state != cwrtc::Call::Closed && state != cwrtc::Call::Failed)
            entry->call->hangUp();
    }
}

void StandInReceiverCalls::reset()
{
    // Hanging up comes first, because clear() destroys the calls together with their signaling
    // objects, and nothing would be left to hang up through.
    hangUp();
    m_calls.clear();
    m_records = QJsonArray();
}

// Takes the newest call that has a video track of that label. The result is read later from that
// track's "changedAtUs" in report().
bool StandInReceiverCalls::watch(const QString &label, int x, int y, const QSize &source, bool bright,
                                 QString *error)
{
    for (auto entry = m_calls.crbegin(); entry != m_calls.crend(); ++entry) {
        CallEntry::Track *track = (*entry)->track(label);
        if (track && track->video) {
            track->video->watch(x, y, source, bright);
            return true;
        }
    }
    *error = QStringLiteral("no video track %1").arg(label);
    return false;
}

// The same clock as "changedAtUs", so the difference between the two is a duration in
// microseconds.
int64_t StandInReceiverCalls::nowMicros()
{
    return monotonicMicros();
}

// A snapshot, oldest call first. A call without a peer is listed too, with "dataChannel" false.
QJsonArray StandInReceiverCalls::report() const
{
    QJsonArray calls;
    for (const auto &entry : m_calls) {
        const cwrtc::Peer *peer = entry->peer();
        const auto channel = peer ? peer->dataChannel() : nullptr;
        QJsonArray tracks;
        for (const CallEntry::Track &track : entry->tracks) {
            QJsonObject figures{{QStringLiteral("label"), track.label},
                                {QStringLiteral("kind"), track.kind},
                                {QStringLiteral("active"), track.active}};
            if (track.video)
                track.video->report(&figures);
            if (track.audio)
                track.audio->report(&figures);
            tracks.append(figures);
        }
        calls.append(QJsonObject{
            {QStringLiteral("callId"), idText(entry->callId)},
            {QStringLiteral("clientUid"), entry->clientUid},
            {QStringLiteral("state"), cwrtc::Call::stateName(entry->call->state())},
            {QStringLiteral("dataChannel"), channel && channel->state() == webrtc::DataChannelInterface::kOpen},
            {QStringLiteral("tracks"), tracks}});
    }
    return calls;
}

// A call-up is handled first because no entry exists for it yet; other subjects need a known call.
// The signals emitted here belong to the entry's signaling object: raising them hands the client's
// message to the cwrtc::Call as if it had come in by its own path.
void StandInReceiverCalls::onMessageReceived(const QJsonObject &message)
{
    const QString subject = message.value(keywords::envelope::subject).toString();
    if (subject == keywords::subject::callUp) {
        if (m_receiver->answerTo(subject) != StandInReceiver::AnswerSilent)
            acceptCall(message);
        return;
    }
    CallEntry *entry = entryFor(message);
    if (!entry)
        return;
    StandInCallSignaling *signaling = entry->signaling.get();
    const QUuid callId = entry->callId;
    if (subject == keywords::subject::negotiating) {
        const QString type = message.value(keywords::negotiation::type).toString();
        if (type == keywords::subject::candidate) {
            Q_EMIT signaling->iceReceived(callId, message.value(keywords::negotiation::label).toInt(),
                                          message.value(keywords::envelope::id).toString(),
                                          message.value(keywords::subject::candidate).toString());
        } else {
            // Read anew before each session description, so a script changed in the middle of a
            // call applies from the next one on. It has to be set before the signal that delivers
            // the description.
            signaling->setRefuseRenegotiation(m_receiver->answerTo(keywords::subject::negotiating)
                                              == StandInReceiver::AnswerRefuse);
            Q_EMIT signaling->sdpReceived(callId, type, message.value(keywords::negotiation::sdp).toString());
        }
    } else if (subject == keywords::subject::trackUuid) {
        Q_EMIT signaling->trackUuidReceived(callId, message.value(keywords::envelope::trackId).toString(),
                                            message.value(keywords::envelope::uuid).toString(),
                                            message.value(keywords::envelope::mediaStreamId).toString());
    } else if (subject == keywords::subject::hangUp) {
        Q_EMIT signaling->hangUpReceived(callId);
    } else if (subject == keywords::subject::sendFile) {
        onSendFile(entry, message);
    } else if (subject == keywords::subject::acceptFile) {
        Q_EMIT signaling->acceptFileReceived(callId, QUuid(message.value(keywords::fileTransfer::fileId).toString()));
    } else if (subject == keywords::subject::rejectFile) {
        Q_EMIT signaling->rejectFileReceived(callId, QUuid(message.value(keywords::fileTransfer::fileId).toString()));
    } else if (subject == keywords::subject::cancelSendFile) {
        Q_EMIT signaling->cancelSendFileReceived(callId,
                                                 QUuid(message.value(keywords::fileTransfer::fileId).toString()));
    } else if (subject == keywords::subject::cancelReceiveFile) {
        Q_EMIT signaling->cancelReceiveFileReceived(callId,
                                                    QUuid(message.value(keywords::fileTransfer::fileId).toString()));
    }
}

void StandInReceiverCalls::acceptCall(const QJsonObject &callUp)
{
    const QUuid callId(callUp.value(keywords::envelope::callId).toString());
    const QString clientUid = callUp.value(keywords::envelope::source).toString();
    // Both are needed later: the id to match messages to the call, the source to check who sent
    // them and to find the client's latest call. A call-up lacking either leaves no trace in
    // m_calls.
    if (callId.isNull() || clientUid.isEmpty()) {
        qWarning() << "call-up without a call id or a source ignored";
        return;
    }
    auto entry = std::make_shared<CallEntry>();
    entry->callId = callId;
    entry->clientUid = clientUid;
    entry->signaling = std::make_unique<StandInCallSignaling>(clientUid);
    // Read once, when the call is made; a later change of the script affects later calls.
    entry->signaling->setMisaddressed(m_receiver->answerTo(keywords::subject::callUp)
                                      == StandInReceiver::AnswerMisaddressed);
    // Connected before acceptCall(), so an answer sent at once is not lost.
    connect(entry->signaling.get(), &StandInCallSignaling::send, m_receiver, &StandInReceiver::sendMessage);
    entry->call = std::make_unique<cwrtc::Call>(callId, cwrtc::IceServers());
    entry->call->setSignaling(entry->signaling.get());
    // The handlers take a plain pointer because the entry owns the call that emits the signals, so
    // the connections end with the call. A shared pointer held in them would form a circle, entry
    // to call to handler to entry, and the entry would not be freed.
    CallEntry *raw = entry.get();
    connect(entry->call.get(), &cwrtc::Call::remoteTrackAdded, this,
            [this, raw](const QString &label) { onRemoteTrackAdded(raw, label); });
    connect(entry->call.get(), &cwrtc::Call::remoteTrackRemoved, this,
            [this, raw](const QString &label) { onRemoteTrackRemoved(raw, label); });
    connect(entry->call.get(), &cwrtc::Call::dataChannelRawData, this,
            [this](const QByteArray &record) { m_records.append(QString::fromLatin1(record.toBase64())); });
    connectFiles(raw);
    entry->call->setDownloadPath(m_downloads->path());
    // Listed before the call is accepted, so messages and signals that follow find the entry.
    m_calls.append(entry);
    entry->call->acceptCall();
}

// Keeps the file records in step with the call's signals. Each handler looks its record up by id
// when it runs, because the lists can change in between, and ignores an id without a record.
void StandInReceiverCalls::connectFiles(CallEntry *entry)
{
    cwrtc::Call *call = entry->call.get();
    using File = CallEntry::File;
    const auto received = [entry](const QUuid &id) { return CallEntry::fileIn(entry->received, id); };
    const auto sent = [entry](const QUuid &id) { return CallEntry::fileIn(entry->sent, id); };
    connect(call, &cwrtc::Call::receiveFileProgress, this,
            [received](QUuid id, uint bytes, uint total, const QString &name) {
                if (File *file = received(id)) {
                    file->size = bytes;
                    file->total = total;
                    // A progress signal without a name leaves the name already known in place.
                    if (!name.isEmpty())
                        file->name = name;
                }
            });
    // Announced when the file is made, before its bytes arrive.
    connect(call, &cwrtc::Call::fileReceived, this, [received](QUuid id, const QUrl &url) {
        if (File *file = received(id)) {
            file->path = url.isLocalFile() ? url.toLocalFile() : url.path();
            file->name = QFileInfo(file->path).fileName();
        }
    });
    connect(call, &cwrtc::Call::receiveFileCompleted, this, [received](QUuid id) {
        File *file = received(id);
        // A canceled file stays incomplete and gets no hash, even if a completion signal follows.
        if (!file || file->canceled)
            return;
        file->complete = true;
        // Size and hash are taken from the file on disk, not from the progress figures, so a test
        // can compare what was really written.
        file->size = QFileInfo(file->path).size();
        file->sha256 = sha256Of(file->path);
    });
    connect(call, &cwrtc::Call::receiveFileCanceled, this, [received](QUuid id) {
        if (File *file = received(id))
            file->canceled = true;
    });
    connect(call, &cwrtc::Call::sendFileProgress, this, [sent](QUuid id, uint bytes, uint total) {
        if (File *file = sent(id)) {
            file->size = bytes;
            file->total = total;
        }
    });
    connect(call, &cwrtc::Call::sendFileCompleted, this, [sent](QUuid id) {
        if (File *file = sent(id)) {
            file->complete = true;
            // The last progress signal need not have reached the total, so the size is set to it
            // here.
            file->size = file->total;
        }
    });
    connect(call, &cwrtc::Call::sendFileCanceled, this, [sent](QUuid id) {
        if (File *file = sent(id))
            file->canceled = true;
    });
    connect(call, &cwrtc::Call::sendFileRejected, this, [sent](QUuid id) {
        if (File *file = sent(id))
            file->rejected = true;
    });
}

// Follows the script for "send-file": reject sends a refusal straight through the signaling
// object, silent does nothing, and any other answer accepts. A refused or unanswered offer gets no
// record in files().
void StandInReceiverCalls::onSendFile(CallEntry *entry, const QJsonObject &message)
{
    const QUuid fileId(message.value(keywords::fileTransfer::fileId).toString());
    if (fileId.isNull())
        return;
    if (m_receiver->answerTo(keywords::subject::sendFile) == StandInReceiver::AnswerReject) {
        entry->signaling->sendRejectFile(entry->callId, fileId);
        return;
    }
    if (m_receiver->answerTo(keywords::subject::sendFile) == StandInReceiver::AnswerSilent)
        return;
    CallEntry::File file;
    file.id = fileId;
    // The record must exist before the offer is accepted, since connectFiles() drops signals for
    // ids it does not find.
    entry->received.append(file);
    entry->call->acceptFile(entry->callId, fileId);
}

// Searched from the end, because a client that called more than once has several entries, and
// earlier calls stay in the list after they end.
StandInReceiverCalls::CallEntry *StandInReceiverCalls::latestCallOf(const QString &uid) const
{
    for (auto it = m_calls.crbegin(); it != m_calls.crend(); ++it) {
        if ((*it)->clientUid == uid)
            return it->get();
    }
    return nullptr;
}

// A null returnedScreen means that no period is running, so a second grant during a period does
// not add a second track.
void StandInReceiverCalls::onRemoteControlGranted(const QString &uid)
{
    CallEntry *entry = latestCallOf(uid);
    if (!entry || !entry->returnedScreen.isNull())
        return;
    entry->returnedScreen = displayTrack();
    entry->call->addTrack(entry->returnedScreen);
}

void StandInReceiverCalls::onRemoteControlEnded(const QString &uid)
{
    CallEntry *entry = latestCallOf(uid);
    if (!entry || entry->returnedScreen.isNull())
        return;
    // The track is removed while its configuration is still at hand; setting it back to null
    // afterwards lets the next grant start again.
    entry->call->removeTrack(entry->returnedScreen);
    entry->returnedScreen = cwrtc::TrackConfig();
}

void StandInReceiverCalls::onPresenterViewRequested(const QString &uid, bool view)
{
    CallEntry *entry = latestCallOf(uid);
    // Returns when the wish already holds: view true with a forwarded screen, or view false
    // without one. Repeated requests thus neither add a second track nor remove one that is not
    // there.
    if (!entry || view == !entry->forwardedScreen.isNull())
        return;
    if (view) {
        // Its own label keeps this track apart from the "screen" track of a remote-control period,
        // so both can run in one call.
        entry->forwardedScreen = displayTrack(QStringLiteral("screenAD"));
        entry->call->addTrack(entry->forwardedScreen);
    } else {
        entry->call->removeTrack(entry->forwardedScreen);
        entry->forwardedScreen = cwrtc::TrackConfig();
    }
}

// Finds the call a message belongs to, or null for a missing, malformed or unknown id and for a
// wrong sender or addressee.
StandInReceiverCalls::CallEntry *StandInReceiverCalls::entryFor(const QJsonObject &message) const
{
    const QUuid callId(message.value(keywords::envelope::callId).toString());
    if (callId.isNull())
        return nullptr;
    for (const auto &entry : m_calls) {
        if (entry->callId != callId)
            continue;
        // A receiver takes call messages only from the call's client, meant
        // for itself.
        const QJsonValue dest = message.value(keywords::envelope::dest);
        // The second key counts only when the first is absent; a "dest" that is present but empty
        // or not a string gives an empty addressee and the message is ignored.
        const QString addressee = dest.isUndefined() ? message.value(keywords::envelope::to).toString() : dest.toString();
        if (message.value(keywords::envelope::source).toString() != entry->clientUid
            || addressee != keywords::envelope::adminReceiver) {
            qWarning() << "call message not from the call's client to the receiver ignored";
            return nullptr;
        }
        return entry.get();
    }
    return nullptr;
}

// Goes from the label to the peer's configuration of the remote track, from there to its uuid, and
// with that to the engine's track, to which a meter is attached.
void StandInReceiverCalls::onRemoteTrackAdded(CallEntry *entry, const QString &label)
{
    cwrtc::Peer *peer = entry->peer();
    if (!peer)
        return;
    const cwrtc::TrackConfig config = peer->config().track(cwrtc::PeerConfig::Remote, label);
    const auto track = peer->remoteTrackById(config.uuid());
    if (!track) {
        qWarning() << "remote track" << label << "not found";
        return;
    }
    // A track that comes back under the same label gets its old record and meter, so the counts go
    // on instead of starting from zero.
    CallEntry::Track *known = entry->track(label);
    if (!known) {
        entry->tracks.emplace_back();
        known = &entry->tracks.back();
        known->label = label;
    }
    known->active = true;
    known->kind = QString::fromStdString(track->kind());
    if (track->kind() == webrtc::MediaStreamTrackInterface::kVideoKind) {
        if (!known->video)
            known->video = std::make_unique<VideoMeter>();
        entry->call->addSink(config, known->video.get());
    } else if (track->kind() == webrtc::MediaStreamTrackInterface::kAudioKind) {
        if (!known->audio)
            known->audio = std::make_unique<AudioMeter>();
        // The meter is taken off the earlier track before it moves to the new one, so it is not
        // fed by two tracks at once and its window does not mix their samples.
        if (known->audioTrack)
            known->audioTrack->RemoveSink(known->audio.get());
        // The cast holds because kind() has just said that this is an audio track.
        known->audioTrack = rtc::scoped_refptr<webrtc::AudioTrackInterface>(
            static_cast<webrtc::AudioTrackInterface *>(track.get()));
        known->audioTrack->AddSink(known->audio.get());
    }
}

// Marks the track inactive but keeps its record and meters for report(). The audio meter is
// detached before the reference is dropped, as dropping it may end the track.
void StandInReceiverCalls::onRemoteTrackRemoved(CallEntry *entry, const QString &label)
{
    CallEntry::Track *known = entry->track(label);
    if (!known)
        return;
    known->active = false;
    if (known->audioTrack && known->audio) {
        known->audioTrack->RemoveSink(known->audio.get());
        known->audioTrack = nullptr;
    }
}

} // namespace CastwellTest
