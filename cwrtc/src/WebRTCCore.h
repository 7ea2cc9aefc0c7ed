#pragma once

// The process-wide owner of the libwebrtc machinery. Private to the media
// engine (includes libwebrtc).

#include "CodecFactory.h"
#include "VideoSourceRequest.h"

#include "api/media_stream_interface.h"
#include "api/peer_connection_interface.h"
#include "api/scoped_refptr.h"
#include "api/task_queue/task_queue_factory.h"
#include "modules/audio_device/include/audio_device.h"
#include "p2p/base/basic_packet_socket_factory.h"
#include "rtc_base/network.h"
#include "rtc_base/thread.h"

#include <QMap>
#include <QMutex>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

namespace cwrtc {

class TrackConfig;

// Owns the three WebRTC threads, the audio device module, the
// peer-connection factory, the network manager and socket factory used for
// proxy set-ups, and the cache of video capture sources (one per device id).
// init and the capture settings are called from the main thread; the getters
// from any thread.
class WebRTCCore
{
public:
    enum Status { Stopped = 0, Deinitializing = 1, Initializing = 2, Initialized = 3 };
    enum VideoSourceKind { Camera = 0, Desktop = 1, Window = 2, ActiveDisplay = 3 };

    // Creates the source of one kind for a device; runs on the worker thread.
    using VideoSourceFactory =
        std::function<rtc::scoped_refptr<webrtc::VideoTrackSourceInterface>(const VideoSourceRequest &)>;

    static WebRTCCore *instance();

    // Starts the threads, the audio device module and the factory; once.
    void init();
    Status status() const;

    rtc::Thread *workerThread() const;
    rtc::Thread *signalingThread() const;
    rtc::NetworkManager *networkManager() const;
    rtc::PacketSocketFactory *socketFactory() const;
    // No reference is taken.
    virtual webrtc::AudioDeviceModule *audioDeviceModule() const;
    webrtc::PeerConnectionFactoryInterface *peerConnectionFactory() const;

    rtc::scoped_refptr<webrtc::PeerConnectionInterface>
    createPeerConnection(const webrtc::PeerConnectionInterface::RTCConfiguration &configuration,
                         webrtc::PeerConnectionDependencies dependencies);
    // The track's label is the configuration's uuid. Screens and windows
    // captured here carry the text content hint.
    rtc::scoped_refptr<webrtc::MediaStreamTrackInterface> createTrack(const TrackConfig &config);
    rtc::scoped_refptr<webrtc::AudioTrackInterface> createAudioTrack(const QString &id, int type);

    // The capture code registers one factory per kind; a kind without one gives no source.
    void setVideoSourceFactory(VideoSourceKind kind, VideoSourceFactory factory);
    // windowTrack: the uuid of the window track that will use the source,
    // counted as its user in the same step (see releaseWindowSource).
    rtc::scoped_refptr<webrtc::VideoTrackSourceInterface> createVideoSource(const VideoSourceRequest &device,
                                                                            VideoSourceKind kind,
                                                                            const QString &windowTrack = QString());
    rtc::scoped_refptr<webrtc::VideoTrackSourceInterface> createCameraSource(const VideoSourceRequest &device);
    rtc::scoped_refptr<webrtc::VideoTrackSourceInterface> createActiveDisplaySource(const VideoSourceRequest &device);
    void removeVideoSource(const VideoSourceRequest &device);
    // The window track of config (made by createTrack) no longer uses its
    // window's source; the last track of a window drops the cached source,
    // which ends its capture once nothing else holds it. Any thread.
    void releaseWindowSource(const TrackConfig &config);
    void cleanCameraCapturer();
    void cleanDesktopCapturer();
    void cleanWindowCapturer();
    void cleanActiveDisplaySources();

    void setMaxDesktopSize(const QSize &size);
    QSize maxDesktopSize() const;
    void setMaxFps(int fps);
    int maxFps() const;
    QSize maxPreviewSize() const;
    int maxPreviewFps() const;
    bool isH264Preferred() const;

    virtual ~WebRTCCore();
    WebRTCCore(const WebRTCCore &) = delete;
    WebRTCCore &operator=(const WebRTCCore &) = delete;

private:
    WebRTCCore();

    void setStatus(Status status);
    bool isInitialized(const char *refusal) const;
    bool initThread(std::unique_ptr<rtc::Thread> &thread, const char *name, bool withSocketServer,
                    const char *refusal);
    void initAudioDeviceModule();
    void initPeerConnectionFactory();
    void initNetworkManager();
    void initSocketFactory();
    void cleanVideoSources(const QStringList &keys);
    // Every cached window source, one per shared window.
    QStringList windowSourceKeys() const;
    void deinit();

    std::unique_ptr<rtc::Thread> m_workerThread;
    std::unique_ptr<rtc::Thread> m_networkThread;
    std::unique_ptr<rtc::Thread> m_signalingThread;
    std::unique_ptr<rtc::BasicNetworkManager> m_networkManager;
    std::unique_ptr<rtc::BasicPacketSocketFactory> m_socketFactory;
    rtc::scoped_refptr<webrtc::PeerConnectionFactoryInterface> m_peerConnectionFactory;
    QMap<QString, rtc::scoped_refptr<webrtc::VideoTrackSourceInterface>> m_videoSources;
    // The tracks (by uuid) that use each cached window source; guarded by
    // m_mutex like the sources.
    QMap<QString, QSet<QString>> m_windowSourceUsers;
    QMap<int, VideoSourceFactory> m_videoSourceFactories;
    mutable QMutex m_mutex;
    rtc::scoped_refptr<webrtc::AudioDeviceModule> m_audioDeviceModule;
    std::unique_ptr<webrtc::TaskQueueFactory> m_taskQueueFactory;
    std::atomic<int> m_status{Stopped};
    CodecFactory m_codecFactory;
    std::atomic<int> m_maxDesktopWidth{1920};
    std::atomic<int> m_maxDesktopHeight{1080};
    const int m_maxPreviewWidth = 128;
    const int m_maxPreviewHeight = 96;
    std::atomic<int> m_maxFps{15};
    const int m_maxPreviewFps = 1;
    const bool m_preferH264 = true;
    const bool m_activeDisplayForward = true;
};

} // namespace cwrtc
