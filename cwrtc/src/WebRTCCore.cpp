/*
 * Holds the libwebrtc objects that calls share: three threads, the audio device module, the peer
 * connection factory and the network objects. init builds them in order of dependency and moves
 * the status from Stopped through Initializing to Initialized; deinit takes them down and returns
 * to Stopped. Outside Initialized, the accessors for these objects and the create methods return
 * null. Video tracks take their source from a map keyed by device id, so requests for one device
 * share a capture. m_mutex guards that map, the window users and the source factories, while
 * sources are made and dropped on the worker thread.
 */
#include "WebRTCCore.h"

#include <cwrtc/AudioManager.h>
#include <cwrtc/TrackConfig.h>

#include "AsyncWithTimeout.h"
#include "audio/CustomAudioDeviceModuleImpl.h"

#include "api/create_peerconnection_factory.h"
#include "api/task_queue/default_task_queue_factory.h"
#include "rtc_base/ssl_adapter.h"
#include "system_wrappers/include/field_trial.h"

#include <QDebug>
#include <QMutexLocker>

#include <mutex>

namespace cwrtc {

namespace {

// The ids are keys of the source map, and the clean methods use the same constants to find what
// createTrack cached. The names go into the source request and the log. kWindowId is not a key by
// itself but the start of each window's key.
const QString kDesktopId = QStringLiteral("DesktopId");
const QString kDesktopName = QStringLiteral("Desktop");
const QString kWindowId = QStringLiteral("WindowId");
const QString kWindowName = QStringLiteral("Window");
const QString kCameraId = QStringLiteral("CameraId");
const QString kCameraName = QStringLiteral("Camera");
const QString kScreenForwardId = QStringLiteral("ADScreenId");
const QString kScreenForwardName = QStringLiteral("ADScreen");
const QString kCameraForwardId = QStringLiteral("ADCameraId");
const QString kCameraForwardName = QStringLiteral("ADCamera");

// Window sources are cached per window: a share of another window must get
// its own capture, while calls that send the same window share one.
const QString kWindowKeyPrefix = kWindowId + QLatin1Char('/');

// Window 42 gets the key "WindowId/42"; the slash-ended prefix is what windowSourceKeys searches
// for.
QString windowSourceKey(int windowId)
{
    return kWindowKeyPrefix + QString::number(windowId);
}

// libwebrtc reads these for the life of the process.
// Zero-hertz screenshare (on by default in this version for a screen source
// with a minimum frame rate of 0) holds every frame back one frame interval
// and, for H.264, whose quality it never sees converge, repeats a still
// screen at the full rate; the screen module sends changes at once and
// repeats a still screen once a second itself.
// The frame dropper in front of the encoder dropped one frame in four or
// five for the first seconds of a 1080p share, while the bandwidth estimate
// ramps up; without it the encoders' own rate control holds the bit rate
// (screen content is encoded without the encoders' frame skipping).
// The pacer spread each frame of a moving screen over 10-13 ms (its packets
// at 2.5 times the estimate, one after another); it may now send up to 40 ms
// of its rate at once, so a frame leaves whole as the encoder hands it over.
const char kFieldTrials[] =
    "WebRTC-ZeroHertzScreenshare/Disabled/WebRTC-FrameDropper/Disabled/WebRTC-BurstyPacer/burst:40ms/";

void initFieldTrials()
{
    // libwebrtc keeps the pointer and does not copy the string, so kFieldTrials must be static
    // data. The once flag lets init run again after deinit without setting the trials a second
    // time.
    static std::once_flag once;
    std::call_once(once, [] { webrtc::field_trial::InitFieldTrialsFromString(kFieldTrials); });
}

bool isScreenContent(const TrackConfig &config)
{
    // Text on a screen or in a window stays legible: libwebrtc keeps the
    // resolution, and its encoders use their screen-content settings. A
    // forwarded picture was decoded from a camera or screen elsewhere.
    const bool forwarded = !config.sourceId().isNull() && !config.sourceName().isEmpty();
    // The forwarded test is the same one createTrack uses to choose between forwarding and
    // capturing a screen, so the two must change together. A window counts as screen content in
    // any case.
    return (config.type() == TrackConfig::Screen && !forwarded) || config.type() == TrackConfig::Window;
}

} // namespace

// Built on first use, with concurrent first calls made to wait by the language, and destroyed at
// process exit, where the destructor runs deinit.
WebRTCCore *WebRTCCore::instance()
{
    static WebRTCCore core;
    return &core;
}

// The task queue factory is made here and not in init: deinit leaves it alone, so one factory
// serves each later init. The audio module gets a raw pointer to it.
WebRTCCore::WebRTCCore()
    : m_taskQueueFactory(webrtc::CreateDefaultTaskQueueFactory())
{
    qInfo() << "Max desktop size: " << m_maxDesktopWidth.load() << " x " << m_maxDesktopHeight.load();
    qInfo() << "Setting maximum screen capture FPS to:" << m_maxFps.load();
    qInfo() << "Max preview size: " << m_maxPreviewWidth << " x " << m_maxPreviewHeight;
    qInfo() << "Setting maximum window preview capture FPS to:" << m_maxPreviewFps;
}

WebRTCCore::~WebRTCCore()
{
    deinit();
}

WebRTCCore::Status WebRTCCore::status() const
{
    return Status(m_status.load());
}

void WebRTCCore::setStatus(Status status)
{
    qDebug() << "Old Status: " << m_status.load() << ", New Status: " << status;
    m_status = status;
}

// The refusal text is the start of the log line, and the current status is added to it; that is
// why the callers' texts end in "Current status".
bool WebRTCCore::isInitialized(const char *refusal) const
{
    if (status() == Initialized)
        return true;
    qWarning() << refusal << status();
    return false;
}

// Starts from Stopped alone, so a second call on a running core changes nothing. Initialized is
// set as the very last step, because the accessors open up at that moment and callers may then use
// any of the objects.
void WebRTCCore::init()
{
    if (status() != Stopped) {
        qWarning() << "Impossible to init webrtc resources, WebRTCCore is not stopped. Current status" << status();
        return;
    }
    setStatus(Initializing);
    rtc::InitializeSSL();
    // Comes before the threads and the factory, since libwebrtc code consults the trials while its
    // objects are being set up.
    initFieldTrials();

    // The || chain stops at the first thread that fails, and the later ones are then not created.
    // Only the network thread gets a socket server, which the network manager and the socket
    // factory take from it below.
    if (!initThread(m_workerThread, "Worker", false,
                    "Impossible to init webrtc worker thread. WebRTCCore is not initializing. Current status")
        || !initThread(m_networkThread, "Network", true,
                       "Impossible to init webrtc network thread. WebRTCCore is not initializizing. Current status")
        || !initThread(m_signalingThread, "Signaling", false,
                       "Impossible to init webrtc signaling thread. WebRTCCore is not initializing. Current status")) {
        qWarning() << "Could not init all the WebRTC Threads";
        return;
    }
    // The order matters: the module is created on the worker thread, the factory takes the module
    // and all three threads, and the last two need the network thread's socket server.
    initAudioDeviceModule();
    initPeerConnectionFactory();
    initNetworkManager();
    initSocketFactory();
    qDebug() << "Factory created";
    setStatus(Initialized);
}

// Creates, names and starts one thread. A thread that is already there is kept and counts as
// success; the result is false on a wrong status, a failed creation or a failed start.
bool WebRTCCore::initThread(std::unique_ptr<rtc::Thread> &thread, const char *name, bool withSocketServer,
                            const char *refusal)
{
    if (status() != Initializing) {
        qWarning() << refusal << status();
        return false;
    }
    if (thread) {
        qDebug().nospace() << "WebRTC " << name << "Thread already started";
        return true;
    }
    thread = withSocketServer ? rtc::Thread::CreateWithSocketServer() : rtc::Thread::Create();
    if (!thread) {
        qWarning().nospace() << "WebRTC " << name << "Thread is NULL";
        return false;
    }
    // "Worker" becomes "CWRTCWorkerThread". The name has to be set before Start, as libwebrtc does
    // not allow renaming a running thread.
    thread->SetName(std::string("CWRTC") + name + "Thread", nullptr);
    return thread->Start();
}

void WebRTCCore::initAudioDeviceModule()
{
    if (!m_workerThread) {
        qWarning() << "Impossible to create Audio device module. Worker thread not ready.";
        return;
    }
    // Our module over PulseAudio; it lives on the worker thread, where
    // libwebrtc starts and stops it.
    webrtc::TaskQueueFactory *taskQueueFactory = m_taskQueueFactory.get();
    // The wait makes this step synchronous for init, so the factory step that follows can take the
    // finished module. An empty result is only logged, and init carries on with an empty module.
    m_audioDeviceModule = asyncWithTimeout(
        m_workerThread.get(),
        [taskQueueFactory] {
            return rtc::scoped_refptr<webrtc::AudioDeviceModule>(CustomAudioDeviceModuleImpl::CreateDevice(
                CustomAudioDeviceModuleImpl::kPlatformLayer, false, taskQueueFactory));
        },
        kWebRtcWaitMs, rtc::scoped_refptr<webrtc::AudioDeviceModule>());
    if (!m_audioDeviceModule)
        qWarning() << "initAudioDeviceModule() not initialized";
}

void WebRTCCore::initPeerConnectionFactory()
{
    std::unique_ptr<webrtc::VideoDecoderFactory> videoDecoders = m_codecFactory.createVideoDecoderFactory();
    std::unique_ptr<webrtc::VideoEncoderFactory> videoEncoders = m_codecFactory.createVideoEncoderFactory();
    rtc::scoped_refptr<webrtc::AudioDecoderFactory> audioDecoders = m_codecFactory.createAudioDecoderFactory();
    rtc::scoped_refptr<webrtc::AudioEncoderFactory> audioEncoders = m_codecFactory.createAudioEncoderFactory();
    // The factory gets plain pointers to the threads and does not own them, which is why deinit
    // releases it before they are destroyed. The last two arguments are the audio mixer and the
    // audio processing; null lets libwebrtc make its own.
    m_peerConnectionFactory = webrtc::CreatePeerConnectionFactory(
        m_networkThread.get(), m_workerThread.get(), m_signalingThread.get(), m_audioDeviceModule,
        std::move(audioEncoders), std::move(audioDecoders), std::move(videoEncoders), std::move(videoDecoders),
        nullptr, nullptr);
}

void WebRTCCore::initNetworkManager()
{
    if (status() != Initializing) {
        qWarning() << "Impossible to init network manager. WebRTCCore is not initializing. Current status" << status();
        return;
    }
    if (m_networkManager) {
        qDebug() << "WebRTC network manager already started";
        return;
    }
    // The socket server belongs to m_networkThread, so the manager must be gone before that thread
    // is destroyed.
    m_networkManager = std::make_unique<rtc::BasicNetworkManager>(nullptr, m_networkThread->socketserver(), nullptr);
    if (!m_networkManager)
        qWarning() << "WebRTC network manager is NULL";
}

void WebRTCCore::initSocketFactory()
{
    if (status() != Initializing) {
        qWarning() << "Impossible to init socket factory. WebRTCCore is not initializing. Current status" << status();
        return;
    }
    if (m_socketFactory) {
        qDebug() << "WebRTC socket factory already started";
        return;
    }
    // Borrows the same socket server as the network manager, so the same limit on its lifetime
    // applies.
    m_socketFactory = std::make_unique<rtc::BasicPacketSocketFactory>(m_networkThread->socketserver());
    if (!m_socketFactory)
        qWarning() << "WebRTC socket factory is NULL";
}

// Like the accessors below, this gives a plain pointer that the core goes on owning: it is null
// unless the status is Initialized, and it must not be used once deinit has begun.
rtc::Thread *WebRTCCore::workerThread() const
{
    if (!isInitialized("Impossible to retrieve webrtc worker thread. WebRTCCore is not initialized. Current status"))
        return nullptr;
    return m_workerThread.get();
}

rtc::Thread *WebRTCCore::signalingThread() const
{
    if (!isInitialized("Impossible to retrieve webrtc signaling thread. WebRTCCore is not initialized. Current status"))
        return nullptr;
    return m_signalingThread.get();
}

rtc::NetworkManager *WebRTCCore::networkManager() const
{
    if (!isInitialized("Impossible to retrieve webrtc network manager. WebRTCCore is not initialized. Current status"))
        return nullptr;
    return m_networkManager.get();
}

rtc::PacketSocketFactory *WebRTCCore::socketFactory() const
{
    if (!isInitialized("Impossible to retrieve webrtc socket factory. WebRTCCore is not initialized. Current status"))
        return nullptr;
    return m_socketFactory.get();
}

// Can be null on an initialized core as well, because a module that could not be created does not
// stop init.
webrtc::AudioDeviceModule *WebRTCCore::audioDeviceModule() const
{
    if (!isInitialized("Impossible to retrieve audio device. WebRTCCore is not initialized. Current status"))
        return nullptr;
    return m_audioDeviceModule.get();
}

webrtc::PeerConnectionFactoryInterface *WebRTCCore::peerConnectionFactory() const
{
    if (!isInitialized("Impossible to retrieve the peer connection factory. WebRTCCore is not initialized. Current status"))
        return nullptr;
    return m_peerConnectionFactory.get();
}

// The dependencies are taken by value and used up on each path, so a caller that gets null must
// build new ones before trying again.
rtc::scoped_refptr<webrtc::PeerConnectionInterface>
WebRTCCore::createPeerConnection(const webrtc::PeerConnectionInterface::RTCConfiguration &configuration,
                                 webrtc::PeerConnectionDependencies dependencies)
{
    if (!isInitialized("Impossible to create a peer. WebRTCCore is not initialized. Current status"))
        return nullptr;
    if (!m_peerConnectionFactory) {
        qWarning() << "The PeerConnectionFactory is NULL";
        return nullptr;
    }
    qDebug() << "Creating connection.";
    auto result = m_peerConnectionFactory->CreatePeerConnectionOrError(configuration, std::move(dependencies));
    if (!result.ok())
        return nullptr;
    return result.MoveValue();
}

// Turns a track config into a libwebrtc track. Audio types return early through createAudioTrack;
// the video types fill in a source request, obtain a cached or new source and meet again below the
// switch, where the track is made. Null means a refused, unknown or failed request.
rtc::scoped_refptr<webrtc::MediaStreamTrackInterface> WebRTCCore::createTrack(const TrackConfig &config)
{
    qDebug() << Q_FUNC_INFO << "type: " << config.type() << ", uuid: " << config.uuid()
             << ", mediaStreamId: " << config.mediaStreamId();
    if (!isInitialized("Impossible to create the track. WebRTCCore is not initialized. Current status"))
        return nullptr;

    // Fields that a case leaves alone keep their defaults, such as screenId -1 and windowId 0, and
    // the factory receives them like that.
    VideoSourceRequest device;
    rtc::scoped_refptr<webrtc::VideoTrackSourceInterface> source;
    switch (config.type()) {
    case TrackConfig::Audio:
    case TrackConfig::AudioLoopback:
        qDebug() << "Creating audio track.";
        return createAudioTrack(config.uuid(), config.type());
    case TrackConfig::Screen:
        device.uniqueId = kDesktopId;
        device.name = kDesktopName;
        device.screenId = config.screenId();
        // With a source id and a source name the picture comes from an incoming track, so no
        // capture limits are filled in and they stay 0.
        if (!config.sourceId().isNull() && !config.sourceName().isEmpty()) {
            qDebug() << "Creating video source to forward incoming track.";
            qDebug() << "Creating a Forwarding Video Source with id: " << device.uniqueId << "and name: " << device.name;
            source = createVideoSource(device, ActiveDisplay);
        } else {
            // The limits are copied into the request at this point and reach the factory if a new
            // source has to be made.
            device.width = m_maxDesktopWidth;
            device.height = m_maxDesktopHeight;
            device.maxFps = m_maxFps;
            qDebug() << "Creating video source for a screen track. Device: " << device.name;
            qDebug() << "Creating a Desktop Video Source with id: " << device.uniqueId << "and name: " << device.name;
            source = createVideoSource(device, Desktop);
        }
        break;
    case TrackConfig::Window:
        device.uniqueId = windowSourceKey(config.windowId());
        device.name = kWindowName;
        device.windowId = config.windowId();
        device.width = m_maxDesktopWidth;
        device.height = m_maxDesktopHeight;
        device.maxFps = m_maxFps;
        qDebug() << "Creating video source for a window track. Device: " << device.name;
        qDebug() << "Creating a Window Video Source with id: " << device.uniqueId << "and name: " << device.name;
        // Passing the track's uuid records it as a user of this window's source;
        // releaseWindowSource later takes the same uuid out again.
        source = createVideoSource(device, Window, config.uuid());
        break;
    case TrackConfig::Camera:
        // The camera manager names the current camera once it exists; its
        // source is cached under the camera pseudo device.
        device.uniqueId = kCameraId;
        device.name = kCameraName;
        qDebug() << "Creating video source for a camera track. Device: " << device.name;
        source = createCameraSource(device);
        break;
    case TrackConfig::ScreenForward:
    case TrackConfig::CameraForward: {
        const bool screen = config.type() == TrackConfig::ScreenForward;
        // Both forward types depend on this switch; while it is off they end here, before any
        // source is looked up or cached.
        if (!m_activeDisplayForward) {
            qDebug() << (screen ? "Receiving a request for screenAD track, but Active Display forward is disabled"
                                : "Receiving a request for cameraAD track, but Active Display forward is disabled");
            return nullptr;
        }
        device.uniqueId = screen ? kScreenForwardId : kCameraForwardId;
        device.name = screen ? kScreenForwardName : kCameraForwardName;
        device.screenId = config.screenId();
        qDebug() << (screen ? "Creating video source for a screenAD track. Device: "
                            : "Creating video source for a cameraAD track. Device: ")
                 << device.name;
        source = createActiveDisplaySource(device);
        break;
    }
    default:
        break;
    }

    // Also catches types the switch doesn't know, since they leave source empty.
    if (!source) {
        qWarning() << "VideoTrackSourceInterface is NULL";
        return nullptr;
    }
    if (!m_peerConnectionFactory) {
        qWarning() << "The PeerConnectionFactory is NULL";
        return nullptr;
    }
    // The config's uuid becomes the id of the libwebrtc track, so the track can be matched to its
    // config later.
    rtc::scoped_refptr<webrtc::VideoTrackInterface> track =
        m_peerConnectionFactory->CreateVideoTrack(config.uuid().toStdString(), source.get());
    if (track && isScreenContent(config))
        track->set_content_hint(webrtc::VideoTrackInterface::ContentHint::kText);
    return track;
}

// Selects the recording input, then makes an audio source and a track on it. Unlike video sources,
// audio sources are not cached: each call makes a new one.
rtc::scoped_refptr<webrtc::AudioTrackInterface> WebRTCCore::createAudioTrack(const QString &id, int type)
{
    qDebug() << "id: " << id << ", type: " << type;
    if (!isInitialized("Impossible to create an audio track. WebRTCCore is not initialized. Current status"))
        return nullptr;
    if (!m_peerConnectionFactory) {
        qWarning() << "The PeerConnectionFactory is NULL";
        return nullptr;
    }
    cricket::AudioOptions options;
    // Echo cancellation is off for both inputs. Gain control and noise suppression are turned off
    // for loopback alone, since they would alter sound that is not a voice at a microphone; for
    // user input they stay unset, which leaves libwebrtc's defaults in force.
    options.echo_cancellation = false;
    if (type == TrackConfig::AudioLoopback) {
        options.auto_gain_control = false;
        options.noise_suppression = false;
        qDebug() << "Setting audio loopback device";
        // The input is switched on the shared AudioManager and not on the track, so creating a
        // track of the other kind later switches it again.
        if (!AudioManager::instance()->setLoopbackInput())
            qWarning() << "Cannot set audio loopback interface";
    } else {
        qDebug() << "Setting user input device";
        if (!AudioManager::instance()->resetUserInput())
            qWarning() << "Cannot reset user input";
    }
    // The track is made either way: it then records from whatever device the
    // module has.
    const rtc::scoped_refptr<webrtc::AudioSourceInterface> source = m_peerConnectionFactory->CreateAudioSource(options);
    return m_peerConnectionFactory->CreateAudioTrack(id.toStdString(), source.get());
}

// A second factory for the same kind replaces the first. deinit clears them all, so they must be
// registered again before sources can be made after another init.
void WebRTCCore::setVideoSourceFactory(VideoSourceKind kind, VideoSourceFactory factory)
{
    QMutexLocker locker(&m_mutex);
    m_videoSourceFactories.insert(kind, std::move(factory));
}

// Returns the source cached under the device's id, or makes one with the factory registered for
// kind. The mutex stays locked through the wait for the worker thread, so two callers can't create
// the same source twice. For the same reason a factory must not call back into the locking methods
// here: the worker thread would wait for the mutex while this thread waits for the worker.
rtc::scoped_refptr<webrtc::VideoTrackSourceInterface> WebRTCCore::createVideoSource(const VideoSourceRequest &device,
                                                                                    VideoSourceKind kind,
                                                                                    const QString &windowTrack)
{
    if (!isInitialized("Impossible to create a Video Source. WebRTCCore is not initialized. Current status"))
        return nullptr;
    QMutexLocker locker(&m_mutex);
    // The id alone decides a hit: size, frame rate and kind of the new request are not compared
    // with those of the cached source.
    if (const auto cached = m_videoSources.constFind(device.uniqueId); cached != m_videoSources.constEnd()) {
        qDebug() << "No need to create Video Source with id:" << device.uniqueId << "as it already exists.";
        // The users form a set, so a track that asks twice is counted once and needs one release.
        if (!windowTrack.isEmpty())
            m_windowSourceUsers[device.uniqueId].insert(windowTrack);
        return *cached;
    }
    const VideoSourceFactory factory = m_videoSourceFactories.value(kind);
    rtc::scoped_refptr<webrtc::VideoTrackSourceInterface> source;
    if (factory) {
        // Factory and request are captured by value, so the task does not depend on this call's
        // variables.
        source = asyncWithTimeout(
            m_workerThread.get(), [factory, device] { return factory(device); }, kWebRtcWaitMs,
            rtc::scoped_refptr<webrtc::VideoTrackSourceInterface>());
    }
    // A missing factory and a failed one both end here. Nothing is cached, so the next request
    // tries again.
    if (!source) {
        qWarning() << "The Video Source for " << device.name << "is NULL";
        return nullptr;
    }
    qDebug() << "Sources map size: " << m_videoSources.size() << ". Adding new source with key " << device.uniqueId
             << " to map.";
    m_videoSources.insert(device.uniqueId, source);
    if (!windowTrack.isEmpty())
        m_windowSourceUsers[device.uniqueId].insert(windowTrack);
    qDebug() << "Current sources map size: " << m_videoSources.size();
    return source;
}

rtc::scoped_refptr<webrtc::VideoTrackSourceInterface> WebRTCCore::createCameraSource(const VideoSourceRequest &device)
{
    qDebug() << "Creating a Camera Video Source with id: " << device.uniqueId << "and name: " << device.name;
    return createVideoSource(device, Camera);
}

rtc::scoped_refptr<webrtc::VideoTrackSourceInterface>
WebRTCCore::createActiveDisplaySource(const VideoSourceRequest &device)
{
    qDebug() << "Creating an Active Display Video Source with id: " << device.uniqueId << "and name: " << device.name;
    return createVideoSource(device, ActiveDisplay);
}

// Drops the cached reference without asking who uses the source. A libwebrtc track made from it
// holds its own reference, so the capture goes on until that is released as well.
void WebRTCCore::removeVideoSource(const VideoSourceRequest &device)
{
    if (!isInitialized("Impossible to remove a video source. WebRTCCore is not initialized. Current status"))
        return;
    qDebug() << "name: " << device.name;
    // Held until the worker thread has changed the map. The task must not lock it itself, or it
    // would block on the thread that waits for it.
    QMutexLocker locker(&m_mutex);
    if (!m_videoSources.contains(device.uniqueId)) {
        qWarning() << "No exist a VideoTrackSourceInterface for the id" << device.uniqueId;
        return;
    }
    qDebug() << "Removing VideoTrackSourceInterface with id" << device.uniqueId;
    qDebug() << "Sources map size: " << m_videoSources.size() << ". Removing source with key " << device.uniqueId
             << " from map.";
    // The last reference ends the capture, which belongs on the worker thread.
    asyncWithTimeout(
        m_workerThread.get(), [this, key = device.uniqueId] { m_videoSources.remove(key); }, kWebRtcWaitMs);
    qDebug() << "Current sources map size: " << m_videoSources.size();
}

// Takes one track off a window's users and drops the source with the last one. If tracks A and B
// share window 42, releasing A leaves B in the set and the capture running; releasing B empties
// the set and removes "WindowId/42".
void WebRTCCore::releaseWindowSource(const TrackConfig &config)
{
    if (config.type() != TrackConfig::Window)
        return;
    const QString key = windowSourceKey(config.windowId());
    QMutexLocker locker(&m_mutex);
    const auto users = m_windowSourceUsers.find(key);
    // The order of the tests counts: remove gives false for a track that was not registered, so an
    // unknown or repeated release returns before the check for an empty set and cannot end a
    // capture.
    if (users == m_windowSourceUsers.end() || !users->remove(config.uuid()) || !users->isEmpty())
        return;
    // The iterator is invalid from here on; the code below works with key.
    m_windowSourceUsers.erase(users);
    qDebug() << "Sources map size: " << m_videoSources.size() << ". Removing source with key " << key
             << " from map.";
    // Same as removeVideoSource: the map changes on the worker thread, where
    // a last reference ends the capture.
    asyncWithTimeout(
        m_workerThread.get(), [this, key] { m_videoSources.remove(key); }, kWebRtcWaitMs);
    qDebug() << "Current sources map size: " << m_videoSources.size();
}

// Returns a copy of the keys and frees the mutex on return, so cleanWindowCapturer can pass them
// to cleanVideoSources, which locks it anew.
QStringList WebRTCCore::windowSourceKeys() const
{
    QMutexLocker locker(&m_mutex);
    QStringList keys;
    for (auto it = m_videoSources.constBegin(); it != m_videoSources.constEnd(); ++it) {
        if (it.key().startsWith(kWindowKeyPrefix))
            keys.append(it.key());
    }
    return keys;
}

// Drops the sources for all the keys in a single visit to the worker thread. Keys that are not in
// the map are ignored, so the clean methods need not know what was in use.
void WebRTCCore::cleanVideoSources(const QStringList &keys)
{
    QMutexLocker locker(&m_mutex);
    qDebug() << "Sources map size: " << m_videoSources.size();
    // The user sets go together with the sources; a stale entry would keep the next source for
    // that window alive after its real users had left.
    for (const QString &key : keys)
        m_windowSourceUsers.remove(key);
    asyncWithTimeout(
        m_workerThread.get(),
        [this, keys] {
            for (const QString &key : keys)
                m_videoSources.remove(key);
        },
        kWebRtcWaitMs);
    qDebug() << "Current sources map size: " << m_videoSources.size();
}

void WebRTCCore::cleanCameraCapturer()
{
    // Deinitializing is allowed because deinit calls this after it has changed the status. The
    // desktop and window versions below accept the same two states.
    if (status() != Initialized && status() != Deinitializing) {
        qWarning() << "Impossible to clean camera capturer." << "WebRTCCore is not initialized. Current status" << status();
        return;
    }
    qDebug() << "Removing VideoSources";
    cleanVideoSources({kCameraId});
}

void WebRTCCore::cleanDesktopCapturer()
{
    if (status() != Initialized && status() != Deinitializing) {
        qWarning() << "Impossible to clean desktop capturer." << "WebRTCCore is not initialized. Current status" << status();
        return;
    }
    qDebug() << "Removing Desktop video source";
    cleanVideoSources({kDesktopId});
}

void WebRTCCore::cleanWindowCapturer()
{
    if (status() != Initialized && status() != Deinitializing) {
        qWarning() << "Impossible to clean window capturer." << "WebRTCCore is not initialized. Current status" << status();
        return;
    }
    qDebug() << "Removing VideoSources";
    // Takes every cached window source, however many tracks are still registered for it.
    cleanVideoSources(windowSourceKeys());
}

void WebRTCCore::cleanActiveDisplaySources()
{
    // Stricter than the other clean methods: on a running core this refuses, so it does its work
    // only as a step of deinit.
    if (status() != Deinitializing) {
        qWarning() << "Impossible to clean active display video sources."
                   << "WebRTCCore is not being deinitialized. Current status" << status();
        return;
    }
    qDebug() << "Removing active display video sources";
    cleanVideoSources({kScreenForwardId, kCameraForwardId});
}

// Takes the core down from the outside in: sources first, then the audio module, the factory, the
// network objects and at last the threads, so that each object goes while the threads it depends
// on still run. Any status other than Initialized is refused, which makes a second call harmless,
// including the one from the destructor.
void WebRTCCore::deinit()
{
    if (status() != Initialized) {
        qWarning() << "Impossible to deinit WebRTCCore singleton instance. WebRTCCore is not initialized. Current status"
                   << status();
        return;
    }
    // Set before anything is released, so that from here on the accessors and create methods turn
    // callers away while the clean methods still accept the call.
    setStatus(Deinitializing);
    cleanDesktopCapturer();
    cleanWindowCapturer();
    cleanCameraCapturer();
    cleanActiveDisplaySources();
    {
        // Taken in its own short scope, because the clean methods above lock the same mutex
        // themselves.
        QMutexLocker locker(&m_mutex);
        m_videoSourceFactories.clear();
    }

    // The reference is moved into the task and dropped inside it, so this release happens on the
    // worker thread. The move leaves the member empty for the next init.
    if (m_workerThread && m_audioDeviceModule) {
        asyncWithTimeout(
            m_workerThread.get(), [module = std::move(m_audioDeviceModule)]() mutable { module = nullptr; },
            kWebRtcWaitMs);
    }
    // Must come before the threads are reset, as the factory still points to all three.
    m_peerConnectionFactory = nullptr;
    // The network manager and socket factory are used on the network thread
    // and must go there, while it still runs.
    asyncWithTimeout(
        m_networkThread.get(),
        [this] {
            m_networkManager.reset();
            m_socketFactory.reset();
        },
        kWebRtcWaitMs);
    // Destroying an rtc::Thread stops it and waits for it to finish, so no task can be sent to
    // these threads after this.
    m_networkThread.reset();
    m_workerThread.reset();
    m_signalingThread.reset();
    // Without effect when the task above has run, since both pointers are empty then.
    m_networkManager.reset();
    m_socketFactory.reset();

    // The counterpart of InitializeSSL in init, left until no libwebrtc thread of this core is
    // running.
    rtc::CleanupSSL();
    // Opens the way for another init, which accepts Stopped alone.
    setStatus(Stopped);
}

// Affects sources made from now on. One that is already cached was built from the earlier limits
// and keeps them until it is removed and requested again.
void WebRTCCore::setMaxDesktopSize(const QSize &size)
{
    qInfo() << "Max desktop size: " << size.width() << " x " << size.height();
    m_maxDesktopWidth = size.width();
    m_maxDesktopHeight = size.height();
}

QSize WebRTCCore::maxDesktopSize() const
{
    return QSize(m_maxDesktopWidth, m_maxDesktopHeight);
}

// As with the desktop size, the new rate reaches a screen or window source when it is next
// created.
void WebRTCCore::setMaxFps(int fps)
{
    qInfo() << "Setting maximum screen capture FPS to:" << fps;
    m_maxFps = fps;
}

int WebRTCCore::maxFps() const
{
    return m_maxFps;
}

QSize WebRTCCore::maxPreviewSize() const
{
    return QSize(m_maxPreviewWidth, m_maxPreviewHeight);
}

int WebRTCCore::maxPreviewFps() const
{
    return m_maxPreviewFps;
}

bool WebRTCCore::isH264Preferred() const
{
    return m_preferH264;
}

} // namespace cwrtc
