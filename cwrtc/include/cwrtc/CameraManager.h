#pragma once

#include <cwrtc/VideoDevice.h>

#include <QList>
#include <QMutex>
#include <QObject>
#include <QUuid>

#include <memory>

namespace rtc {
template <typename VideoFrameT>
class VideoSinkInterface;
}
namespace webrtc {
class VideoFrame;
}

namespace cwrtc {

class VideoSource;
class WebRTCCore;

// Lists the cameras, keeps the current one and, while the local preview
// runs, holds the camera's track source (shared with the calls through the
// engine core's source cache). The source is created when the first sink
// arrives and stopped when the last one leaves. Used from the Qt main thread,
// except currentDevice, which track creation calls on the thread that adds
// tracks. Source calls run on the engine's worker thread, waited for up to
// 5000 ms each. Signals are emitted on the calling thread.
class CameraManager : public QObject
{
    Q_OBJECT

public:
    static CameraManager *instance();
    ~CameraManager() override;

    void refreshDevices();
    QList<VideoDevice> devices() const;
    VideoDevice currentDevice() const;
    QUuid id() const;
    void setCurrentDevice(const VideoDevice &device);

    void createCapturer();
    void stop();
    // A renderer's source among the receivers of camera frames (its sink());
    // the first one starts the capture, the last one to leave stops it.
    void addSink(VideoSource *source);
    void removeSink(VideoSource *source);
    // The same for a bare libwebrtc sink, as the engine's own users hold.
    void addSink(rtc::VideoSinkInterface<webrtc::VideoFrame> *sink);
    void removeSink(rtc::VideoSinkInterface<webrtc::VideoFrame> *sink);

Q_SIGNALS:
    void started();
    void stopped();

private:
    CameraManager();

    void attachAllSinks();
    void detachAllSinks();
    // Adds or removes one sink at the source on the worker thread; nothing
    // without a source or a worker thread.
    void attachSink(rtc::VideoSinkInterface<webrtc::VideoFrame> *sink);
    void detachSink(rtc::VideoSinkInterface<webrtc::VideoFrame> *sink);

    // The camera's libwebrtc track source (null while stopped), kept out of
    // this header so that Qt-only users can include it.
    struct CameraSource;
    std::unique_ptr<CameraSource> m_cameraSource;
    QList<rtc::VideoSinkInterface<webrtc::VideoFrame> *> m_sinks;
    QList<VideoDevice> m_devices;
    VideoDevice m_currentDevice;
    WebRTCCore *m_core;
    QUuid m_id;
    // Guards m_currentDevice against track creation on another thread.
    mutable QMutex m_deviceMutex;
};

} // namespace cwrtc
